/*
 * Keeps a stage's timed boosts in a running list and a resting list, and puts offers of new ones
 * into the park. A purchase first adds its time to the running list, then starts the effect with
 * the total. The effect's own timer decides the end, which drops the entry and starts the rest of
 * that kind. Beside this, each operation has a timer: when it completes, a free point gets the
 * offer, and the timer starts again once that offer has ended. The running list is saved when a
 * boost is added or ends, on pause and on quit.
 */
#include "visitors/events/BoostManager.h"

#include "engine/core/Time.h"
#include "foundation/core/MonoTimer.h"
#include "foundation/core/WeightedDraw.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "visitors/events/Boost.h"
#include "visitors/events/Rewards.h"
#include "visitors/events/TriggerOperationPoint.h"
#include "visitors/events/UnlockTriggerBoostArea.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
using Define::eBoostType;

namespace Game {
namespace {

constexpr int kMaxIcons = 5;

PlayerController& Keeper() {
    return *Ref(GameManager::Instance().PlayerController());
}

eBoostType KindOf(const RefTriggerBuffList& row) {
    return eBoostType(row.TriggerBuffType);
}

float RateOf(const RefTriggerBuffList& row) {
    // The table holds ten-thousandths: 15000 becomes a factor of 1.5.
    return float(row.BuffValue) / 10000;
}

bool HasEntry(const std::vector<BoostInfo>& list, eBoostType kind) {
    return std::ranges::count(list, kind, &BoostInfo::boostType) > 0;
}

/// Added with no time left when there is none.
BoostInfo& EntryOf(std::vector<BoostInfo>& list, eBoostType kind, int rowId = 0) {
    // The reference points into the vector, so use it before the list changes again.
    const auto entry = std::ranges::find(list, kind, &BoostInfo::boostType);
    return entry != list.end() ? *entry : list.emplace_back(BoostInfo{rowId, kind, 0});
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& member) {
    if (std::ranges::count(list, &member, &Ref<T>::Get) == 0) list.emplace_back(member);
}

}  // namespace

void BoostManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate must not make effects or attach end handlers of its own.
    if (IsDuplicate()) return;
    SetUpEffect(m_playerSpeedBoost, "PlayerSpeedBoost", [] { Keeper().RestoreSpeed(); });
    SetUpEffect(m_playerPickUpBoost, "PlayerPickUpBoost", [] { Keeper().RestorePickUp(); });
    SetUpEffect(m_workerSpeedBoost, "WorkerSpeedBoost", [] { WorkerManager::Instance().EndBoostSpeed(); });
    SetUpEffect(m_workerPickUpBoost, "WorkerPickUpBoost", [] { WorkerManager::Instance().EndBoostPickup(); });
    SetUpEffect(m_guestSpeedBoost, "GuestSpeedBoost", [] { GuestManager::Instance().EndBoostSpeed(); });
}

void BoostManager::SetUpEffect(Ref<Boost>& effect, const char* name, void (*end)()) {
    if (!effect) effect = GetObject().AddChild(name).AddComponent<Boost>();
    effect->actionEndBoost.Add(this, [this, end](const Row& row) {
        // The effect is ended before the list is announced, so listeners to the announcement come
        // after the values have been dealt with.
        end();
        RemoveBoost(row);
    });
}

void BoostManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    // The callback keeps a pointer to the table row, so the table must stay loaded as long as the
    // timers run.
    for (const auto& [id, row] : CReferenceManager::Instance().GetRefTriggerOperation()) {
        auto& timer = GetObject().AddChild("TriggerTimer").AddComponent<MonoTimer>();
        // A timer switches itself off after its completion notice, which would undo a restart made from there.
        timer.actionStoppedTimer = {this, [this, operation = &row] { OnTriggerTimerCompleted(*operation); }};
        timer.Play(float(row.TriggerCooltime), false, true);
        m_triggerTimerList.push_back({row.ID, timer});
    }
}

void BoostManager::OnUpdate() {
    // Running entries are not erased at zero: the effect's timer ends them through RemoveBoost.
    // The time counted here is what gets saved and what a further purchase adds to. Resting
    // entries have no such timer and are erased below.
    for (BoostInfo& entry : m_activeBoostInfoList) entry.remainTime -= Time::DeltaTime();
    for (BoostInfo& entry : m_activeBoostCooldownList) entry.remainTime -= Time::DeltaTime();
    std::erase_if(m_activeBoostCooldownList, [](const BoostInfo& entry) { return entry.remainTime <= 0; });
}

// The effects

void BoostManager::ActiveBoostCurrency(const Row& row) {
    // Widened before the multiplication, so that a large product does not overflow an int. A value
    // of 600 at a rate of 50 grants 30000.
    GrantGold(std::int64_t(row.BuffValue) * StarPassManager::Instance().GetEarnGoldPerSec(), kMaxIcons);
}

