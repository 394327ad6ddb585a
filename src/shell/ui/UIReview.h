#pragma once

#include "shell/ui/UIPanel.h"

/// "Canvas_Review": asks for a rating. The top one leads to the store page, if the game has one.
class UIReview : public UIPanel {
public:
    ButtonRef btnClose;
    std::vector<ButtonRef> btnStars;
    std::vector<ObjectRef> objStars;  ///< the lit mark of each

    void OnClickStar(int index) { StartRoutine(coLightStars(index)); }
    void OnClickClose() { Hide(); }

private:
    void OnCreate() override;

    Engine::Routine coLightStars(int index);
};
