/*
 * Adds up frame time while armed and reports progress, then completion, then the stop, through its
 * callbacks.
 */
#include "foundation/core/MonoTimer.h"

#include "engine/core/Time.h"

void MonoTimer::Play(float fullTime, bool repeat, bool autoUpdate) {
    m_currTime = 0;
    m_fullTime = fullTime;
    m_repeat = repeat;
    if (autoUpdate) m_isArmed = true;
}

void MonoTimer::Reset() {
    m_currTime = 0;
    m_isArmed = true;
}

void MonoTimer::Stop() {
    m_isArmed = false;
    actionStoppedTimer();
}

void MonoTimer::UpdateTimer() {
    m_currTime += Engine::Time::DeltaTime();
    // A full time of 0 or less reports full progress, which avoids dividing by 0.
    acitonChangeTimer(m_fullTime > 0 ? Engine::Clamp01(m_currTime / m_fullTime) : 1);
    if (m_currTime < m_fullTime) return;

    actionCompletedTimer();
    if (m_repeat) {
        // Time beyond the end is dropped, not carried over.
        m_currTime = 0;
    } else {
        Stop();
    }
}

void MonoTimer::OnUpdate() {
    if (m_isArmed) UpdateTimer();
}
