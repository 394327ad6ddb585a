/*
 * Puts workers and a zookeeper to work in a running park and checks that jobs get done, recover
 * from failure and are handed out in a sensible order. The fixture gives access to the depot and
 * the tray of the first pen, and RunUntilCarrying stops the game while a worker is under way with
 * a load. Several tests then change the park under a running job and watch whether food still
 * reaches the tray. The last two use TaskManager directly and check that hiring and upgrades
 * outlast a restart and a crash.
 */
#include <map>

#include "VisitorsTest.h"
#include "engine/navigation/NavAgent.h"
#include "park/items/DropTriggerArea.h"
#include "park/items/Inventory.h"
#include "park/items/PickUpTriggerArea.h"
#include "park/pens/Animal.h"
#include "visitors/staff/Steps.h"
#include "visitors/staff/TaskManager.h"
#include "visitors/staff/ZooKeeper.h"

using namespace Engine;
using namespace Game;

namespace Testing {
namespace {

class StaffTest : public VisitorsTest {
protected:
    // Looks the pen up at each call, so that after a zone has replaced the pen this gives the
    // depot of the new one. Tray works alike.
    static Inventory& Depot() { return *PenOn(1)->m_feedingDepositoryTriggerArea->Inventory(); }
    static Inventory& Tray() { return *PenOn(1)->m_feedingTrayInventory; }
    static void Fill(Inventory& stack) {
        while (!stack.IsFull()) stack.AddNonThrow(GameManager::Instance().PlantObject());
    }

