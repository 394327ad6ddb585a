/*
 * Plays out gathering in a small scene: a gatherer with a trigger, a stack and a hand stands at
 * the origin, and sources are placed within reach at x = 1 or out of reach at x = 9. Hits on a
 * source drop wood by the steps of its definition, and the gatherer picks his tool through a
 * lookup that joins the tool database with the list of owned indices. The fixture's assets are
 * shared by the gatherer and the tests, so a change to m_owned or m_tree reaches him directly.
 */
#include "Workshop.h"
#include "engine/scene/Scenes.h"
#include "toolkit/actors/HumanoidAnimationManager.h"
#include "toolkit/interactables/GatheringToolSeller.h"

using namespace Workshop;
using namespace Gathering;
using namespace Data::Database;
using Data::Variables::UniqueIntListVariable;

namespace {

class Harvest : public SceneTest {
protected:
    GatherableSource& Source(Vec3 position, std::shared_ptr<GatherableDefinition> definition) {
        return Make(
            position, [&](Object & object) -> auto& { return AddSource(object, definition); });
    }

    std::string InHand() const {
        const std::vector<Object*>& held = m_gatherer._playerHand->Children();
        return held.empty() ? "" : held.back()->Name();
    }

    int Carried() const { return m_gatherer._inventory->CountOf(*m_wood); }