void BoostManager::ActiveBoostDiamond(const Row& row) {
    GrantDiamonds(row.BuffValue, kMaxIcons);
}

void BoostManager::ApplySpeedBoost(const Row& row, float remainTimeSec) {
    m_playerSpeedBoost->ApplyBoost(row, remainTimeSec);
    // The speed is worked out from the level's value, not from the current speed, so applying it
    // twice does not stack. A level value of 4000 with a BuffValue of 15000 gives 1.5 * 4 = 6. A
    // level value of zero or less leaves the speed as it is.
    const int levelValue =
        Keeper().GetValueByLevel(GameManager::Instance().PlayerInfo().speedLevel, Define::ePlayerSkill::SPEED);
    if (levelValue > 0) Keeper().SetMoveSpeed(RateOf(row) * (float(levelValue) / 1000));
}

void BoostManager::ApplyPickUpBoost(const Row& row, float remainTimeSec) {
    m_playerPickUpBoost->ApplyBoost(row, remainTimeSec);
    // The pick-up boosts pass the table value on as it is, without the division that the speed
    // boosts need.
    Keeper().ApplyBoostPickUp(row.BuffValue);
}

void BoostManager::ApplyWorkerSpeedBoost(const Row& row, float remainTimeSec) {
    m_workerSpeedBoost->ApplyBoost(row, remainTimeSec);
    WorkerManager::Instance().ApplyBoostSpeed(RateOf(row));
}

void BoostManager::ApplyWorkerPickUpBoost(const Row& row, float remainTimeSec) {
    m_workerPickUpBoost->ApplyBoost(row, remainTimeSec);
    WorkerManager::Instance().ApplyBoostPickup(row.BuffValue);
}

void BoostManager::ApplyGuestSpeedBoost(const Row& row, float remainTimeSec) {
    m_guestSpeedBoost->ApplyBoost(row, remainTimeSec);
    GuestManager::Instance().ApplyBoostSpeed(RateOf(row));
}

// The running list

float BoostManager::ApplyBoost(const Row& row) {
    // A new entry starts at zero, so one addition serves both cases: a boost of 60 seconds gives
    // 60 when the kind is new, and 80 when it had 20 left.
    const float left = EntryOf(m_activeBoostInfoList, KindOf(row), row.ID).remainTime += float(row.BuffRemainTime);
    CheckActiveBoost();
    Save();
    return left;
}

void BoostManager::RemoveBoost(const Row& row) {
    // Goes by kind and not by row, as two rows of one kind share an entry.
    std::erase_if(m_activeBoostInfoList, [&](const BoostInfo& entry) { return entry.boostType == KindOf(row); });
    CheckActiveBoost();
    Save();
    AddActivedBoostType(KindOf(row));
}

void BoostManager::AddActivedBoostType(eBoostType boostType) {
    // Assigned and not added, so a kind that is already resting starts its full rest again.
    EntryOf(m_activeBoostCooldownList, boostType).remainTime =
        CReferenceManager::StaticGetCommonConfig<float>("TriggerBuffReselectCooltime");
}

void BoostManager::Save() const {
    SaveManager::Instance().SaveBoost(m_activeBoostInfoList, GameManager::Instance().Stage());
}

void BoostManager::LoadBoost() {
    // The saved list replaces the one in memory. Restoring an entry also sets its effect's timer
    // to the saved time, so that both count down from the same value. Of two entries of one kind
    // the first wins, and the second never reaches the effect.
    m_activeBoostInfoList.clear();
    const auto saved = SaveManager::Instance().LoadBoost(GameManager::Instance().Stage());
    for (const BoostInfo& entry : saved.value_or(std::vector<BoostInfo>())) {
        // An entry without an effect would never end, and keep its kind out of the offers for good.
        if (!HasEntry(m_activeBoostInfoList, entry.boostType) && Restore(entry)) m_activeBoostInfoList.push_back(entry);
    }
    CheckActiveBoost();
}

void BoostManager::Reapply(eBoostType boostType) {
    // The effect restarts with the time that its entry has left, so the boost becomes neither
    // longer nor shorter.
    if (HasEntry(m_activeBoostInfoList, boostType)) Restore(EntryOf(m_activeBoostInfoList, boostType));
}

