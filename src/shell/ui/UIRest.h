#pragma once

#include <cstdint>

#include "shell/ui/UIPanel.h"

/// "Canvas_Rest": a gift of gold after an interstitial advertisement.
class UIRest : public UIPanel {
public:
    ButtonRef m_btnRest;
    LabelRef m_txtRestReward;

    void SetData();
    void OnClickRest();

private:
    void OnCreate() override;
    void OnEnable() override { SetData(); }

    std::int64_t m_restTimeGoldReward = 0;
};
