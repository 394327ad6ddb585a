/*
 * Recognises the keeper by his collider's tag, finds his stack among its parents, and keeps a
 * pad's marker in step with a pile.
 */
#include "park/items/TriggerArea.h"

#include "engine/physics/Collider.h"
#include "park/items/Inventory.h"

using namespace Engine;

bool TriggerArea::IsKeeper(const Collider& collider) {
    return collider.HasTag(kKeeperTag);
}

Game::Inventory* TriggerArea::KeeperStack(const Collider& collider) {
    return IsKeeper(collider) ? collider.GetObject().GetComponentInParents<Game::Inventory>() : nullptr;
}

void TriggerArea::MarkWhileStocked(Game::Inventory& pile) {
    if (GetObject().Children().empty()) return;
    Object* marker = GetObject().Children().front();
    // Set once by hand, since the event reports only later changes.
    marker->SetActive(!pile.IsEmpty());
    pile.onInventoryChanged.Add(marker, [marker](Game::Inventory& changed) { marker->SetActive(!changed.IsEmpty()); });
}
