#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/core/Singleton.h"

struct EventDeleteStageInfo;

namespace Game {

class EventSpawnPoint;
struct RefEvent;
struct RefEventCondition;

/// The timer of one of the stage's events.
struct EventData {
    const RefEvent* refEvent = nullptr;
    float currentTime = 0;  ///< seconds until it may open

    /// Once the time is up, each call rolls for the event's chance. True when it wins.
    bool UpdateTime(float deltaTime);
    bool IsOpenable() const { return currentTime <= 0; }
    void ResetTime();
};

/// Now and then offers a hunt for pick-ups against the clock, one at a time. An event that has been
/// accepted survives a restart; an offer does not.
class EventManager : public Singleton<EventManager> {
public:
    enum class Phase { Waiting, Resuming, Offered, Accepted, Succeeded };

    // The saved entries; {0} is the stage.
    static constexpr std::string_view KeyEventID = "Event_ID_{0}";
    static constexpr std::string_view KeyEventConditionID = "Event_ConditionID_{0}";
    static constexpr std::string_view KeyEventStarPassEarnGoldPerSec = "Event_StarPassEarnGoldPerSec_{0}";
    static constexpr std::string_view KeyEventRemainTime = "Event_RemainTime_{0}";
    static constexpr std::string_view KeyEventClearCount = "Event_ClearCount_{0}";

    Engine::Event<> onEventOpen, onEventAccept, onEventSuccess, onEventFail, onEventRewardConfirm;
    Engine::Event<float> onWaitTimeChanged;           ///< seconds left to accept
    Engine::Event<float> onEventTimeChanged;          ///< seconds left to collect
    Engine::Event<int, int> onEventConditionChanged;  ///< collected, goal

    void LoadEvent();
    /// Does nothing unless an event is on offer.
    void AcceptEvent();
    void AddEventCount();
    /// Pays the reward of an event that has succeeded, once; with `isAD` twice as much.
    void ConfirmReward(bool isAD);
    /// The open event's reward in gold, priced at the income that the park had when it was accepted.
    std::int64_t CalcRewardCurrency() const;

    void RegisterSpawnPoint(EventSpawnPoint& point);
    void UnregisterSpawnPoint(EventSpawnPoint& point);

    Phase CurrentPhase() const { return m_phase; }
    /// Null while it is waiting.
    const RefEventCondition* Condition() const { return m_refEventCondition; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDeleteStageInfo(const EventDeleteStageInfo& wipe);

    void OpenEvent(EventData& data);
    void ResumeEvent();
    void PlacePickUps();
    void Succeed();
    void Fail();
    /// Forgets the event, in the saves too, and starts all timers again.
    void EndEvent();
    void RestartTimers();
    void SaveEvent() const;
    Engine::Routine coAcceptWindow();
    Engine::Routine coTimeLimit();

    Phase m_phase = Phase::Waiting;
    std::vector<EventData> m_eventDatas;
    std::vector<Engine::Ref<EventSpawnPoint>> m_eventSpawnPoints;
    const RefEvent* m_refEventOpen = nullptr;
    const RefEventCondition* m_refEventCondition = nullptr;
    int m_starPassEarnGoldPerSec = 0;
    int m_clearCount = 0;
    float m_remainTime = 0;             ///< seconds
    Engine::RoutineHandle m_countdown;  ///< the time to accept, then the time to collect
};

}  // namespace Game
