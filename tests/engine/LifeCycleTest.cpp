/*
 * Checks when components are created, enabled, updated and destroyed, and the parts that rest on
 * this: templates, scene loading, world transforms, seeded random numbers, events, JSON, resource
 * paths and the arena. Probe writes each callback into a journal shared with the fixture, and the
 * tests take the journal and compare the exact sequence. A hook on Probe lets a test act from
 * inside a callback, where destroying, hiding or throwing is hardest to get right. The transform
 * test runs random changes against a slow calculation that keeps nothing between reads.
 */
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Arena.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Testing::Near;

namespace {

using Journal = std::vector<std::string>;

/// Writes each step of its life into a journal.
class Probe : public Component {
public:
    explicit Probe(std::shared_ptr<Journal> journal, int order = 0) : m_journal(std::move(journal)), m_order(order) {}

    std::function<void(std::string_view)> m_onStep;

private:
    // The line is written before the hook runs, so the step is on record even when the hook throws
    // or destroys the object.
    void Note(std::string_view step) {
        m_journal->push_back(fmt::format("{} {}", GetObject().Name(), step));
        if (m_onStep) m_onStep(step);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    int FirstFrameOrder() const override { return m_order; }

    std::shared_ptr<Journal> m_journal;
    int m_order;
};

class LifeCycle : public Testing::EngineTest {
protected:
    Probe& AddProbe(std::string name, Object* parent = nullptr, int order = 0) {
        return Object::Create(std::move(name), parent).AddComponent<Probe>(m_journal, order);
    }
    // Returns what has been written and leaves the journal empty, so each check sees only the
    // steps since the last one.
    Journal Take() { return std::exchange(*m_journal, {}); }

    // Shared with the probes because the fixture's members are destroyed before its EngineTest
    // base. A probe still alive at that point can go on writing.
    std::shared_ptr<Journal> m_journal = std::make_shared<Journal>();
};

TEST_F(LifeCycle, NothingRunsUntilTheCopyIsWiredAndItsParentsAreActive) {
    const Template recipe("root", [&](Object& root) {
        AddProbe("a", &root);
        Object& hidden = root.AddChild("hidden");
        hidden.SetActive(false);
        AddProbe("b", &hidden);
        EXPECT_THAT(*m_journal, IsEmpty());
    });
    EXPECT_NE(recipe.Prototype().GetComponentInChildren<Probe>(), nullptr);
    Object& root = recipe.Instantiate();
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable"));

    // The inner object is switched on while its root is off, so "b" must stay silent. Only when
    // the root returns is "b" created and enabled, while "a", created before, is merely enabled
    // again. Both then get their first frame before either is updated.
    root.SetActive(false);
    root.FindChild("hidden")->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a disable"));
    root.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a enable", "b create", "b enable", "a first", "b first", "a update", "b update"));
}

TEST_F(LifeCycle, FirstFramesGoByOrderThenAgeAndTakeInLatecomers) {
    AddProbe("last", nullptr, 2);
    AddProbe("early").m_onStep = [&](std::string_view step) {
        if (step == "first") AddProbe("joiner", nullptr, 1);
    };
    AddProbe("second");
    Step();
    Journal steps = Take();
    std::erase_if(steps, [](const std::string& line) { return !line.ends_with("first"); });
    // The joiner is added in the middle of the pass with order 1. It still gets its turn in this
    // frame, after "second" with order 0 and before "last" with order 2.
    EXPECT_THAT(steps, ElementsAre("early first", "second first", "joiner first", "last first"));
}

TEST_F(LifeCycle, AnUpdateMayDestroyHideAndThrow) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    AddProbe("c");
    const Ref<Probe> handle = a;
    Step();
    Take();
    a.m_onStep = [&](std::string_view step) {
        // The hook also runs for the disable and destroy of "a" itself, where it must not throw a
        // second time.
        if (step != "update") return;
        a.GetObject().Destroy();
        b.GetObject().SetActive(false);
        // Destroying waits until the updates are over, so the handle still holds here. Hiding
        // takes effect at once: "b" is disabled in the middle of the pass and gets no update,
        // while "c" gets its own despite the exception.
        EXPECT_TRUE(handle);
        throw std::runtime_error("broken");
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("a update", "b disable", "c update", "a disable", "a destroy"));
    EXPECT_THAT(TakeErrors(), ElementsAre("a: broken"));

    // The new probe can take the place of the dead one. The old handle must not come to life for
    // it, and using the handle throws.
    AddProbe("reuses the slot");
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->IsLive(), std::logic_error);
}

