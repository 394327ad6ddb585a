/*
 * Builds a stage's facilities, from depots and offices to the harbour, trash cans and offer pads.
 * What can be bought starts as a Site, which keeps a Before and an After object under one root and
 * swaps them when the root's unlock event fires. The builder fills these, connects the components
 * that run the place, and returns the Purchase under which it is offered. Trash cans and offer
 * pads are built without a Purchase. Vec2 places are ground coordinates, whose y runs along the
 * world's z.
 */
#include "content/stage/Facilities.h"

#include <fmt/format.h>

#include "content/stage/Pieces.h"
#include "content/stage/WipeRelay.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/spline/Spline.h"
#include "foundation/core/Util.h"
#include "park/economy/GameManager.h"
#include "park/items/DropTriggerArea.h"
#include "park/items/MoneyInventory.h"
#include "park/items/PickUpTriggerArea.h"
#include "park/items/SinkInventory.h"
#include "park/items/Spawner.h"
#include "park/unlocks/UnlockResource.h"
#include "park/unlocks/UnlockTargets.h"
#include "park/world/OfficeTriggerArea.h"
#include "visitors/events/UnlockTriggerBoostArea.h"
#include "visitors/guests/Balloon.h"
#include "visitors/guests/BalloonRide.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/guests/ShipManager.h"
#include "visitors/guests/VendingMachine.h"

using namespace Engine;
using namespace Game;

namespace Content {
namespace {

/// A place that looks one way until it is unlocked, and another way afterwards.
struct Site {
    // Switches After off before a builder adds anything to it, so its contents wait for the
    // unlock.
    Site(Object& parent, std::string name, Vec3 anchor)
        : root(parent.AddChild(std::move(name), anchor)),
          before(root.AddChild("Before")),
          after(root.AddChild("After")),
          onUnlock(root.AddComponent<UnlockEventHandler>().onUnlock) {
        after.SetActive(false);
        // The captures refer to the objects themselves and not to the Site, which is a local of
        // its builder and long gone when the event fires.
        onUnlock.Add(&root, [&hidden = before, &shown = after] {
            hidden.SetActive(false);
            shown.SetActive(true);
        });
    }

    // Must run before Offer, which passes the lot on; without it the lot stays null, as for the
    // gate and the harbour. Lot and sign hang under Before and so vanish with the unlock.
    void MarkLot(Vec2 center, Vec2 size) {
        lot = &AddSliced(before, "park/lot", center, size, Order::kFloor);
        AddPicture(before, "park/lot_sign", center - Vec2(0, 0.6f));
    }

    // The pad is given relative to the root, while the Purchase gets a world position: a root at x
    // = 10 with a pad at x = -2.3 gives 7.7.
    Purchase Offer(std::string picture, Vec2 pad) const {
        const Vec3 place = root.Position() + OnGround(pad);
        return {{&root}, std::move(picture), place, place, lot};
    }

