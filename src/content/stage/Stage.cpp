/*
 * Turns a StageLayout into a running scene. BuildStage sets up the managers, then the scenery, the
 * keeper with interface and cameras, then guests, staff and events, and last the park's facilities
 * and the zones that sell them. The facilities reach the zones as a map of Purchases, whose keys
 * are the names that the layout lists for sale. Much of the order is fixed by what a step takes
 * from an earlier one: cameras need the keeper, and the harbour needs the guests' manager.
 */
#include "content/stage/Stage.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "content/stage/Facilities.h"
#include "content/stage/Items.h"
#include "content/stage/PenLot.h"
#include "content/stage/People.h"
#include "content/stage/Pieces.h"
#include "content/stage/Scenery.h"
#include "content/stage/Zones.h"
#include "content/ui/StageInterface.h"
#include "content/ui/UpgradePanels.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/economy/OfflineManager.h"
#include "park/economy/StarPassManager.h"
#include "park/pens/PenManager.h"
#include "park/pens/PenUnlock.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "park/world/CameraManager.h"
#include "park/world/Markers.h"
#include "park/world/PinchToZoom.h"
#include "park/world/WorldManager.h"
#include "visitors/events/BoostManager.h"
#include "visitors/events/EventManager.h"
#include "visitors/events/EventSpawnPoint.h"
#include "visitors/events/FeverManager.h"
#include "visitors/events/GuideManager.h"
#include "visitors/events/TriggerOperationPoint.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/guests/MarketingManager.h"
#include "visitors/staff/TaskManager.h"
#include "visitors/staff/Worker.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
using namespace Game;
namespace Actors = Wrenfield::StackyardEngine::Actors;

