/*
 * Builds a pen's lot: an empty plot and, on the same anchor, a small, a medium and a large pen,
 * each hidden. A PenBuilder makes one size from its RefCage row, hangs the parts under a root
 * named after the size and writes the links to them into that root's Pen. Once listPen holds the
 * three sizes, SharePiles gives them common money piles and WireHiring connects the medium pen's
 * zookeeper button; both read what the builders left in the pens, so they must run last. Food
 * passes from the depot through the feeder to the tray, whose changes are reported to the Pen.
 */
#include "content/stage/PenLot.h"

#include <array>

#include <fmt/format.h>

#include "content/stage/Pieces.h"
#include "content/stage/Scenery.h"
#include "content/stage/WipeRelay.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layer.h"
#include "foundation/core/Ellipse.h"
#include "foundation/core/EventRelays.h"
#include "foundation/core/Util.h"
#include "foundation/data/CReferenceManager.h"
#include "park/items/DropTriggerArea.h"
#include "park/items/Feeder.h"
#include "park/items/MoneyInventory.h"
#include "park/items/PickUpTriggerArea.h"
#include "park/items/PoopSystem.h"
#include "park/items/SinkInventory.h"
#include "park/pens/AdvancedMovementController.h"
#include "park/pens/Animal.h"
#include "park/pens/AnimalMotionController.h"
#include "park/pens/Pen.h"
#include "park/pens/PenUnlock.h"
#include "park/player/ImageAnimationManager.h"
#include "park/unlocks/UnlockTargets.h"
#include "visitors/guests/AudienceSeatController.h"
#include "visitors/staff/TaskGenerators.h"

using namespace Engine;
using namespace Game;

namespace Content {
namespace {

// Width runs along the south fence, centred on the lot's origin, and depth runs back from it. The
// name becomes the name of the pen's root and part of the fence pictures' paths, so changing it
// changes which pictures are loaded.
struct Size {
    const char* name;
    float width, depth;
};
// Kept in the order of the table's sizes, which count from 1: size 2 is kSizes[1], the medium pen.
// The first entry also gives the empty lot its extent.
constexpr std::array<Size, 3> kSizes{{{"small", 14, 8}, {"medium", 20, 10}, {"large", 26, 12}}};

// The apron south of the fence is the same at every size, so nothing moves when a pen grows.
constexpr Vec2 kDepotPad{-6.6f, -3.5f}, kFeederPad{-2.9f, -3.5f};
constexpr Vec2 kFirstPad{0, -3}, kGrowthPad{-11.2f, -3.4f}, kZooKeeperPad{-4.8f, -7};
// Stand i and pile i both add i steps to an x of 0.2, so they stay in line: for i = 2 both are at
// 5.32, with the pile 2.3 south of its stand.
constexpr Vec2 kFirstStand{0.2f, -1.7f}, kFirstPile{0.2f, -4}, kStandStep{2.56f, 0};
constexpr Vec2 kQueueHead{0.6f, -7.4f}, kQueueStep{1.7f, 0};
constexpr Vec2 kTray{-0.6f, 2};
constexpr Vec2 kZooKeeperButton{-8.6f, 3.8f}, kUpgradeButton{-5.2f, 3.8f};

/// The corner inside the keeper's gap in the east fence, where the poop lies. Workers walk no further in.
constexpr Vec2 kNook{4.4f, 4};

/// Shows an animal's bubble while it starves.
class WantBubble : public Component {
public:
    Ref<Animal> m_animal;
    Ref<Object> m_bubble;

private:
    // The component sits on the animal's object and not on the bubble, so hiding the bubble does
    // not switch off the code that must show it again.
    void OnUpdate() override { m_bubble->SetActive(m_animal->IsStaving()); }
};

/// Builds one size of a pen.
class PenBuilder {
public:
    // Plan, row and size are held by reference, so they must outlive the builder. BuildPenLot uses
    // it as a temporary within one expression.
    PenBuilder(Object& lot, const PenPlan& plan, const RefCage& row, const Size& size)
        : m_plan(plan), m_row(row), m_size(size), m_root(lot.AddChild(size.name)), m_pen(m_root.AddComponent<Pen>()) {}

