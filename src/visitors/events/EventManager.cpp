/*
 * Runs one pick-up event at a time through its phases: waiting, offered, accepted, succeeded, and
 * back to waiting. While waiting, a timer and a chance for each event decide when an offer opens.
 * Accepting it places pick-ups on spawn points and starts the time limit; collecting enough of
 * them earns a reward, which stays until it is confirmed. The acceptance window and the time limit
 * share one countdown, and either one running out leads to failure. Both endings clear and save
 * the state through EndEvent. An accepted or won event is saved and can be resumed, but an open
 * offer is not.
 */
#include "visitors/events/EventManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/core/EventRelays.h"
#include "foundation/core/ResourceManager.h"
#include "foundation/core/TwEventSystem.h"
#include "foundation/core/Util.h"
#include "foundation/core/WeightedDraw.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "park/world/CameraManager.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/PanelTemplateManager.h"
#include "shell/ui/UIEvent.h"
#include "shell/ui/UIRewardAnimationManager.h"
#include "visitors/events/EventSpawnPoint.h"
#include "visitors/events/FeverManager.h"
#include "visitors/events/Rewards.h"

using namespace Engine;
using Define::eEventRewardType;

namespace Game {
namespace {

constexpr const char* kPanel = "Canvas_Event";
constexpr int kNone = -1;
constexpr int kStartsAfterZone = 1;    ///< the only StartType that ever opens
constexpr float kResumeDelay = 0.01f;  ///< seconds, for the spawn points to register
constexpr int kMaxGoldIcons = 6;

// The default stage is read at each call, so the keys follow the current stage.
std::string Key(std::string_view format, int stage = GameManager::Instance().Stage()) {
    return fmt::format(fmt::runtime(format), stage);
}

std::vector<const RefEventCondition*> ConditionsOf(const RefEvent& event) {
    return RowsOf(CReferenceManager::Instance().FindRefEventCondition(event.ConditionID));
}

}  // namespace

bool EventData::UpdateTime(float deltaTime) {
    constexpr int kCertain = 10000;
    currentTime -= deltaTime;
    // The roll runs from 1 to 10000, so an OpenRate of 2500 passes one time in four, 0 never and
    // 10000 always. No roll is made before the event is openable.
    return IsOpenable() && Random::Int(1, kCertain + 1) <= refEvent->OpenRate;
}

void EventData::ResetTime() {
    currentTime = float(refEvent->OpenCycle);
}

void EventManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    TwEventSystem::Instance().Subscribe<EventDeleteStageInfo>({this, &EventManager::OnDeleteStageInfo});
}

void EventManager::RegisterSpawnPoint(EventSpawnPoint& point) {
    if (std::ranges::count(m_eventSpawnPoints, &point, &Ref<EventSpawnPoint>::Get) == 0)
        m_eventSpawnPoints.emplace_back(point);
}

void EventManager::UnregisterSpawnPoint(EventSpawnPoint& point) {
    std::erase(m_eventSpawnPoints, &point);
}

// The saves

void EventManager::LoadEvent() {
    m_eventDatas.clear();
    for (const auto& [id, row] : CReferenceManager::Instance().GetRefEvent()) {
        if (row.Stage == GameManager::Instance().Stage()) m_eventDatas.push_back({&row});
    }
    // Sets the waiting phase first, so that each early return below leaves the stage with no event
    // and fresh timers.
    RestartTimers();

    const int eventID = Preferences::GetInt(Key(KeyEventID), kNone);
    const auto saved =
        std::ranges::find(m_eventDatas, eventID, [](const EventData& data) { return data.refEvent->ID; });
    if (eventID == kNone || saved == m_eventDatas.end()) return;
    const auto conditions = ConditionsOf(*saved->refEvent);
    const auto condition =
        std::ranges::find(conditions, Preferences::GetInt(Key(KeyEventConditionID), kNone), &RefEventCondition::index);
    // A saved event is resumed only if the tables still have both its row and its condition.
    if (condition == conditions.end()) return;

    // Keeps OnUpdate from opening another event during the delay.
    m_phase = Phase::Resuming;
    m_refEventOpen = saved->refEvent;
    m_refEventCondition = *condition;
    m_clearCount = std::max(Preferences::GetInt(Key(KeyEventClearCount), 0), 0);
    m_remainTime = Preferences::GetFloat(Key(KeyEventRemainTime), 0);
    m_starPassEarnGoldPerSec = Preferences::GetInt(Key(KeyEventStarPassEarnGoldPerSec), 0);
    CallLater("ResumeEvent", kResumeDelay, [this] { ResumeEvent(); });
}

