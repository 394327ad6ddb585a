/*
 * Walks the keeper through the first lessons of the park: buying zones, carrying plants, feeding,
 * collecting a tip and clearing poop, along with the touch, camera and zoom rules around them. The
 * fixture's helpers move him as a player would and wait for the outcome within a time limit, so
 * most checks are on states reached and not on exact moments. Tests that begin later in the game
 * save the number of zones bought before Play.
 */
#include "engine/camera/Camera.h"
#include "engine/render/Warming.h"
#include "park/items/DropTriggerArea.h"
#include "park/items/Feeder.h"
#include "park/items/MoneyInventory.h"
#include "park/items/PickUpTriggerArea.h"
#include "park/items/SinkInventory.h"
#include "park/items/Spawner.h"
#include "park/pens/Animal.h"
#include "support/ParkTest.h"

using namespace Engine;
using namespace Game;
using namespace Testing;
using Define::eItemType;

namespace {

class FirstSteps : public ParkTest {
protected:
    // Settles first, so that he is free to walk. The zone is looked up once and kept, because
    // NextZone would name another one after the purchase. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void BuyNextZone() {
        Settle();
        const Ref zone = NextZone();
        WalkTo(zone->Position());
        ASSERT_TRUE(RunUntil([&] { return zone->IsUnlocked(); }, 3));
    }

    static Inventory& Load() { return *Keeper().m_inventory; }

    // Waits at the first spawner until the bag is full, so how much he brings depends on the
    // capacity at that moment. Tests read Load().Count() afterwards and assume no number.
    void FetchPlants() {
        WalkTo(FindFirst<Spawner>()->Inventory()->Position());
        ASSERT_TRUE(RunUntil([] { return Load().IsFull(); }));
    }
};

TEST_F(FirstSteps, TheDocksMoneyLeadsToAFedAnimalAndATip) {
    Play();
    const GameManager& game = GameManager::Instance();
    BuyNextZone();
    const std::int64_t startMoney = game.Money();
    EXPECT_GT(startMoney, 0);
    for (int zone = 2; zone <= 4; ++zone) BuyNextZone();
    // The money in hand after the first zone has to cover the next three: some of it is spent, and
    // the balance never ends below zero.
    EXPECT_THAT(game.Money(), testing::AllOf(testing::Ge(0), testing::Lt(startMoney)));

    const Pen& pen = *Ref(PenOn(1));
    const Animal& animal = *pen.animals.at(0);
    ASSERT_TRUE(RunUntil([&] { return animal.IsStaving(); }, 90));

    FetchPlants();
    const int carried = Load().Count();
    WalkTo(pen.m_feedingDepositoryTriggerArea->Position());
    ASSERT_TRUE(RunUntil([] { return Load().IsEmpty(); }));
    EXPECT_EQ(pen.m_feedingDepositoryTriggerArea->Inventory()->Count(), carried);
    // Filling the depot feeds nobody. The animal goes on starving until he also walks to the
    // feeder.
    EXPECT_TRUE(animal.IsStaving());

    WalkTo(FindFirst<Feeder>()->Position());
    ASSERT_TRUE(RunUntil([&] { return !animal.IsStaving() && !animal.IsHungry(); }));

    const auto piles = pen.standMoneyInventories;
    ASSERT_TRUE(RunUntil([&] { return piles.back()->GetMoney() > 0; }, 90));
    // The tip is read before he sets off. More may be paid in while he walks, so the balance is
    // checked for at least this sum and not for an exact one.
    const std::int64_t before = game.Money(), tip = piles.back()->GetMoney();
    WalkTo(piles.back()->Position());
    RunFor(0.5f);
    EXPECT_GE(game.Money(), before + tip);
    EXPECT_TRUE(piles.back()->IsEmpty());
}

TEST_F(FirstSteps, AZoneWaitingToBeBoughtAsksForWhatItRevealsToBeRasterisedFirst) {
    const auto asked = [] {
        std::vector<const Object*> objects;
        for (const Ref<const Object>& object : Warming::TakeFirst()) objects.push_back(object);
        return objects;
    };
    // Collects what the purchase will unlock, together with the zones that come up after it.
    const auto reveals = [](const UnlockZone& zone) {
        std::vector<testing::Matcher<const Object*>> objects;
        for (const Object* target : zone.listTargetToUnlock) objects.emplace_back(target);
        for (const Object* next : zone.additionalUnlockZones) objects.emplace_back(next);
        return objects;
    };
    Play();
    for (int zone = 1; zone <= 3; ++zone) {
        // An empty list is a subset of anything, so without this check the next one could pass
        // with nothing asked for.
        ASSERT_FALSE(reveals(NextZone()).empty());
        EXPECT_THAT(asked(), testing::IsSupersetOf(reveals(NextZone()))) << "zone " << zone;
        GrantNextZone();
        // Gives the zone that is now next a frame in which to make its own request before the loop
        // looks again.
        Step();
    }
}

