#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "toolkit/pools/ItemPool.h"
#include "toolkit/tween_feedbacks/TweenFeedback.h"

namespace Wrenfield::StackyardEngine::Gathering {

/// The amounts of damage at which a source drops items.
class HitPointThreshold {
public:
    struct Threshold {
        int HitPoint = 0;
        int ItemSpawnCount = 0;
    };

    std::vector<Threshold> _value;  ///< each step's damage counts from the step before

    /// Needed after a change of the steps.
    void Initialize();
    /// 0 without steps: such a source cannot be harvested.
    int GetMaxHitPoint() const { return _totalHitPoint; }
    /// The items of the steps that damage passes on its way from `from` up to `to`.
    int GetOutputCount(int from, int to) const;

private:
    std::vector<Threshold> _calculatedValue;  ///< each step's damage counts from 0
    int _totalHitPoint = 0;
};

struct GatherableReward {
    std::shared_ptr<Pools::ItemPool> ItemPool;
    int Amount = 0;
};

class GatherableDefinition : public Data::DataAsset {
public:
    HitPointThreshold HitPoints;
    std::shared_ptr<Pools::ItemPool> GatheringOutputItemPool;
    float ItemSpawnRadius = 0;
    float DisappearingDuration = 0.5f;  ///< seconds
    float ReappearDuration = 1;         ///< seconds
    float IdleDuration = 3;             ///< seconds, whatever the time scale
    bool UseFeedbacks = false;
    std::shared_ptr<TweenFeedbacks::TweenFeedback> ItemSpawnedFeedback, TakeHitFeedback;

    void OnEnable() override { HitPoints.Initialize(); }

    int MaxHitPoint() const { return HitPoints.GetMaxHitPoint(); }
    /// None when the change of damage releases no item.
    std::optional<GatherableReward> Gather(int currentHitPoint, int newHitPoint) const;
};

}  // namespace Wrenfield::StackyardEngine::Gathering
