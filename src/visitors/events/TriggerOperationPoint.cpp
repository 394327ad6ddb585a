/*
 * Runs the offer of a boost pad at this place. PlayTriggerBuff starts the timer and fetches the
 * active pad, and UpdateRemainTimer hides that pad when time is up. Hiding it calls
 * OnTriggerClose, which lets the pad go and reports the end.
 */
#include "visitors/events/TriggerOperationPoint.h"

#include "engine/core/Time.h"
#include "foundation/data/CReferenceManager.h"
#include "visitors/events/BoostManager.h"
#include "visitors/events/UnlockTriggerBoostArea.h"

using namespace Engine;

namespace Game {

void TriggerOperationPoint::OnFirstFrame() {
    BoostManager::Instance().AddTriggerOperationPoint(*this);
}

int TriggerOperationPoint::TriggerOperationId() const {
    return m_refTriggerOperation ? m_refTriggerOperation->ID : -1;
}

void TriggerOperationPoint::PlayTriggerBuff(const RefTriggerOperation& refTriggerOperation) {
    m_refTriggerOperation = &refTriggerOperation;
    m_remainTimer.ChangeDuration(float(refTriggerOperation.TriggerRemainTime), true);
    UnlockTriggerBoostArea* pad = m_unlockTriggerBoostArea = BoostManager::Instance().ActiveBoost();
    if (!pad) return OnTriggerBuffEnd(*this);

    // Bound before the Deactivate below, so that hiding a pad without a boost type ends the offer
    // by the same path.
    pad->OnTriggerClose = {this, &TriggerOperationPoint::OnTriggerClose};
    pad->GetObject().SetPosition(Position());
    if (pad->BoostType == Define::eBoostType::NONE) pad->Deactivate();
}

void TriggerOperationPoint::UpdateRemainTimer() {
    if (!m_unlockTriggerBoostArea) return;
    m_remainTimer.Tick(Time::DeltaTime());
    if (m_remainTimer.IsCompleted()) m_unlockTriggerBoostArea->Deactivate();
}

void TriggerOperationPoint::OnTriggerClose() {
    m_remainTimer.SetZero();
    if (UnlockTriggerBoostArea* pad = std::exchange(m_unlockTriggerBoostArea, nullptr)) pad->OnTriggerClose = nullptr;
    // Reported last, when the pad is already let go, so a listener finds IsExistTriggerBuff false.
    OnTriggerBuffEnd(*this);
}

}  // namespace Game
