#pragma once

#include "engine/ui/Image.h"
#include "foundation/toolkit_core/Timer.h"
#include "support/EngineTest.h"
#include "toolkit/actors/StackyardMover.h"
#include "toolkit/economy/FloatingTextResourceAnimator.h"
#include "toolkit/gathering/Gatherer.h"
#include "toolkit/interactables/InventoryMonitor.h"
#include "toolkit/level_generation/LevelGenerator.h"
#include "toolkit/pools/ItemPool.h"
#include "toolkit/workers/WorkerManager.h"

/// Builders of the small scenes in which the toolkit is tried out.
namespace Workshop {

using namespace Engine;
using namespace Wrenfield::StackyardEngine;
using Data::LoadAsset;
using Data::Variables::IntVariable;
using Storage::Inventory;
using Testing::Near;

using Goods = std::shared_ptr<Items::ItemDefinition>;

std::shared_ptr<IntVariable> MakeCounter(std::string saveId, int initial = 0);
/// With a pool, and a counter of the same name.
Goods MakeGoods(const std::string& name, bool visible = true, int sellValue = 0);
/// Has a camera looking down.
Object& AddCamera(Object& parent);
std::shared_ptr<Economy::FloatingTextResourceAnimator> MakeFloatingText();
std::shared_ptr<Gathering::GatherableDefinition> MakeGatherable(
    const Goods& drop, std::vector<Gathering::HitPointThreshold::Threshold> steps);
/// Hits for 10 every half second.
std::shared_ptr<Gathering::GatheringToolDefinition> MakeTool(
    const std::string& name, int tier, std::vector<std::shared_ptr<Gathering::GatherableDefinition>> gatherables);
/// Three difficulties, whose groups are named "0", "1" and "2", and a last group named "end". Tiles are 10 long.
std::shared_ptr<LevelGeneration::LevelGenerator> MakeGenerator();
/// Its workers are bodies that carry two items.
std::shared_ptr<Workers::WorkerManager> MakeWorkers();

/// One column, with its slots a unit apart.
Inventory& AddStack(Object& object, int visibleCapacity, int invisibleCapacity = 0);
void Fill(Inventory& stack, const Goods& goods, int count);
Interactables::Timer& AddTimer(Object& object, float seconds);
/// A cube of two units.
Object& AddTrigger(Object& object);
/// A ball that triggers notice, and that stays where it is put.
RigidBody& AddBody(Object& object);
Actors::StackyardMover& AddMover(Object& object, std::shared_ptr<Actors::InputChannel> channel);
Ui::Label& AddLabel(Object& parent);
Ui::Image& AddImage(Object& parent);
Interactables::MonitorEntrySpriteText& AddEntry(Object& parent);
Gathering::GatherableSource& AddSource(Object& object, std::shared_ptr<Gathering::GatherableDefinition> definition);

class SceneTest : public Testing::EngineTest {
protected:
    /// A new child of the scene, of which nothing runs until `build` has returned.
    template <class Build>
    auto& Make(Vec3 position, Build build) {
        std::remove_reference_t<std::invoke_result_t<Build, Object&>>* made = nullptr;
        const auto buildInPlace = [&](Object& object) {
            object.SetPosition(position);
            made = &build(object);
        };
        Object::Build("thing", buildInPlace, &m_scene);
        return *made;
    }

    Object& m_scene = Object::Create("scene");
    Goods m_wood = MakeGoods("wood", true, 3), m_stone = MakeGoods("stone", true, 5), m_coin = MakeGoods("coin", false);
};

}  // namespace Workshop
