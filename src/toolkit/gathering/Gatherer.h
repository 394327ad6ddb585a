#pragma once

#include "toolkit/data/database/GatheringToolDatabase.h"
#include "toolkit/storage/Inventory.h"

namespace Wrenfield::StackyardEngine::Gathering {

/// Works the sources in its object's trigger with the best tool that the player owns, while its stack is
/// interactable, and takes what they drop.
class Gatherer : public Engine::Component {
public:
    std::shared_ptr<Data::Database::GatheringToolDefinitionLookup> gatheringToolDefinitionLookup;
    Engine::Ref<Storage::Inventory> _inventory;
    Engine::Ref<Engine::Object> _playerHand;
    // Both are raised in every frame in which they hold.
    Engine::Event<GatheringTool&> Starting;
    Engine::Event<> Stopping;

    /// Takes in hand the owned tool of the highest tier that can harvest the source; the first among equals.
    bool TryInstantiateTool(const GatherableSource& gatherableSource);

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void Rest();
    void PutToolAway();
    void OnDropped(const Drops& drops);
    Engine::Routine coCollect(Drops drops);

    std::vector<Engine::Ref<GatherableSource>> _gatherableSources;  ///< met, and not yet handed to a tool
    Engine::Ref<GatheringTool> _activeGatheringTool;
};

}  // namespace Wrenfield::StackyardEngine::Gathering
