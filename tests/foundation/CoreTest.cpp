/*
 * Runs small scenes and loose components in the test runtime and checks the edges of the
 * foundation code: who survives a scene change, in what order callbacks come, and what timers,
 * pools, draws and caches do with unusual input. Most tests make a component with Make, set its
 * public fields, let frames pass and then read its state. Where the order of calls matters,
 * callbacks from Note write into a shared list that the test compares as a whole.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "foundation/core/AStateMachine.h"
#include "foundation/core/AfterimageGhost.h"
#include "foundation/core/DelayedEvent.h"
#include "foundation/core/Ellipse.h"
#include "foundation/core/EventRelays.h"
#include "foundation/core/MonoTimer.h"
#include "foundation/core/ResourceManager.h"
#include "foundation/core/SceneObjectPool.h"
#include "foundation/core/TimedPoolReturn.h"
#include "foundation/core/TwEventSystem.h"
#include "foundation/core/Util.h"
#include "foundation/core/WeightedDraw.h"
#include "foundation/toolkit_core/TimerMonitor.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace testing;
using Testing::Near;
using namespace Wrenfield::StackyardEngine::Interactables;

namespace Zoo {
struct Keeper : Singleton<Keeper> {};
struct Bank : PersistentSingleton<Bank> {
    void OnFirstFrame() override { ++*starts; }
    // Shared, so that a test can give one counter to two Banks and still read it after the copy is
    // gone.
    std::shared_ptr<int> starts = std::make_shared<int>();
};
}  // namespace Zoo

namespace {

class Core : public Testing::EngineTest {
protected:
    template <class T>
    static T& Make() {
        return Object::Create("Thing").AddComponent<T>();
    }

    // Registers the builder under one fixed name, so a second call in the same test replaces the
    // first scene's builder. A failed ASSERT leaves only this function, and the test itself goes
    // on.
    void LoadScene(Object::Builder build) {
        Scenes::Register("Next", std::move(build));
        const auto load = Scenes::Load("Next");
        ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
        Step();
    }

    // The text is copied into the callback, so a temporary will do. The callback also holds the
    // fixture and must not outlive it.
    Callback<> Note(std::string what) {
        return {&m_owner, [this, what] { m_notes.push_back(what); }};
    }

    std::vector<std::string> m_notes;
};

TEST_F(Core, ASceneSingletonIsMadeOnDemandAndEndsWithItsScene) {
    EXPECT_FALSE(Zoo::Keeper::IsValid());
    EXPECT_EQ(Zoo::Keeper::Instance().GetObject().Name(), "Zoo.Keeper");
    // Held by a Ref because the later copy is destroyed during the next frame, where a plain
    // reference would dangle.
    const Engine::Ref<Object> second = Make<Zoo::Keeper>().GetObject();
    Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(Zoo::Keeper::IsValid());

    LoadScene([](Object&) {});
    EXPECT_FALSE(Zoo::Keeper::IsValid());
}

TEST_F(Core, APersistentSingletonSurvivesEvenIfFoundBeforeItsCreationAndItsCopyNeverStarts) {
    struct EarlyBird : Component {
        // Asks for the Bank while the scene is still being built, before the object "First" has
        // had its turn. The lookup must find that Bank instead of making another, which the name
        // checked below proves.
        void OnCreate() override { Zoo::Bank::Instance(); }
    };
    LoadScene([](Object& root) {
        root.AddComponent<EarlyBird>();
        root.AddChild("First").AddComponent<Zoo::Bank>();
    });
    const auto starts = Zoo::Bank::Instance().starts;
    // The copy counts on the first Bank's counter, so if it ever started, the count would be 2.
    LoadScene([&](Object& root) { root.AddChild("Second").AddComponent<Zoo::Bank>().starts = starts; });
    EXPECT_EQ(Zoo::Bank::Instance().GetObject().Name(), "First");
    // Inactive objects are searched too, so a copy that was merely switched off would be noticed.
    EXPECT_THAT(FindAll<Zoo::Bank>(Search::IncludeInactive), SizeIs(1));
    EXPECT_EQ(*starts, 1);
}

TEST_F(Core, TheBusCallsExactlyItsTypeInOrderAndAHandlerMayLeaveMidway) {
    struct Listener : Tracked {
        void Once(const EventDeleteStageInfo& wipe) {
            heard.push_back(wipe.stage);
            // Leaves the bus from within its own call, while Publish is still going through the
            // handlers.
            TwEventSystem::Removesubscribe<EventDeleteStageInfo>({this, &Listener::Once});
        }
        // The minus sign tells this handler's entries from those of Once in the common list.
        void Always(const EventDeleteStageInfo& wipe) { heard.push_back(-wipe.stage); }
        std::vector<int> heard;
    } listener;

    // Unsubscribing must not bring the bus into being, so it comes before the first use of
    // Instance.
    TwEventSystem::Removesubscribe<EventDeleteStageInfo>({&listener, &Listener::Once});
    EXPECT_FALSE(TwEventSystem::IsValid());

    TwEventSystem& bus = TwEventSystem::Instance();
    // Handlers are matched by the exact event type, so one for the base must not hear a derived
    // event.
    bus.Subscribe<EventBase>({&m_owner, [](const EventBase&) { ADD_FAILURE(); }});
    bus.Subscribe<EventDeleteStageInfo>({&listener, &Listener::Once});
    bus.Publish(EventDeleteStageInfo(2));
    bus.Subscribe<EventDeleteStageInfo>({&listener, &Listener::Once});
    bus.Subscribe<EventDeleteStageInfo>({&listener, &Listener::Always});
    // Once hears 3 and leaves midway, yet Always must still get its turn and add -3. The next
    // event then reaches Always alone.
    bus.Publish(EventDeleteStageInfo(3));
    bus.Publish(EventDeleteStageInfo(4));
    EXPECT_THAT(listener.heard, ElementsAre(2, 3, -3, -4));
}

TEST_F(Core, AStateMachineIgnoresItsOwnValueAndKeepsItsStateForAnUnknownOne) {
    enum class Mood { Calm, Hungry, Unknown };
    struct Beast : AStateMachine<Mood, Beast> {
        using AStateMachine::m_states;
        std::string trace;
    };
    struct State : AState<Beast> {
        void StateEnter() override { m_owner->trace += '('; }
        void StateExit() override { m_owner->trace += ')'; }
        void StateUpdate() override { m_owner->trace += '.'; }
    };
    auto& beast = Make<Beast>();
    // Unknown gets no state on purpose, so that the last change below finds nothing to enter.
    for (const Mood mood : {Mood::Calm, Mood::Hungry}) (beast.m_states[mood] = Make<State>())->Setup(beast);

    // The first Calm equals the machine's starting value and does nothing, so no state is entered
    // or updated yet. Hungry gives "(.", its repeat only ".", and Calm ")(.". Unknown gives ")."
    // because the current state hears its exit but stays in place and is still updated.
    for (const Mood mood : {Mood::Calm, Mood::Hungry, Mood::Hungry, Mood::Calm, Mood::Unknown}) {
        beast.ChangeState(mood);
        beast.Excute();
    }
    EXPECT_EQ(beast.trace, "(..)(.).");
}

TEST_F(Core, ATimerKeepsItsOvershootAndItsMonitorHearsOnlyAnnouncedChanges) {
    auto& timer = Make<Timer>();
    auto& image = Make<Ui::Image>();
    Object& gauge = Object::Build("Gauge", [&](Object& object) {
        auto& monitor = object.AddComponent<TimerMonitor>();
        monitor._timer = timer;
        monitor._image = image;
    });

    timer.Add(0.5f, true);
    EXPECT_TRUE(timer.IsCompleted());
    // The fill is time over duration and isn't capped at 1, so the overshoot shows.
    EXPECT_FLOAT_EQ(image.m_fillAmount, 2);
    timer.ChangeDuration(1, false);
    // The time so far is kept across the new duration: 0.5 + 0.1 = 0.6 of 1. Neither change is
    // announced, so the image still shows 2.
    timer.Add(0.1f, false);
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_FLOAT_EQ(image.m_fillAmount, 2);

    GetRuntime().Step(0.2f);
    // Tick adds the frame's 0.2 to the 0.6 and announces it, hence 0.8.
    timer.Tick();
    EXPECT_FLOAT_EQ(image.m_fillAmount, 0.8f);
    timer.ChangeDuration(2, true);
    // A hidden monitor no longer listens, so the announced jump to the full duration must not
    // reach the image.
    gauge.SetActive(false);
    timer.ToMaxDuration(true);
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(image.m_fillAmount, 0);
}

TEST_F(Core, AMonoTimerDropsItsOvershootWhenRepeatingAndOtherwiseStops) {
    auto& timer = Make<MonoTimer>();
    timer.actionCompletedTimer = Note("done");
    timer.actionStoppedTimer = Note("stopped");
    timer.acitonChangeTimer = {&m_owner, [&](float progress) { m_notes.push_back(fmt::format("{:.1f}", progress)); }};
    const auto run = [&](int frames) {
        while (frames-- > 0) GetRuntime().Step(0.6f);
        // Hands over the notes and empties the list, so that each run is compared by itself.
        return std::exchange(m_notes, {});
    };

    timer.Play(1, true, true);
    // The second frame reaches 1.2, which is reported as 1.0. The extra 0.2 is dropped, so the
    // third frame gives 0.6 and not 0.8.
    EXPECT_THAT(run(3), ElementsAre("0.6", "1.0", "done", "0.6"));
    timer.Play(1, false, false);
    // Only two of the four frames report progress, since the timer stops once it is done. Reset
    // then sets it going again.
    EXPECT_THAT(run(4), ElementsAre("0.6", "1.0", "done", "stopped"));
    timer.Reset();
    EXPECT_THAT(run(1), ElementsAre("0.6"));
}

TEST_F(Core, EachDelayedRequestIsRaisedAndOnlyTheCallFormSurvivesHiding) {
    for (const bool useInvoke : {false, true}) {
        m_notes.clear();
        auto& delayed = Make<DelayedEvent>();
        delayed.m_useInvoke = useInvoke;
        delayed.onDelayedEvent.Add(Note("raised"));
        // The requests come at 0 and 0.3 seconds. By 0.6 only the first has been raised, and the
        // second is still waiting when the object is hidden, so it shows which form goes on.
        for (int i = 0; i < 2; ++i) {
            delayed.InvokeDelayedEvent();
            RunFor(0.3f);
        }
        EXPECT_THAT(m_notes, SizeIs(1));
        delayed.GetObject().SetActive(false);
        RunFor(1);
        EXPECT_THAT(m_notes, SizeIs(useInvoke ? 2 : 1));
    }
}

TEST_F(Core, APoolReusesTheLatestCloneAndKeepsNoMoreThanItsMaximum) {
    auto& pool = Make<SceneObjectPool>();
    pool.m_orgObject = Template("Coin", [](Object& coin) { coin.AddComponent<PooledSceneObject>(); });
    std::vector<Engine::Ref<PooledSceneObject>> coins;
    for (int i = 0; i < 25; ++i) coins.emplace_back(pool.Get());
    for (PooledSceneObject* coin : coins) {
        pool.ReleaseToChild(*coin);
        // Returning a coin that is already back must change nothing, or it could be handed out
        // twice.
        coin->ReturnPool();
    }
    // The five coins above the maximum of 20 are gone only after a frame.
    Step();
    EXPECT_THAT(pool.GetObject().Children(), SizeIs(20));

    // Coin 19 was the last one kept, so it would come next. Destroyed from outside, it must be
    // skipped in favour of coin 18.
    coins[19]->GetObject().Destroy();
    EXPECT_EQ(&pool.Get(), coins[18].Get());
    EXPECT_TRUE(coins[18]->GetObject().IsActive());

    // Coin 0 lies in the pool but has been switched on by hand. Returning it in that state is an
    // error, unlike the harmless second return above.
    coins[0]->GetObject().SetActive(true);
    EXPECT_THROW(coins[0]->ReturnPool(), std::logic_error);
    auto& useless = Make<SceneObjectPool>();
    useless.m_maxSize = 0;
    EXPECT_THROW(useless.Init(), std::invalid_argument);
}

TEST_F(Core, APooledTweenStartsOverAtEachSpawnAndADelayedReturnCountsAnew) {
    auto& pool = Make<SceneObjectPool>();
    pool.m_orgObject = Template("Smile", [&](Object& smile) {
        auto& player = smile.AddComponent<TweenPlayer>();
        // Four units in four seconds make one unit a second, so the position reads directly as the
        // time since the spawn.
        player.m_build = [](Object& o) { return Tween::LocalMove(o, {0, 0, 4}, 4).SetEase(Ease::Linear); };
        auto& pooled = smile.AddComponent<PooledSceneObjectTween>();
        pooled.m_tweenAnimation = player;
        auto& timed = smile.AddComponent<DelayedPoolReturn>();
        timed.m_pooledObject = pooled;
        timed.m_poolParent = pool.GetObject();
    });
    // The second spawn gets the same clone. A tween that carried on would be well past 0.9, and a
    // delay left from the first spawn would hide the object too early.
    for (int spawn = 0; spawn < 2; ++spawn) {
        const Object& smile = pool.Get().GetObject();
        RunFor(0.9f);
        EXPECT_THAT(smile.Position(), Near(Vec3(0, 0, 0.9f), 0.05f));
        RunFor(0.2f);
        EXPECT_FALSE(smile.IsActive());
        EXPECT_THAT(pool.GetObject().Children(), ElementsAre(&smile));
    }
}

TEST_F(Core, SearchesGoDepthFirstFromTheParentAndSeeHiddenObjects) {
    Object& pen = Object::Create("Pen gate");
    Object& deep = pen.AddChild("Fence").AddChild("Gate");
    Object& shallow = pen.AddChild("Gate");
    // Hidden, and yet found ahead of the shallower "Gate", because the search finishes one branch
    // before it starts the next.
    deep.SetActive(false);
    EXPECT_EQ(Util::FindChildRecursive(pen, "Gate"), &deep);
    EXPECT_THAT(Util::FindChildrenContainingWord(&pen, "GATE", false), ElementsAre(&pen, &deep, &shallow));
    // With the flag set, case matters, so "Pen gate" with its small g no longer matches.
    EXPECT_EQ(Util::FindFirstChildContainingWord(&pen, "Gate", true), &deep);
    // Every name contains the empty word, but it is treated as matching nothing.
    EXPECT_THAT(Util::FindChildrenContainingWord(&pen, "", false), IsEmpty());
}

TEST_F(Core, AShuffleReachesEveryOrder) {
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 1200; ++i) {
        std::vector<int> list{1, 2, 3};
        Util::ShuffleList(list);
        ++seen[list];
    }
    // Each of the six orders is expected 1200 / 6 = 200 times with a spread of about 13, so a fair
    // shuffle very rarely strays by 50.
    EXPECT_THAT(seen, AllOf(SizeIs(6), Each(Pair(_, AllOf(Gt(150), Lt(250))))));
}

TEST_F(Core, DrawsFollowTheWeightsAndNeverTakeARowWithoutOne) {
    struct Prize {
        int weight;
    };
    const Prize none{0}, rare{1}, negative{-5}, common{3};
    const std::vector<const Prize*> prizes{&none, &rare, &negative, &common}, blanks{&none, &negative};
    std::map<const Prize*, int> byTicket, byShare;
    for (int i = 0; i < 2000; ++i) {
        ++byTicket[WeightedDraw::Draw(prizes, &Prize::weight)];
        ++byShare[WeightedDraw::DrawByShare(prizes, &Prize::weight)];
    }
    for (const auto& counts : {byTicket, byShare}) {
        // Only weights 1 and 3 count, so the rare prize is due 2000 / 4 = 500 times, give or take
        // about 19. Listing exactly two keys also proves that the rows with zero and negative
        // weight were never drawn.
        EXPECT_THAT(counts, UnorderedElementsAre(Pair(&rare, AllOf(Gt(420), Lt(580))), testing::Key(&common)));
    }
    EXPECT_EQ(WeightedDraw::Draw(blanks, &Prize::weight), nullptr);
    // With no weight to share out, this form falls back to the last row where Draw gives null.
    EXPECT_EQ(WeightedDraw::DrawByShare(blanks, &Prize::weight), &negative);
}

TEST(Saturating, StopsAtTheEnds) {
    EXPECT_EQ(SaturatingAdd(INT64_MAX - 1, 2), INT64_MAX);
    EXPECT_EQ(SaturatingAdd(INT64_MIN + 1, -2), INT64_MIN);
    // The true product is one more than INT64_MAX, so it is the one case where negating a value
    // overflows.
    EXPECT_EQ(SaturatingMultiply(INT64_MIN, -1), INT64_MAX);
    EXPECT_EQ(SaturatingMultiply(INT64_MAX, -2), INT64_MIN);
    EXPECT_EQ(SaturatingMultiply(100'000, 100'000), 10'000'000'000);
}

TEST_F(Core, AnEllipseIgnoresAnAxisWithoutARadius) {
    auto& area = Make<Ellipse>();
    const Vec3 center(10, 0, 10);
    area.SetCenter(center);
    area.SetRadiusX(2);
    // A negative radius counts as none, so height plays no part in the checks below.
    area.SetRadiusY(-3);
    area.SetRadiusZ(1);
    EXPECT_TRUE(area.Contains(center + Vec3(1, 5, 0)));
    // 0.75² + 0.8² = 1.2025, which is outside, although each offset alone would be inside.
    EXPECT_FALSE(area.Contains(center + Vec3(1.5f, 0, 0.8f)));
    // The flat check looks at x and y, so being 9 away along z doesn't matter.
    EXPECT_TRUE(area.Contains2D(center + Vec3(1.5f, 0, 9)));
    // Points are drawn within half the radii, so doubling their offset from the center must still
    // land inside.
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(area.Contains(center + (area.RandomPointInEllipse(0.5f) - center) * 2.0f));
}

TEST_F(Core, TheResourceCacheRemembersMissesAndTypes) {
    auto& cache = Game::ResourceManager::Instance();
    EXPECT_FALSE(cache.LoadResource("Late"));
    for (const char* path : {"Late", "items/plant"}) Resources::RegisterTemplate(path, Template(path, [](Object&) {}));
    // The miss from before the registration is remembered, so the template isn't found even now.
    EXPECT_FALSE(cache.LoadResource("Late"));
    EXPECT_TRUE(cache.LoadResource("items/plant"));
    // The same path asked for as another type gives nothing, and the cached object must not be
    // passed off as a sprite.
    EXPECT_FALSE(cache.LoadResource<Sprite>("items/plant"));
    EXPECT_TRUE(cache.LoadResource<Sprite>("items/meat"));
}

TEST_F(Core, AClipEventRaisesEveryActionOfItsName) {
    auto& relay = Make<AnimationEventHandler>();
    for (const char* name : {"Feed", "feed", "Feed"}) {
        relay.animationEventActions.push_back({name});
        // The note is the action's place in the list, counted from 1. "feed" is second and stays
        // silent, as case matters.
        relay.animationEventActions.back().targetEvent.Add(Note(std::to_string(relay.animationEventActions.size())));
    }
    relay.GetObject().Send("Feed");
    EXPECT_THAT(m_notes, ElementsAre("1", "3"));
}

TEST_F(Core, AnAfterimageTrailRecyclesTintedMirroredCopies) {
    Object& runner = Object::Create("Runner");
    Object& body = runner.AddChild("Body");
    body.AddComponent<SpriteRenderer>();
    body.SetLocalScale({-1, 1, 1});
    auto& trail = runner.AddComponent<AfterimageGhost>();
    trail.characterRoot = runner;
    trail.m_scaleCheck = body;
    RunFor(1);
    // The move halfway shows the recycling: a second later, no ghost may still be shown at the old
    // place.
    runner.SetPosition({7, 0, 0});
    RunFor(1);

    const std::vector<SortingGroup*> shown = FindAll<SortingGroup>();
    EXPECT_THAT(shown, SizeIs(AllOf(Ge(4), Le(6))));
    // The hidden ghosts waiting for reuse are counted here as well, so the total stays at ten
    // however long the trail runs.
    EXPECT_THAT(FindAll<SortingGroup>(Search::IncludeInactive), SizeIs(10));
    for (const SortingGroup* ghost : shown) {
        EXPECT_EQ(ghost->Position(), runner.Position());
        // The copy is shrunk to 0.9 and takes the mirroring from the body's negative x scale.
        EXPECT_EQ(ghost->GetObject().LocalScale(), Vec3(-0.9f, 0.9f, 0.9f));
        EXPECT_EQ(ghost->GetObject().GetComponentInChildren<SpriteRenderer>()->m_color, trail.ghostColor);
    }
}

}  // namespace
