#pragma once

#include "engine/scene/Component.h"

/// Raises its event a fixed time after each request.
class DelayedEvent : public Engine::Component {
public:
    Engine::Event<> onDelayedEvent;
    bool m_useInvoke = false;  ///< a delayed call, which survives deactivation, in place of a routine
    float m_delayTime = 0.5f;  ///< seconds

    void InvokeDelayedEvent();
    void DelayedEventInvoke() { onDelayedEvent.Raise(); }

private:
    Engine::Routine coDelayedEvent();
};
