/*
 * Takes items in without storing them: an item flies to the anchor, and its landing callback
 * destroys or discards it. A pen forwards to its last animal, while a trash can also reports waste
 * and plays its lid, whether the item was thrown or not.
 */
#include "park/items/SinkInventory.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "park/economy/GameManager.h"
#include "park/items/Item.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "park/world/WorldManager.h"

using namespace Engine;

namespace Game {

void SinkInventory::Swallow(Item& item, void (*dispose)(Item&)) {
    // Read before the move to the anchor below, because the flight starts from the old place.
    const Vec3 from = item.Position();
    // Off the stack it came from, or it would go wherever that stack's next item goes.
    item.GetObject().SetParent(&StackTransform());
    item.GetObject().SetLocalPosition({});
    item.onThrowComplete = {&item, [&item, dispose] { dispose(item); }};
    item.Throw(item.GetObject(), from);
}

void AnimalInventory::Add(Item& item) {
    Swallow(item, [](Item& eaten) { eaten.GetObject().Destroy(); });
}

void PenInventory::Add(Item& item) {
    if (m_animalsInventory.empty()) throw std::logic_error("a pen inventory needs an animal");
    m_animalsInventory.back()->Add(item);
}

void TrashCanInventory::Add(Item& item) {
    ReportWaste(item);
    Swallow(item, [](Item& binned) { GameManager::Instance().Discard(binned); });
    OpenLid();
}

void TrashCanInventory::AddNonThrow(Item& item) {
    // The type is read from the item, so the report must precede its destruction.
    ReportWaste(item);
    item.GetObject().Destroy();
    OpenLid();
}

void TrashCanInventory::OnFirstFrame() {
    Inventory::OnFirstFrame();
    WorldManager::Instance().AddTrashCanInventory(*this);
}

void TrashCanInventory::ReportWaste(const Item& item) {
    if (IsWaste(item.ItemType())) UnlockZoneManager::Instance().DropTrashOrPoop(item.ItemType());
}

void TrashCanInventory::OpenLid() {
    // Raised although nothing is stored, so that listeners hear of each item given.
    onInventoryChanged.Raise(*this);
    if (m_animator) m_animator->Play("Trash_Open");
}

}  // namespace Game