bool BoostManager::Restore(const BoostInfo& entry) {
    const Row* row = CReferenceManager::Instance().FindRefTriggerBuffList(entry.boostRefId);
    // The table may no longer have the saved row, or may give it another kind; either way the
    // entry is refused.
    if (!row || KindOf(*row) != entry.boostType) return false;
    switch (entry.boostType) {
        case eBoostType::SPEED: ApplySpeedBoost(*row, entry.remainTime); return true;
        case eBoostType::PICKUP: ApplyPickUpBoost(*row, entry.remainTime); return true;
        case eBoostType::SPEED_WORKER: ApplyWorkerSpeedBoost(*row, entry.remainTime); return true;
        case eBoostType::PICKUP_WORKER: ApplyWorkerPickUpBoost(*row, entry.remainTime); return true;
        case eBoostType::SPEED_GUEST: ApplyGuestSpeedBoost(*row, entry.remainTime); return true;
        default: return false;
    }
}

void BoostManager::OnPause(bool paused) {
    // Loading on return puts the list and the effect timers back to the times saved when the pause
    // began.
    if (m_isStarted) paused ? Save() : LoadBoost();
}

void BoostManager::OnQuit() {
    // Before the first frame the list is not loaded yet, and saving it would lose the stage's boosts.
    if (m_isStarted) Save();
}

// The offers

void BoostManager::AddTriggerOperationPoint(TriggerOperationPoint& point) {
    AddOnce(m_triggerOperationPointList, point);
}

void BoostManager::AddUnlockTriggerBoostArea(UnlockTriggerBoostArea& pad) {
    AddOnce(m_unlockTriggerBoostAreaList, pad);
    pad.Deactivate();
}

UnlockTriggerBoostArea* BoostManager::FindPad(eBoostType boostType) const {
    for (UnlockTriggerBoostArea* pad : m_unlockTriggerBoostAreaList) {
        if (pad && pad->BoostType == boostType) return pad;
    }
    return nullptr;
}

bool BoostManager::IsOfferable(const Row& row) const {
    // The comparison is strict: a row with BuffOpenTrigger 3 opens once the zone id has reached 4.
    if (row.SelectRate == 0 || row.BuffOpenTrigger >= UnlockZoneManager::Instance().UnlockZoneId()) return false;
    if (HasEntry(m_activeBoostInfoList, KindOf(row)) || HasEntry(m_activeBoostCooldownList, KindOf(row))) return false;
    const UnlockTriggerBoostArea* pad = FindPad(KindOf(row));
    // A visible pad means that the kind is on offer. A kind without a pad stays in the draw, and
    // ActiveBoost then answers null.
    return !pad || !pad->GetObject().IsActiveSelf();
}

const RefTriggerBuffList* BoostManager::GetRefTriggerBuff() const {
    const auto candidates = CReferenceManager::Instance().GetRefTriggerBuffList().Where(
        [this](const Row& row) { return IsOfferable(row); });
    return WeightedDraw::Draw(candidates, &Row::SelectRate);
}

UnlockTriggerBoostArea* BoostManager::ActiveBoost() {
    const Row* row = GetRefTriggerBuff();
    UnlockTriggerBoostArea* pad = row ? FindPad(KindOf(*row)) : nullptr;
    if (!pad) return nullptr;
    // The row is set before the pad is shown, so that the pad never appears without its boost.
    // From then on IsOfferable leaves this kind out.
    pad->SetTriggerBuff(*row);
    pad->GetObject().SetActive(true);
    return pad;
}

void BoostManager::OnTriggerTimerCompleted(const RefTriggerOperation& refTriggerOperation) {
    // Before the extension only points of zone 0 qualify, and afterwards those of zone 1 too.
    const int zoneLimit = GameManager::Instance().IsExtendedArea() ? 1 : 0;
    std::vector<TriggerOperationPoint*> free;
    for (TriggerOperationPoint* point : m_triggerOperationPointList) {
        if (point && point->ZoneId() <= zoneLimit && !point->IsExistTriggerBuff()) free.push_back(point);
    }
    // With every point taken the operation waits for another cool-down; without this restart it
    // would make no more offers.
    if (free.empty()) return RestartCooldown(refTriggerOperation.ID);

    TriggerOperationPoint& point = *free[Random::Int(0, int(free.size()))];
    // Set first: a point that finds nothing to offer ends at once.
    point.OnTriggerBuffEnd = {this, &BoostManager::OnTriggerBuffEnd};
    point.PlayTriggerBuff(refTriggerOperation);
}

void BoostManager::OnTriggerBuffEnd(TriggerOperationPoint& point) {
    // Cleared first, so that one offer restarts its timer only once.
    point.OnTriggerBuffEnd = nullptr;
    RestartCooldown(point.TriggerOperationId());
}

void BoostManager::RestartCooldown(int triggerOperationId) {
    for (const TriggerTimer& cooldown : m_triggerTimerList) {
        if (cooldown.triggerOperationId == triggerOperationId && cooldown.timer) cooldown.timer->Reset();
    }
}

}  // namespace Game
