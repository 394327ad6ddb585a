/*
 * Tests the areas that react to a visitor: collectors, feeders, unlockers, popups and lids. They
 * stand at the origin, and the fixture's visitor is moved between there and a place out of reach,
 * with a few frames after each move so that the contact is noticed. Transfers are logged as a
 * string of first letters and unlocks as a count, so a test can check order and number together.
 * Payments are checked against the goods' shared counters.
 */
#include "Workshop.h"
#include "engine/scene/Scenes.h"
#include "toolkit/interactables/InventoryTriggerAreas.h"
#include "toolkit/interactables/Presenters.h"
#include "toolkit/interactables/Unlocker.h"

using namespace Workshop;
using namespace Interactables;

namespace {

constexpr Vec3 kAway{20, 0, 0};

class Areas : public SceneTest {
protected:
    void Enter() {
        m_visitor.GetObject().SetPosition({});
        Step(2);
    }
    void Leave() {
        m_visitor.GetObject().SetPosition(kAway);
        Step(2);
    }

    // The area takes goods from the visitor and puts them into an output stack of its own. The log
    // listens to that stack, so an item counts once it has arrived there, and a full output ends
    // the log.
    InventoryCollectorTriggerArea& Collector(std::vector<Items::ItemDefinitionCountPair> list, int room) {
        return Make(
            {}, [&](Object & object) -> auto& {
                auto& area = AddTrigger(object).AddComponent<InventoryCollectorTriggerArea>();
                area._itemsToCollect = list;
                area._collectingIntervalTimer = AddTimer(object, 0.19f);
                area._outputInventory = AddStack(object.AddChild("output"), room, 9);
                area._outputInventory->ItemAdded.Add(
                    &m_owner, [this](Items::Item& item, int) { m_moved += item.GetObject().Name().front(); });
                return area;
            });
    }

    Unlocker& MakeUnlocker(const Goods& goods, int price) {
        return Make(
            {}, [&](Object & object) -> auto& {
                auto& unlocker = AddTrigger(object).AddComponent<Unlocker>();
                unlocker._resourceCountText = AddLabel(object);
                unlocker._progressBar = AddImage(object);
                unlocker._jumpPoint = object;
                // The jumps last longer than the 2 seconds of spending, so the items thrown during
                // a payment are still in flight when a test counts them.
                unlocker._jumpDuration = 5;
                unlocker._requiredResource = goods;
                unlocker._requiredResourceAmount = price;
                unlocker._spendingDuration = 2;
                unlocker._onUnlocked.Add(&m_owner, [this] { ++m_unlocks; });
                return unlocker;
            });
    }