    // Hides the root before hanging anything on it, so that no half-built pen is ever active. The
    // returned Pen belongs to the root's object and stays valid after the builder is gone.
    Pen& Build() {
        m_root.SetActive(false);
        m_pen.m_name = m_row.CageName;
        m_pen.m_moveFoodTaskIndex = 1;
        m_pen.m_feedTaskIndex = 2;
        m_pen.m_trashTaskIndex = 3;
        m_pen.m_poopTaskIndex = 4;

        m_pen.m_penNormal = AddModel(false);
        AddBarriers();
        AddFood();
        AddPoopCorner();
        AddAnimals();
        // Stands and queue slots are counted by the row; a count of zero builds none and leaves
        // the list empty.
        for (int i = 0; i < m_row.MaxStand; ++i) AddStand(kFirstStand + kStandStep * float(i));
        for (int i = 0; i < m_row.MaxWaitingCnt; ++i) {
            m_pen.queuePositions.emplace_back(AddPoint(m_root, "QueueSlot", kQueueHead + kQueueStep * float(i)));
        }
        // This tests the row's CageSize, while BuildPenLot picks the medium and large pens by
        // index. The rows for sizes 2 and 3 must therefore not say small, or their zookeeper
        // buttons would be unset when WireHiring dereferences one.
        if (m_row.CageSize != int(Define::ePenSize::Samll)) AddUpgrades();
        return m_pen;
    }

private:
    float Half() const { return m_size.width / 2; }
    bool EatsMeat() const { return m_row.FoodType == int(Define::eItemType::MEAT); }
    std::string Themed(std::string_view name) const { return ThemePicture(m_plan.theme, name); }

    // Builds the looks only, with the same layout in both forms. The barriers hang on the root
    // instead, so exchanging the normal form for the premium one leaves them in place.
    Object& AddModel(bool isPremium) {
        const char* form = isPremium ? "_premium" : "";
        const float half = Half(), depth = m_size.depth;
        Object& model = m_root.AddChild(isPremium ? "Premium" : "Normal");
        PopIn(model, 0.85f);
        AddSliced(model, Themed("pen_floor") + form, {0, depth / 2}, {m_size.width + 0.6f, depth + 0.6f},
                  Order::kFloor);

        const std::string fence = fmt::format("park/fence_{}{}_", m_size.name, form);
        const auto addRun = [&](const char* piece, Vec2 place, Vec2 size) {
            SpriteRenderer& run = AddSliced(model, fence + piece, place, size, Order::kStanding);
            run.m_mode = SpriteRenderer::Mode::Tiled;
            // Horizontal runs are passed with a height of 0 and take that of their picture, turned
            // from pixels into units. Vertical runs bring their own length and skip this.
            if (size.y == 0) run.m_size.y = run.m_sprite.Size().y / Sprite::kPixelsPerUnit;
        };
        addRun("h", {0, 0}, {m_size.width, 0});
        addRun("h", {0, depth}, {m_size.width, 0});
        addRun("v", {-half, 0.2f}, {1, depth});
        // Starts at the north end of the keeper's gap: in the medium pen, 10 deep, the run is 6
        // long and the first 4 units stay open.
        addRun("v", {half, kNook.y + 0.2f}, {1, depth - kNook.y});
        // Four corners, and a fifth post where the shortened east fence ends at the gap.
        for (Vec2 post : {Vec2(-half, 0), Vec2(half, 0), Vec2(half, kNook.y), Vec2(-half, depth), Vec2(half, depth)}) {
            AddPicture(model, fence + "post", post - Vec2(0, 0.1f));
        }

        Furnish(model);
        if (isPremium) {
            for (float x : {1.4f - half, half - 1.4f}) AddPicture(model, "park/flag", {x, depth + 0.2f});
            AddPicture(model, "park/bunting", {0, depth + 0.2f});
        }
        return model;
    }

