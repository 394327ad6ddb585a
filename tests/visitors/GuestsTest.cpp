/*
 * Sends guests through whole visits in a running park and checks what they leave behind in states,
 * budgets, positions and money piles. Each test opens a number of zones, brings in guests through
 * GuestManager or ShipManager where it needs them, and steps the game until a condition holds or
 * its time runs out. The managers are reached through Instance(), so a test reads and changes the
 * same park that the guests walk in. Open has to come first, since it starts the stage whose pens,
 * pools and managers the other calls look up.
 */
#include "VisitorsTest.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "park/items/MoneyInventory.h"
#include "park/world/WorldManager.h"
#include "visitors/events/FeverManager.h"
#include "visitors/guests/BalloonRide.h"
#include "visitors/guests/MarketingManager.h"
#include "visitors/guests/ShipManager.h"
#include "visitors/guests/VendingMachine.h"

using namespace Engine;
using namespace Game;
using State = Guest::GuestState;

namespace Testing {
namespace {

class GuestsTest : public VisitorsTest {
protected:
    // Rows of the marketing table.
    static constexpr int kShipSize = 1, kFunds = 2, kFirstVip = 5;

    static void Land(int count, int perBatch = 100) {
        GuestManager& guests = GuestManager::Instance();
        // The last argument is the pause between batches in seconds. The first batch lands during
        // this call, which is why LandOne can read the list of guests straight afterwards.
        guests.StartRoutine(guests.SpawnGuestsRoutine(count, perBatch, 1));
    }

    /// Lands one guest, whom the first pen takes.
    static Guest& LandOne() {
        Land(1);
        // Picks the last active guest in the order of AllGuests, which is sure to be the new one
        // only while nobody else is in the park.
        return *GuestsInPark().back();
    }

    [[nodiscard]] bool RunUntilIn(const Guest& guest, State state, float seconds = 40) {
        return RunUntil([&] { return guest.GetCurrentState() == state; }, seconds);
    }
};

TEST_F(GuestsTest, AGuestWatchesTipsAndGoesHomeWhenHisTimeIsUp) {
    Open(kPenAndDepot);
    Guest& guest = LandOne();
    const std::int64_t budget = guest.GetBudget();
    Pen& pen = *PenOn(1);

    ASSERT_TRUE(RunUntilIn(guest, State::InStand));
    EXPECT_EQ(guest.GetBudget(), budget - pen.GetOrgCost());
    EXPECT_EQ(
        std::ranges::count_if(pen.standMoneyInventories, [](const MoneyInventory* pile) { return !pile->IsEmpty(); }),
        1);

    GetRuntime().SkipWallClock(1000);
    // The skipped wall clock has used up his time in the park, yet that alone must not end his
    // stay at the stand. He is still there 0.1 s before the stand time is over and must be leaving
    // within the next 0.3 s, so at most 0.2 s late.
    RunFor(pen.GetStandTime() - 0.1f);
    EXPECT_EQ(guest.GetCurrentState(), State::InStand) << "he finishes what he is doing";
    ASSERT_TRUE(RunUntilIn(guest, State::Exiting, 0.3f));
    ASSERT_TRUE(RunUntil([] { return GuestsInPark().empty(); }));
    // Leaving only deactivates the guest, so the reference still holds and his last position can
    // be read.
    EXPECT_THAT(guest.Position(), Near(ShipManager::Instance().DockPosition()->Position(), 6.0f));
}

TEST_F(GuestsTest, AGuestWalksToTheSamePlaceAgainAfterRoamingOrThePool) {
    Open(kPenAndDepot);
    Guest& guest = LandOne();
    const Vec3 slot = guest.TargetPosition().value();
    const auto isSentAgain = [&] {
        guest.MoveTo(slot, {}, State::MovingToQueue, PenOn(1));
        // The state alone would prove little, as it could change without a walk. HasPath shows
        // that the agent was really given a route to a place it had been sent to before.
        return guest.GetCurrentState() == State::MovingToQueue && guest.GetNavMeshAgent()->HasPath();
    };

    guest.StartRoaming();
    EXPECT_TRUE(isSentAgain());
    guest.SetPosition(GuestManager::Instance().spawnPosition->Position());
    // Starts the same object afresh, as happens to a guest who comes out of the pool again.
    // Anything left over from the earlier walk to this slot would show as a missing path.
    guest.Initialize(Tables().FindRefVisitor(101), nullptr, {});
    EXPECT_TRUE(isSentAgain());
}

TEST_F(GuestsTest, AGuestGivesUpOnADirtyPenHoweverOftenTheQueueIsLaidOut) {
    Open(kPenAndDepot);
    Pen& pen = *PenOn(1);
    pen.AddPoop(100000);
    // Only a guest who has been moved along the queue counts the time.
    Guest& moved = LandOne();
    ASSERT_TRUE(RunUntilIn(moved, State::InQueue));
    moved.MoveTo(pen.queuePositions[1]->Position(), {}, State::InQueue, &pen);

    const double since = Time::Elapsed();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Lays the queue out again at each check. If that restarted his wait, he would never
            // reach the limit and the 60 s would run out.
            if (moved.CurrentPen()) pen.AnimalNormal();
            return !moved.CurrentPen();
        },
        60));
    // The table holds milliseconds, so a value of 20000 would mean that he gives up after 19 to 21
    // s.
    EXPECT_NEAR(Time::Elapsed() - since, pen.GetRefCage()->QueueOutCooltime / 1000.0, 1);
    EXPECT_THAT(pen.Queue(), testing::Not(testing::Contains(&moved)));
}

