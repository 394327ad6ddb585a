#pragma once

#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/data/Define.h"
#include "foundation/storage/SaveRecords.h"

class MonoTimer;

namespace Game {

class Boost;
class TriggerOperationPoint;
class UnlockTriggerBoostArea;
struct RefTriggerBuffList;
struct RefTriggerOperation;

/// The cool-down between the offers of one operation.
struct TriggerTimer {
    int triggerOperationId = 0;
    Engine::Ref<MonoTimer> timer;
};

/// Puts offers of boosts into the park, applies those that have been paid for, and keeps the running ones
/// across pauses and restarts. Time away does not count against a boost.
class BoostManager : public Singleton<BoostManager> {
public:
    using Row = RefTriggerBuffList;

    Engine::Event<const std::vector<BoostInfo>&> onChangedActiveBoostInfoList;

    /// Made when not set.
    Engine::Ref<Boost> m_playerSpeedBoost, m_playerPickUpBoost, m_workerSpeedBoost, m_workerPickUpBoost,
        m_guestSpeedBoost;

    // A boost has been bought. The time of one that is running already is added to.
    void ActiveBoostCurrency(const Row& row);
    void ActiveBoostDiamond(const Row& row);
    void ActiveSpeedBoost(const Row& row) { ApplySpeedBoost(row, ApplyBoost(row)); }
    void ActivePickUpBoost(const Row& row) { ApplyPickUpBoost(row, ApplyBoost(row)); }
    void ActiveWorkerSpeedBoost(const Row& row) { ApplyWorkerSpeedBoost(row, ApplyBoost(row)); }
    void ActiveWorkerPickUpBoost(const Row& row) { ApplyWorkerPickUpBoost(row, ApplyBoost(row)); }
    void ActiveGuestSpeedBoost(const Row& row) { ApplyGuestSpeedBoost(row, ApplyBoost(row)); }

    // The effects alone. Each starts from the unboosted values, so it can be applied again.
    void ApplySpeedBoost(const Row& row, float remainTimeSec);
    void ApplyPickUpBoost(const Row& row, float remainTimeSec);
    void ApplyWorkerSpeedBoost(const Row& row, float remainTimeSec);
    void ApplyWorkerPickUpBoost(const Row& row, float remainTimeSec);
    void ApplyGuestSpeedBoost(const Row& row, float remainTimeSec);

    /// Enters the boost in the running list, and returns the seconds that its kind now has left.
    float ApplyBoost(const Row& row);
    void RemoveBoost(const Row& row);
    /// Keeps a kind out of the offers for a while.
    void AddActivedBoostType(Define::eBoostType boostType);
    /// Announces the running list.
    void CheckActiveBoost() const { onChangedActiveBoostInfoList.Raise(m_activeBoostInfoList); }
    void LoadBoost();
    /// Puts a running boost back on top of a value that has just been set anew.
    void Reapply(Define::eBoostType boostType);
    const std::vector<BoostInfo>& ActiveBoostInfoList() const { return m_activeBoostInfoList; }

    void AddTriggerOperationPoint(TriggerOperationPoint& point);
    /// Also hides the pad.
    void AddUnlockTriggerBoostArea(UnlockTriggerBoostArea& pad);
    /// Draws among the boosts that are unlocked, and whose kind is not running, resting or on offer.
    const Row* GetRefTriggerBuff() const;
    /// Shows a drawn boost on its pad. Null when there is no boost to draw, or no pad for it.
    UnlockTriggerBoostArea* ActiveBoost();
    void OnTriggerTimerCompleted(const RefTriggerOperation& refTriggerOperation);
    void OnTriggerBuffEnd(TriggerOperationPoint& point);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void SetUpEffect(Engine::Ref<Boost>& effect, const char* name, void (*end)());
    /// False when the entry names no timed boost.
    bool Restore(const BoostInfo& entry);
    void Save() const;
    UnlockTriggerBoostArea* FindPad(Define::eBoostType boostType) const;
    bool IsOfferable(const Row& row) const;
    void RestartCooldown(int triggerOperationId);

    std::vector<Engine::Ref<UnlockTriggerBoostArea>> m_unlockTriggerBoostAreaList;
    std::vector<Engine::Ref<TriggerOperationPoint>> m_triggerOperationPointList;
    std::vector<TriggerTimer> m_triggerTimerList;
    // At most one entry of each kind in either.
    std::vector<BoostInfo> m_activeBoostInfoList, m_activeBoostCooldownList;
};

}  // namespace Game
