/*
 * Plays through the park's timed extras: the hunt event, the boosts offered on pads, and the guide
 * popups. The tests open the park with a number of zones, let game time run until a phase or popup
 * appears, and act through the keeper or the managers. Many then restart or crash the game to see
 * what was kept. State that would take long to reach is saved before the park is opened, so that
 * the managers find it when they start.
 */
#include <limits>

#include "VisitorsTest.h"
#include "engine/navigation/NavAgent.h"
#include "engine/storage/Preferences.h"
#include "park/economy/StarPassManager.h"
#include "park/items/Inventory.h"
#include "visitors/events/BoostManager.h"
#include "visitors/events/EventManager.h"
#include "visitors/events/EventSpawnPoint.h"
#include "visitors/events/GuideManager.h"
#include "visitors/events/TriggerOperationPoint.h"
#include "visitors/events/UnlockTriggerBoostArea.h"

using namespace Engine;
using namespace Game;

namespace Testing {
namespace {

class EventsTest : public VisitorsTest {
protected:
    using Phase = EventManager::Phase;

    static constexpr int kEggHunt = 101, kGoldCondition = 101;
    static constexpr int kBeforeTheGate = 14;  ///< zones

    static EventManager& Events() { return EventManager::Instance(); }

    // The points open at this moment. The list is made anew on each call, so it shrinks as the
    // keeper collects.
    static std::vector<EventSpawnPoint*> PickUps() {
        auto points = FindAll<EventSpawnPoint>();
        std::erase_if(points, [](const EventSpawnPoint* point) { return !point->IsOpen(); });
        return points;
    }

    // Has to come before Open, which is when a saved hunt is taken up.
    static void SaveHunt(int condition, int collected, float secondsLeft, int income = 1) {
        Preferences::SetInt("Event_ID_1", kEggHunt);
        Preferences::SetInt("Event_ConditionID_1", condition);
        Preferences::SetInt("Event_ClearCount_1", collected);
        Preferences::SetFloat("Event_RemainTime_1", secondsLeft);
        Preferences::SetInt("Event_StarPassEarnGoldPerSec_1", income);
    }

    // False when the time runs out first, so the result has to be checked.
    [[nodiscard]] bool RunUntilPhase(Phase phase, float seconds) {
        return RunUntil([&] { return Events().CurrentPhase() == phase; }, seconds);
    }
};

TEST_F(EventsTest, AHuntIsOfferedGoesOnAfterARestartAndIsWonOnFoot) {
    Open(kBeforeTheGate);
    ASSERT_TRUE(RunUntilPhase(Phase::Offered, 500));
    EXPECT_TRUE(IsOpen("Canvas_Event"));
    Events().AcceptEvent();
    const int goal = Events().Condition()->ClearCondition;
    ASSERT_EQ(std::ssize(PickUps()), goal);
    const Vec3 start = Keeper().Position();
    WalkTo(PickUps().front()->Position());
    WalkTo(start);  // or a pick-up might appear under his feet at the restart
    const auto left = PickUps().size();
    // At least one was taken; the walk may have led over others, so the exact number is left open.
    ASSERT_LT(int(left), goal);

    Restart();
    Play();
    ASSERT_EQ(PickUps().size(), left);
    // Walking to the nearest should collect one or more each time, so `goal` walks are enough. The
    // limit keeps the test from running for ever if a pick-up cannot be taken.
    for (int walks = 0; walks < goal && !PickUps().empty(); ++walks) {
        const auto distance = [](const Component* point) {
            return glm::distance(point->Position(), Keeper().Position());
        };
        WalkTo(std::ranges::min(PickUps(), {}, distance)->Position());
    }
    EXPECT_EQ(Events().CurrentPhase(), Phase::Succeeded);
}

TEST_F(EventsTest, AHuntWithTooFewPointsUsesThoseThereAre) {
    Open(kBeforeTheGate);
    const auto points = FindAll<EventSpawnPoint>();
    // Leaves the first two points registered.
    for (std::size_t i = 2; i < points.size(); ++i) Events().UnregisterSpawnPoint(*points[i]);
    ASSERT_TRUE(RunUntilPhase(Phase::Offered, 500));
    Events().AcceptEvent();
    EXPECT_THAT(PickUps(), testing::ElementsAre(points[0], points[1]));
}

TEST_F(EventsTest, AHuntThatRanOutOfTimeDoesNotComeBack) {
    SaveHunt(kGoldCondition, 2, 3);
    Open(kBeforeTheGate);
    ASSERT_TRUE(RunUntilPhase(Phase::Waiting, 4));
    EXPECT_THAT(PickUps(), testing::IsEmpty());
    Crash();
    Play();
    // An ID of -1 stands for no hunt, and it has to be in the preferences by now, or the hunt
    // would return.
    EXPECT_EQ(Preferences::GetInt("Event_ID_1"), -1);
    EXPECT_EQ(Events().CurrentPhase(), Phase::Waiting);
}

TEST_F(EventsTest, ASavedHuntWhoseConditionIsGoneCountsAsNoneAndAnOfferLapses) {
    // No condition has the ID 999.
    SaveHunt(999, 2, 30);
    Open(kBeforeTheGate);
    EXPECT_EQ(Events().CurrentPhase(), Phase::Waiting);
    ASSERT_TRUE(RunUntilPhase(Phase::Offered, 500));

    std::vector<float> secondsLeft;
    Events().onWaitTimeChanged.Add(&m_owner, [&](float left) { secondsLeft.push_back(left); });
    ASSERT_TRUE(RunUntilPhase(Phase::Waiting, 60));
    // The countdown's last report is 1; the lapse itself is not reported as 0.
    EXPECT_EQ(secondsLeft.back(), 1);
    // Accepting after the lapse has to do nothing.
    Events().AcceptEvent();
    EXPECT_THAT(PickUps(), testing::IsEmpty());
}

TEST_F(EventsTest, ADoubledGoldRewardBeyond32BitsIsPaidInFullAndOnce) {
    constexpr int kIncome = std::numeric_limits<int>::max();
    // With 99 collected the goal is already met, so the hunt opens as won.
    SaveHunt(kGoldCondition, 99, 10, kIncome);
    Open(kBeforeTheGate);
    ASSERT_EQ(Events().CurrentPhase(), Phase::Succeeded);
    // Worked out in double, as twice the largest int is 4294967294 and does not fit an int.
    const double reward = 2.0 * kIncome * Events().Condition()->RewardAmount;
    const std::int64_t before = GameManager::Instance().Money();
    Events().ConfirmReward(true);
    // The second call has to pay nothing; paying twice would miss the expected sum by its full
    // amount, far beyond the tolerance.
    Events().ConfirmReward(true);
    EXPECT_NEAR(double(GameManager::Instance().Money() - before), reward, reward * 1e-6);

    Crash();
    Play();
    // The reward must not be on offer again after the crash.
    EXPECT_EQ(Events().CurrentPhase(), Phase::Waiting);
}

class BoostsTest : public VisitorsTest {
protected:
    // Rows of the boost table.
    static constexpr int kGold = 1, kWorkerSpeed = 5;

