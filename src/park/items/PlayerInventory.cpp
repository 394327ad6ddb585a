/*
 * Stacks items onto the keeper's tower and adds the sound and haptic feedback that each gain or
 * loss brings.
 */
#include "park/items/PlayerInventory.h"

#include "park/economy/GameManager.h"
#include "park/items/Item.h"
#include "shell/ui/AudioManager.h"

using namespace Engine;

namespace Game {

bool PlayerInventory::IsFull() const {
    // Judged by the type of the load: while it is waste, the limit is not consulted at all.
    return !IsWaste(GetItemType()) && Inventory::IsFull();
}

void PlayerInventory::AddNonThrow(Item& item) {
    Object& object = item.GetObject();
    object.SetActive(true);
    object.SetParent(&Top());
    object.SetLocalPosition(IsEmpty() ? Vec3() : m_rowColumnHeight.HeightOffset * m_vecUp);
    object.SetLocalRotation({});
    object.SetLocalScale(glm::abs(object.LocalScale()));

    // Listed only after it is placed, so that the emptiness test and Top() above still describe
    // the tower without it.
    m_items.emplace_back(item);
    onInventoryChanged.Raise(*this);
    AudioManager::Instance().PlayItemStack();
    GameManager::Instance().PlayHaptic();
    onInventoryAdd.Raise();
}

void PlayerInventory::Remove(Item& item) {
    Inventory::Remove(item);
    AudioManager::Instance().PlayItemDown();
    GameManager::Instance().PlayHaptic();
}

void PlayerInventory::OnFirstFrame() {
    Inventory::OnFirstFrame();
    m_vecUp = GameManager::PresentationUp();
}

}  // namespace Game
