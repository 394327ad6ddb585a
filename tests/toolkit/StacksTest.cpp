/*
 * Exercises item stacks together with the pools, counters, monitors and tweens around them. The
 * fixture's stack at x = 5 has room for three visible and two invisible items and carries a
 * registerer. Items come out of the goods' pools, fly to their place while time runs, and return
 * to the pool on release, so positions are checked after a wait while counts are checked at once.
 */
#include "Workshop.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "toolkit/helpers/TweenHelper.h"

using namespace Workshop;
using Items::Item;

namespace {

class Stacks : public SceneTest {
protected:
    Inventory& m_stack = Make(
        {5, 0, 0}, [](Object& object) -> auto& {
            Inventory& stack = AddStack(object, 3, 2);
            object.AddComponent<Storage::InventoryRegisterer>()._inventory = stack;
            return stack;
        });
};

TEST_F(Stacks, ItemsFlyToTheirPartAndCloseUpWhenOneLeaves) {
    Item &bottom = m_wood->Pool->Get(), &middle = m_stone->Pool->Get(), &top = m_wood->Pool->Get();
    Item& coin = m_coin->Pool->Get();
    for (Item* item : {&bottom, &middle, &top, &coin}) m_stack.Add(*item);
    RunFor(0.35f);
    EXPECT_THAT(top.Position(), Near(Vec3(5, 2, 0), 1e-4f));
    EXPECT_LT(coin.GetObject().LocalScale().x, 1e-30f);
    // The search returns the wood added last. The visible part is full with three items, so stone
    // is refused, but the invisible part holds one of two and still takes a coin.
    EXPECT_EQ(m_stack.Contains(*m_wood), &top);
    EXPECT_FALSE(m_stack.CanAdd(*m_stone) || m_stack.IsFull());
    EXPECT_TRUE(m_stack.CanAdd(*m_coin) && m_stack.Interactable());

    m_stack.Remove(bottom);
    RunFor(0.15f);
    EXPECT_EQ(bottom.GetObject().Parent(), nullptr);
    EXPECT_THAT(bottom.Position(), Near(Vec3(5, 0, 0), 1e-4f));
    EXPECT_THAT(top.Position(), Near(Vec3(5, 1, 0), 1e-4f));

    // The coin was shrunk to almost nothing inside the stack, so the pool has to hand it out at
    // full size again.
    m_stack.TryRemove(*m_coin)->ReleaseToPool();
    EXPECT_EQ(m_coin->Pool->Get().GetObject().LocalScale(), Vec3(1));
}

TEST_F(Stacks, TheCountersFollowEveryRemovalAndNoFalseOne) {
    // Add does not stop at the capacities: 6 wood go into a part for three and 5 coins into one
    // for two.
    Fill(m_stack, m_wood, 6);
    Fill(m_stack, m_coin, 5);
    // This stack has no registerer, so its piece of wood does not show in the counter: 6 - 2 = 4
    // below.
    Inventory& other = AddStack(m_scene.AddChild("other"), 1);
    Fill(other, m_wood, 1);
    Item& stranger = *other.Contains(*m_wood);
    m_stack.Remove(stranger);
    EXPECT_NE(stranger.GetObject().Parent(), nullptr);
    EXPECT_EQ(m_stack.TryRemove(*m_stone), nullptr);

    for (auto removal : {&Inventory::TryRemoveLastVisibleItem, &Inventory::TryRemoveLastInvisibleItem,
                         &Inventory::TryRemoveRandomVisibleItem, &Inventory::TryRemoveRandomInvisibleItem}) {
        EXPECT_NE(std::invoke(removal, m_stack), nullptr);
    }
    EXPECT_EQ(m_wood->Variable->RuntimeValue(), 4);
    EXPECT_EQ(m_coin->Variable->RuntimeValue(), 3);
    int left = 0;
    while (m_stack.TryRemoveRandomItem()) ++left;
    // 11 items went in and four came out in the loop above, which leaves 7.
    EXPECT_EQ(left, 7);
    EXPECT_EQ(m_wood->Variable->RuntimeValue(), 0);
    EXPECT_EQ(m_coin->Variable->RuntimeValue(), 0);
}

TEST_F(Stacks, AMonitorShowsEachDefinitionsOwnCount) {
    auto& monitor = Make(
        {}, [&](Object & object) -> auto& {
            auto& made = object.AddComponent<Interactables::InventoryMonitor>();
            made._inventory = m_stack;
            made._itemDefinitions = {m_wood, m_stone};
            made._monitorEntry = {AddEntry(object), AddEntry(object)};
            auto& feed = object.AddComponent<Storage::FeedInventoryOneTime>();
            feed._inventory = m_stack;
            feed._item = m_stone->Pool->Get();
            return made;
        });
    const auto shown = [&] {
        return monitor._monitorEntry[0]->_text->Text() + monitor._monitorEntry[1]->_text->Text();
    };
    EXPECT_EQ(shown(), "00");
    Fill(m_stack, m_wood, 3);
    Step(3);
    EXPECT_EQ(shown(), "31");
    m_stack.TryRemove(*m_stone);
    // Expected with no step in between, so the monitor has to follow the removal itself.
    EXPECT_EQ(shown(), "30");
}

TEST_F(Stacks, APoolHandsOutEachIdleObjectOnceOldestFirstAndForgetsAnEndedScene) {
    Pools::ItemPool& pool = *m_wood->Pool;
    EXPECT_EQ(&pool.ItemDefinition(), m_wood.get());
    const std::vector<Ref<Item>> items{pool.Get(), pool.Get(), pool.Get(), pool.Get()};
    // Releasing an item twice must not list it twice, or two callers would get the same object.
    // With a MaxSize of 2, the first three stay idle and the fourth is destroyed.
    for (const int i : {0, 0, 1, 2, 3, 3, 1}) pool.Release(*items[i]);
    Step();
    EXPECT_FALSE(items[3] || items[0]->GetObject().IsActive());
    for (const int i : {0, 1, 2}) EXPECT_EQ(&pool.Get(), items[i].Get());
    Item& fresh = pool.Get();
    EXPECT_THAT(items, ::testing::Each(::testing::Ne(&fresh)));

    pool.Release(fresh);
    // The idle item goes away with its scene, so the pool must drop it and build a new one.
    Scenes::Close();
    Step();
    EXPECT_TRUE(pool.Get().GetObject().IsActive());
    EXPECT_NE(FindFirst<Pools::PoolInformer>(), nullptr);
}

TEST_F(Stacks, NamedTweensEndWhereAndWhenTheyShould) {
    namespace Tweens = Helpers::TweenHelper;
    Object &pivot = m_scene.AddChild("pivot", {10, 0, 0}), &slotted = m_scene.AddChild("slotted");
    Object& absorbed = m_scene.AddChild("absorbed");
    pivot.SetRotation(Euler({0, 90, 0}));
    slotted.SetRotation(Euler({0, 30, 0}));
    int calls = 0;
    // Three columns one unit apart are centred on the pivot, so index 2 lies at +1 along its local
    // x. The pivot's quarter turn makes that -1 along world z, giving (10, 0, -1).
    Tweens::JumpOrganized(slotted, pivot, {1, 3, 1, 0, 1, 0}, 1, 0.3f, 2);
    Tweens::SetParentAndJump(absorbed, pivot, {&m_owner, [&] { ++calls; }});
    RunFor(0.45f);
    EXPECT_THAT(slotted.Position(), Near(Vec3(10, 0, -1), 1e-4f));
    EXPECT_THAT(slotted.Forward(), Near(kForward, 1e-4f));
    EXPECT_THAT(absorbed.Position(), Near(pivot.Position(), 1e-4f));
    EXPECT_FALSE(absorbed.IsActive());

    // The delayed call must run on unscaled time, since scaled time now stands still.
    Time::SetScale(0);
    Tweens::DelayedCall(&m_owner, 0.2f, [&] { ++calls; });
    RunFor(0.25f);
    EXPECT_EQ(calls, 2);
}

}  // namespace