    [[nodiscard]] bool RunUntilCarrying(const AiActor& actor, std::string_view job) {
        return RunUntil(
            [&] {
                // A job can walk twice, first to fetch and then to deliver. Only the load tells
                // the second walk from the first.
                return actor.TaskName() == job && actor.SubTaskName() == "MoveToTask" && !actor.Inventory()->IsEmpty();
            },
            120);
    }
};

TEST_F(StaffTest, WorkersKeepPensWithoutZooKeepersFedAndClean) {
    constexpr int kSeconds = 900;
    Open(kTwoSmallPens);
    Hire(3);
    // Gives the workers time to get the pens going, so that the empty start does not count as
    // hunger.
    RunFor(90);

    struct Spell {
        int seconds = 0, longest = 0;
        // Sampled once a second: true, true, false, true gives 1, 2, 0, 1 for seconds and leaves
        // longest at 2.
        void Tick(bool lasts) { longest = std::max(longest, seconds = lasts ? seconds + 1 : 0); }
    };
    // The addresses serve as keys, which works because no zone is granted during the count and the
    // pens therefore stay the same objects.
    std::map<const void*, Spell> hunger, trash, poop;
    for (int second = 0; second < kSeconds; ++second) {
        RunFor(1);
        for (const Pen* pen : {PenOn(1), PenOn(2)}) {
            for (const Animal* animal : pen->animals) hunger[animal].Tick(animal->IsStaving());
            for (const Pen::Stand& stand : pen->Stands()) trash[&stand].Tick(stand.hasTrash);
            poop[pen].Tick(!pen->m_poopPickUpTriggerArea->Inventory()->IsEmpty());
        }
    }
    const auto longest = [](const std::map<const void*, Spell>& spells) {
        int seconds = 0;
        for (const auto& [place, spell] : spells) seconds = std::max(seconds, spell.longest);
        return seconds;
    };
    EXPECT_EQ(longest(hunger), 0);
    // The lower bound proves that litter appeared at all; without it, a park with no visitors
    // would pass. The same goes for the poop.
    EXPECT_THAT(longest(trash), testing::AllOf(testing::Gt(0), testing::Lt(60)));
    EXPECT_THAT(longest(poop), testing::AllOf(testing::Gt(0), testing::Lt(60)));
}

TEST_F(StaffTest, ALoneWorkerStillWorksTheFeederWhenTheKeeperHasFilledTheDepotAheadOfHim) {
    Open(kPenAndDepot);
    const Worker& worker = Hire(1);
    ASSERT_TRUE(RunUntilCarrying(worker, "MovingFoodTask"));
    // Takes away the room for the load that he is carrying. As the only worker, he would leave the
    // tray short if he stayed stuck with it.
    Fill(Depot());
    EXPECT_TRUE(RunUntil([] { return Tray().IsFull(); }, 60));
}

class FailingJobTest : public StaffTest, public testing::WithParamInterface<const char*> {};

TEST_P(FailingJobTest, AWorkerWhosePenGrowsInMidCarryDropsHisLoadAndWorksOn) {
    Open(kShip);
    const Worker& worker = Hire(1);
    Pen& small = *PenOn(1);
    const std::string_view name = GetParam();
    if (name == "PoopCleanTask") small.AddPoop(100000);
    ASSERT_TRUE(RunUntil([&] { return RunUntilCarrying(worker, name); }, 0.2f));
    // Watches the task without owning it; a shared pointer would keep it alive and expired() could
    // not become true.
    const std::weak_ptr<Task> job = worker.CurrentTask()->weak_from_this();

    GrantNextZone();
    // The zone puts another Pen object in the place of the one that the job was for. From here on
    // small serves only for its address.
    ASSERT_NE(PenOn(1), &small);
    Step(2);
    EXPECT_TRUE(job.expired());
    EXPECT_TRUE(worker.Inventory()->IsEmpty());
    // The same worker has to feed the new pen, so a filled tray shows that the failed job did not
    // block him.
    EXPECT_TRUE(RunUntil([] { return !Tray().IsEmpty(); }, 90));
}

INSTANTIATE_TEST_SUITE_P(Jobs, FailingJobTest, testing::Values("MovingFoodTask", "PoopCleanTask", "TrashCleanTask"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(StaffTest, AZooKeeperWhoseRunFailedStartsTheNextFromItsFirstStep) {
    constexpr int kFirstZooKeeper = 12;
    Open(kFirstZooKeeper);
    RunFor(1);
    const ZooKeeper& zooKeeper = *Ref(FindFirst<ZooKeeper>());
    Item& food = GameManager::Instance().PlantObject();
    Depot().AddNonThrow(food);
    ASSERT_TRUE(RunUntil([&] { return zooKeeper.IsBusy(); }));
    // Removed only once he is busy: the single item starts his run, and its loss makes the run
    // fail before he can pick it up.
    Depot().Remove(food);
    ASSERT_TRUE(RunUntil([&] { return !zooKeeper.IsBusy(); }));

    Fill(Depot());
    std::vector<std::string_view> steps;
    ASSERT_TRUE(RunUntil([&] {
        // Notes a step only when it differs from the last one noted, so a step that lasts for many
        // frames is listed once. A run that resumed midway would not begin with MoveToTask and
        // PickUpTask.
        if (zooKeeper.IsBusy() && (steps.empty() || steps.back() != zooKeeper.SubTaskName()))
            steps.push_back(zooKeeper.SubTaskName());
        return !Tray().IsEmpty();
    }));
    EXPECT_THAT(steps, testing::ElementsAre("MoveToTask", "PickUpTask", "MoveToTask", "GiveToTask"));
}

TEST_F(StaffTest, TheMostUrgentJobGoesFirstUntilAnotherHasWaitedTooLong) {
    constexpr int kTrash = 3, kPoop = 4;
    Open(1);
    WorkerManager::Instance().UnlockWorker(Tables().FindRefWorker(1));  // hidden, so he takes nothing by himself
    const Worker& worker = *WorkerManager::Instance().WorkerList().front();
    TaskManager& tasks = TaskManager::Instance();
    const auto add = [&](int category) {
        const auto task = std::make_shared<SleepTask>(1);
        task->SetTaskIndex(category);
        tasks.AddTask(task);
        return task;
    };

    const auto first = add(kTrash), second = add(kTrash);
    EXPECT_EQ(tasks.GetTask(worker), first);
    int overtaken = 0;
    for (; overtaken < 20; ++overtaken) {
        add(kPoop);
        if (tasks.GetTask(worker) == second) break;
    }
    // At least one later poop job must overtake the waiting trash job, which shows its greater
    // urgency. Reaching 20 would mean that the trash job never got its turn.
    EXPECT_THAT(overtaken, testing::AllOf(testing::Gt(0), testing::Lt(20)));
}

TEST_F(StaffTest, HiringByAdvertisementsAndUpgradesByTurnsSurviveARestart) {
    // Fetched at each use instead of kept, because Restart and Crash come between the uses.
    const auto staff = []() -> WorkerManager& { return WorkerManager::Instance(); };
    const auto row = [] { return Tables().FindRefWorker(5); };
    Open(kPenAndDepot);
    // Stops one advertisement short: with an AdCostCnt of 3 it completes two. The one after the
    // restart is enough only if those were saved.
    for (int watched = 1; watched < row()->AdCostCnt; ++watched) staff().AdCompleted(row());
    Restart();
    Play();
    EXPECT_THAT(staff().WorkerList(), testing::IsEmpty());
    staff().AdCompleted(row());
    staff().UnlockWorker(row());
    ASSERT_EQ(staff().WorkerList().size(), 1u);
    EXPECT_EQ(staff().GetWorkerUnlockInfo(row()->ID), nullptr);
    // The upgrades take turns, so three of them make movement level 2 and loading level 1, which
    // are the rows looked up below.
    for (int upgrade = 0; upgrade < 3; ++upgrade) staff().UpgradeWorker(row());

    Crash();
    Play();
    ASSERT_EQ(staff().WorkerList().size(), 1u);
    const Worker& worker = *staff().WorkerList().front();
    EXPECT_TRUE(worker.GetObject().IsActive());
    EXPECT_FLOAT_EQ(worker.NavAgent()->m_speed,
                    Tables().GetRefWorkerMovingLvUp(row()->MovingLvUpID, 2)->UpValue / 1000.0f);
    EXPECT_EQ(worker.Inventory()->MaxInventory(), Tables().GetRefWorkerLoadingLvUp(row()->LoadingLvUpID, 1)->UpValue);
}

}  // namespace
}  // namespace Testing
