#pragma once

#include "shell/ui/UIPanel.h"

/// "Canvas_NetConnectPrompter": says that there is no network. The player must be able to go on playing, so
/// nothing in it blocks the pointer or dims the park.
class UINetworkConnectionPrompter : public UIPanel {
public:
    static constexpr std::string_view kName = "Canvas_NetConnectPrompter";

    ObjectRef m_floatingObject, m_fixedObject;

    /// Hides after `duration` seconds.
    void ShowFloatingPrompter(float duration);
    /// Hides once the network is back.
    void ShowFixedPrompter();

private:
    Engine::Routine coFloating();
    Engine::Routine coFixed();

    float m_floatingDuration = 3;  ///< seconds
    Engine::RoutineHandle m_floatingRoutine, m_fixedRoutine;
};