void EventManager::ResumeEvent() {
    const int goal = m_refEventCondition->ClearCondition;
    // A saved count of 3 out of 5 goes on with the hunt, while 5 out of 5 goes straight to the
    // unclaimed reward.
    m_phase = m_clearCount < goal ? Phase::Accepted : Phase::Succeeded;
    PlacePickUps();
    // Listeners get the same notices, in the same order, as when an event is opened and accepted
    // in play.
    onEventOpen.Raise();
    onEventAccept.Raise();
    onEventConditionChanged.Raise(m_clearCount, goal);

    auto* panel = PanelTemplateManager::Instance().GetPopup<UIEvent>(kPanel);
    if (panel) panel->SetData(*m_refEventOpen, *m_refEventCondition);
    if (m_phase == Phase::Accepted) {
        m_countdown = StartRoutine(coTimeLimit());
        if (panel) panel->InProgress(m_clearCount, m_remainTime);
    } else {
        if (panel) panel->Done();
        onEventSuccess.Raise();
    }
}

void EventManager::SaveEvent() const {
    // With no event the ids are stored as -1, which LoadEvent reads as nothing to resume.
    Preferences::SetInt(Key(KeyEventID), m_refEventOpen ? m_refEventOpen->ID : kNone);
    Preferences::SetInt(Key(KeyEventConditionID), m_refEventCondition ? m_refEventCondition->index : kNone);
    Preferences::SetInt(Key(KeyEventClearCount), m_clearCount);
    Preferences::SetFloat(Key(KeyEventRemainTime), m_remainTime);
    Preferences::SetInt(Key(KeyEventStarPassEarnGoldPerSec), m_starPassEarnGoldPerSec);
    Preferences::Save();
}

void EventManager::OnDeleteStageInfo(const EventDeleteStageInfo& wipe) {
    for (std::string_view format :
         {KeyEventID, KeyEventConditionID, KeyEventClearCount, KeyEventRemainTime, KeyEventStarPassEarnGoldPerSec}) {
        // The stage comes from the message, as the one being wiped need not be the current one.
        Preferences::DeleteKey(Key(format, wipe.stage));
    }
}

// The offer

void EventManager::RestartTimers() {
    m_phase = Phase::Waiting;
    for (EventData& data : m_eventDatas) data.ResetTime();
}

void EventManager::OnUpdate() {
    for (EventData& data : m_eventDatas) {
        // Checked for each entry, because an event opened earlier in this loop ends the waiting.
        // The timers after it then stand still.
        if (m_phase != Phase::Waiting) return;
        if (data.UpdateTime(Time::DeltaTime()) && data.refEvent->StartType == kStartsAfterZone) OpenEvent(data);
    }
}

void EventManager::OpenEvent(EventData& data) {
    // An event with TypeValue 2 needs a zone id of at least 3. Until then it waits another whole
    // cycle, as it does when no condition can be drawn.
    if (data.refEvent->TypeValue >= UnlockZoneManager::Instance().UnlockZoneId()) return data.ResetTime();
    m_refEventCondition = WeightedDraw::Draw(ConditionsOf(*data.refEvent), &RefEventCondition::RewardRate);
    if (!m_refEventCondition) return data.ResetTime();

    m_phase = Phase::Offered;
    m_refEventOpen = data.refEvent;
    m_clearCount = 0;
    // Taken now so that the offer can be priced, and taken again on acceptance.
    m_starPassEarnGoldPerSec = StarPassManager::Instance().GetEarnGoldPerSec();
    m_countdown = StartRoutine(coAcceptWindow());
    if (auto* panel = PanelPopupManager::Instance().OpenPanel<UIEvent>(kPanel))
        panel->WaitAccept(*m_refEventOpen, *m_refEventCondition);
    onEventOpen.Raise();
}

Routine EventManager::coAcceptWindow() {
    auto left = float(m_refEventOpen->SelectTime);
    // A SelectTime of 10 announces 10 down to 1, one a second, and then fails. The body runs
    // before the test, so even 0 gives one second.
    do {
        onWaitTimeChanged.Raise(left);
        co_await Seconds{1};
    } while (--left > 0);
    Fail();
}

// The hunt

void EventManager::AcceptEvent() {
    // Ignores an answer that comes after the offer has run out or has been taken already.
    if (m_phase != Phase::Offered) return;
    // Otherwise the acceptance window would go on running and fail the accepted event.
    m_countdown.Stop();
    if (m_eventSpawnPoints.empty()) return Fail();

    m_phase = Phase::Accepted;
    // Fixed here and saved with the event, so that later changes in income do not alter the gold
    // reward.
    m_starPassEarnGoldPerSec = StarPassManager::Instance().GetEarnGoldPerSec();
    m_remainTime = float(m_refEventCondition->TimeLimit);
    PlacePickUps();
    m_countdown = StartRoutine(coTimeLimit());
    onEventAccept.Raise();
    SaveEvent();
}