namespace Content {
namespace {

using Purchases = std::map<std::string, Purchase>;

template <class Manager>
Manager& AddManager(Object& scene) {
    return scene.AddChild(Foundation::FullNameOf(typeid(Manager))).AddComponent<Manager>();
}

void BuildCameras(Object& scene, const StageLayout& layout, Object& keeper) {
    constexpr float kStartZoom = 20;
    const Quat down = Euler({90, 0, 0});
    auto& manager = AddManager<CameraManager>(scene);
    Object& rig = manager.GetObject();

    Object& eye = rig.AddChild("MainCamera");
    eye.SetLocalRotation(down);
    manager.mainCamera = eye.AddComponent<Camera>();
    manager.mainCamera->m_lens.size = kStartZoom;
    eye.AddComponent<CameraBrain>();

    // All three shots start out alike, with the same zoom, target and limits, so switching between
    // them does not jump until something changes one of them.
    const auto addShot = [&](std::string name) -> VirtualCamera& {
        Object& object = rig.AddChild(std::move(name));
        object.SetLocalRotation(down);
        auto& shot = object.AddComponent<VirtualCamera>();
        shot.m_lens.size = kStartZoom;
        shot.m_follow = keeper;
        shot.m_followOffset = {0, 50, 2.5f};
        shot.m_damping = 0.2f;
        // The limits reach past the park by 6 units to the sides, 17 to the south and 13 to the
        // north.
        shot.m_bounds = Rect{layout.bounds.min - Vec2(6, 17), layout.bounds.max + Vec2(6, 13)};
        return shot;
    };
    manager.playerCamera = addShot("PlayerCamera");
    manager.playerCamera->m_priority = 10;
    manager.focusCamera = addShot("FocusCamera");
    manager.focusCamera2 = addShot("FocusCamera2");
    manager.focusDuration = 0.8f;

    manager.pinchToZoom = rig.AddComponent<PinchToZoom>();
    manager.pinchToZoom->virtualCamera = manager.playerCamera;
    manager.pinchToZoom->scrollZoomSpeed = 1;
}

GuestManager& BuildGuests(Object& scene, const StageLayout& layout) {
    constexpr float kMargin = 8;  ///< guests keep off the park's fringe
    auto& guests = AddManager<GuestManager>(scene);
    guests.guestTemplate = GuestTemplate();
    for (const Rect& area : {layout.BaseArea(), layout.bounds}) {
        // The margin comes off the whole size, so guests keep 4 units from each side: an area 40
        // wide leaves 32. The base area is entered first and the whole park second.
        guests.guestMovableAreas.push_back(
            {AddPoint(scene, "RoamingArea", area.Center()), OnGround(area.Size() - kMargin)});
    }
    return guests;
}

void BuildStaff(Object& scene, const StageLayout& layout) {
    AddManager<TaskManager>(scene);
    auto& staff = AddManager<WorkerManager>(scene);
    // Templates are added in the order of the reference table, which therefore has to be filled
    // before a stage is built.
    for (const auto& [id, row] : CReferenceManager::Instance().GetRefWorker()) {
        staff.m_workers.push_back(WorkerTemplate(row.ModelAssetID));
    }
    staff.m_zooKeeperOrg = ZooKeeperTemplate();
    staff.m_workerSpawnPoint = scene.AddChild("WorkerSpawn", layout.workerSpawn).AddComponent<WorkerSpawnPoint>();
}

void BuildHappenings(Object& scene, const StageLayout& layout) {
    AddManager<FeverManager>(scene);
    AddManager<GuideManager>(scene);
    // Area 1 lies beyond the gate and 0 before it; a point exactly on the gate's line counts as 0.
    const auto areaOf = [&](Vec3 point) { return point.z > layout.gate.z ? 1 : 0; };

    Object& boosts = AddManager<BoostManager>(scene).GetObject();
    BuildOfferPads(boosts);
    for (Vec3 point : layout.offerPoints) {
        boosts.AddChild("OfferPoint", point).AddComponent<TriggerOperationPoint>().m_zoneId = areaOf(point);
    }
    Object& events = AddManager<EventManager>(scene).GetObject();
    for (Vec3 point : layout.eventPoints) {
        events.AddChild("EventPoint", point).AddComponent<EventSpawnPoint>().zoneID = areaOf(point);
    }
}

Purchases BuildPark(Object& scene, const StageLayout& layout, GameManager& game, GuestManager& guests) {
    using Define::eOfficeType;
    auto& pens = AddManager<PenManager>(scene);
    Object& park = scene.AddChild("Park");
    for (Vec3 can : layout.trashCans) BuildTrashCan(park, can);

    // The keys must match the names in the layout's list of purchases, or BuildZones throws.
    Purchases purchases{
        {"ship", BuildHarbour(park, layout.dock, guests)},
        {"extended_area", BuildGate(park, layout.gate, game)},
        {"plant_depot", BuildDepot(park, layout.plantDepot, Define::eFoodType::PLANT)},
        {"meat_depot", BuildDepot(park, layout.meatDepot, Define::eFoodType::MEAT)},
        {"office_player", BuildOffice(park, layout.officePlayer, eOfficeType::PLAYER)},
        {"office_worker", BuildOffice(park, layout.officeWorker, eOfficeType::WORKER)},
        {"office_marketing", BuildOffice(park, layout.officeMarketing, eOfficeType::MARKETING)},
        {"balloon_ride", BuildBalloonRide(park, layout.balloonRide)},
    };
    for (int number = 1; Vec3 anchor : layout.vending) {
        purchases[fmt::format("vending{}", number)] = BuildVendingMachine(park, anchor, number);
        ++number;
    }
    for (int number = 1; const StageLayout::Pen& pen : layout.pens) {
        const PenLot built = BuildPenLot(park, {layout.stage, number, layout.theme, pen.species, pen.at});
        // Entered in the order of the layout, so pen1 is at index 0. Each pen yields two
        // purchases, the pen itself and its zookeeper, under the same number.
        pens.pens.emplace_back(built.lot);
        purchases[fmt::format("pen{}", number)] = built.pen;
        purchases[fmt::format("zookeeper{}", number)] = built.zooKeeper;
        ++number;
    }
    for (const auto& [name, purchase] : purchases) {
        // Done once the lots are in place, since Overgrow chooses and mirrors the plants by
        // position. Purchases without a marked lot are skipped.
        if (purchase.emptyLot) Overgrow(*purchase.emptyLot, layout.theme);
    }
    return purchases;
}

void BuildZones(Object& scene, const StageLayout& layout, const Purchases& purchases) {
    constexpr Vec3 kStartMoney{-2.6f, 0, 3.4f};  ///< from the dock
    ZoneChain chain(AddManager<UnlockZoneManager>(scene));
    chain.AddStartMoney(layout.dock + kStartMoney);

    std::set<std::string> bought;
    // The pads join the chain in the order of this list. A facility that the list does not name is
    // still built, but gets no pad.
    for (const std::string& name : layout.purchases) {
        const auto purchase = purchases.find(name);
        // A misspelt name stops the stage here, with the layout's file in the message, rather than
        // leaving a hole in the chain.
        if (purchase == purchases.end()) {
            throw FatalError(fmt::format("{}: there is no \"{}\" to purchase", layout.FileName(), name));
        }
        // The flag tells a first purchase from a repeat: insert reports false for a name it
        // already holds, so pen1, ship, pen1 pass false, false, true.
        chain.AddPad(purchase->second, !bought.insert(name).second);
    }
    chain.AddLessons(layout.trashCans);
}

}  // namespace

void BuildStage(const StageLayout& layout, Object& scene) {
    // First, since it sets the presentation that the others ask for as they are created.
    auto& game = AddManager<GameManager>(scene);
    game.m_stage = layout.stage;
    BuildItems(game);
    AddManager<WorldManager>(scene);
    AddManager<StarPassManager>(scene);
    AddManager<OfflineManager>(scene);
    AddManager<MarketingManager>(scene);

    BuildScenery(layout, scene);
    scene.AddChild("EscapePoint", layout.escapePoint).AddComponent<EmergencyEscapePoint>();

    // The keeper and the interface hold the same channel, which links the controls on the screen
    // to the one who walks.
    const auto input = std::make_shared<Actors::InputChannel>();
    PlayerController& keeper = BuildKeeper(scene, input);
    // The keeper starts where the escape point lies, and is put there before the cameras that
    // follow him are made.
    keeper.GetObject().SetPosition(layout.escapePoint);
    keeper.m_grounds = layout.bounds;
    keeper.onStop.Add(BuildStageInterface(scene, input).joystick, &Actors::UIJoystick::OnStop);
    ReadOfficePictures();
    game.m_playerController = keeper;
    BuildCameras(scene, layout, keeper.GetObject());

    GuestManager& guests = BuildGuests(scene, layout);
    BuildStaff(scene, layout);
    BuildHappenings(scene, layout);
    // The argument is evaluated first, so the whole park stands before the first pad is made. The
    // map is a temporary that lasts until BuildZones returns; the objects its entries point to
    // belong to the scene.
    BuildZones(scene, layout, BuildPark(scene, layout, game, guests));
}

}  // namespace Content
