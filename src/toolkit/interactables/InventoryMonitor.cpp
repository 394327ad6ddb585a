/*
 * Sets up icon and count entries at zero and then, while enabled, lets each added or removed item
 * make its entry read the stack's count afresh. Entries and definitions are paired by their
 * position in the two lists.
 */
#include "toolkit/interactables/InventoryMonitor.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Interactables {

void MonitorEntrySpriteText::Initialize(const Sprite& sprite, std::string startingValue) {
    _image->m_sprite = sprite;
    SetText(std::move(startingValue));
}

void InventoryMonitor::OnCreate() {
    for (std::size_t i = 0; i < _itemDefinitions.size(); ++i) {
        // Throws when there are fewer entries than definitions; surplus entries are left as they
        // are.
        _monitorEntry.at(i)->Initialize(_itemDefinitions[i]->Sprite, "0");
    }
}

void InventoryMonitor::OnEnable() {
    for (auto* event : {&_inventory->ItemAdded, &_inventory->ItemRemoved})
        event->Add(this, &InventoryMonitor::OnItemMoved);
}

void InventoryMonitor::OnDisable() {
    if (!_inventory) return;
    for (auto* event : {&_inventory->ItemAdded, &_inventory->ItemRemoved}) event->RemoveAll(this);
}

void InventoryMonitor::OnItemMoved(Items::Item& item, int) {
    const Items::ItemDefinition& definition = item.Definition();
    for (std::size_t i = 0; i < _itemDefinitions.size(); ++i) {
        // The search does not stop at the first match, so a definition listed twice updates both
        // of its entries.
        if (_itemDefinitions[i].get() != &definition) continue;
        _monitorEntry.at(i)->SetText(std::to_string(_inventory->CountOf(definition)));
    }
}

}  // namespace Wrenfield::StackyardEngine::Interactables
