/*
 * Routes items into a visible or an invisible part and tells listeners about each change.
 * Additions go through AddTo, and removals through Remove or Take, so that the event follows the
 * change and carries the new count. The registerer builds on those events to keep the definitions'
 * variables up to date; a path that changed a part directly would leave them wrong.
 */
#include "toolkit/storage/Inventory.h"

#include "engine/core/Random.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Storage {
namespace {

using Items::Item;
using Items::ItemDefinition;

const Interactables::AlwaysEnableInteraction g_always;

auto Counting(int change) {
    return [change](Item& item, int) {
        if (const auto& variable = item.Definition().Variable) variable->Add(change);
    };
}

}  // namespace

void Inventory::OnCreate() {
    _interactor = GetComponent<Interactables::IInteractor>();
    // The interactor is held as a plain pointer, so its component's lifetime tells whether it may
    // still be used. An interactor that is not a Component makes the cast throw.
    if (_interactor) _interactorLifetime = dynamic_cast<const Component&>(*_interactor).GetLifetime();
}

bool Inventory::Interactable() const {
    return (_interactorLifetime.IsAlive() ? _interactor : &g_always)->Interactable();
}

InventoryBase& Inventory::PartFor(const ItemDefinition& definition) {
    // as_const selects the const overload; without it this would call itself forever.
    return const_cast<InventoryBase&>(std::as_const(*this).PartFor(definition));
}

const InventoryBase& Inventory::PartFor(const ItemDefinition& definition) const {
    if (definition.Visible) return _inventoryVisible;
    return _inventoryInvisible;
}

bool Inventory::CanAdd(const ItemDefinition& definition) const {
    return !PartFor(definition).IsFull();
}

Item* Inventory::Contains(const ItemDefinition& definition) const {
    return PartFor(definition).Contains(definition);
}

int Inventory::CountOf(const ItemDefinition& definition) const {
    // Both parts are counted because AddVisible and AddInvisible can put an item where its
    // definition would not.
    return _inventoryVisible.CountOf(definition) + _inventoryInvisible.CountOf(definition);
}

void Inventory::AddTo(InventoryBase& part, Item& item) {
    part.Add(item);
    ItemAdded.Raise(item, part.Count());
}

void Inventory::Remove(Item& item) {
    InventoryBase& part = PartFor(item.Definition());
    if (part.Remove(item)) ItemRemoved.Raise(item, part.Count());
}

Item* Inventory::TryRemove(const ItemDefinition& definition) {
    Item* item = Contains(definition);
    if (item) Remove(*item);
    return item;
}

Item* Inventory::TryRemoveRandomItem() {
    // One empty part sends the draw to the other. If both are empty the invisible part is asked,
    // which gives null and raises no event.
    const bool fromInvisible = IsVisibleEmpty() || (!IsInvisibleEmpty() && Random::Float() > 0.5f);
    return fromInvisible ? TryRemoveRandomInvisibleItem() : TryRemoveRandomVisibleItem();
}

Item* Inventory::Take(InventoryBase& part, Item* (InventoryBase::*removal)()) {
    Item* item = (part.*removal)();
    if (item) ItemRemoved.Raise(*item, part.Count());
    return item;
}

void InventoryRegisterer::OnEnable() {
    // Items already in the stack at this moment are not counted, only later changes.
    _inventory->ItemAdded.Add(this, Counting(1));
    _inventory->ItemRemoved.Add(this, Counting(-1));
}

void InventoryRegisterer::OnDisable() {
    if (!_inventory) return;
    _inventory->ItemAdded.RemoveAll(this);
    _inventory->ItemRemoved.RemoveAll(this);
}

}  // namespace Wrenfield::StackyardEngine::Storage
