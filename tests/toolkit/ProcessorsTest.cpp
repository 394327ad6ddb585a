/*
 * Runs the machines that turn, make and sell items against short timers, and checks the state just
 * before and just after each expected moment. Mill builds a transformer with input and output
 * stacks and a monitor; Shop builds either kind of seller around a given definition. Both sellers
 * feed the shared m_money counter, one when an item lands and the other when a flying icon reaches
 * its target. The run times add up the timer and jump durations set here, so changing a duration
 * means changing the waits as well.
 */
#include "Workshop.h"
#include "engine/scene/Scenes.h"
#include "toolkit/pools/AnimatedResourceEntityPool.h"
#include "toolkit/processors/sellers/Sellers.h"
#include "toolkit/processors/spawners/Spawner.h"
#include "toolkit/processors/transformers/TransformerMonitor.h"

using namespace Workshop;
using namespace Processors::Sellers;
using namespace Processors::Spawners;
using namespace Processors::Transformers;

namespace {

class Machines : public SceneTest {
protected:
    Transformer& Mill(std::vector<Items::ItemDefinitionCountPair> inputs, bool queues) {
        return Make(
            {}, [&](Object & object) -> auto& {
                auto& mill = object.AddComponent<Transformer>();
                mill._definition = std::make_shared<TransformerDefinition>();
                mill._definition->JumpDuration = 0.1f;
                mill._definition->Ruleset = std::make_shared<TransformerRuleset>();
                mill._definition->Ruleset->Inputs = inputs;
                mill._definition->Ruleset->Outputs = {{m_coin, 3}};
                mill._inputInventory = AddStack(object.AddChild("in"), 9);
                mill._outputInventory = AddStack(object.AddChild("out"), 1);
                mill._transformationPoint = object;
                mill._transformationTimer = AddTimer(object, 1);
                mill._collectingForTransformationTimer = AddTimer(object, 0.1f);
                mill._usePreTransformationQueue = queues;
                mill._transformationQueue = object.AddChild("queue", {4, 0, 0});
                mill._transformationQueueLayout = {1, 1, 9, 0, 0, 1};
                auto& monitor = object.AddChild("monitor").AddComponent<TransformerMonitor>();
                monitor._inputs = {AddEntry(object), AddEntry(object)};
                monitor._outputs = {AddEntry(object)};
                return mill;
            });
    }

    /// Sells stone before wood, and has one of each.
    template <class Kind, class Definition>
    Kind& Shop(std::shared_ptr<Definition> definition) {
        // The coin that is also put in stock is not listed here, so it must stay unsold.
        definition->SellableItemDefinitions = {m_stone, m_wood};
        definition->JumpDuration = 0.1f;
        Kind& shop = Make(
            {3, 0, 0}, [&](Object & object) -> auto& {
                auto& seller = object.AddComponent<Kind>();
                seller._definition = definition;
                seller._inventory = AddStack(object, 9, 9);
                seller._timer = AddTimer(object, 2);
                seller._sellingPoint = object;
                // Looks straight down on the shop. Text turned towards it therefore has world
                // forward as its up direction, and the selling point appears in the middle of the
                // screen, where the icons start.
                AddCamera(object);
                return seller;
            });
        for (const Goods& goods : {m_stone, m_wood, m_coin}) Fill(*shop._inventory, goods, 1);
        return shop;
    }

    std::shared_ptr<IntVariable> m_money = MakeCounter("money");
};

TEST_F(Machines, ATransformerTakesJustItsRecipeWorksAndPutsOutItsProducts) {
    for (const bool queues : {false, true}) {
        Transformer& mill = Mill({{m_wood, 2}, {m_stone, 1}}, queues);
        const auto& monitor = *mill.GetObject().GetComponentInChildren<TransformerMonitor>();
        const auto needs = [&] { return monitor._inputs[0]->_text->Text() + monitor._inputs[1]->_text->Text(); };
        // Three wood cover the two that the recipe wants, so the monitor goes to 0 wood and 1
        // stone still needed. The wood already taken waits visibly in the queue if there is one,
        // and is otherwise hidden at the transformation point.
        Fill(*mill._inputInventory, m_wood, 3);
        const Ref<Items::Item> first = mill._inputInventory->Contains(*m_wood);
        RunFor(3);
        EXPECT_EQ(needs(), "01");
        EXPECT_EQ(first->GetObject().IsActive(), queues);
        EXPECT_EQ(first->Position(), queues ? Vec3(4, 1, 0) : Vec3());

        Fill(*mill._inputInventory, m_stone, 1);
        // The last input has to jump for 0.1 seconds before the one-second work can end, so after
        // exactly one second nothing may be out yet.
        RunFor(1);
        EXPECT_TRUE(mill._outputInventory->IsEmpty());
        EXPECT_FALSE(first->GetObject().IsActive());
        ASSERT_TRUE(RunUntil([&] { return !mill._outputInventory->IsEmpty(); }, 0.2f));
        // The three products come out together, past the visible capacity of 1 that the output
        // stack was given.
        EXPECT_EQ(mill._outputInventory->_inventoryVisible.Count(), 3);
        // The monitor is back to the full recipe of 2 wood and 1 stone, and 3 - 2 = 1 wood is left
        // over.
        EXPECT_EQ(needs(), "21");
        EXPECT_EQ(mill._inputInventory->CountOf(*m_wood), 1);
        mill.GetObject().Destroy();
    }
}

// The same definition on two input lines is reported as an error, and the stack keeps both pieces
// of wood.
TEST_F(Machines, ARecipeThatListsAnInputTwiceIsRefused) {
    Transformer& mill = Mill({{m_wood, 1}, {m_wood, 1}}, false);
    Fill(*mill._inputInventory, m_wood, 2);
    RunFor(2);
    EXPECT_EQ(mill._inputInventory->CountOf(*m_wood), 2);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("twice")));
}

