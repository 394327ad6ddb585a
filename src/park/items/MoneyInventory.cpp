/*
 * Adds to a pile's stored amount, stopping at the type's limit, and unlocks a zone once the dock's
 * pile is empty.
 */
#include "park/items/MoneyInventory.h"

#include "foundation/core/Saturating.h"
#include "park/unlocks/UnlockZone.h"

namespace Game {

void MoneyInventory::AddMoney(std::int64_t money) {
    m_money = SaturatingAdd(m_money, money);
}

void DockStartMoneyInventory::Remove(Item& item) {
    // Must come first, so that IsEmpty no longer counts this piece.
    Inventory::Remove(item);
    if (!IsEmpty()) return;
    if (m_unlockZone) m_unlockZone->Unlock();
    GetObject().SetActive(false);
}

}  // namespace Game
