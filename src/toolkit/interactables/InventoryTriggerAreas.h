#pragma once

#include <vector>

#include "foundation/toolkit_core/Timer.h"
#include "toolkit/storage/Inventory.h"

namespace Wrenfield::StackyardEngine::Interactables {

/// A trigger that runs one routine for each stack inside it, however many colliders the stack's object has.
class InventoryTriggerArea : public Engine::Component {
private:
    struct Visit {
        Engine::Ref<Storage::Inventory> visitor;
        Engine::RoutineHandle routine;
        int colliders = 0;
    };

    virtual Engine::Routine Serve(Storage::Inventory& visitor) = 0;
    virtual void OnVisitorLeft() {}

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override;
    std::vector<Visit>::iterator FindVisit(const Storage::Inventory* visitor);

    std::vector<Visit> _visits;
};

/// Takes the listed items from its visitors, one at each interval. They all share the timer and the list.
class InventoryCollectorTriggerArea : public InventoryTriggerArea {
public:
    /// What one cycle takes. A count below 1 means any number.
    std::vector<Items::ItemDefinitionCountPair> _itemsToCollect;
    Engine::Ref<Timer> _collectingIntervalTimer;
    Engine::Ref<Storage::Inventory> _outputInventory;

private:
    void OnCreate() override { _currentItemsToCollect = _itemsToCollect; }
    Engine::Routine Serve(Storage::Inventory& visitor) override { return Co_Collect(visitor); }
    void OnVisitorLeft() override { _collectingIntervalTimer->SetZero(); }

    Engine::Routine Co_Collect(Engine::Ref<Storage::Inventory> visitor);
    void CollectOne(Storage::Inventory& visitor);

    std::vector<Items::ItemDefinitionCountPair> _currentItemsToCollect;  ///< what the cycle still lacks
};

/// Hands its stock to its visitors, one item at each interval, the visible ones first.
class InventoryFeederTriggerArea : public InventoryTriggerArea {
public:
    Engine::Ref<Storage::Inventory> _inventory;
    Engine::Ref<Timer> _timer;

private:
    Engine::Routine Serve(Storage::Inventory& visitor) override { return Co_Feed(visitor); }

    Engine::Routine Co_Feed(Engine::Ref<Storage::Inventory> visitor);
    void FeedOne(Storage::Inventory& visitor);
};

}  // namespace Wrenfield::StackyardEngine::Interactables