TEST_F(Machines, ASpawnerRestsWhileItsStackIsFull) {
    auto& spawner = m_scene.AddComponent<Spawner>();
    spawner._definition = std::make_shared<SpawnerDefinition>();
    spawner._definition->SpawningItem = m_wood;
    spawner._inventory = AddStack(m_scene, 2);
    spawner._timer = AddTimer(m_scene, 1);
    // The stack of two is full long before 5.5 seconds. If the timer kept running meanwhile, it
    // would fire at 6.0 and the count would be 2 at 6.4; instead a full second passes from the
    // removal, so there is 1 at 6.4 and 2 at 6.6.
    RunFor(5.5f);
    spawner._inventory->TryRemoveLastVisibleItem();
    RunFor(0.9f);
    EXPECT_EQ(spawner._inventory->CountOf(*m_wood), 1);
    RunFor(0.2f);
    EXPECT_EQ(spawner._inventory->CountOf(*m_wood), 2);
}

TEST_F(Machines, ATextSellerPaysAsEachListedItemLandsAndShowsTheAmount) {
    auto definition = std::make_shared<SellerFloatingTextDefinition>();
    definition->IncomeResource = m_money;
    definition->FloatingTextResourceAnimator = MakeFloatingText();
    auto& shop = Shop<SellerFloatingText>(definition);
    // Two seconds on the timer plus 0.1 for the jump: the stone has landed and paid 5, and the
    // wood has not been sold yet.
    RunFor(2.3f);
    EXPECT_EQ(m_money->RuntimeValue(), 5);
    const Ui::Label& text = *FindFirst<Ui::Label>();
    EXPECT_EQ(text.Text(), "5");
    EXPECT_THAT(text.GetObject().Up(), Near(kForward, 0.01f));
    RunFor(1);
    EXPECT_FALSE(text.IsLive());
    EXPECT_THAT(text.Position(), Near(Vec3(3, 3, 0), 0.5f));
    RunFor(9);
    EXPECT_EQ(m_money->RuntimeValue(), 8);
    // With both listed items sold, 5 + 3 = 8, the timer rests at zero although the coin is still
    // in stock.
    EXPECT_EQ(shop._timer->Value(), 0);
}

TEST_F(Machines, AnImageSellerPaysWhenTheIconLandsAndLosesNoSale) {
    auto animator = std::make_shared<Economy::FloatingImageResourceAnimator>();
    animator->_resource = m_money;
    animator->_visualizationDuration = 1;
    animator->animatedResourceEntityPool = std::make_shared<Pools::AnimatedResourceEntityPool>();
    animator->animatedResourceEntityPool->_template = {
        "icon", [](Object& icon) { icon.AddComponent<Economy::AnimatedResourceEntity>(); }};
    auto& counter = Make(
        {600, 1200, 0}, [&](Object & object) -> auto& {
            auto& target = object.AddComponent<Economy::ResourceTargetImage>();
            target.floatingImageResourceAnimator = animator;
            target._resourceImageScalable = AddImage(object);
            return target;
        });
    auto definition = std::make_shared<SellerFloatingImageDefinition>();
    definition->FloatingImageResourceAnimator = animator;
    Shop<SellerFloatingImage>(definition);

    ASSERT_TRUE(RunUntil([] { return FindFirst<Economy::AnimatedResourceEntity>() != nullptr; }));
    const auto& icon = *FindFirst<Economy::AnimatedResourceEntity>();
    EXPECT_THAT(icon.Position(), Near(Vec3(360, 640, 0), 0.01f));
    // The icon is still on its way at this point, and money must not move before it lands.
    RunFor(1.25f);
    EXPECT_EQ(m_money->RuntimeValue(), 0);
    RunFor(0.1f);
    EXPECT_EQ(m_money->RuntimeValue(), 5);
    EXPECT_EQ(icon.Position(), counter.Position());
    EXPECT_GT(counter._resourceImageScalable->GetObject().LocalScale().x, 1);

    // The icon went back to its pool after landing, so the same object flies again for the second
    // sale.
    ASSERT_TRUE(RunUntil([&] { return icon.IsLive(); }));
    // The target disappears in mid-flight. The 3 for the wood must then be paid at once, not lost
    // with the icon.
    counter.GetObject().Destroy();
    Step();
    EXPECT_EQ(m_money->RuntimeValue(), 8);
    // Without a target to fly to, the amount is paid directly: 8 + 2 = 10.
    animator->Play({}, 2);
    EXPECT_EQ(m_money->RuntimeValue(), 10);
}

}  // namespace