TEST_F(LifeCycle, ASceneLoadWaitsForLeaveAndSparesWhatIsKept) {
    Scenes::Register("One", [&](Object& root) {
        AddProbe("gone", &root);
        Probe& kept = AddProbe("kept", &root);
        // The hook is set while the scene is being built and runs from the first callback on, so
        // the object is marked as kept long before the load.
        kept.m_onStep = [&kept](std::string_view) { kept.GetObject().KeepAcrossScenes(); };
    });
    Scenes::Register("Two", [&](Object& root) { AddProbe("new", &root); });
    GetRuntime().Launch("One");
    EXPECT_THAT(Take(),
                ElementsAre("gone create", "gone enable", "kept create", "kept enable", "gone resume", "kept resume"));

    const auto load = Scenes::Load(1);
    // Without permission to activate, the load stops at kReadyProgress however many frames pass.
    // Two probes in total, inactive ones included, show that nothing of "Two" has been built yet.
    load->allowActivation = false;
    Step(10);
    EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
    EXPECT_EQ(FindAll<Probe>(Search::IncludeInactive).size(), 2u);
    Take();

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::CurrentName(), "Two");
    // The old scene is torn down before the new one is built, all within one Step. The kept probe
    // had its first frame earlier, so it only gets an update.
    EXPECT_THAT(Take(), ElementsAre("gone disable", "gone destroy", "new create", "new enable", "new first",
                                    "kept update", "new update"));
}

