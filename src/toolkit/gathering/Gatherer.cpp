/*
 * Collects sources that enter the trigger, hands them to a tool in OnUpdate and picks up what they
 * drop after a delay. The first waiting source decides which tool is made, and that tool then
 * serves until it is put away. Subscriptions to drops begin when a source is handed over and must
 * end when it leaves or the tool goes.
 */
#include "toolkit/gathering/Gatherer.h"

#include "engine/physics/Collider.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Gathering {
namespace {

constexpr float kCollectDelay = 0.7f;  ///< seconds

}  // namespace

bool Gatherer::TryInstantiateTool(const GatherableSource& gatherableSource) {
    const GatheringToolDefinition* best = nullptr;
    for (const auto& tool : gatheringToolDefinitionLookup->AvailableObjects()) {
        // The strict comparison keeps the first of equal tiers: of 1, 3 and 3, the second tool
        // wins.
        if (tool->CanGather(*gatherableSource.GatherableDefinition) && (!best || tool->Tier() > best->Tier()))
            best = tool.get();
    }
    if (!best) return false;
    _activeGatheringTool = best->ToolTemplate().Instantiate(_playerHand);
    // The tool's own OnUpdate dereferences this, so it must be set before the tool first updates.
    _activeGatheringTool->_gatheringToolDefinition = best;
    return true;
}

void Gatherer::OnUpdate() {
    // Drops references to destroyed sources, as the code below dereferences the rest.
    std::erase(_gatherableSources, nullptr);
    if (!_inventory->Interactable()) return Rest();
    // Without a suitable tool the sources stay in the list, and the next frame tries again.
    if (!_activeGatheringTool && (_gatherableSources.empty() || !TryInstantiateTool(*_gatherableSources.front())))
        return;

    GatheringTool& tool = *_activeGatheringTool;
    tool.SetEnabled(true);
    Starting.Raise(tool);
    const auto isSpent = [](const GatherableSource* source) { return !source || source->Depleted(); };
    // Also true for an empty list, so a tool made in this frame rests until the next, when it has
    // its sources.
    if (std::ranges::all_of(tool.GatherableSources, isSpent)) Rest();

    for (; !_gatherableSources.empty(); _gatherableSources.pop_back()) {
        tool.AddGatherable(*_gatherableSources.back());
        _gatherableSources.back()->GatheredItemInstantiated.Add(this, &Gatherer::OnDropped);
    }
}

// Nobody tells it which sources it leaves from now on.
void Gatherer::OnDisable() {
    _gatherableSources.clear();
    if (_activeGatheringTool) PutToolAway();
}

void Gatherer::OnTriggerEnter(Collider& other) {
    if (auto* source = other.GetComponent<GatherableSource>()) _gatherableSources.emplace_back(source);
}

// A source that is destroyed leaves in the same way.
void Gatherer::OnTriggerExit(Collider& other) {
    auto* source = other.GetComponent<GatherableSource>();
    if (!source) return;
    std::erase(_gatherableSources, source);
    if (!_activeGatheringTool) return;
    _activeGatheringTool->RemoveGatherable(*source);
    // Must be done here, since PutToolAway only unsubscribes from sources that the tool still
    // lists.
    source->GatheredItemInstantiated.Remove(this, &Gatherer::OnDropped);
    if (!_activeGatheringTool->HasInteractableGatherable()) PutToolAway();
}

void Gatherer::Rest() {
    Stopping.Raise();
    if (_activeGatheringTool) _activeGatheringTool->SetEnabled(false);
}

void Gatherer::PutToolAway() {
    // Needs a tool in hand; both callers check that.
    GatheringTool& tool = *std::exchange(_activeGatheringTool, nullptr);
    for (GatherableSource* source : std::exchange(tool.GatherableSources, {})) {
        if (source) source->GatheredItemInstantiated.RemoveAll(this);
    }
    tool.GetObject().Destroy();
    Stopping.Raise();
}

void Gatherer::OnDropped(const Drops& drops) {
    StartRoutine(coCollect(drops));
}

// Takes the pointer by value: the copy keeps the list alive during the wait and tells
// GatherableSource::OnDestroy to spare the items.
Routine Gatherer::coCollect(Drops drops) {
    co_await Seconds{kCollectDelay};
    // Empties the shared list. With drops at 0 and 0.5 seconds, the first routine takes both at
    // 0.7, and the second finds nothing at 1.2.
    for (Items::Item* item : std::exchange(*drops, {})) {
        if (item) _inventory->Add(*item);
    }
}

}  // namespace Wrenfield::StackyardEngine::Gathering
