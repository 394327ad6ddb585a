/*
 * Moves items from the keeper's stack to an inventory, one each time the drop timer completes.
 * Entering starts a routine if the bottom item of his stack fits the mask, and the routine tests
 * the top item before each hand-over. It ends once the stack is empty, or when he leaves an area
 * that does not discard until empty.
 */
#include "park/items/DropTriggerArea.h"

#include "park/items/Item.h"
#include "park/items/SinkInventory.h"

using namespace Engine;
using Define::eItemType;

namespace Game {

void DropTriggerArea::DropInventoryMaxCount(int maxCount) {
    m_inventory->SetMaxInventory(maxCount);
}

// Every bit of the item must be in the mask: a mask of 6 takes an item of 4, as 4 & ~6 is 0, but
// refuses 8.
bool DropTriggerArea::CanDropItem(eItemType itemType) const {
    return m_dropItemType == eItemType::TOTAL || (int(itemType) & ~int(m_dropItemType)) == 0;
}

void DropTriggerArea::OnFirstFrame() {
    onTriggerEnter = {this, &DropTriggerArea::OnActorEnter};
    onTriggerExit = {this, &DropTriggerArea::OnActorExit};
    if (const float seconds = ConfiguredSeconds(); seconds > 0) m_dropTimer->ChangeDuration(seconds, true);
}

// A mask that mixes types equals neither PLANT nor MEAT and gives 0, which leaves the timer's
// duration alone.
float DropTriggerArea::ConfiguredSeconds() const {
    if (dynamic_cast<TrashCanInventory*>(m_inventory.Get())) return HandOverSeconds("AlltoTrashcan");
    if (m_dropItemType == eItemType::PLANT) return HandOverSeconds("PlantPlayertoDepot");
    if (m_dropItemType == eItemType::MEAT) return HandOverSeconds("MeatPlayertoDepot");
    return 0;
}

void DropTriggerArea::OnActorEnter(Collider& other) {
    Game::Inventory* carried = KeeperStack(other);
    if (carried && CanDropItem(carried->GetItemType())) m_dropping = StartRoutine(coDrop(carried));
}

void DropTriggerArea::OnActorExit(Collider& other) {
    if (KeeperStack(other) && !m_isDiscardUntilEmpty) m_dropping.Stop();
}

Routine DropTriggerArea::coDrop(Ref<Game::Inventory> carried) {
    m_dropTimer->SetZero();
    while (true) {
        if (m_dropTimer->IsCompleted()) {
            const Item* top = carried->GetItem();
            // A full receiver or an unfit top item skips this period only; the routine tries again
            // after the next.
            if (top && !m_inventory->IsFull() && CanDropItem(top->ItemType())) carried->HandTopTo(*m_inventory);
            if (carried->IsEmpty()) co_return;
            m_dropTimer->SetZero();
        } else {
            m_dropTimer->Tick();
        }
        co_await NextFrame{};
    }
}

}  // namespace Game
