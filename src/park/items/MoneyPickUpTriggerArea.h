#pragma once

#include <cstdint>

#include "park/items/HandOver.h"
#include "park/items/TriggerArea.h"

namespace Game {

class MoneyInventory;

/// A pad that empties a pile of money pieces. Only the first collection waits for the timer; after that it
/// collects on every frame that the keeper stands on it.
class MoneyTriggerArea : public TriggerArea {
public:
    Engine::Ref<Inventory> m_inventory;
    Engine::Ref<Timer> m_timer;

    bool IsEmpty() const;

protected:
    void OnFirstFrame() override;
    /// Returns every piece to its pool, and tells how many there were.
    int TakePieces();
    static void Pay(std::int64_t money);

private:
    virtual void Collect(Engine::Object& keeper) = 0;
    Engine::Routine coCollect(Engine::Ref<Engine::Object> keeper);

    Engine::RoutineHandle m_collecting;
};

/// Pays out what guests have left in a MoneyInventory.
class MoneyPickUpTriggerArea : public MoneyTriggerArea {
private:
    void OnFirstFrame() override;
    void Collect(Engine::Object& keeper) override;

    Engine::Ref<MoneyInventory> m_moneyInventory;
};

/// Pays a fresh stage's start money, once.
class DockMoneyPickUpTriggerArea : public MoneyTriggerArea {
private:
    void OnFirstFrame() override;
    void Collect(Engine::Object& keeper) override;

    std::int64_t m_money = 100;
};

}  // namespace Game