TEST_F(GuestsTest, GuestsLandInBatchesWithTheVipsFirst) {
    Open(kPenAndDepot);
    Land(5, 0);
    GameManager::Instance().m_stage = 99;  // for which no kind of guest is listed
    Land(5);
    GameManager::Instance().m_stage = 1;
    // Two seconds are longer than the pause between batches, so a routine that was merely waiting
    // would land its guests here, the more so as the stage is valid again.
    RunFor(2);
    EXPECT_THAT(GuestsInPark(), testing::IsEmpty());

    MarketingManager::Instance().Upgrade(kFirstVip);
    MarketingManager::Instance().Upgrade(kFunds);
    const RefVisitor& vip = *MarketingManager::Instance().SpawnGuestList().front();
    const int bonus = MarketingManager::Instance().GetSkillInfobyType(Define::eMarketingSkillType::MONEY)->Value1;
    Land(35, 20);
    // Of the 35 guests, 20 land at once and the other 15 after the pause of one second.
    ASSERT_EQ(GuestsInPark().size(), 20u);
    EXPECT_TRUE(GuestsInPark().front()->VIPModel->IsActive());
    EXPECT_FALSE(GuestsInPark().front()->normalModel->IsActive());
    // The bonus counts in ten-thousandths: funds of 500 with a bonus of 2000 make 600. The
    // tolerance of 1 allows for rounding to whole money.
    EXPECT_NEAR(GuestsInPark().front()->GetBudget(), vip.BasicFunds * (1 + bonus / 10000.0), 1);
    RunFor(1.1f);
    EXPECT_EQ(GuestsInPark().size(), 35u) << "more than the pool began with";
}

TEST_F(GuestsTest, OneShipSailsHoweverOftenItIsUnlocked) {
    Open(kShip);
    ShipManager& ship = ShipManager::Instance();
    // The opened zones already include the ship, so this unlocks it a second time. A second
    // sailing would bring more than TotalGuests.
    ship.Unlock();
    ASSERT_TRUE(RunUntil([&] { return ship.IsDocked(); }));
    RunFor(10);
    EXPECT_EQ(std::ssize(GuestsInPark()), Tables().GetCommonConfig<int>("TotalGuests"));
}

TEST_F(GuestsTest, AShipLargerThanAnyModelTakesTheLargest) {
    Open(kPenAndDepot);
    ShipManager& ship = ShipManager::Instance();
    MarketingManager::Instance().Upgrade(kShipSize);
    ASSERT_GT(MarketingManager::Instance().GetSkillInfobyType(Define::eMarketingSkillType::SHIP_SIZE)->Value2, 1);
    // Leaves a single model although the upgraded size, checked above to exceed 1, asks for a
    // later one. The choice has to stop at the end of the list.
    ship.listShip.resize(1);
    ship.Unlock();
    EXPECT_TRUE(ship.listShip.front()->IsActive());
}

