#pragma once

#include <cstdint>

#include "park/items/Inventory.h"

class UnlockZone;

namespace Game {

/// A pile of money. Its pieces only show its size; what it pays is the stored amount.
class MoneyInventory : public Inventory {
public:
    std::int64_t GetMoney() const { return m_money; }
    void AddMoney(std::int64_t money);
    void SetMoney(std::int64_t money) { m_money = money; }

private:
    std::int64_t m_money = 0;
};

/// The start money on the dock. Taking its last piece buys its zone and hides it.
class DockStartMoneyInventory : public Inventory {
public:
    Engine::Ref<UnlockZone> m_unlockZone;  ///< optional

    void Remove(Item& item) override;
};

}  // namespace Game
