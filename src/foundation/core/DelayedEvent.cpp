/*
 * Raises the event once m_delayTime has passed, either through a named delayed call or through a
 * routine.
 */
#include "foundation/core/DelayedEvent.h"

void DelayedEvent::InvokeDelayedEvent() {
    if (m_useInvoke) {
        CallLater("DelayedEventInvoke", m_delayTime, [this] { DelayedEventInvoke(); });
    } else {
        StartRoutine(coDelayedEvent());
    }
}

Engine::Routine DelayedEvent::coDelayedEvent() {
    co_await Engine::Seconds{m_delayTime};
    DelayedEventInvoke();
}