TEST_F(FirstSteps, ADropGoesOnAfterTheKeeperHasLeftAFullDepot) {
    SaveZonesBought(4);
    Play();
    Inventory& depot = *PenOn(1)->m_feedingDepositoryTriggerArea->Inventory();
    // With room for one, the depot takes a single plant and is full: of 4 carried, 3 stay with
    // him.
    depot.SetMaxInventory(1);
    FetchPlants();
    const int carried = Load().Count();
    WalkTo(depot.Position());
    RunFor(1);
    // Takes him five units off the depot, so that the rest of the drop cannot come from a new or
    // lasting contact.
    WalkTo(depot.Position() - kForward * 5.0f);
    EXPECT_EQ(Load().Count(), carried - 1);

    // The new limit is the whole load, so the depot reaches it only if every plant he still held
    // goes over after he has left.
    depot.SetMaxInventory(carried);
    EXPECT_TRUE(RunUntil([&] { return depot.Count() == carried; }, 3));
}

TEST_F(FirstSteps, PoopIsNotMixedWithFoodAndBinningItEndsTheLesson) {
    SaveZonesBought(4);
    Play();
    Pen& pen = *Ref(PenOn(1));
    pen.SetTrashCreate(false);
    const Inventory& heap = *pen.m_poopPickUpTriggerArea->Inventory();
    const Vec3 can = FindFirst<TrashCanInventory>()->Position();
    pen.AddPoop(1000);

    FetchPlants();
    // Leaves one place free in the bag. If the poop stays on the heap, the reason is then the
    // plants he carries and not a lack of room.
    Load().SetMaxInventory(Load().Count() + 1);
    WalkTo(heap.Position());
    RunFor(1);
    EXPECT_FALSE(heap.IsEmpty());

    WalkTo(can);
    ASSERT_TRUE(RunUntil([] { return Load().IsEmpty(); }));
    // Throwing plants away must not count as the lesson, which ends only when poop is binned.
    EXPECT_FALSE(UnlockZoneManager::Instance().IsPoopCleanTutorialComplete());

    WalkTo(heap.Position());
    RunFor(1);
    EXPECT_TRUE(heap.IsEmpty());
    EXPECT_EQ(Load().GetItemType(), eItemType::POOP);
    // The heap is empty and he holds three, so the 1000 given to AddPoop made three items and not
    // a thousand.
    EXPECT_EQ(Load().Count(), 3);

    WalkTo(can);
    ASSERT_TRUE(RunUntil([] { return Load().IsEmpty(); }));
    EXPECT_TRUE(UnlockZoneManager::Instance().IsPoopCleanTutorialComplete());
}

TEST_F(FirstSteps, APadTakesMoneyOnlyOnceTheKeeperLetsGo) {
    SaveZonesBought(1);
    SaveManager::Instance().SaveMoney(1, 1000);
    Play();
    Settle();
    // The finger stays down while he is put on the pad, so he stands there for two seconds without
    // having been let go, and the full 1000 must remain.
    Press(Screen::Size() * 0.5f);
    Keeper().SetPosition(NextZone().Position());
    RunFor(2);
    EXPECT_EQ(GameManager::Instance().Money(), 1000);

    Release();
    // The pen appears only once the zone is paid for, so its presence proves that the pad began to
    // take money after the release.
    EXPECT_TRUE(RunUntil([] { return PenOn(1) != nullptr; }, 2));
}

TEST_F(FirstSteps, ATourHoldsTheKeeperUntilItEndsAndAnEmptyOneNotAtAll) {
    Play();
    CameraManager& cameras = CameraManager::Instance();
    // Tries a real drag, 200 pixels to the right, and counts any move above 0.1 units as walking.
    // It moves him when it succeeds, so positions are compared within one call only.
    const auto canWalk = [] {
        const Vec3 before = Keeper().Position();
        Drag({300, 400}, {500, 400});
        return glm::distance(before, Keeper().Position()) > 0.1f;
    };
    // A tour with nothing to visit must not take control away, as there would be no stop whose end
    // gives it back.
    cameras.UpdateFocusObjects({}, 0, true);
    EXPECT_TRUE(canWalk());

    Object& lot = PenManager::Instance().pens.at(1)->GetObject();
    cameras.UpdateFocusObjects({lot}, 0, true);
    EXPECT_FALSE(canWalk());
    // Long enough for the camera to bring the lot into view while the tour is still on. Settle
    // then lets the tour finish.
    RunFor(1.2f);
    EXPECT_TRUE(Camera::Main()->VisibleGround()->Contains(Util::XZtoV2(lot.Position())));
    Settle();
    EXPECT_TRUE(canWalk());
}

TEST_F(FirstSteps, TheWheelZoomsWithinThePresetsAndKeepsTheirIndex) {
    Play();
    // A hundred steps either way go far past the range, so the size must stop at the outer
    // presets: 16 with index 0 when zoomed in, 24 with index 2 when zoomed out.
    for (const auto& [steps, size, index] : {std::tuple(100, 16, 0), std::tuple(-100, 24, 2)}) {
        Scroll(Screen::Size() * 0.5f, float(steps));
        RunFor(2);
        EXPECT_NEAR(Camera::Main()->m_lens.size, size, 0.05);
        EXPECT_EQ(CameraManager::Instance().ZoomIndex(), index);
    }
}

}  // namespace
