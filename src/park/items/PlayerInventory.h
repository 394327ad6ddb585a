#pragma once

#include "park/items/Inventory.h"

namespace Game {

/// The tower that the keeper carries: one column, which is never full of poop or trash.
class PlayerInventory : public Inventory {
public:
    bool IsFull() const override;
    void AddNonThrow(Item& item) override;
    void Remove(Item& item) override;

private:
    void OnFirstFrame() override;
};

}  // namespace Game
