/*
 * Drives coroutines and delayed calls on a Component frame by frame, checking on which frame a
 * wait ends and what brings a routine or a call to a stop. The tests start work on a fresh runner,
 * advance time with Step or RunFor, and compare what was left in m_frames and m_count. The
 * expected numbers rest on 60 frames to a second.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class Routines : public Testing::EngineTest {
protected:
    Routine coInner() {
        m_frames.push_back(Time::Frame());
        co_await Seconds{0.5f};
    }

    Routine coEveryWait() {
        co_await NextFrame{};
        co_await coInner();
        m_frames.push_back(Time::Frame());
        co_await EndOfFrame{};
        m_frames.push_back(Time::Frame());
        co_await EndOfFrame{};
        m_frames.push_back(Time::Frame());
    }

    /// Counts before and after `act`, then once a frame.
    Routine coCount(std::function<void()> act) {
        co_await NextFrame{};
        ++m_count;
        act();
        while (true) {
            ++m_count;
            co_await NextFrame{};
        }
    }

    static Component& NewRunner() { return Object::Create("runner").AddComponent<Component>(); }

    std::vector<std::uint64_t> m_frames;
    int m_count = 0;
};

TEST_F(Routines, EachWaitEndsOnItsFrame) {
    const RoutineHandle handle = NewRunner().StartRoutine(coEveryWait());
    Step(40);
    // NextFrame ends on frame 1, and half a second is 30 frames, hence 31. The first EndOfFrame
    // still falls in frame 31; the second begins at the end of that frame and so waits for the end
    // of 32.
    EXPECT_THAT(m_frames, ElementsAre(1, 31, 31, 32));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    using Ending = std::function<void(Component&, RoutineHandle&)>;
    // A routine ended inside act still adds its second count before the next co_await, hence 2.
    // The disabled one goes on: 2 on frame 1 and one on each of frames 2 to 5, hence 6.
    const std::vector<std::tuple<const char*, Ending, int>> cases{
        {"stop", [](Component&, RoutineHandle& self) { self.Stop(); }, 2},
        {"stop all", [](Component& runner, RoutineHandle&) { runner.StopAllRoutines(); }, 2},
        {"hide", [](Component& runner, RoutineHandle&) { runner.GetObject().SetActive(false); }, 2},
        {"destroy", [](Component& runner, RoutineHandle&) { runner.GetObject().Destroy(); }, 2},
        {"disable, which ends nothing", [](Component& runner, RoutineHandle&) { runner.SetEnabled(false); }, 6},
    };
    for (const auto& [name, ending, count] : cases) {
        m_count = 0;
        Component& runner = NewRunner();
        RoutineHandle self;
        // Capturing self by reference works because act runs only after NextFrame, when the handle
        // has been assigned.
        self = runner.StartRoutine(coCount([&, act = ending] { act(runner, self); }));
        Step(5);
        EXPECT_EQ(m_count, count) << name;
        self.Stop();
    }
}

TEST_F(Routines, AFailureIsLoggedAndEndsOnlyThatRoutine) {
    NewRunner().StartRoutine(coCount([] { throw std::runtime_error("broken"); }));
    NewRunner().StartRoutine(coCount([] {}));
    Step(3);
    // The first counts 1 and throws; the second counts 2 on frame 1 and one each on frames 2 and
    // 3.
    EXPECT_EQ(m_count, 1 + 4);
    EXPECT_THAT(TakeErrors(), ElementsAre("runner: broken"));
}

TEST_F(Routines, ANewSceneEndsWhatWasWaiting) {
    Component& runner = NewRunner();
    const RoutineHandle handle = runner.StartRoutine(coInner());
    runner.CallLater("late", 0.4f, [&] { ++m_count; });
    Scenes::Register("Next", [](Object&) {});
    Scenes::Load("Next");
    // Five frames are far less than 0.4 seconds, so neither wait can have ended by itself.
    Step(5);
    EXPECT_FALSE(handle.IsRunning());
    RunFor(1);
    EXPECT_EQ(m_count, 0);
}

TEST_F(Routines, DelayedCallsSurviveHidingAndAreCancelledByName) {
    Component& runner = NewRunner();
    runner.CallLater("kept", 1, [&] {
        m_frames.push_back(Time::Frame());
        runner.CancelCalls("dropped");
    });
    runner.CallLater("dropped", 1, [&] { ++m_count; });
    runner.GetObject().SetActive(false);
    Time::SetScale(2);
    RunFor(1);
    // At double speed a second of game time takes 30 frames. Both calls fall due together, and the
    // first cancels the second before it runs.
    EXPECT_THAT(m_frames, ElementsAre(30));
    EXPECT_EQ(m_count, 0);
}

}  // namespace
