#pragma once

#include "engine/scene/Component.h"

/// Anchors its element to the screen's safe area a moment after it is enabled.
class UISafeArea : public Engine::Component {
public:
    void RefreshUI();

protected:
    void OnEnable() override;
};