    // Has to stand before the visitor, whose maker hands this channel to his mover during
    // initialisation.
    std::shared_ptr<Actors::InputChannel> m_channel = std::make_shared<Actors::InputChannel>();
    Inventory& m_visitor = Make(
        kAway, [this](Object& object) -> auto& {
            AddMover(object, m_channel);
            Inventory& stack = AddStack(object, 2, 9);
            object.AddComponent<Storage::InventoryRegisterer>()._inventory = stack;
            return stack;
        });
    std::string m_moved;  ///< the first letter of each item
    int m_unlocks = 0;
};

TEST_F(Areas, ACollectorTakesItsListInCyclesFromAVisitorWhoStands) {
    Collector({{m_wood, 2}, {m_stone, 1}}, 5);
    Fill(m_visitor, m_stone, 3);
    Fill(m_visitor, m_wood, 5);
    Fill(m_visitor, m_coin, 1);
    // A pull of 0.1 still counts as walking and 0.08 as standing, so the first second brings
    // nothing.
    m_channel->OnJoystickUpdated({0.1f, 0});
    Enter();
    RunFor(1);
    EXPECT_EQ(m_moved, "");
    m_channel->OnJoystickUpdated({0.08f, 0});
    RunFor(3);
    // One cycle is two wood and one stone. The second cycle stops after its two wood because the
    // output has room for 5, though the visitor still holds a wood and two stones.
    EXPECT_EQ(m_moved, "wwsww");
}

// A count of 0 means no limit, and such an entry does not decide when a cycle is complete. Once
// the three coins are gone, two wood finish a cycle and the third wood opens the next.
TEST_F(Areas, AnEntryWithoutACountIsTakenWithoutEndAndHoldsNoCycleUp) {
    Collector({{m_coin, 0}, {m_wood, 2}}, 9);
    Fill(m_visitor, m_coin, 3);
    Fill(m_visitor, m_wood, 3);
    Enter();
    RunFor(3);
    EXPECT_EQ(m_moved, "cccwww");
}

TEST_F(Areas, AStackIsServedOnceHoweverOftenItEnters) {
    auto& area = Collector({{m_wood, 0}}, 99);
    Fill(m_visitor, m_wood, 30);
    // The second collider enters the area along with the mover's own. An interval of 0.19 seconds
    // allows about five items a second; serving the stack once per collider would give about twice
    // that.
    auto& second = m_visitor.GetObject().AddComponent<SphereCollider>();
    Enter();
    RunFor(1);
    EXPECT_EQ(m_moved.size(), 4u);
    second.SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(m_moved.size(), 9u);

    // Switching the area off and on must pick up the visitor who never left: half a second brings
    // 2 more items, 9 + 2 = 11. After he leaves, the count stands still and the timer is back at
    // 0.
    area.GetObject().SetActive(false);
    Step(2);
    area.GetObject().SetActive(true);
    RunFor(0.5f);
    Leave();
    RunFor(1);
    EXPECT_EQ(m_moved.size(), 11u);
    EXPECT_EQ(area._collectingIntervalTimer->Value(), 0);
}

TEST_F(Areas, AFeederGivesVisibleItemsWhileThereIsRoomThenInvisibleOnes) {
    auto& feeder = Make(
        {}, [](Object & object) -> auto& {
            auto& area = AddTrigger(object).AddComponent<InventoryFeederTriggerArea>();
            area._inventory = AddStack(object.AddChild("stock"), 9, 9);
            area._timer = AddTimer(object, 0.1f);
            return area;
        });
    Fill(*feeder._inventory, m_wood, 3);
    Fill(*feeder._inventory, m_coin, 2);
    Fill(*feeder._inventory, m_stone, 1);
    m_visitor.ItemAdded.Add(&m_owner, [&](Items::Item& item, int) { m_moved += item.GetObject().Name().front(); });
    Enter();
    RunFor(2);
    // The stone and one wood fill the visitor's room for 2 visible items. The coins need no room,
    // so they still follow, while two wood stay in the stock.
    EXPECT_EQ(m_moved, "swcc");
    // The visitor vanishes without leaving first, so the feeder has to let go of a stack that died
    // inside its area.
    m_visitor.GetObject().Destroy();
    RunFor(1);
    EXPECT_EQ(feeder._inventory->CountOf(*m_wood), 2);
}

TEST_F(Areas, AnUnlockerIsPaidOverSeveralVisitsAndNeverOverpaid) {
    Unlocker& unlocker = MakeUnlocker(m_coin, 100);
    unlocker._visualFeedbackSpawnRate = 31;
    m_coin->Variable->SetRuntimeValue(30);
    Enter();
    // At 100 in 2 seconds an even pace spends the 30 coins in about 0.6 seconds. The price left is
    // then 70 and the bar stands at 30 / 100.
    RunFor(0.65f);
    EXPECT_EQ(unlocker._resourceCountText->Text(), "70");
    EXPECT_FLOAT_EQ(unlocker._progressBar->m_fillAmount, 0.3f);
    EXPECT_EQ(FindAll<Items::Item>().size(), 3u);

    Leave();
    m_coin->Variable->SetRuntimeValue(75);
    Enter();
    RunFor(1);
    Leave();
    const int left = m_coin->Variable->RuntimeValue();
    RunFor(2);
    // 70 were due and 75 held at the second entrance. A paid coin lowers both by one, so the gap
    // stays 5 wherever the payment stopped: after 40 coins, 30 are due and 35 held.
    EXPECT_EQ(unlocker._resourceCountText->Text(), std::to_string(left - 5));

    // This curve dips below 0 and rises above 1 on its way. The amount paid must neither go back
    // nor pass the price, so exactly 5 coins remain.
    unlocker._spendingSpeedCurve = Ease::InOutBack;
    Enter();
    RunFor(6);
    EXPECT_EQ(m_coin->Variable->RuntimeValue(), 5);
    EXPECT_EQ(m_unlocks, 1);
    EXPECT_FALSE(unlocker.GetObject().IsActive());
    RunFor(2);
    EXPECT_TRUE(FindAll<Items::Item>().empty());
}

TEST_F(Areas, AnUnlockerPaysOnUntilTheLastColliderOfItsVisitorHasLeft) {
    auto& second = m_visitor.GetObject().AddComponent<SphereCollider>();
    second.SetEnabled(false);
    Object& passer = Make(
        kAway, [](Object & object) -> auto& {
            AddBody(object);
            AddStack(object, 2);
            return object;
        });
    const auto move = [this](Object& object, Vec3 place) {
        object.SetPosition(place);
        Step(2);
    };
    const struct {
        const char* whoStays;
        std::function<void()> enter, firstLeaves, lastLeaves;
    } cases[] = {
        {"the other of the visitor's two colliders",
         [&] {
             second.SetEnabled(true);
             Enter();
         },
         [&] {
             second.SetEnabled(false);
             Step(2);
         },
         [&] { Leave(); }},
        {"a stack that came in after the visitor",
         [&] {
             Enter();
             move(passer, {});
         },
         [&] { Leave(); }, [&] { move(passer, kAway); }},
    };
    // In both cases one contact ends while another remains, and the price must go on falling until
    // the last one is gone.
    for (const auto& [whoStays, enter, firstLeaves, lastLeaves] : cases) {
        SCOPED_TRACE(whoStays);
        Unlocker& unlocker = MakeUnlocker(m_coin, 100);
        m_coin->Variable->SetRuntimeValue(174);
        const auto due = [&] { return std::stoi(unlocker._resourceCountText->Text()); };
        enter();
        RunFor(0.5f);
        firstLeaves();
        const int dueAtFirstLeave = due();
        RunFor(0.5f);
        EXPECT_LT(due(), dueAtFirstLeave);

        lastLeaves();
        const int dueAtLastLeave = due();
        RunFor(2);
        EXPECT_EQ(due(), dueAtLastLeave);
        // The visitor starts with 74 coins more than the price, so what he holds is 74 plus what
        // is still due, whatever the moment of leaving.
        EXPECT_EQ(m_coin->Variable->RuntimeValue(), 74 + dueAtLastLeave);
        // The next case builds its unlocker at the same place and pays from the same counter, so
        // this one must be out of the way.
        unlocker.GetObject().SetActive(false);
    }
    EXPECT_EQ(m_unlocks, 0);
}

TEST_F(Areas, AnUnlockerTakesFromTheCounterWhatTheStackLacksAndCanAskAgain) {
    Unlocker& unlocker = MakeUnlocker(m_wood, 10);
    unlocker._spendingDuration = 0;
    unlocker._workMultipleTimes = true;
    auto& gate = m_scene.AddComponent<MultipleUnlocker>();
    unlocker._onUnlocked.Add(&gate, &MultipleUnlocker::Unlock);
    int opened = 0;
    gate._onUnlocked.Add(&m_owner, [&] { ++opened; });
    m_wood->Variable->SetRuntimeValue(30);
    Fill(m_visitor, m_wood, 3);
    Enter();
    RunFor(1);
    EXPECT_TRUE(m_visitor.IsEmpty());
    // The 3 wood of the stack and the 30 of the counter make 33. That pays the price of 10 three
    // times and leaves 3 towards the fourth, hence the 7 still due.
    EXPECT_EQ(m_wood->Variable->RuntimeValue(), 0);
    EXPECT_EQ(m_unlocks, 3);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(unlocker._resourceCountText->Text(), "7");
}

TEST_F(Areas, TwoUnlockersShareWhatOneCounterHolds) {
    const Unlocker& first = MakeUnlocker(m_coin, 100);
    const Unlocker& second = MakeUnlocker(m_coin, 100);
    m_coin->Variable->SetRuntimeValue(120);
    Enter();
    RunFor(3);
    EXPECT_EQ(m_coin->Variable->RuntimeValue(), 0);
    // Together they ask 200 and receive 120, so 80 stay due however the coins were split between
    // them.
    EXPECT_EQ(std::stoi(first._resourceCountText->Text()) + std::stoi(second._resourceCountText->Text()), 80);
    EXPECT_EQ(m_unlocks, 0);
}

// Paid as soon as the visitor enters, with a full bar although 0 / 0 has no value. The repeating
// unlocker must not fire again while he merely stays.
TEST_F(Areas, APriceOfNothingIsPaidAtOnce) {
    Unlocker& once = MakeUnlocker(m_coin, 0);
    MakeUnlocker(m_coin, 0)._workMultipleTimes = true;
    Enter();
    EXPECT_EQ(m_unlocks, 2);
    EXPECT_EQ(once._progressBar->m_fillAmount, 1);
    RunFor(1);
    EXPECT_EQ(m_unlocks, 2);
}

TEST_F(Areas, APopupAndALidOpenForTheMoverEvenWhenHeTurnsStraightBack) {
    Ref<Object> lid;
    auto& popup = Make(
        {}, [&](Object & object) -> auto& {
            auto& made = AddTrigger(object).AddComponent<InteractablePopup>();
            Object& panel = object.AddChild("panel");
            made._canvas = Ui::Layer::AddWorld(panel, {50, 50});
            made._lookAtConstraint = panel.AddComponent<LookAtConstraint>();
            panel.SetActive(false);
            lid = object.AddComponent<LidOpener>()._lid = object.AddChild("lid");
            AddCamera(object);
            return made;
        });
    const Object& panel = popup._canvas->GetObject();
    // The second entrance interrupts a closing that has just begun. That closing must not hide the
    // panel at its end, after the opening has taken over.
    Enter();
    Leave();
    Enter();
    RunFor(0.6f);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.LocalScale(), Vec3(1));
    EXPECT_THAT(panel.Forward(), Near(kUp, 1e-4f));
    EXPECT_THAT(lid->Up(), Near(kForward, 1e-4f));
    Leave();
    RunFor(0.6f);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_THAT(lid->Up(), Near(kUp, 1e-4f));
}

// The tweener runs for 0.5 + 3 seconds, and the 0.7 seconds between must not count towards its
// height or its turn.
TEST_F(Areas, ATweenerSpinsAndBobsOnlyWhileEnabled) {
    auto& tweener = m_scene.AddChild("gem", {0, 3, 0}).AddComponent<InteractableTweener>();
    RunFor(0.5f);
    tweener.SetEnabled(false);
    RunFor(0.7f);
    tweener.SetEnabled(true);
    RunFor(3);
    EXPECT_THAT(tweener.Position(), Near(Vec3(0, 3.5f, 0), 1e-3f));
    EXPECT_THAT(tweener.GetObject().Forward(), Near(-kRight, 1e-3f));
}

}  // namespace
