/*
 * Counts down one boost at a time and raises an event at its start and at its end. The row is kept
 * after the end, so the boost can be started again with a time alone.
 */
#include "visitors/events/Boost.h"

#include "foundation/data/CReferenceManager.h"

using Wrenfield::StackyardEngine::Interactables::Timer;

namespace Game {

void Boost::OnCreate() {
    if (!m_boostTimer) m_boostTimer = GetObject().AddComponent<Timer>();
}

Define::eBoostType Boost::BoostType() const {
    return m_refTriggerBuff ? Define::eBoostType(m_refTriggerBuff->TriggerBuffType) : Define::eBoostType::NONE;
}

void Boost::ApplyBoost(const RefTriggerBuffList& refTriggerBuff, float remainTimeSec) {
    m_refTriggerBuff = &refTriggerBuff;
    ApplyBoost(remainTimeSec);
}

void Boost::ApplyBoost(float remainTimeSec) {
    if (!m_refTriggerBuff) return;
    m_boostActive = true;
    m_boostTimer->ChangeDuration(remainTimeSec, true);
    actionStartBoost.Raise(*m_refTriggerBuff);
}

void Boost::OnUpdate() {
    if (!m_boostActive) return;
    m_boostTimer->Tick();
    if (!m_boostTimer->IsCompleted()) return;
    // Cleared before the event, so that a handler which applies the boost again leaves it running.
    m_boostActive = false;
    actionEndBoost.Raise(*m_refTriggerBuff);
}

}  // namespace Game
