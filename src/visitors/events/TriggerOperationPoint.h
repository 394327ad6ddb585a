#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/TickTimer.h"

namespace Game {

class UnlockTriggerBoostArea;
struct RefTriggerOperation;

/// A place where the pad of a boost may lie on offer for a while.
class TriggerOperationPoint : public Engine::Component {
public:
    /// The offer was taken, has run out, or could not be made.
    Engine::Callback<TriggerOperationPoint&> OnTriggerBuffEnd;
    int m_zoneId = 0;  ///< 0 in the base park, 1 in the extended area

    void PlayTriggerBuff(const RefTriggerOperation& refTriggerOperation);
    void UpdateRemainTimer();
    void OnTriggerClose();

    int ZoneId() const { return m_zoneId; }
    bool IsExistTriggerBuff() const { return m_unlockTriggerBoostArea.Get() != nullptr; }
    /// Of the present or the last offer; -1 before the first.
    int TriggerOperationId() const;

private:
    void OnFirstFrame() override;
    void OnUpdate() override { UpdateRemainTimer(); }

    TickTimer m_remainTimer;
    Engine::Ref<UnlockTriggerBoostArea> m_unlockTriggerBoostArea;
    const RefTriggerOperation* m_refTriggerOperation = nullptr;
};

}  // namespace Game
