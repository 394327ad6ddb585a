/*
 * Builds the assets and scene parts that the toolkit tests share. The Make functions return
 * definitions, pools and managers held by shared pointers; the Add functions attach components to
 * an object passed in and return what the caller needs to wire further. Templates hold a name and
 * a function that dresses a new object, so their contents come into being when a pool or manager
 * creates one. Many values set here, such as the radius of 2 or the interval of 0.5 seconds, are
 * relied on by expected results in the tests.
 */
#include "Workshop.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Layer.h"

namespace Workshop {

using namespace Gathering;
using namespace LevelGeneration;

// The save id doubles as the asset's name.
std::shared_ptr<IntVariable> MakeCounter(std::string saveId, int initial) {
    return LoadAsset<IntVariable>([&](IntVariable& counter) {
        counter._saveId = counter.Name = saveId;
        counter._initialValue = initial;
    });
}

Goods MakeGoods(const std::string& name, bool visible, int sellValue) {
    return LoadAsset<Items::ItemDefinition>([&](Items::ItemDefinition& goods) {
        goods.Visible = visible;
        goods.SellValue = sellValue;
        goods.Variable = MakeCounter(name);
        goods.Pool = LoadAsset<Pools::ItemPool>([&](Pools::ItemPool& pool) {
            pool.MaxSize = 2;
            // The goods own the pool and the pool owns this function, so capturing a shared
            // pointer to the goods would close a cycle and keep them alive for good.
            pool._template = {name, [definition = Ref(goods)](Object& item) {
                                  item.AddComponent<Items::Item>()._definition = definition;
                              }};
        });
    });
}

// Hangs 20 units above the parent and is pitched by 90 degrees, so the parent is in the centre of
// its view.
Object& AddCamera(Object& parent) {
    Object& camera = parent.AddChild("camera", {0, 20, 0});
    camera.SetRotation(Euler({90, 0, 0}));
    camera.AddComponent<Camera>();
    return camera;
}

std::shared_ptr<Economy::FloatingTextResourceAnimator> MakeFloatingText() {
    auto animator = std::make_shared<Economy::FloatingTextResourceAnimator>();
    animator->TextFloatingRandomRange = {0.5f, 2};
    animator->FloatingDuration = 1;
    animator->TextPool = std::make_shared<Pools::TextPool>();
    animator->TextPool->_template = {"amount", [](Object& text) {
                                         Ui::Layer::AddWorld(text, {100, 40});
                                         text.AddComponent<Ui::Label>();
                                     }};
    return animator;
}

std::shared_ptr<GatherableDefinition> MakeGatherable(const Goods& drop,
                                                     std::vector<HitPointThreshold::Threshold> steps) {
    return LoadAsset<GatherableDefinition>([&](GatherableDefinition& definition) {
        definition.HitPoints._value = steps;
        // Drops come from the same pool that Fill uses, so they count as the same goods in a
        // stack.
        definition.GatheringOutputItemPool = drop->Pool;
        definition.ItemSpawnRadius = 2;
    });
}

// The name goes to the template, which is how a test can tell from the object in hand which tool
// was chosen. Each tool gets a type of its own, but the animation id 7 is common to them.
std::shared_ptr<GatheringToolDefinition> MakeTool(const std::string& name, int tier,
                                                  std::vector<std::shared_ptr<GatherableDefinition>> gatherables) {
    return LoadAsset<GatheringToolDefinition>([&](GatheringToolDefinition& tool) {
        tool.gatheringToolType = std::make_shared<GatheringToolType>();
        tool.gatheringToolType->_interactionAnimationId = 7;
        tool._toolTemplate = {name, [](Object& object) { object.AddComponent<GatheringTool>(); }};
        tool._tier = tier;
        tool._useInterval = 0.5f;
        tool._gatherables = gatherables;
    });
}

std::shared_ptr<LevelGenerator> MakeGenerator() {
    // Wraps a single template in a group, so a choice within that group has one possible outcome
    // and the object's name tells which group was used.
    const auto groupNamed = [](const char* name) {
        return SpawnableGroup{{GroupTemplate(name, [](Object& group) { group.AddComponent<Group>(); })}};
    };
    auto level = std::make_shared<LevelGeneratorDefinition>();
    level->_spawnableGroups = {groupNamed("0"), groupNamed("1"), groupNamed("2")};
    level->levelEndGroup = groupNamed("end");
    // The end point lies 10 units ahead of the tile's origin and the centre point halfway, at 5.
    level->_tile = {"tile", [](Object& object) {
                        auto& tile = object.AddComponent<Tile>();
                        tile._centerPoint = object.AddChild("centre", {0, 0, 5});
                        tile._endPoint = object.AddChild("far end", {0, 0, 10});
                        tile._spawnRange = {2, 1};
                        tile._heightOffsetForGroup = 0.5f;
                    }};
    auto generator = std::make_shared<LevelGenerator>();
    generator->_data = {level};
    generator->_townPortal = {"portal", [](Object& portal) { AddTrigger(portal).AddComponent<Portal>(); }};
    return generator;
}

std::shared_ptr<Workers::WorkerManager> MakeWorkers() {
    auto manager = std::make_shared<Workers::WorkerManager>();
    // The mover comes last because it is handed the agent made just before it.
    manager->_moverTemplate = {"worker", [](Object& worker) {
                                   AddBody(worker);
                                   AddStack(worker, 2);
                                   auto& agent = worker.AddComponent<NavAgent>();
                                   worker.AddComponent<Workers::WorkerMover>()._navMeshAgent = agent;
                               }};
    return manager;
}

// Both parts stack on the same child object. One row and one column with a height offset of 1 make
// a tower, so the third visible item rests at height 2.
Inventory& AddStack(Object& object, int visibleCapacity, int invisibleCapacity) {
    auto& stack = object.AddComponent<Inventory>();
    stack._inventoryVisible.StackingPoint = stack._inventoryInvisible.StackingPoint = object.AddChild("stack");
    stack.SetVisibleCapacity({.RowCount = 1, .ColumnCount = 1, .HeightCount = visibleCapacity, .HeightOffset = 1});
    stack.SetInvisibleCapacity(invisibleCapacity);
    return stack;
}

// Adds without asking CanAdd first, so a test can fill a stack past its capacity on purpose.
void Fill(Inventory& stack, const Goods& goods, int count) {
    for (int i = 0; i < count; ++i) stack.Add(goods->Pool->Get());
}

Interactables::Timer& AddTimer(Object& object, float seconds) {
    auto& timer = object.AddComponent<Interactables::Timer>();
    timer._duration = seconds;
    return timer;
}

// A box of size 2 reaches one unit to each side of the object, which is why tests put things at x
// = 1 to be noticed and at x = 9 to be ignored.
Object& AddTrigger(Object& object) {
    auto& box = object.AddComponent<BoxCollider>();
    box.m_size = Vec3(2);
    box.m_isTrigger = true;
    return object;
}

RigidBody& AddBody(Object& object) {
    // The sphere is raised by half a unit above the object's origin.
    object.AddComponent<SphereCollider>().m_center.y = 0.5f;
    auto& body = object.AddComponent<RigidBody>();
    body.m_isKinematic = body.m_freezeRotation = true;
    return body;
}

// The caller keeps its own copy of the channel pointer and steers the mover by sending joystick
// updates through it.
Actors::StackyardMover& AddMover(Object& object, std::shared_ptr<Actors::InputChannel> channel) {
    RigidBody& body = AddBody(object);
    auto& mover = object.AddComponent<Actors::StackyardMover>();
    mover._rbd = body;
    mover.inputChannel = std::move(channel);
    mover.actorMovementData = std::make_shared<Actors::ActorMovementData>(Actors::ActorMovementData{5, 5});
    return mover;
}

Ui::Label& AddLabel(Object& parent) {
    return parent.AddChild("label").AddComponent<Ui::Label>();
}

Ui::Image& AddImage(Object& parent) {
    return parent.AddChild("image").AddComponent<Ui::Image>();
}

// The image and the label become children of the parent, next to the entry and not below it, so
// destroying the entry alone would leave them in place.
Interactables::MonitorEntrySpriteText& AddEntry(Object& parent) {
    auto& entry = parent.AddChild("entry").AddComponent<Interactables::MonitorEntrySpriteText>();
    entry._image = AddImage(parent);
    entry._text = AddLabel(parent);
    return entry;
}

// The visual is a separate child, so it can shrink and be switched off while the source itself
// stays active and can grow back. The collider is not made a trigger; the gatherer brings that.
GatherableSource& AddSource(Object& object, std::shared_ptr<GatherableDefinition> definition) {
    object.AddComponent<BoxCollider>();
    auto& source = object.AddComponent<GatherableSource>();
    source.GatherableDefinition = std::move(definition);
    source._visual = object.AddChild("visual");
    return source;
}

}  // namespace Workshop
