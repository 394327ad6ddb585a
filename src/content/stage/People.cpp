/*
 * Assembles the people of the park. The keeper is built straight into the scene, while guests,
 * workers and the zookeeper are returned as templates whose recipes furnish an object later.
 * Helpers supply the common parts: MakeWalker the sorting group and agent, AddLoad the carried
 * stack, and Equip both of these with a picture for the staff. Order matters where a step uses
 * what an earlier one made: Equip must run before anything reads the actor's agent, inventory or
 * sorting group.
 */
#include "content/stage/People.h"

#include <fmt/format.h>

#include "content/stage/Pieces.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/core/Util.h"
#include "park/items/PlayerInventory.h"
#include "park/items/TriggerArea.h"
#include "park/player/ImageAnimationManager.h"
#include "park/player/PlayerController.h"
#include "park/world/HoldableObject.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestEmoji.h"
#include "visitors/staff/Worker.h"
#include "visitors/staff/ZooKeeper.h"

using namespace Engine;
using namespace Game;
namespace Actors = Wrenfield::StackyardEngine::Actors;

namespace Content {
namespace {

// Orders inside a person.
constexpr int kBehindBody = -1, kBody = 0, kLoad = 1;

/// The keeper's shoes as drawn, from the point he stands on, whichever way he faces.
constexpr Vec2 kFeetCenter{0, 0.12f}, kFeetSize{0.9f, 0.36f};

/// What touches the pads: his feet, not the capsule that keeps him out of walls.
void AddFeet(Object& keeper) {
    // The box is centred at half this height, so it rises from the ground to 2 while its footprint
    // stays that of the shoes. The tag is on this child and not on the keeper's own object.
    constexpr float kHeight = 2;
    Object& feet = AddPoint(keeper, "Feet", kFeetCenter);
    feet.SetTag(std::string(TriggerArea::kKeeperTag));
    auto& body = feet.AddComponent<RigidBody>();
    body.m_isKinematic = true;
    body.m_useGravity = false;
    auto& box = feet.AddComponent<BoxCollider>();
    box.m_center = kUp * (kHeight / 2);
    box.m_size = {kFeetSize.x, kHeight, kFeetSize.y};
}

/// The pictures `<stem>0`, `<stem>1` ... as far as their files go, hidden. There is always the first, even
/// when it is missing, so that the list is never empty; a missing or broken one is logged and shows nothing.
std::vector<Ref<Object>> AddVariants(Object& parent, std::string_view stem) {
    std::vector<Ref<Object>> variants;
    std::string path = fmt::format("{}0", stem);
    // The body runs before the first test, which is what puts picture 0 in the list. After each
    // addition the list's size is the next number, so the files must be numbered without gaps:
    // with 0, 1 and 3 present, the list ends after 1.
    do {
        variants.emplace_back(AddPicture(parent, path, {}, kBody))->SetActive(false);
        path = fmt::format("{}{}", stem, variants.size());
    } while (Resources::Exists(fmt::format("art/{}.svg", path)));
    return variants;
}

// Rotation is left off so that the agent does not turn the flat picture away from the view. The
// sorting group added here is fetched again by ZooKeeperTemplate.
NavAgent& MakeWalker(Object& person) {
    person.AddComponent<SortingGroup>();
    auto& agent = person.AddComponent<NavAgent>();
    agent.m_updateRotation = false;
    agent.m_autoBraking = false;
    agent.m_stoppingDistance = 0.1f;
    return agent;
}

// The kind of inventory is the caller's choice: PlayerInventory for the keeper, plain Inventory
// for the staff. The stack's order is above the body's, so it is drawn in front.
template <class Stack>
Stack& AddLoad(Object& person, Vec2 place = {}) {
    auto& inventory = person.AddComponent<Stack>();
    StackOn(inventory, AddGroup(person, "Load", place, kLoad), 1, 0);
    return inventory;
}

GuestEmoji& AddMoods(Object& guest) {
    Object& bubble = AddSign(guest, "Mood", {0, 2.8f});
    auto& emoji = bubble.AddComponent<GuestEmoji>();
    emoji.m_heartEmojis = AddVariants(bubble, "emoji/heart_");
    emoji.m_frownEmojis = AddVariants(bubble, "emoji/frown_");
    emoji.m_angryEmojis = AddVariants(bubble, "emoji/angry_");
    return emoji;
}

// The handler is given no list; what ties the balloons to it here is the parent they share.
HoldableObjectHandler& AddHeldBalloons(Object& guest) {
    Object& hand = AddGroup(guest, "Held", {}, kBehindBody);
    for (Object* balloon : AddVariants(hand, "park/held_")) balloon->AddComponent<HoldableObject>();
    return hand.AddComponent<HoldableObjectHandler>();
}

void BuildGuest(Object& object) {
    auto& guest = object.AddComponent<Guest>();
    guest.navMeshAgent = MakeWalker(object);
    object.AddComponent<MovementScaleModifier>();

    guest.m_listNormalCostume = AddVariants(object, "figures/guest_");
    guest.m_listVIPCostume = AddVariants(object, "figures/vip_");
    // AddVariants never returns an empty list, so at(0) cannot throw. Both lists are still hidden
    // at this point, so a guest has no visible body until a costume is switched on.
    guest.normalModel = guest.m_listNormalCostume.at(0);
    guest.VIPModel = guest.m_listVIPCostume.at(0);
    guest.m_speedTrailEffect = AddPicture(object, "park/speed_trail", {-0.4f, 0}, kBehindBody);
    guest.m_guestEmoji = AddMoods(object);
    guest.m_holdableObjectHandler = AddHeldBalloons(object);
}

TaskIconHandler& AddTaskBubble(Object& worker) {
    Object& bubble = AddSign(worker, "Task", {-0.5f, 3.1f});
    // Shrinks the icons along with the bubble: a width of 1.4 shows as 1.12, and a lift of 1.2 as
    // 0.96.
    bubble.SetLocalScale(Vec3(0.8f));
    AddPicture(bubble, "emoji/bubble");
    const auto icon = [&](const char* path, float width, float lift = 1.2f) -> Object& {
        return AddIcon(bubble, path, {0, lift}, width, 1);
    };
    auto& handler = bubble.AddComponent<TaskIconHandler>();
    handler.m_plantIcon = icon("items/plant", 1.4f);
    handler.m_mealIcon = icon("items/meat", 1.4f);
    handler.m_trashIcon = icon("items/trash", 1.1f);
    handler.m_poopIcon = icon("items/poop", 1.1f);
    handler.m_trashCanIcon = icon("park/trash_can", 0.95f, 0.7f);
    return handler;
}

/// Gives a member of the staff his legs, his load and his picture, which is returned.
Object& Equip(AiActor& actor, std::string_view picture, Vec2 loadPlace) {
    Object& object = actor.GetObject();
    actor.m_agent = MakeWalker(object);
    actor.m_inventory = AddLoad<Inventory>(object, loadPlace);
    Object& body = AddPicture(object, picture, {}, kBody);
    body.AddComponent<MovementScaleModifier>();
    // Stays null if the picture has no animator.
    actor.m_animator = body.GetComponent<Animator>();
    return body;
}

}  // namespace

PlayerController& BuildKeeper(Object& parent, const std::shared_ptr<Actors::InputChannel>& input) {
    Object& keeper = AddGroup(parent, "Keeper", {}, Order::kStanding);
    keeper.GetComponent<SortingGroup>()->m_keepInSight = true;  // whatever stands in front of him fades
    Object& body = AddPicture(keeper, "figures/keeper", {}, kBody);

    auto& capsule = keeper.AddComponent<CharacterController>();
    capsule.m_radius = 0.45f;
    // Half the height up, so that the capsule's lower end is at the keeper's standing point.
    capsule.m_center = kUp * capsule.m_height / 2.0f;
    AddFeet(keeper);

    auto& footsteps = keeper.AddComponent<SoundSource>();
    footsteps.m_clip = {"footsteps"};
    footsteps.m_loop = true;

    Object& arrow = AddGroup(keeper, "HelpArrow", {}, Order::kOnPad, true);
    AddIcon(arrow, "pads/arrow", {0, 3.4f}, 1.5f, 0);
    Object& fullSign = AddGroup(keeper, "Full", {0, 4.4f}, Order::kSign, true);
    AddPicture(fullSign, "pads/full").SetLocalScale(Vec3(0.75f));

    auto& controller = keeper.AddComponent<PlayerController>();
    controller.m_controller = capsule;
    // The movement data is made for this keeper alone, whereas the input channel is the caller's
    // and is shared with the ImageAnimationManager below, so movement and looks follow the same
    // input.
    controller.actorMovementData = std::make_shared<Actors::ActorMovementData>();
    controller.inputChannel = input;
    controller.m_inventory = AddLoad<PlayerInventory>(keeper);
    controller.m_objectRoot = body;
    controller.m_asFootstep = footsteps;
    controller.m_helpArrow = arrow;
    controller.m_maxIcon = fullSign;
    controller.m_itemRotate = -1.5f;

    auto& looks = keeper.AddComponent<ImageAnimationManager>();
    looks.inputChannel = input;
    looks.animator = body.GetComponent<Animator>();
    // Only the body is mirrored. The load, feet and signs hang on the keeper and keep their sides.
    looks.m_mirrored = body;
    // One point serves both anchors, so the load is held at the same mark whether he stands or
    // walks.
    looks.m_standingAnchor = looks.m_walkingAnchor = Util::FindChildRecursive(body, "HoldPoint");
    return controller;
}

Template GuestTemplate() {
    return Template("Guest", BuildGuest);
}

// The model's name is also the name of its picture under figures/. It is captured by value, since
// the recipe can run after the caller's string is gone.
Template WorkerTemplate(const std::string& model) {
    return Template(model, [model](Object& object) {
        auto& worker = object.AddComponent<Worker2D>();
        // Equip fills in the worker's agent, load and animator, then returns his picture, which is
        // searched for the hold point.
        worker.m_holdTransform = Util::FindChildRecursive(Equip(worker, "figures/" + model, {}), "HoldPoint");
        worker.m_taskIconHandler = AddTaskBubble(object);
    });
}

Template ZooKeeperTemplate() {
    return Template("ZooKeeper", [](Object& object) {
        auto& zooKeeper = object.AddComponent<ZooKeeper2D>();
        // He hovers beside what he serves, so as not to hide it.
        constexpr Vec2 kAside{-2.5f, 0.9f};
        // Shifts the picture and the load but not the object itself, which stays on the spot he
        // serves. The picture is at (-2.5, 0.9) and the load one unit above it, at (-2.5, 1.9).
        Equip(zooKeeper, "figures/zookeeper", kAside + Vec2(0, 1)).SetLocalPosition(OnGround(kAside));
        // Must follow Equip, which creates the sorting group through MakeWalker.
        object.GetComponent<SortingGroup>()->m_sortingOrder = Order::kFlying;
        zooKeeper.m_inventory->m_maxInventory = 4;
        // The agent is kept although it is switched off below, so m_agent still points to a
        // component that holds his speed.
        zooKeeper.m_agent->m_speed = 5;
        zooKeeper.m_agent->SetEnabled(false);  // he flies
    });
}

}  // namespace Content