    // The first number of a step is the hit points it adds, the second its items: the steps are
    // passed at 10, 20 and 25 points and give 1 + 2 + 3 = 6 items.
    std::shared_ptr<GatherableDefinition> m_tree = MakeGatherable(m_wood, {{10, 1}, {10, 2}, {5, 3}});
    // Owned tools are stored as indices into this list. It has a null entry at 1, a tie in tier
    // between axe and saw, and a pick of the highest tier that fits no source.
    std::shared_ptr<GatheringToolDatabase> m_tools = LoadAsset<GatheringToolDatabase>([&](auto& database) {
        database._objects = {MakeTool("flint", 1, {m_tree}), nullptr, MakeTool("axe", 2, {m_tree}),
                             MakeTool("saw", 2, {m_tree}), MakeTool("pick", 9, {})};
    });
    std::shared_ptr<UniqueIntListVariable> m_owned =
        LoadAsset<UniqueIntListVariable>([](auto& list) { list._initialValue = {0}; });
    std::shared_ptr<Actors::InputChannel> m_channel = std::make_shared<Actors::InputChannel>();
    Gatherer& m_gatherer = Make(
        {}, [&](Object& object) -> auto& {
            AddMover(AddTrigger(object), m_channel);
            auto& gatherer = object.AddComponent<Gatherer>();
            gatherer._inventory = AddStack(object, 9);
            gatherer._playerHand = object.AddChild("hand");
            gatherer.gatheringToolDefinitionLookup = LoadAsset<GatheringToolDefinitionLookup>([&](auto& lookup) {
                lookup._objectDatabase = m_tools;
                lookup._savedIndex = m_owned;
            });
            auto& driver = object.AddComponent<Actors::HumanoidAnimationManager>();
            driver._animator = object.AddComponent<Animator>();
            driver._interactionName = "Tool";
            driver._interactionSpeedName = "Pace";
            driver._useGatherer = true;
            driver._gatherer = gatherer;
            return gatherer;
        });
};

// A step pays when the hit starts below its mark and ends on or above it. From 8 to 22 passes 10
// and 20, which gives 1 + 2 = 3; going back from 22 to 8 gives nothing.
TEST_F(Harvest, EachStepPaysOnceInTheHitThatPassesIt) {
    const struct {
        int from, to, items;
    } cases[] = {{0, 9, 0}, {0, 10, 1}, {10, 19, 0}, {8, 22, 3}, {22, 25, 3}, {0, 25, 6}, {22, 8, 0}};
    for (const auto& hit : cases) EXPECT_EQ(m_tree->HitPoints.GetOutputCount(hit.from, hit.to), hit.items) << hit.to;
}

TEST_F(Harvest, ASourceScattersItsDropsShrinksAwayAndGrowsAgain) {
    m_tree->UseFeedbacks = true;
    auto punch = std::make_shared<TweenFeedbacks::PunchScaleFeedback>();
    punch->_targetScale = Vec3(0.5f);
    m_tree->TakeHitFeedback = punch;
    GatherableSource& tree = Source({9, 0, 0}, m_tree);
    // The -50 has to count: without it 5 + 9 = 14 would pass the first step and drop an item. The
    // scale reads about 1.5 after each hit, so the punches do not add up.
    for (const int amount : {5, -50, 9}) {
        tree.TakeHit(amount);
        RunFor(0.15f);
        EXPECT_NEAR(tree._visual->LocalScale().x, 1.5f, 0.05f);
    }
    EXPECT_TRUE(FindAll<Items::Item>().empty());

    tree.TakeHit(std::numeric_limits<int>::max());
    // A negative hit must not bring a depleted source back.
    tree.TakeHit(-10);
    RunFor(0.6f);
    EXPECT_TRUE(tree.Depleted() && !tree._visual->IsActive());
    EXPECT_EQ(FindAll<Items::Item>().size(), 6u);
    for (const Items::Item* drop : FindAll<Items::Item>())
        EXPECT_NEAR(glm::distance(drop->Position(), tree.Position()), 2, 1e-4f);
    // While it grows back the source is visible but still depleted; 0.3 seconds later it takes
    // hits again, and 10 points drop the seventh item.
    RunFor(3.8f);
    EXPECT_TRUE(tree.Depleted() && tree._visual->IsActive());
    RunFor(0.3f);
    tree.TakeHit(10);
    EXPECT_FALSE(tree.Depleted());
    EXPECT_EQ(FindAll<Items::Item>().size(), 7u);
}

// The highest tier wins among the owned tools that fit, and in a tie the one owned first, so {0,
// 4, 3, 2} gives the saw and {2, 3} the axe. Indices that are negative, too large or point at the
// null entry are skipped.
TEST_F(Harvest, TheBestOwnedToolThatFitsIsTakenInHand) {
    const struct {
        std::vector<int> owned;
        std::string tool;
    } cases[] = {{{}, ""}, {{4}, ""}, {{0, 4, 3, 2}, "saw"}, {{2, 3}, "axe"}, {{-1, 1, 99, 0}, "flint"}};
    for (const auto& test : cases) {
        m_owned->SetRuntimeValue(test.owned);
        Object& tree = Source({1, 0, 0}, m_tree).GetObject();
        Step(3);
        EXPECT_EQ(InHand(), test.tool);
        tree.SetPosition({9, 0, 0});
        Step(3);
        EXPECT_EQ(InHand(), "");
    }
}

TEST_F(Harvest, AGathererWorksOnlyWhileHeStandsAndGetsTheDropsAMomentLater) {
    const Animator& animator = *m_gatherer.GetComponent<Animator>();
    Source({1, 0, 0}, m_tree);
    ASSERT_TRUE(RunUntil([] { return FindFirst<Items::Item>() != nullptr; }, 0.65f));
    EXPECT_EQ(animator.GetInteger("Tool"), 7);
    // The tool's use interval is 0.5 seconds, which makes 1 / 0.5 = 2 uses per second.
    EXPECT_EQ(animator.GetFloat("Pace"), 2);

    m_channel->OnJoystickUpdated({1, 0});
    RunFor(0.65f);
    EXPECT_EQ(Carried(), 0);
    RunFor(2);
    EXPECT_EQ(Carried(), 1);
    EXPECT_EQ(animator.GetInteger("Tool"), -1);
    // Standing still again lets him finish the tree. Its six items are then all carried, and the
    // animation is off because nothing is left to gather.
    m_channel->OnJoystickUpdated({});
    RunFor(2);
    EXPECT_EQ(Carried(), 6);
    EXPECT_EQ(animator.GetInteger("Tool"), -1);
}

TEST_F(Harvest, ASourceThatIsDestroyedLeavesItsLastDropsToTheGathererAndFreesHisHand) {
    m_tree->DisappearingDuration = 0.05f;
    const Ref<GatherableSource> tree = Source({1, 0, 0}, m_tree);
    tree->_destroyAfterGathered = true;
    ASSERT_TRUE(RunUntil([&] { return !tree; }));
    EXPECT_LT(Carried(), 6);
    RunFor(1);
    EXPECT_EQ(Carried(), 6);
    EXPECT_EQ(InHand(), "");

    // No gatherer is near this source, so its drop must not stay in the scene: the six items found
    // are those already carried.
    GatherableSource& unwatched = Source({9, 0, 0}, m_tree);
    unwatched.TakeHit(10);
    unwatched.GetObject().Destroy();
    Step();
    EXPECT_EQ(FindAll<Items::Item>().size(), 6u);
}

TEST_F(Harvest, AToolIsSoldOnceToWhoeverCanPay) {
    AddCamera(m_scene);
    const auto money = MakeCounter("money", 9);
    int completions = 0;
    const auto stand = [&](Object & object) -> auto& {
        auto& seller = object.AddComponent<Interactables::GatheringToolSeller>();
        seller._money = money;
        seller._floatingTextResourceAnimator = MakeFloatingText();
        seller._toolList = m_owned;
        seller._gatheringToolDefinition = m_tools->_objects[2];
        seller._price = 10;
        seller._buyCompleted.Add(&m_owner, [&] { ++completions; });
        return seller;
    };
    auto& seller = Make({}, stand);
    Step();
    seller.Buy();
    EXPECT_EQ(completions, 0);
    // 9 + 16 = 25 pays for two tools at 10 each, yet the second Buy must take nothing and leave
    // 15.
    money->Add(16);
    seller.Buy();
    seller.Buy();
    EXPECT_EQ(money->RuntimeValue(), 15);
    EXPECT_EQ(m_gatherer.gatheringToolDefinitionLookup->AvailableObjects().back(), m_tools->_objects[2]);
    // A new stand for a tool that is already owned reports completion by itself, which makes the
    // second of the two.
    Make({}, stand);
    Step();
    EXPECT_EQ(completions, 2);
}

}  // namespace
