#pragma once

#include <vector>

#include "park/items/Inventory.h"

namespace Engine {
class Animator;
}

namespace Game {

/// An inventory that swallows what it is given: never full, always empty.
class SinkInventory : public Inventory {
public:
    bool IsFull() const override { return false; }
    bool IsEmpty() const override { return true; }
    void Remove(Item&) override {}

protected:
    /// Flies the item to the anchor, and calls `dispose` when it lands.
    void Swallow(Item& item, void (*dispose)(Item&));
};

class AnimalInventory : public SinkInventory {
public:
    void Add(Item& item) override;
};

/// Passes items on to the last of its animals.
class PenInventory : public SinkInventory {
public:
    std::vector<Engine::Ref<AnimalInventory>> m_animalsInventory;

    void Add(Item& item) override;
};

class TrashCanInventory : public SinkInventory {
public:
    Engine::Ref<Engine::Animator> m_animator;

    void Add(Item& item) override;
    void AddNonThrow(Item& item) override;

private:
    void OnFirstFrame() override;
    static void ReportWaste(const Item& item);
    void OpenLid();
};

}  // namespace Game
