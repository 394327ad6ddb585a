#pragma once

#include "toolkit/interactables/InventoryMonitor.h"
#include "toolkit/processors/transformers/Transformer.h"

namespace Wrenfield::StackyardEngine::Processors::Transformers {

/// Shows a transformer's recipe and, while enabled, what it still needs.
class TransformerMonitor : public Engine::Component {
public:
    using Entries = std::vector<Engine::Ref<Interactables::MonitorEntrySpriteText>>;

    Engine::Ref<Transformer> _transformer;  ///< when not set, the first on its object or above
    Entries _inputs, _outputs;              ///< one for each pair of the ruleset

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemAdded(const Items::ItemDefinition& definition, int remaining);
};

}  // namespace Wrenfield::StackyardEngine::Processors::Transformers