    /// What stands keeps to the fence, out of the animals' way.
    void Furnish(Object& model) {
        const float half = Half(), depth = m_size.depth;
        // The pen's number chooses the variant, so neighbours differ: for pen 2, a tree with shift
        // 0 is (2 + 0) % 3 = 2 and one with shift 1 is 0. Different shifts likewise keep the two
        // trees of a large pen from being the same.
        const auto add = [&](std::string_view kind, int kinds, int shift, Vec2 place, int order = Order::kStanding) {
            AddPicture(model, Themed(fmt::format("{}_{}", kind, (m_plan.number + shift) % kinds)), place, order);
        };
        AddPicture(model, "park/pond", {half - 3.2f, depth - 2.6f}, Order::kOnFloor + 1);
        add("bush", 2, 1, {2.4f - half, depth - 1.4f});
        add("patch", 2, 0, {-half * 0.45f, depth * 0.5f}, Order::kOnFloor);
        // One tuft for each whole unit of half the width: 7, 10 and 13 for the three sizes.
        for (int i = 0; i < int(half); ++i) {
            // Steps that are no simple fractions spread the tufts evenly, and in no pattern.
            const Vec2 share = glm::fract(Vec2(0.755f, 0.57f) * float(i + m_plan.number));
            // The place depends only on i and the pen's number, so both forms of a pen get the
            // same tufts. For i = 0 in a small pen 1, the shares 0.755 and 0.57 fall within -5.8
            // to 5.8 and 1.8 to 6.8, which gives about (2.96, 4.65).
            add("tuft", 3, i, {Lerp(1.2f - half, half - 1.2f, share.x), Lerp(1.8f, depth - 1.2f, share.y)},
                Order::kOnFloor);
        }
        // Furniture builds up by size: the small pen stops here, the medium one after the rock,
        // and the large one gets the rest too.
        if (m_row.CageSize == int(Define::ePenSize::Samll)) return;

        AddPicture(model, "park/nest", {2.6f - half, 2.6f});
        add("tree", 3, 0, {half - 6.2f, depth - 0.9f});
        add("rock", 2, 0, {half - 2, depth - 1.6f});
        if (m_row.CageSize != int(Define::ePenSize::Large)) return;

        add("tree", 3, 1, {2.2f - half, depth - 4.6f});
        add("prop", 3, 0, {-5.5f, depth - 1.3f});
        add("bush", 2, 0, {-1, depth - 1});
        add("bush", 2, 1, {5.6f, 1.6f});
        add("patch", 2, 1, {half * 0.4f, depth * 0.45f}, Order::kOnFloor);
    }

    void AddBarriers() {
        constexpr float kThickness = 0.5f;
        const float half = Half(), depth = m_size.depth;
        AddSolid(m_root, {0, 0}, {m_size.width + kThickness, kThickness});
        AddWall(m_root, {0, depth}, {m_size.width, kThickness});
        AddWall(m_root, {-half, depth / 2}, {kThickness, depth});
        // The centre lies midway between the gap's end and the back fence, so in the medium pen
        // the wall spans 4 to 10 and the gap stays passable.
        AddWall(m_root, {half, (depth + kNook.y) / 2}, {kThickness, depth - kNook.y});

        // Two overlapping blocks cover the pen except for the nook in its south-east corner. In
        // the medium pen the first spans x from -10.25 to 5.85 over the full depth, and the second
        // the full width from y = 3.75 back. Moving the nook means changing both, together with
        // the east wall and fence, which is why they share kNook.
        AddObstacle(m_root, {-kNook.x / 2, depth / 2}, {m_size.width - kNook.x + kThickness, depth + kThickness});
        AddObstacle(m_root, {0, (depth + kNook.y) / 2}, {m_size.width + kThickness, depth - kNook.y + kThickness});

        m_pen.fenceCenterPoint = AddPoint(m_root, "FenceCenter", {0, depth / 2});
        m_pen.detectionRadius = half;
        m_pen.safeZone = AddPoint(m_root, "SafeZone", {-2, -6});
    }