void EventManager::PlacePickUps() {
    const GameManager& game = GameManager::Instance();
    const int goal = m_refEventCondition->ClearCondition;
    const Template recipe = ResourceManager::Instance().LoadResource<Template>(
        fmt::format("Events/Event_{}", m_refEventOpen->EventAssetID));
    if (!recipe) Log::Error("Event {} has no pick-up", m_refEventOpen->ID);

    std::vector<EventSpawnPoint*> points;
    for (EventSpawnPoint* point : m_eventSpawnPoints) {
        // Points outside zone 0 need the extended area. Without a recipe no point qualifies, so
        // nothing is placed.
        if (recipe && point && (point->zoneID == 0 || game.IsExtendedArea())) points.push_back(point);
    }
    Util::ShuffleList(points);
    // The shuffle makes the choice random, and the cut leaves only what is still needed: goal 8
    // with 3 collected and 10 points opens five. The clamp keeps the size from going below zero or
    // beyond the points there are.
    points.resize(std::size_t(std::clamp(goal - m_clearCount, 0, int(points.size()))));
    for (EventSpawnPoint* point : points) point->Open(*Ref(recipe.Instantiate().GetComponent<TriggerEventHandler>()));
    onEventConditionChanged.Raise(m_clearCount, goal);
    if (points.empty()) return;

    const Vec3 keeper = game.PlayerController()->Position();
    // Squared distances sort in the same order and need no root. The search for the nearest
    // requires at least one point, which the return above ensures.
    const auto distance = [&](const Component* point) { return SquaredLength(point->Position() - keeper); };
    CameraManager::Instance().StartFocusSequenceWithTempObjects({std::ranges::min(points, {}, distance)->GetObject()},
                                                                0);
}

Routine EventManager::coTimeLimit() {
    do {
        // The time changes every second, so it is written here alone; SaveEvent writes the whole
        // state at the larger steps.
        Preferences::SetFloat(Key(KeyEventRemainTime), m_remainTime);
        onEventTimeChanged.Raise(m_remainTime);
        co_await Seconds{1};
    } while (--m_remainTime > 0);
    Fail();
}

void EventManager::AddEventCount() {
    if (m_phase != Phase::Accepted) return;
    UIRewardAnimationManager::Instance().FlyEventFromPlayer();
    ++m_clearCount;
    // Saved before the test for success, so that a full count is on record and ResumeEvent can
    // bring back the won reward.
    SaveEvent();
    onEventConditionChanged.Raise(m_clearCount, m_refEventCondition->ClearCondition);
    if (m_clearCount >= m_refEventCondition->ClearCondition) Succeed();
}

// The end

void EventManager::Succeed() {
    m_phase = Phase::Succeeded;
    // From here no time limit applies, so the reward can wait for its confirmation.
    m_countdown.Stop();
    PanelPopupManager::Instance().ClosePopup(kPanel);
    if (auto* panel = PanelPopupManager::Instance().OpenPanel<UIEvent>(kPanel)) panel->Done();
    onEventSuccess.Raise();
}

void EventManager::Fail() {
    for (EventSpawnPoint* point : m_eventSpawnPoints) {
        if (point) point->Close();
    }
    // The state is cleared before the notice, so listeners find the manager waiting again.
    EndEvent();
    onEventFail.Raise();
}

std::int64_t EventManager::CalcRewardCurrency() const {
    // Widened before the multiplication to avoid overflow: a rate of 50 and an amount of 600 give
    // 30000.
    return m_refEventCondition ? std::int64_t(m_starPassEarnGoldPerSec) * m_refEventCondition->RewardAmount : 0;
}

void EventManager::ConfirmReward(bool isAD) {
    // EndEvent leaves this phase, so a second confirmation pays nothing.
    if (m_phase != Phase::Succeeded) return;
    // The reward and the end of the event are kept together, so that it is neither lost nor paid twice.
    const SaveFolder::Batch reward;
    const int times = isAD ? 2 : 1;
    // Read before EndEvent drops the condition. Gold does not use this amount, but doubles the
    // income-based sum instead.
    const int amount = m_refEventCondition->RewardAmount * times;
    switch (eEventRewardType(m_refEventCondition->RewardType)) {
        case eEventRewardType::SATISFACTION: FeverManager::Instance().AddFeverPoint(float(amount)); break;
        case eEventRewardType::DIAMOND: GrantDiamonds(amount, amount); break;
        case eEventRewardType::GOLD: GrantGold(CalcRewardCurrency() * times, kMaxGoldIcons); break;
        default: break;
    }
    EndEvent();
    onEventRewardConfirm.Raise();
}

void EventManager::EndEvent() {
    m_countdown.Stop();
    // The event, condition and counters must be cleared before SaveEvent, or the finished event
    // would be stored and resumed at the next load.
    m_refEventOpen = nullptr;
    m_refEventCondition = nullptr;
    m_clearCount = 0;
    m_remainTime = 0;
    SaveEvent();
    RestartTimers();
    PanelPopupManager::Instance().ClosePopup(kPanel);
}

}  // namespace Game