TEST_F(LifeCycle, ReparentingKeepsThePlaceInTheWorld) {
    Object& parent = Object::Create("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Euler({0, 90, 0}));
    parent.SetLocalScale({-2, 1, 2});
    Object& child = Object::Create("child");
    child.SetPosition({14, 0, 2});
    child.SetParent(&parent);
    EXPECT_THAT(child.Position(), Near(Vec3(14, 0, 2), 1e-4f));
    // The child is (4, 0, 2) away from the parent. Undoing the turn of 90 degrees gives (-2, 0,
    // 4), and dividing by the scale (-2, 1, 2) gives (1, 0, 2). The negative scale also checks
    // that a mirrored parent keeps the child's forward direction.
    EXPECT_THAT(child.LocalPosition(), Near(Vec3(1, 0, 2), 1e-4f));
    EXPECT_THAT(child.Forward(), Near(kForward, 1e-4f));

    parent.SetLocalPosition({});
    EXPECT_THAT(child.Position(), Near(Vec3(4, 0, 2), 1e-4f));
    // A parent cannot be put below its own child, as that would close the chain into a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
    EXPECT_THAT(EulerAngles(Euler({20, -70, 45})), Near(Vec3(20, -70, 45), 1e-2f));
}

/// The place in the world worked out afresh from the local places, from the root down.
Affine WorldFromScratch(const Object& object) {
    glm::mat3 local = glm::mat3_cast(object.LocalRotation());
    // Scaling the columns applies the scale before the rotation. Whole matrices are multiplied
    // further up because an unevenly scaled parent above a turned child gives a shear, which no
    // single rotation and scale can express.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= object.LocalScale()[axis];
    if (!object.Parent()) return {local, object.LocalPosition()};
    const Affine above = WorldFromScratch(*object.Parent());
    return {above.basis * local, above.Apply(object.LocalPosition())};
}

TEST_F(LifeCycle, AWorldPlaceReadAfterAnyChangeAboveItIsCurrent) {
    // Moves, turns, scalings, reparentings, births and deaths at every depth, with the places read in between.
    std::vector<Object*> objects{&Object::Create("root"), &Object::Create("other root")};
    // Random::Int leaves out its upper bound, so the size can serve as the limit for an index.
    const auto any = [&]() -> Object& { return *objects[Random::Int(0, int(objects.size()))]; };
    for (int i = 0; i < 10; ++i) objects.push_back(&any().AddChild("o"));
    for (int change = 0; change < 400; ++change) {
        Object& object = any();
        switch (Random::Int(0, 6)) {
            case 0: object.SetLocalPosition(Random::OnUnitSphere() * 3.0f); break;
            case 1: object.SetLocalRotation(Euler({0, Random::Float(-180, 180), Random::Float(-20, 20)})); break;
            // One axis is mirrored, but none comes near zero, since a zero scale could not be
            // undone when a world position is turned into a local one.
            case 2: object.SetLocalScale(Vec3(Random::Float(0.5f, 2), 1, Random::Float(-2, -0.5f))); break;
            case 3: {
                const Vec3 place = Random::OnUnitSphere() * 5.0f;
                object.SetPosition(place);
                ASSERT_THAT(object.Position(), Near(place, 1e-3f)) << "after change " << change;
                break;
            }
            case 4: {
                Object& parent = any();
                // The search starts at the new parent itself, so it also rules out making an
                // object its own parent. SetParent throws for either case.
                const bool below = [&] {
                    for (const Object* above = &parent; above; above = above->Parent()) {
                        if (above == &object) return true;
                    }
                    return false;
                }();
                if (!below) object.SetParent(&parent, Random::Int(0, 2) ? Keep::World : Keep::Local);
                break;
            }
            case 5:
                // Only childless objects are destroyed, because the list would otherwise keep
                // pointers to children that die with them. The Step completes the destruction. The
                // size check leaves at least 12 objects to work on.
                if (object.Children().empty() && objects.size() > 12) {
                    object.Destroy();
                    Step();
                    std::erase(objects, &object);
                } else {
                    objects.push_back(&object.AddChild("o"));
                }
        }
        for (const Object* read : objects) {
            if (Random::Int(0, 3) > 0) continue;  // most are left unread for a while
            const Affine expected = WorldFromScratch(*read);
            ASSERT_THAT(read->Position(), Near(expected.origin, 1e-3f)) << "after change " << change;
            for (int axis = 0; axis < 3; ++axis)
                ASSERT_THAT(read->ToWorld().basis[axis], Near(expected.basis[axis], 1e-3f))
                    << "after change " << change;
        }
    }
}

TEST_F(LifeCycle, TheSeedDecidesEveryNumber) {
    const auto draw = [] {
        // The three draws inside the braces are made from left to right, so their order is fixed
        // and two runs can be compared.
        return std::vector{float(Random::Int(0, 1000)), Random::Float(), Random::OnUnitSphere().x};
    };
    const std::vector<float> first = draw();
    Restart();
    EXPECT_EQ(draw(), first);
    m_options.seed = 2;
    Restart();
    EXPECT_NE(draw(), first);
}

struct Listener : Tracked {
    void Hear(int value) { sum += value; }
    int sum = 0;
};

TEST(Events, ARaiseCallsTheHandlersItBeganWithLessTheDead) {
    auto event = std::make_unique<Event<int>>();
    Listener first, removed, added;
    auto dying = std::make_unique<Listener>();
    // While the event is being raised, this handler removes one listener, adds another, destroys a
    // third and finally the event itself. The raise must go on without the event: the removed
    // listener still hears 5, the added one hears nothing, and the destroyed one must be skipped.
    event->Add(&first, [&](int) {
        event->Remove(&removed, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        dying.reset();
        event.reset();
    });
    event->Add(dying.get(), &Listener::Hear);
    event->Add(&removed, &Listener::Hear);
    event->Raise(5);
    EXPECT_EQ(removed.sum, 5);
    EXPECT_EQ(added.sum, 0);
}

TEST(Events, RemoveTakesOneOfEqualHandlers) {
    Event<int> event;
    Listener twice, other;
    event.Add(&twice, &Listener::Hear);
    event.Add(&twice, &Listener::Hear);
    event.Add(&other, &Listener::Hear);
    // Adding a handler twice makes two entries, and one Remove takes away just one of them.
    event.Remove(&twice, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(twice.sum, 1);
    EXPECT_EQ(other.sum, 1);
}

TEST(JsonValues, KeepTheirOrderAndSayWhereTheyAreWrong) {
    const Json json = Json::Parse(R"({"z":1,"pens":[{"at":[1,"x"]}],"big":3000000000})");
    EXPECT_EQ(json.Dump(), R"({"z":1,"pens":[{"at":[1,"x"]}],"big":3000000000})");
    EXPECT_THAT([&] { json.At("pens").At(0).At("at").At(1).AsFloat(); },
                ::testing::ThrowsMessage<JsonError>(HasSubstr("pens[0].at[1]: expected a number")));
    // 3000000000 is more than a 32-bit int can hold (2147483647), so reading it has to fail
    // instead of wrapping round.
    EXPECT_THROW(json.At("big").AsInt(), JsonError);
    EXPECT_THAT([] { Json::Parse("{\n\"key\": secret"); },
                ::testing::ThrowsMessage<JsonError>("not valid JSON at line 2"));
}

TEST_F(LifeCycle, ResourcesStayInsideTheAssets) {
    EXPECT_TRUE(Resources::Exists("settings.json"));
    EXPECT_FALSE(Resources::Exists("../assets/settings.json"));
    // An absolute path is refused as well, even though it leads to the very file that was found by
    // its relative name.
    EXPECT_FALSE(Resources::ReadFile((m_options.assetsDir / "settings.json").string()));
}

}  // namespace

TEST(Arena, BlocksNeverOverlapAndAFreedOneServesItsSizeAgain) {
    std::vector<std::pair<std::byte*, std::size_t>> blocks;
    for (std::size_t bytes : {1, 8, 16, 24, 100, 1024, 1025, 4000}) {
        for (int copy = 0; copy < 50; ++copy) {
            auto* block = static_cast<std::byte*>(Arena::Allocate(bytes));
            // Fills the block with its own number, cut to one byte. Blocks 256 apart share a
            // value, but neighbours differ, so a write into the next block changes a count below.
            std::fill_n(block, bytes, std::byte(blocks.size()));
            blocks.emplace_back(block, bytes);
        }
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto [block, bytes] = blocks[i];
        EXPECT_EQ(std::count(block, block + bytes, std::byte(i)), std::ptrdiff_t(bytes)) << bytes << " bytes";
    }

    // Block 120 is one of the 16-byte ones: 50 blocks per size put numbers 100 to 149 there. The
    // pair is copied, so freed keeps the old address when the entry is overwritten.
    const auto [freed, freedBytes] = blocks[120];
    Arena::Free(freed, freedBytes);
    blocks[120].first = static_cast<std::byte*>(Arena::Allocate(freedBytes));
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)  // which take blocks from the ordinary heap
    EXPECT_EQ(blocks[120].first, freed);
#endif
    for (const auto& [block, bytes] : blocks) Arena::Free(block, bytes);
}
