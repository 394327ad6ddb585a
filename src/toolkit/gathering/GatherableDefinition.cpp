/*
 * Works out how many items a change of damage releases. Initialize turns the relative steps into
 * running totals, which the other methods read, so it must run first.
 */
#include "toolkit/gathering/GatherableDefinition.h"

namespace Wrenfield::StackyardEngine::Gathering {

void HitPointThreshold::Initialize() {
    _totalHitPoint = 0;
    _calculatedValue = _value;
    // Steps of 10 and 20 become 10 and 30, with a total of 30.
    for (Threshold& step : _calculatedValue) step.HitPoint = _totalHitPoint += step.HitPoint;
}

int HitPointThreshold::GetOutputCount(int from, int to) const {
    int count = 0;
    for (const Threshold& step : _calculatedValue) {
        // Excludes `from` and includes `to`, so a hit that ends exactly on a step releases it and
        // the next hit does not. Healing passes none.
        if (from < step.HitPoint && step.HitPoint <= to) count += step.ItemSpawnCount;
    }
    return count;
}

std::optional<GatherableReward> GatherableDefinition::Gather(int currentHitPoint, int newHitPoint) const {
    const int count = HitPoints.GetOutputCount(currentHitPoint, newHitPoint);
    if (count == 0) return std::nullopt;
    return GatherableReward{GatheringOutputItemPool, count};
}

}  // namespace Wrenfield::StackyardEngine::Gathering