    // Sets up the food's path: it is dropped at the depot, the feeder moves it to the tray, and
    // the animals' food point is at the tray. The depot and the tray come first because the feeder
    // links to both. Each end has its own task generator, one watching the depot's stock and one
    // the tray's.
    void AddFood() {
        Object& depotPad =
            AddPad(m_root, "FeedDepot", kDepotPad, {3.8f, 2.8f}, EatsMeat() ? "items/meat" : "items/plant");
        auto& depot = depotPad.AddComponent<Inventory>();
        AddFoodStore(depotPad, "park/food_crate", {0, 1.7f}, 1, depot);
        auto& drop = depotPad.AddComponent<DropTriggerArea>();
        drop.m_inventory = depot;
        drop.m_dropTimer = AddTimer(depotPad);
        m_pen.m_feedingDepositoryTriggerArea = drop;
        depotPad.AddComponent<MovingFoodTaskGenerator>().m_inventory = depot;

        Object& trayPlace = AddPoint(m_root, "Tray", kTray);
        auto& tray = trayPlace.AddComponent<Inventory>();
        AddFoodStore(trayPlace, "park/food_tray", {}, 1, tray);
        // The pen listens to the tray and not to the depot, so food counts for it here only after
        // the feeder has moved it.
        tray.onInventoryChanged.Add(&m_pen, &Pen::OnFoodInventoryChanged);
        m_pen.m_feedingTrayInventory = tray;
        m_pen.m_foodPoint = AddPoint(trayPlace, "FoodPoint", {0, 0.8f});

        Object& feederPad = AddPad(m_root, "Feeder", kFeederPad, {3.2f, 2.8f}, "");
        AddFeedSign(feederPad);
        auto& feeder = feederPad.AddComponent<Feeder>();
        // The animator is on the arm's picture but the Feeder is on the pad, so the animation's
        // events are directed to the pad. A picture without an animator leaves m_animator unset.
        if (auto* arm = AddPicture(feederPad, "park/feeder", {-0.2f, 2}).GetComponent<Animator>()) {
            arm->m_eventTarget = feederPad;
            feeder.m_animator = arm;
        }
        feeder.m_fromInventory = depot;
        feeder.m_toInventory = tray;
        feeder.m_feedTimer = AddTimer(feederPad);
        auto& calls = feederPad.AddComponent<FeederTaskGenerator>();
        calls.m_inventory = tray;
        calls.m_feeder = feeder;
        calls.m_taskConditionCount = 2;
    }

    /// What standing at the feeder does: the arm takes the pen's food from the depot to the tray.
    void AddFeedSign(Object& pad) const {
        constexpr float kWidth = 2.7f, kPixels = 120;  ///< of the picture
        // Turns the claw's offset in the picture from pixels into units: 2.7 / 120 is 0.0225 a
        // pixel, so (12, 7) becomes about (0.27, 0.16). The food icon then stays in the claw if
        // kWidth changes.
        constexpr Vec2 kInClaw = Vec2(12, 7) * (kWidth / kPixels);
        AddIcon(pad, "pads/feed", {}, kWidth, Order::kOnPad);
        AddIcon(pad, EatsMeat() ? "items/meat" : "items/plant", kInClaw, 0.65f, Order::kOnPad + 1);
    }

    // Gives a pad a pile, a timer and a pick-up area of the wanted kind. It adds no trigger shape;
    // both callers lay one on the pad before calling.
    template <class Area>
    Area& MakeWastePad(Object& pad) {
        auto& pile = pad.AddComponent<Inventory>();
        StackOn(pile, AddGroup(pad, "Pile", {0, 0.4f}, Order::kStanding), 1, 0);
        auto& area = pad.AddComponent<Area>();
        area.m_inventory = pile;
        area.m_pickTimer = AddTimer(pad);
        area.SetPen(m_pen);
        return area;
    }

    void AddPoopCorner() {
        constexpr Vec2 kSize{3, 2.4f};
        // Keeps the pad within the nook: in the medium pen it is centred on (8.1, 2.6) and spans x
        // from 6.6 to 9.6 and y from 1.4 to 3.8, while the nook runs from 5.6 to 10 and from 0 to
        // 4.
        Object& pad = AddPoint(m_root, "Poop", {Half() - 1.9f, 2.6f});
        AddSliced(pad, "pads/pad", {}, kSize, Order::kPad);  // first, so that it hides with the poop
        AddTrigger(pad, kSize);
        m_pen.m_poopPickUpTriggerArea = MakeWastePad<PoopPickUpTriggerArea>(pad);
        m_pen.poopSystem = m_root.AddComponent<PoopSystem>();
    }

    void AddAnimals() {
        // The ellipse lies between these two lines: 3 and 8.6 in the medium pen give a centre of
        // 5.8 and a radius of 2.8. A depth of 4.4 or less would leave no radius.
        const float back = m_size.depth - 1.4f, front = 3;
        auto& area = AddPoint(m_root, "AnimalMoveArea", {-0.8f, (front + back) / 2}).AddComponent<Ellipse>();
        area.SetRadiusX(Half() - 3.4f);
        area.SetRadiusZ((back - front) / 2);
        m_pen.m_animalMoveArea = area;
        for (int i = 0; i < m_row.DinoCnt; ++i) m_pen.animals.emplace_back(AddAnimal(i));
    }

