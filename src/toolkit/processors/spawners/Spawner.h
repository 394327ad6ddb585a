#pragma once

#include "foundation/toolkit_core/Timer.h"
#include "toolkit/storage/Inventory.h"

namespace Wrenfield::StackyardEngine::Processors::Spawners {

class SpawnerDefinition : public Data::DataAsset {
public:
    std::shared_ptr<Items::ItemDefinition> SpawningItem;
};

/// Makes one item at each interval, into the visible part of its stack, and waits while that is full.
class Spawner : public Engine::Component {
public:
    std::shared_ptr<SpawnerDefinition> _definition;
    Engine::Ref<Storage::Inventory> _inventory;
    Engine::Ref<Interactables::Timer> _timer;

private:
    void OnUpdate() override;
};

}  // namespace Wrenfield::StackyardEngine::Processors::Spawners
