#pragma once

#include <memory>
#include <vector>

#include "toolkit/gathering/GatherableDefinition.h"

namespace Wrenfield::StackyardEngine::Gathering {

/// What a source has dropped and nobody has taken yet. Whoever means to take it keeps the pointer until then:
/// a list that is kept outlives its source.
using Drops = std::shared_ptr<std::vector<Engine::Ref<Items::Item>>>;

/// A tree, a rock or the like. Hits make it drop items; fully harvested it shrinks away, for good or to grow again.
class GatherableSource : public Engine::Component {
public:
    std::shared_ptr<Gathering::GatherableDefinition> GatherableDefinition;
    Engine::Ref<Engine::Object> _visual;
    bool _destroyAfterGathered = false;
    Engine::Event<const Drops&> GatheredItemInstantiated;

    bool Depleted() const { return _depleted; }
    /// A negative amount heals.
    void TakeHit(int amount);

private:
    void OnDestroy() override;

    void Drop(const GatherableReward& reward);
    void OnDisappeared();
    void Reappear();

    Drops _instantiatedItems = std::make_shared<Drops::element_type>();
    int _currentHitPoint = 0;  ///< damage taken
    bool _depleted = false;
};

}  // namespace Wrenfield::StackyardEngine::Gathering