    // The index sets the size: 1, 0.84, 0.68 and so on. At index 7 the scale would turn negative,
    // so DinoCnt must not go above seven.
    Animal& AddAnimal(int index) {
        // The first is the adult; those that join it are younger.
        const float scale = 1 - 0.16f * float(index);

        Object& object = AddPoint(m_root, m_plan.species, {0, m_size.depth / 2});
        Object& figure = AddPicture(object, "dinos/" + m_plan.species);
        // Only the figure shrinks. The object that carries the controllers, inventory and timers
        // keeps its full scale.
        figure.SetLocalScale(Vec3(scale));
        figure.AddComponent<MovementScaleModifier>();
        auto* animator = figure.GetComponent<Animator>();
        // Starts the animations at shares 0, 0.3, 0.6, so that the animals do not move in step.
        // Without an animator the null pointer is passed on to the animal and its motion
        // controller.
        if (animator) animator->m_startShare = 0.3f * float(index);
        object.AddComponent<CharacterController>().m_isTrigger = true;

        auto& animal = object.AddComponent<Animal>();
        animal.m_animator = animator;
        animal.m_controller = object.AddComponent<AnimalMotionController>();
        animal.m_controller->m_animator = animator;
        animal.m_movementController = object.AddComponent<AdvancedMovementController>();
        animal.m_movementController->moveSpeed = 2.6f;
        animal.m_movementController->acceleration = 6;
        animal.m_inventory = object.AddComponent<AnimalInventory>();
        animal.m_hungryTimer = AddTimer(object);
        animal.m_poopTimer = AddTimer(object);

        // A figure that could not be read has no mark for it, and shows it at its feet.
        Object* mark = Util::FindChildRecursive(figure, "Bubble");
        Object& bubble = AddSign(mark ? *mark : figure, "Want", {});
        AddPicture(bubble, EatsMeat() ? "emoji/want_meat" : "emoji/want_plant");
        bubble.SetActive(false);
        auto& want = object.AddComponent<WantBubble>();
        want.m_animal = animal;
        want.m_bubble = bubble;
        return animal;
    }

    // Adds one entry each to standPositions and audienceSeatControllers, so that an index means
    // the same stand in both. SharePiles gives standMoneyInventories the same length.
    void AddStand(Vec2 place) {
        Object& stand = AddPoint(m_root, "Stand", place);
        m_pen.standPositions.emplace_back(stand);
        // The trash lies on the seat.
        Object& trash = stand.AddChild("Trash");
        AddTriggerOver(trash, "park/seat_ready");
        MakeWastePad<TrashPickUpTriggerArea>(trash);

        Object& look = stand.AddChild("Seat");
        auto& seat = look.AddComponent<AudienceSeatController>();
        seat.m_readySeat = AddPicture(look, "park/seat_ready", {}, Order::kPad);
        seat.m_usingSeat = AddPicture(look, "park/seat_using", {}, Order::kPad);
        seat.m_unusableSeat = AddPicture(look, "park/seat_unusable", {}, Order::kPad);
        m_pen.audienceSeatControllers.emplace_back(seat);
    }

    // The click goes from the button on the face to the BoundEventHandler on the outer object.
    // That outer object is the one returned, so callers can attach handlers without knowing the
    // layers inside.
    Object& AddButton(std::string name, std::string_view icon, Vec2 place) {
        constexpr Vec2 kSize{110, 120};  ///< pixels
        Object& object = AddPoint(m_root, std::move(name), place);
        PopIn(object);
        auto& relay = object.AddComponent<BoundEventHandler>();

        Object& layer = object.AddChild("Layer");
        Ui::Layer::AddWorld(layer, kSize, Order::kSign + 1);
        Object& face = AddLayerImage(layer, "emoji/bubble", {}, kSize).GetObject();
        AddLayerImage(face, icon, {0, 6}, {68, 68});
        AddLayerImage(face, "UI/Icon/arrow_up", {40, 40}, {44, 44});
        face.AddComponent<Ui::Button>().onClick.Add(&relay, &BoundEventHandler::OnClick);
        return object;
    }