    static BoostManager& Boosts() { return BoostManager::Instance(); }
    static auto Pads() { return FindAll<UnlockTriggerBoostArea>(); }
    // A pad takes up a point, so this should agree with the number of pads.
    static auto TakenPoints() {
        return std::ranges::count_if(FindAll<TriggerOperationPoint>(), &TriggerOperationPoint::IsExistTriggerBuff);
    }
    static const RefTriggerOperation& Operation() { return *Tables().FindRefTriggerOperation(1); }
};

TEST_F(BoostsTest, OffersBeginInAStageThatHadNoneAtFirstAndOpenUnderTheKeeper) {
    Open(kPenAndDepot);
    RunFor(250);
    EXPECT_THAT(Pads(), testing::IsEmpty());
    while (!Boosts().GetRefTriggerBuff()) GrantNextZone(), Settle();
    // A pad is due within one cooldown of the first boost becoming available.
    ASSERT_TRUE(RunUntil([] { return !Pads().empty(); }, float(Operation().TriggerCooltime)));

    WalkTo(Pads().front()->Position());
    EXPECT_TRUE(RunUntil([] { return IsOpen("Canvas_BustPopup"); }, 2));
}

TEST_F(BoostsTest, EachOfferHasAPadOfItsOwnAndEveryPointIsFreedAgain) {
    constexpr int kTwoKinds = 7;  ///< zones
    Open(kTwoKinds);
    // Calls the timer's handler directly, which saves waiting out ten cooldowns. With two kinds of
    // boost available, ten offers still make two pads.
    for (int offer = 0; offer < 10; ++offer) Boosts().OnTriggerTimerCompleted(Operation());
    EXPECT_EQ(Pads().size(), 2u);
    EXPECT_EQ(TakenPoints(), 2);
    // The extra tenth of a second carries the run past the moment at which the offers end.
    RunFor(float(Operation().TriggerRemainTime) + 0.1f);
    EXPECT_THAT(Pads(), testing::IsEmpty());
    EXPECT_EQ(TakenPoints(), 0);
}

TEST_F(BoostsTest, ABoostKeepsItsStrengthAndItsTimeOverPausesAndRestarts) {
    Open(kAllZones);
    const float plain = Hire(1).NavAgent()->m_speed;
    // Looks the worker up on each call, because the restart below replaces the one hired here.
    const auto speed = [] { return WorkerManager::Instance().WorkerList().front()->NavAgent()->m_speed; };
    // A copy, so that its numbers can still be used after the restart.
    const RefTriggerBuffList row = *Tables().FindRefTriggerBuffList(kWorkerSpeed);
    Boosts().ActiveWorkerSpeedBoost(*Tables().FindRefTriggerBuffList(kWorkerSpeed));
    // Leaves 12 seconds of the boost. The hour skipped during the pause must cost none of them, so
    // after 11 more seconds it still holds, and after one more it has ended.
    RunFor(float(row.BuffRemainTime) - 12);

    GetRuntime().SetPaused(true);
    GetRuntime().SkipWallClock(3600);
    GetRuntime().SetPaused(false);
    // The value counts in ten-thousandths: 15000 would make the worker half as fast again.
    EXPECT_FLOAT_EQ(speed(), plain * float(row.BuffValue) / 10000);
    Restart();
    Play();
    RunFor(11);
    EXPECT_FLOAT_EQ(speed(), plain * float(row.BuffValue) / 10000);
    RunFor(1);
    EXPECT_FLOAT_EQ(speed(), plain);
    EXPECT_THAT(Boosts().ActiveBoostInfoList(), testing::IsEmpty());
    // One draw could miss the kind by chance, so many are made.
    for (int draw = 0; draw < 200; ++draw)
        ASSERT_NE(Boosts().GetRefTriggerBuff()->ID, kWorkerSpeed) << "its kind rests";
}

TEST_F(BoostsTest, ASavedBoostWhoseRowIsGoneIsDropped) {
    SaveManager::Instance().SaveBoost(
        {{999, Define::eBoostType::SPEED, 30}, {kWorkerSpeed, Define::eBoostType::SPEED_WORKER, 30}}, 1);
    Open(kAllZones);
    // Exactly one boost is left, the one whose row exists.
    EXPECT_THAT(Boosts().ActiveBoostInfoList(),
                testing::ElementsAre(testing::Field(&BoostInfo::boostRefId, kWorkerSpeed)));
}

TEST_F(BoostsTest, GoldBeyond32BitsIsPaidInFull) {
    Open(kAllZones);
    StarPassManager::Instance().SetStarPassLevel(1000);
    RefTriggerBuffList row = *Tables().FindRefTriggerBuffList(kGold);
    // Changes a copy, so the table keeps its own value.
    row.BuffValue = std::numeric_limits<int>::max();
    const double gold = double(row.BuffValue) * StarPassManager::Instance().GetEarnGoldPerSec();
    // Makes sure of the premise: the value is already the largest int, so anything above it needs
    // more than 32 bits.
    ASSERT_GT(gold, row.BuffValue);
    Boosts().ActiveBoostCurrency(row);
    // Money held beforehand is not taken off; the tolerance, over 2000 here, has to cover it.
    EXPECT_NEAR(double(GameManager::Instance().Money()), gold, gold * 1e-6);
}

using GuidesTest = VisitorsTest;

TEST_F(GuidesTest, AGuideShowsUnlessCalledOffOnItsOwnTargetAndOnlySoOften) {
    constexpr auto kType = Define::eGuideType::STARVING;
    const auto guides = []() -> GuideManager& { return GuideManager::Instance(); };
    Open(1);
    const RefGuidePopup* row = nullptr;
    // Also fills in `row`, from which the waiting time and the number of showings are taken.
    ASSERT_TRUE(guides().IsGuideActive(kType, row));
    const auto shows = [&, wait = float(row->PopupCondition) + 0.1f] {
        const bool shown = RunUntil([] { return IsOpen("Canvas_GuidePopup"); }, wait);
        Settle();
        return shown;
    };
    Object &animal = Object::Create("animal"), &other = Object::Create("other");

    guides().AnimalStarving(&animal);
    guides().AnimalFeed(&animal);
    // Feeding the animal itself calls the guide off. That does not use up a showing, as the full
    // number still follows.
    EXPECT_FALSE(shows());
    for (int time = 0; time < row->RepeatCnt; ++time) {
        guides().AnimalStarving(&animal);
        // Feeding another animal must leave the guide for this one standing.
        guides().AnimalFeed(&other);
        EXPECT_TRUE(shows());
    }
    Crash();
    Play();
    // The showings are used up, and their count has to outlast the crash. The keeper stands in as
    // the target, since the objects made above belong to the run that ended.
    guides().AnimalStarving(&Keeper().GetObject());
    EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace Testing