TEST_F(GuestsTest, TheMachineTakesItsPriceFromTheBudgetAndTheRideDoesNot) {
    Open(kAllZones);
    VendingMachine& machine = *WorldManager::Instance().VendingMachines().front();
    BalloonRide& ride = *WorldManager::Instance().BalloonRides().front();
    ShipManager::Instance().StopAllRoutines();
    Guest& guest = LandOne();
    ASSERT_TRUE(RunUntilIn(guest, State::Roaming, 90));
    guest.Initialize(Tables().FindRefVisitor(103), nullptr, {});
    guest.SetUseFacility(Define::eGuestUseFacility::NONE);
    // Set after Initialize, which starts him afresh, so that the sums below begin at exactly 1000
    // whatever his row grants.
    guest.m_budget = 1000;

    ASSERT_TRUE(machine.TryAddToQueue(guest));
    ASSERT_TRUE(RunUntilIn(guest, State::Roaming));
    EXPECT_EQ(guest.GetBudget(), 1000 - machine.GetUsageCost());
    EXPECT_EQ(guest.CurrentIdleAnimationName(), guest.m_pickUpIdleAnimationName);
    EXPECT_FALSE(machine.TryAddToQueue(guest)) << "not twice in a row";

    guest.SetPosition(ride.waitingPositions.back()->Position());
    ASSERT_TRUE(ride.TryAddToQueue(guest));
    ASSERT_TRUE(RunUntil([&] { return guest.IsRiding(); }));
    const Vec3 platform = guest.Position();
    // Being carried more than 10 units away shows that the balloon really takes him along;
    // afterwards he must be back within 2 units of where he boarded.
    ASSERT_TRUE(RunUntil([&] { return glm::distance(guest.Position(), platform) > 10; }));
    ASSERT_TRUE(RunUntil([&] { return !guest.IsRiding(); }));
    EXPECT_THAT(guest.Position(), Near(platform, 2.0f));
    EXPECT_EQ(guest.GetBudget(), 1000 - machine.GetUsageCost());
    EXPECT_FALSE(ride.m_moneyDropInventory->IsEmpty());
}

TEST_F(GuestsTest, FeverStartsOnceItsZoneIsBoughtAndHurriesTheGuestsWhileItLasts) {
    Open(Tables().FeverOpenUnlockId() - 1);
    FeverManager& fever = FeverManager::Instance();
    const auto full = Tables().GetCommonConfig<float>("SatisfactionMax");
    fever.AddFeverPoint(full);
    EXPECT_FALSE(fever.IsFever());

    GrantNextZone();
    const NavAgent& agent = *LandOne().GetNavMeshAgent();
    const float speed = agent.m_speed;
    // Takes away whatever the refused points above may have left, so that full - 1 is truly one
    // point short.
    fever.DecreaseFeverPoint(full);
    fever.AddFeverPoint(full - 1);
    EXPECT_FALSE(fever.IsFever());
    fever.AddFeverPoint(1);
    EXPECT_TRUE(fever.IsFever() && IsOpen("Canvas_FeverTime"));
    // The rate counts in ten-thousandths, so 15000 would make her walk 1.5 times as fast as
    // before.
    EXPECT_FLOAT_EQ(agent.m_speed, speed * Tables().GetCommonConfig<float>("FeverVisitorMovingUpRate") / 10000);

    RunFor(Tables().GetCommonConfig<float>("FeverTime") - 0.1f);
    EXPECT_TRUE(fever.IsFever());
    ASSERT_TRUE(RunUntil([&] { return !fever.IsFever(); }, 0.3f));
    EXPECT_LE(agent.m_speed, speed);
    EXPECT_TRUE(RunUntil([] { return !IsOpen("Canvas_FeverTime"); }, 1));
}

}  // namespace
}  // namespace Testing