    /// What the small size lacks: a premium form, a zookeeper, and the buttons that improve them.
    void AddUpgrades() {
        constexpr float kApron = 8.5f;
        m_pen.m_penPremium = AddModel(true);
        m_pen.m_penPremium->SetActive(false);
        m_pen.m_resideZooKeeper = true;
        m_pen.m_3dUi_PenUpgrade = AddButton("PenUpgradeButton", "UI/Icon/crown", kUpgradeButton);
        m_pen.m_3dUi_ZooKeeper = AddButton("ZooKeeperButton", "UI/Icon/zookeeper", kZooKeeperButton);
        m_pen.m_3dUi_ZooKeeper->AddComponent<UnlockEventHandler>();
        // Covers the pen and the apron in front of it: for a depth of 10 the zone is 18.5 deep
        // around y = 0.75, so it reaches from -8.5 to 10 and takes in the queue and the
        // zookeeper's pad.
        AddTrigger(m_root, {m_size.width, m_size.depth + kApron}, {0, (m_size.depth - kApron) / 2});
    }

    const PenPlan& m_plan;
    const RefCage& m_row;
    const Size& m_size;
    // Must stay declared before m_pen, which is initialised by adding a component to it.
    Object& m_root;
    Pen& m_pen;
};

/// The piles belong to the lot, so that the tips on them outlast a pen's growth.
void SharePiles(PenUnlock& lot) {
    // Grows only when a pen has more stands than any before it. With 2, 3 and 4 stands, four piles
    // are made in all, and each pen takes as many from the front as it has stands, so pile 0 is
    // the same in each.
    std::vector<Ref<MoneyInventory>> piles;
    for (Pen* pen : lot.listPen) {
        while (piles.size() < pen->standPositions.size()) {
            piles.emplace_back(AddMoneyPile(lot.GetObject(), kFirstPile + kStandStep * float(piles.size())));
        }
        pen->standMoneyInventories.assign(piles.begin(), piles.begin() + std::ssize(pen->standPositions));
    }
}

/// The zookeeper is hired into the medium pen, and his panel opens the first time. The large one always has him.
void WireHiring(Pen& medium) {
    // Needs the button and its UnlockEventHandler, both of which AddUpgrades makes.
    Object& button = *medium.m_3dUi_ZooKeeper;
    Object& lot = *medium.GetObject().Parent();
    auto& checker = button.AddComponent<PreferenceUnlockChecker>();
    // Tells the pens' entries apart by the size's and the lot's names, as in medium_Pen3. Renaming
    // either object changes the string.
    checker.addString = medium.GetObject().Name() + '_' + lot.Name();
    lot.AddComponent<WipeRelay>().onWipe.Add(&checker, &PreferenceUnlockChecker::OnDeleteStageInfo);

    auto& hired = button.GetComponent<UnlockEventHandler>()->onUnlock;
    hired.Add(&medium, &Pen::UnlockZooKeeper);
    hired.Add(&checker, &PreferenceUnlockChecker::UnlockChecker);
}

}  // namespace

PenLot BuildPenLot(Object& parent, const PenPlan& plan) {
    Object& root = parent.AddChild(fmt::format("Pen{}", plan.number), plan.anchor);
    auto& lot = root.AddComponent<PenUnlock>();

    const Size& first = kSizes.front();
    lot.goEmpty = root.AddChild("Empty");
    SpriteRenderer& ground =
        AddSliced(*lot.goEmpty, "park/lot", {0, first.depth / 2}, {first.width, first.depth}, Order::kFloor);
    AddPicture(*lot.goEmpty, "park/lot_sign", {0, first.depth / 2 - 1});

    // A missing row throws, so after the loop the list has its three entries and the fixed indices
    // 1 and 2 below are valid.
    for (int size = 1; size <= std::ssize(kSizes); ++size) {
        const RefCage* row = CReferenceManager::Instance().GetRefCage(plan.stage, plan.number, size);
        if (!row) {
            throw FatalError(
                fmt::format("RefCage has no row for size {} of pen {} in stage {}", size, plan.number, plan.stage));
        }
        lot.listPen.emplace_back(PenBuilder(root, plan, *row, kSizes[size - 1]).Build());
    }
    SharePiles(lot);

    Pen &medium = *lot.listPen[1], &large = *lot.listPen[2];
    WireHiring(medium);
    // The pad constants are relative to the lot, so the anchor is added to bring them into the
    // space the lot itself was placed in.
    const auto pad = [&](Vec2 place) { return plan.anchor + OnGround(place); };
    return {lot,
            {{&root}, "dinos/" + plan.species, pad(kFirstPad), pad(kGrowthPad), &ground},
            {{medium.m_3dUi_ZooKeeper, large.m_3dUi_ZooKeeper},
             "UI/Icon/zookeeper",
             pad(kZooKeeperPad),
             pad(kZooKeeperPad)}};
}

}  // namespace Content
