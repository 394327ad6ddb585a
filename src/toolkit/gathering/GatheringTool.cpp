/*
 * Decides what a tool can harvest and, on a timer, deals its damage to all listed sources.
 */
#include "toolkit/gathering/GatheringTool.h"

#include "engine/core/Time.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Gathering {

bool GatheringToolDefinition::CanGather(const GatherableDefinition& source) const {
    // Compares addresses: an equal but separate definition does not match.
    return std::ranges::any_of(_gatherables, [&](const auto& gatherable) { return gatherable.get() == &source; });
}

void GatheringTool::RemoveGatherable(const GatherableSource& source) {
    const auto first = std::ranges::find(GatherableSources, &source, &Ref<GatherableSource>::Get);
    if (first != GatherableSources.end()) GatherableSources.erase(first);
}

void GatheringTool::OnUpdate() {
    std::erase(GatherableSources, nullptr);
    _timer += Time::DeltaTime();
    if (_timer < _gatheringToolDefinition->UseInterval()) return;
    // Subtracting keeps the surplus, so at an interval of 1 a timer of 1.02 goes on from 0.02.
    _timer -= _gatheringToolDefinition->UseInterval();
    // Loops over a copy, because listeners to a hit may change the list.
    for (GatherableSource* source : std::vector(GatherableSources))
        source->TakeHit(_gatheringToolDefinition->BaseDamage());
}

}  // namespace Wrenfield::StackyardEngine::Gathering
