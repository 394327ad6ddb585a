#pragma once

#include <vector>

#include "foundation/toolkit_core/RowColumnHeight.h"
#include "toolkit/items/Item.h"

namespace Wrenfield::StackyardEngine::Storage {

/// One part of a stack. The searches and removals answer null when there is nothing to give.
class InventoryBase {
public:
    Engine::Ref<Engine::Object> StackingPoint;  ///< the parent of its items
    float PickUpDuration = 0.3f;                ///< seconds of the flight into it

    virtual ~InventoryBase() = default;

    virtual bool IsFull() const = 0;
    int Count() const { return int(Items.size()); }
    int CountOf(const Items::ItemDefinition& definition) const;
    bool IsEmpty() const { return Items.empty(); }
    /// The newest item of that definition.
    Items::Item* Contains(const Items::ItemDefinition& definition) const;

    /// Takes it even when full.
    void Add(Items::Item& item);
    /// The item is left active and without a parent, where it is. False for one that is not here.
    bool Remove(Items::Item& item);
    Items::Item* TryRemoveLast();
    Items::Item* TryRemoveRandom();

protected:
    virtual void OnAdding(Items::Item& item) = 0;
    virtual void OnRemoved(Items::Item& /*item*/) {}

    /// Sends it flying to a point in the stacking point's space.
    void PickUp(Items::Item& item, Engine::Vec3 slot) const;

    std::vector<Engine::Ref<Items::Item>> Items;  ///< oldest first

private:
    Items::Item* RemoveAt(int index);
};

/// Its items stand in a grid, and close up when one leaves.
class InventoryVisible : public InventoryBase {
public:
    Interactables::RowColumnHeight _rowColumnHeight;

    bool IsFull() const override { return Count() >= _rowColumnHeight.GetCapacity(); }
    /// Moves no item.
    void SetCapacity(const Interactables::RowColumnHeight& rowColumnHeight) { _rowColumnHeight = rowColumnHeight; }

private:
    void OnAdding(Items::Item& item) override;
    void OnRemoved(Items::Item& item) override;
};

/// Its items shrink out of sight and are only counted.
class InventoryInvisible : public InventoryBase {
public:
    int _capacity = 0;

    bool IsFull() const override { return Count() >= _capacity; }
    void SetCapacity(int capacity) { _capacity = capacity; }

private:
    void OnAdding(Items::Item& item) override;
};

}  // namespace Wrenfield::StackyardEngine::Storage
