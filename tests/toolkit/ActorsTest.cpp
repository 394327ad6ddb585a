/*
 * Steps a simulated scene frame by frame and reads movement, workers, generated runs and booting
 * back from positions, names and timings. One fixture supplies a mover that is steered through an
 * input channel, or set down by hand where a trigger should notice him. Changes take effect as
 * frames pass, so the tests act, step and then look.
 */
#include "Workshop.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "toolkit/actors/HumanoidAnimationManager.h"
#include "toolkit/booting/Booting.h"

using namespace Workshop;
using namespace LevelGeneration;

namespace {

class Movers : public SceneTest {
protected:
    // Joins the groups' names in search order, so that a whole run can be matched as one string
    // such as 222end.
    static std::string Groups() {
        std::string names;
        for (const Group* group : FindAll<Group>()) names += group->GetObject().Name();
        return names;
    }

    void Put(Vec3 position) {
        m_mover.GetObject().SetPosition(position);
        Step(3);
    }

    // Members are initialised in the order they stand, and the mover's maker below reads this
    // channel, so it has to come first.
    std::shared_ptr<Actors::InputChannel> m_channel = std::make_shared<Actors::InputChannel>();
    Actors::StackyardMover& m_mover = Make(
        {}, [this](Object& object) -> auto& {
            auto& driver = object.AddComponent<Actors::HumanoidAnimationManager>();
            driver._animator = object.AddComponent<Animator>();
            driver._moveName = "Move";
            return AddMover(object, m_channel);
        });
};

// Sideways speed is 10 per unit of pull and forward speed comes out at 5, so (0.3, 0.4) gives 3
// and 2. The pull (-3, 4) is 5 long and counts as (-0.6, 0.8), which gives -6 and 4. The vertical
// -2 stays throughout.
TEST_F(Movers, TheStickSetsTheSpeedAndTheFacingAndLeavesTheFallAlone) {
    m_mover.actorMovementData->SideMoveSpeed = 10;
    m_mover._rbd->SetVelocity({0, -2, 0});
    const std::pair<Vec2, Vec3> cases[] = {{{0.3f, 0.4f}, {3, -2, 2}}, {{-3, 4}, {-6, -2, 4}}, {{}, {0, -2, 0}}};
    for (const auto& [pull, velocity] : cases) {
        m_channel->OnJoystickUpdated(pull);
        Step(2);
        EXPECT_THAT(m_mover._rbd->Velocity(), Near(velocity, 1e-4f));
    }
    EXPECT_THAT(m_mover.GetObject().Forward(), Near(Normalized(Vec3(-6, 0, 4)), 1e-4f));
}

TEST_F(Movers, TheAnimationFollowsTheSpeedAndSurvivesAFrameWithoutTime) {
    const Animator& animator = *m_mover.GetComponent<Animator>();
    for (int frame = 0; frame < 60; ++frame) {
        // A frame of no length covers no distance in no time. A speed taken as 0 / 0 would be NaN,
        // and would stay in a value that is smoothed from frame to frame.
        if (frame == 30) GetRuntime().Step(0);
        m_mover.GetObject().SetPosition(m_mover.Position() + kRight * (6 * Runtime::kHeadlessStep));
        Step();
    }
    EXPECT_NEAR(animator.GetFloat("Move"), 0.6f, 1e-3f);
}

TEST_F(Movers, AWorkerShuttlesWaitsAtEachEndAndGoesOnAfterAPause) {
    m_scene.AddComponent<NavGround>().m_size = {40, 40};
    const auto manager = MakeWorkers();
    manager->AssignEmployee({}, {}, 0, 0, {});
    // Pausing and resuming below must also cope with a worker that the manager handed out and that
    // is gone.
    FindFirst<Workers::WorkerMover>()->GetObject().Destroy();
    Step();
    const Vec3 load{7, 0, 0}, unload{-7, 0, 0};
    manager->AssignEmployee(load, unload, 1, 3, {0, 0, 5});
    const Inventory& worker = *FindFirst<Workers::WorkerMover>()->GetComponent<Inventory>();

    // The pause comes one second into a leg, while he is still under way: the first leg is about
    // 8.6 units long, the others 14. The third leg shows that he turns back after unloading.
    for (const auto& [point, wait] : {std::pair(load, 1.0), std::pair(unload, 3.0), std::pair(load, 1.0)}) {
        RunFor(1);
        manager->PauseAll();
        const Vec3 paused = worker.Position();
        RunFor(1);
        EXPECT_EQ(worker.Position(), paused);
        manager->ResumeAll();
        ASSERT_TRUE(RunUntil([&] { return worker.Interactable(); }));
        EXPECT_THAT(worker.Position(), Near(point, 0.1f));
        const double arrival = Time::Elapsed();
        ASSERT_TRUE(RunUntil([&] { return !worker.Interactable(); }));
        EXPECT_NEAR(Time::Elapsed() - arrival, wait, 0.05);
    }
}

TEST_F(Movers, ARunsGroupsFollowItsBudget) {
    const auto generator = MakeGenerator();
    // A budget of 6 over three tiles leaves 222 as the one outcome, while 4 leaves several.
    // MatchesRegex compares the whole string, so a surplus group fails too.
    const struct {
        int difficulty, tiles;
        const char* groups;
    } cases[] = {{9, 0, "end"}, {6, 3, "222end"}, {0, 3, "[01]{3}end"}, {4, 3, "(022|1[01]2|11[01])end"}};
    for (const auto& test : cases) {
        for (int run = 0; run < 20; ++run) {
            generator->Generate(0, test.difficulty, test.tiles, {0, 0, 50}, {}, m_scene);
            EXPECT_THAT(Groups(), ::testing::MatchesRegex(test.groups));
            EXPECT_EQ(FindAll<Tile>().back()->Position(), Vec3(0, 0, 70 + 10 * test.tiles));
            const Object& group = FindFirst<Group>()->GetObject();
            EXPECT_THAT(group.Position(), Near(Vec3(0, 0.5f, 65), 2.24f));
            EXPECT_THAT(group.Forward(), Near(-kForward, 1e-4f));
            // Groups searches the whole scene, so a group left over from this run would get into
            // the next run's string.
            generator->DestroyLevel();
            Step();
        }
    }
}

TEST_F(Movers, ThereIsOneRunAtATimeAndOnlyItsLastPortalTeleports) {
    const auto generator = MakeGenerator();
    const auto entrance = [&](Object & object) -> auto& {
        auto& trigger = AddTrigger(object).AddComponent<LevelGenerationTrigger>();
        trigger._levelGenerator = generator;
        trigger._levelStartingPoint = object;
        trigger._backPortalSpawnPoint = {5, 0, 0};
        return object;
    };
    const Object& first = Make({10, 0, 0}, entrance);
    const Object& second = Make({30, 0, 0}, entrance);
    // The portal 5 units beside the first entrance ends the run and leaves the mover where he is.
    // The one at z = 25 ends it and sends him to the origin. The second round also shows that the
    // first entrance works again.
    for (const auto& [portal, end] : {std::pair(Vec3(15, 0, 0), Vec3(15, 0, 0)), std::pair(Vec3(10, 0, 25), Vec3())}) {
        Put(first.Position());
        Put(second.Position());
        EXPECT_EQ(FindAll<Tile>().size(), 3u);
        EXPECT_TRUE(!first.IsActive() && second.IsActive());
        Put(portal);
        EXPECT_EQ(m_mover.Position(), end);
        EXPECT_TRUE(first.IsActive() && !FindFirst<Tile>() && !FindFirst<Portal>());
    }
}

TEST_F(Movers, TheBooterWaitsForTheRestoreWhileItsFigureLeapsOnTheSpot) {
    const auto saves = std::make_shared<Data::SaveManager>();
    Scenes::Register("Town", [](Object&) {});
    auto& booter = Make(
        {}, [&](Object & object) -> auto& {
            object.AddComponent<Booting::LoadingScreenTween>();
            auto& made = object.AddComponent<Booting::GameBooter>();
            made._saveManager = saves;
            made._progressBarImage = AddImage(object);
            made.LoadingLevelName = "Town";
            return made;
        });
    float highest = 0;
    // No restore has happened during these 300 frames, so the figure leaps to 150 and comes back
    // to 0 while no scene starts loading.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Step();
        highest = std::max(highest, booter.Position().y);
    }
    EXPECT_NEAR(highest, 150, 1);
    EXPECT_NEAR(booter.Position().y, 0, 1e-3f);
    EXPECT_FALSE(Scenes::IsLoading());

    saves->RestoreAll();
    ASSERT_TRUE(RunUntil([&] { return booter._progressBarImage->m_fillAmount == SceneLoad::kReadyProgress; }));
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "Town");
}

}  // namespace