    // Initialised in this order: the other references are made from root, so it has to stay first.
    Object& root;
    Object& before;
    Object& after;
    Event<>& onUnlock;
    SpriteRenderer* lot = nullptr;
};

// The slots keep the order of the list, and the builders name the place nearest the front first.
std::vector<Ref<Object>> AddQueue(Object& parent, std::initializer_list<Vec2> places) {
    std::vector<Ref<Object>> slots;
    for (Vec2 place : places) slots.emplace_back(AddPoint(parent, "QueueSlot", place));
    return slots;
}

Spline& AddPath(Object& parent, std::initializer_list<Vec2> knots) {
    auto& spline = parent.AddChild("Path").AddComponent<Spline>();
    for (Vec2 knot : knots) spline.m_knots.push_back(OnGround(knot));
    return spline;
}

// The balloon's path hangs on the ride and not on the balloon, so it stays put while the balloon
// moves.
Balloon& AddBalloon(Object& ride, std::string_view picture, Vec2 parking, Vec2 landing) {
    Object& object = AddPoint(ride, "Balloon", parking);
    Object& look = AddPicture(object, picture, {}, Order::kFlying);
    Object* mark = Util::FindChildRecursive(look, "Seat");
    Object& seat = mark ? *mark : look;                    // without its picture the balloon still flies
    seat.AddComponent<SortingGroup>().m_sortingOrder = 1;  // between the basket's back and its front

    auto& balloon = object.AddComponent<Balloon>();
    balloon.passengerTransform = seat;
    // The middle knot is lifted by 1 to bend the path: from -2.6, 3 to 0, 1 it lies at -1.3, 3.
    balloon.flightPath = AddPath(ride, {parking, (parking + landing) / 2.0f + Vec2(0, 1), landing});
    return balloon;
}

void BuildOfferPad(Object& parent, Define::eBoostType type) {
    // The name also selects the icon under UI/Boost, so each type needs a picture of that name.
    const std::string name(Define::NameOf(type));
    Object& object = parent.AddChild("Offer " + name);
    AddTriggerOver(object, "pads/pad_round");
    Object& look = object.AddChild("Look");
    PopIn(look);
    AddPicture(look, "pads/pad_round", {}, Order::kPad);
    AddIcon(AddGroup(look, "Gift", {0, 0.3f}, Order::kStanding), "UI/Boost/" + name, {0, 1}, 2.8f, 0);

    // The price bobs in its parent's x-y plane, which must therefore lie on the ground.
    Object& plane = AddPoint(look, "Price", {1.9f, 2});
    plane.SetLocalRotation(Euler({90, 0, 0}));
    const auto addPrice = [&](const char* picture) -> Object& {
        Object& icon = AddIcon(plane, picture, {}, 1.3f, Order::kSign);
        // Cancels the plane's turn of 90 degrees, so the icon faces as it would without the plane
        // while its parent's x-y plane stays on the ground.
        icon.SetLocalRotation(Euler({-90, 0, 0}));
        return icon;
    };

    auto& pad = object.AddComponent<UnlockTriggerBoostArea>();
    pad.BoostType = type;
    pad.m_unlockResource = object.AddComponent<UnlockStop>();
    pad.m_needCurrency = addPrice("UI/Icon/coin");
    pad.m_needDiamond = addPrice("UI/Icon/diamond");
    pad.m_needAd = addPrice("UI/Icon/ad");
}

}  // namespace

Purchase BuildDepot(Object& parent, Vec3 anchor, Define::eFoodType food) {
    constexpr int kLevels = 3;
    // Every food other than MEAT gets the windmill and the name PlantDepot.
    const bool isMeat = food == Define::eFoodType::MEAT;
    const std::string building = isMeat ? "park/butcher_" : "park/windmill_";

    Site site(parent, isMeat ? "MeatDepot" : "PlantDepot", anchor);
    site.MarkLot({0, 1.8f}, {6.5f, 4.5f});
    AddSolid(site.after, {0, 1.6f}, {4.4f, 2.4f});

    Object& pad = AddPad(site.after, "Pile", {2.1f, -2.7f}, {4.2f, 3.2f}, "");
    // This one inventory joins the parts: the spawner puts food in, the store shows it on the
    // pallet, and the pick-up area gives it out.
    auto& pile = pad.AddComponent<Inventory>();
    AddFoodStore(pad, "park/pallet", {0, 0.3f}, 0.8f, pile);
    auto& area = pad.AddComponent<PickUpTriggerArea>();
    area.m_inventory = pile;
    area.m_pickTimer = AddTimer(pad);

    auto& spawner = site.after.AddComponent<Spawner>();
    spawner.m_foodType = food;
    spawner.m_inventory = pile;
    spawner.m_timer = AddTimer(site.after);
    // The three looks share one spot and start hidden, leaving the choice to the spawner. Level 1
    // is at index 0.
    for (int level = 1; level <= kLevels; ++level) {
        Object& look = AddPicture(site.after, building + std::to_string(level), {0, 0.4f});
        look.SetActive(false);
        PopIn(look);
        spawner.m_levelObjects.emplace_back(look);
    }

    Purchase purchase = site.Offer(building + '1', {-2.3f, -2.7f});
    // The spawner sits on After and not on the root, so After is listed as a target of its own.
    purchase.targets.push_back(&site.after);
    return purchase;
}

Purchase BuildOffice(Object& parent, Vec3 anchor, Define::eOfficeType type) {
    // Serves as both the purchase pad and the later doormat, so the office is entered where it was
    // bought.
    constexpr Vec2 kDoormat{0, -2.4f};
    const bool isKeepers = type == Define::eOfficeType::PLAYER;
    const std::string kind = isKeepers ? "player" : type == Define::eOfficeType::WORKER ? "worker" : "marketing";

    Site site(parent, "Office_" + kind, anchor);
    site.MarkLot({0, 2}, {6.5f, 4.5f});
    PopIn(AddPicture(site.after, "park/office_" + kind));
    AddSolid(site.after, {0, 1.4f}, {5.2f, 2.8f});

    // The player's office is the exception: its building uses the picture name \"player\", but its
    // icon is called \"keeper\".
    Object& mat = AddPad(site.after, "Doormat", kDoormat, {4, 3}, "UI/Icon/" + (isKeepers ? "keeper" : kind));
    auto& area = mat.AddComponent<OfficeTriggerArea>();
    area.m_officeType = type;
    site.onUnlock.Add(&area, &OfficeTriggerArea::UnlockOffice);
    // The relay sits on the root, which the swap leaves active, whereas the area lies under After
    // and is inactive until the unlock.
    site.root.AddComponent<WipeRelay>().onWipe.Add(&area, &OfficeTriggerArea::OnDeleteStageInfo);
    return site.Offer("park/office_" + kind, kDoormat);
}

Purchase BuildVendingMachine(Object& parent, Vec3 anchor, int number) {
    const std::string picture = fmt::format("park/vending_{}", number);
    Site site(parent, fmt::format("VendingMachine{}", number), anchor);
    site.MarkLot({0, 1}, {5, 3.8f});
    // Machine, solid and place of use all stand 0.8 left of the middle, which leaves room for the
    // money on the right. Move them together.
    PopIn(AddPicture(site.after, picture, {-0.8f, 0}));
    AddSolid(site.after, {-0.8f, 0.9f}, {3.4f, 1.8f});

    auto& machine = site.after.AddComponent<VendingMachine>();
    machine.usePosition = AddPoint(site.after, "Use", {-0.8f, -1.1f});
    machine.queuePositions = AddQueue(site.after, {{-1, -3.6f}, {-2.2f, -4.8f}, {-0.6f, -6}});
    machine.m_moneyDropInventory = AddMoneyPile(site.after, {2.2f, -1.6f});
    return site.Offer(picture, {0, -3.2f});
}

Purchase BuildBalloonRide(Object& parent, Vec3 anchor) {
    constexpr Vec2 kLanding{0, 1}, kAloft{0, 6};
    Site site(parent, "BalloonRide", anchor);
    site.MarkLot({0, 1.8f}, {9, 6});
    Object& grounds = site.after;
    AddPicture(grounds, "park/balloon_platform", {0, 1.6f}, Order::kFloor);
    PopIn(AddPicture(grounds, "park/balloon_booth", {-3.4f, -3.6f}));
    AddSolid(grounds, {-3.4f, -2.9f}, {2.8f, 1.4f});

    auto& ride = grounds.AddComponent<BalloonRide>();
    ride.m_moneyDropInventory = AddMoneyPile(grounds, {-3.4f, -5.6f});
    ride.waitingPositions = AddQueue(grounds, {{0.2f, -2.6f}, {1.9f, -3.2f}, {3.5f, -4.2f}, {3.2f, -6.2f}, {1.4f, -7}});
    // Starts and ends at kAloft, so the round closes. That point lies straight beyond kLanding,
    // which is where both balloons' own paths end.
    ride.flightPath = AddPath(grounds, {kAloft, {-8, 11}, {-14, 4}, {-7, -7}, {8, -6}, {14, 4}, {8, 11}, kAloft});
    ride.balloons = {AddBalloon(grounds, "park/balloon_0", {-2.6f, 3}, kLanding),
                     AddBalloon(grounds, "park/balloon_1", {2.6f, 3}, kLanding)};
    return site.Offer("park/balloon_0", {0.6f, -4.4f});
}

Purchase BuildGate(Object& parent, Vec3 anchor, GameManager& game) {
    const Site site(parent, "Gate", anchor);
    AddPicture(site.before, "park/gate");
    // Hangs under Before, so the unlock opens the way as well as removing the picture.
    AddSolid(site.before, {0, 0.3f}, {7, 1.2f});
    PopIn(AddPicture(site.after, "park/bunting"));
    // The listener is tied to the game, the object it uses, and not to the site.
    site.onUnlock.Add(&game, [&game] { game.SetIsExtendedArea(true); });
    return site.Offer("park/gate", {0, -3});
}

Purchase BuildHarbour(Object& parent, Vec3 anchor, GuestManager& guests) {
    constexpr float kPierLength = 9, kPierWidth = 4, kLane = -12, kHorizon = 38;
    constexpr int kShipSizes = 3;

    const Site site(parent, "Harbour", anchor);
    Object& root = site.root;
    // The pier belongs to the root, so it is there before the purchase as well. It runs from 0.5
    // down to -8.5.
    AddPicture(root, "park/pier", {0, 0.5f - kPierLength / 2}, Order::kFloor);
    // The walkable strip runs from 3 to -8: it overlaps the land by 3 units and stops at the inner
    // face of the end wall, which covers -9 to -8.
    AddPoint(root, "Planks", {0, -2.5f}).AddComponent<NavGround>().m_size = {kPierWidth, kPierLength + 2};
    // The side walls are centred at 2.3 and 1 thick, so their inner faces stand at 1.8, just
    // inside the pier's edge.
    for (float side : {-1.0f, 1.0f})
        AddWall(root, {side * (kPierWidth / 2 + 0.3f), -kPierLength / 2}, {1, kPierLength});
    AddWall(root, {0, 0.5f - kPierLength}, {kPierWidth, 1});
    // Comes to -6.8, between the end wall and the barrier, so guests appear on the walkable strip.
    guests.spawnPosition = AddPoint(root, "Gangway", {0, 2.2f - kPierLength});

    for (float x : {-1.0f, 1.0f}) AddPicture(site.before, "park/barrier", {x, -0.4f});
    // Closes the pier to walkers until the unlock switches Before off.
    AddWall(site.before, {0, -0.4f}, {kPierWidth, 0.6f});
    PopIn(AddPicture(site.after, "park/entrance_arch", {0, 0.4f}));

    Object& line = root.AddChild("Ship");
    auto& ship = line.AddComponent<ShipManager>();
    // The lane lies at -12, beyond the pier's end at -8.5, and runs from 38 left of the berth to
    // 38 right of it.
    ship.startPoint = AddPoint(line, "Start", {-kHorizon, kLane});
    ship.dockPoint = AddPoint(line, "Berth", {0, kLane});
    ship.endPoint = AddPoint(line, "End", {kHorizon, kLane});
    for (int size = 1; size <= kShipSizes; ++size) {
        ship.listShip.emplace_back(AddPicture(line, fmt::format("park/ship_{}", size)));
    }

    Purchase purchase = site.Offer("park/ship_1", {3.2f, 3.4f});
    // The ship's line hangs beside After and not beneath it, so the swap does not touch it and the
    // purchase has to name it.
    purchase.targets.push_back(&line);
    return purchase;
}

void BuildTrashCan(Object& parent, Vec3 anchor) {
    // Only the anchor's x and z count. The pad lies 1 nearer than the anchor and the picture 0.7
    // back from the pad, so the can stands 0.3 in front of the anchor.
    Object& pad = AddPad(parent, "TrashCan", {anchor.x, anchor.z - 1}, {3, 2.8f}, "");
    Object& picture = AddPicture(pad, "park/trash_can", {0, 0.7f});
    auto& can = pad.AddComponent<TrashCanInventory>();
    can.m_animator = picture.GetComponent<Animator>();
    can.m_stackTransform = AddGroup(pad, "Mouth", {0, 2.3f}, Order::kFlying);

    auto& area = pad.AddComponent<DropTriggerArea>();
    area.m_inventory = can;
    area.m_dropTimer = AddTimer(pad);
    area.m_dropItemType = Define::eItemType::TOTAL;  // food too, or a load that no pen has room for would stay for ever
    area.m_isDiscardUntilEmpty = false;
}

void BuildOfferPads(Object& parent) {
    // Goes through the values from CURRENCY to SPEED_GUEST, both included, so the enumerators must
    // be consecutive. A type added between them gets its pad here without further changes.
    for (int type = int(Define::eBoostType::CURRENCY); type <= int(Define::eBoostType::SPEED_GUEST); ++type) {
        BuildOfferPad(parent, Define::eBoostType(type));
    }
}

}  // namespace Content
