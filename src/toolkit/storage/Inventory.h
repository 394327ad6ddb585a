#pragma once

#include "toolkit/interactables/IInteractor.h"
#include "toolkit/storage/InventoryBase.h"

namespace Wrenfield::StackyardEngine::Storage {

/// A stack of items in two parts. An item's definition chooses its part, except where a method names one.
/// The searches and removals answer null when there is nothing to give.
class Inventory : public Engine::Component {
public:
    InventoryInvisible _inventoryInvisible;
    InventoryVisible _inventoryVisible;
    /// Raised exactly when an item has entered or left, with the count of that part afterwards.
    Engine::Event<Items::Item&, int> ItemAdded, ItemRemoved;

    /// What the IInteractor on its object says; true without one.
    bool Interactable() const;

    bool IsEmpty() const { return IsVisibleEmpty() && IsInvisibleEmpty(); }
    bool IsFull() const { return IsVisibleFull() && IsInvisibleFull(); }
    bool IsVisibleEmpty() const { return _inventoryVisible.IsEmpty(); }
    bool IsInvisibleEmpty() const { return _inventoryInvisible.IsEmpty(); }
    bool IsVisibleFull() const { return _inventoryVisible.IsFull(); }
    bool IsInvisibleFull() const { return _inventoryInvisible.IsFull(); }
    void SetVisibleCapacity(const Interactables::RowColumnHeight& grid) { _inventoryVisible.SetCapacity(grid); }
    void SetInvisibleCapacity(int capacity) { _inventoryInvisible.SetCapacity(capacity); }

    bool CanAdd(const Items::ItemDefinition& definition) const;
    /// The newest item of that definition.
    Items::Item* Contains(const Items::ItemDefinition& definition) const;
    /// In both parts.
    int CountOf(const Items::ItemDefinition& definition) const;

    // These never refuse: ask CanAdd first.
    void Add(Items::Item& item) { AddTo(PartFor(item.Definition()), item); }
    void AddVisible(Items::Item& item) { AddTo(_inventoryVisible, item); }
    void AddInvisible(Items::Item& item) { AddTo(_inventoryInvisible, item); }

    /// An item that is not in its definition's part stays where it is.
    void Remove(Items::Item& item);
    Items::Item* TryRemove(const Items::ItemDefinition& definition);
    Items::Item* TryRemoveLastVisibleItem() { return Take(_inventoryVisible, &InventoryBase::TryRemoveLast); }
    Items::Item* TryRemoveLastInvisibleItem() { return Take(_inventoryInvisible, &InventoryBase::TryRemoveLast); }
    Items::Item* TryRemoveRandomVisibleItem() { return Take(_inventoryVisible, &InventoryBase::TryRemoveRandom); }
    Items::Item* TryRemoveRandomInvisibleItem() { return Take(_inventoryInvisible, &InventoryBase::TryRemoveRandom); }
    /// When both parts hold items, either is as likely.
    Items::Item* TryRemoveRandomItem();

private:
    void OnCreate() override;

    InventoryBase& PartFor(const Items::ItemDefinition& definition);
    const InventoryBase& PartFor(const Items::ItemDefinition& definition) const;
    void AddTo(InventoryBase& part, Items::Item& item);
    Items::Item* Take(InventoryBase& part, Items::Item* (InventoryBase::*removal)());

    const Interactables::IInteractor* _interactor = nullptr;
    Engine::Lifetime _interactorLifetime;
};

/// While enabled, counts what enters and leaves a stack in the definitions' variables.
class InventoryRegisterer : public Engine::Component {
public:
    Engine::Ref<Inventory> _inventory;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Puts an item of the scene into a stack at its first frame.
class FeedInventoryOneTime : public Engine::Component {
public:
    Engine::Ref<Inventory> _inventory;
    Engine::Ref<Items::Item> _item;

private:
    void OnFirstFrame() override { _inventory->Add(*_item); }
};

}  // namespace Wrenfield::StackyardEngine::Storage
