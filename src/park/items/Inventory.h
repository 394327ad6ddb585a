#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/data/Define.h"
#include "foundation/toolkit_core/RowColumnHeight.h"

namespace Game {

class Item;

/// A stack of items laid out on a grid. Each item hangs from the one before it, so items must leave from
/// the top. Whoever adds tests IsFull first; whoever removes an item takes it away.
class Inventory : public Engine::Component {
public:
    Engine::Event<Inventory&> onInventoryChanged;
    Engine::Event<> onInventoryAdd;
    Engine::Event<> onInventoryRemove;
    Engine::Event<> onThrowComplete;  ///< an added item has landed

    Engine::Ref<Engine::Object> m_stackTransform;  ///< the anchor; the inventory's own object when not set
    int m_maxInventory = 4;
    /// Its HeightOffset follows the items' height.
    Wrenfield::StackyardEngine::Interactables::RowColumnHeight m_rowColumnHeight;
    Engine::Ref<Engine::Object> m_inventoryFullEffect;  ///< optional; shown while full

    virtual bool IsFull() const { return Count() >= m_maxInventory; }
    virtual bool IsEmpty() const { return m_items.empty(); }
    int Count() const { return int(m_items.size()); }
    int EmptyCount() const { return m_maxInventory - Count(); }
    int MaxInventory() const { return m_maxInventory; }
    void SetMaxInventory(int count) { m_maxInventory = count; }

    /// The top item, which stays on the stack; null when there is none.
    Item* GetItem() const;
    /// The type of the bottom item; NONE when there is none.
    Define::eItemType GetItemType() const;

    /// Places the item at once and lets its visual fly in from where it was.
    virtual void Add(Item& item);
    virtual void AddNonThrow(Item& item);
    virtual void Remove(Item& item);
    /// Moves the top item, with a flight. The stack must not be empty.
    void HandTopTo(Inventory& receiver);

    Engine::Object& StackTransform() const { return m_stackTransform ? *m_stackTransform : GetObject(); }
    virtual void SetStackTransform(Engine::Object& anchor) { m_stackTransform = anchor; }

    /// Tilts every item against the one below it, by Euler angles in degrees.
    void ItemRotate(float x, float y, float z);

protected:
    void OnFirstFrame() override;

    /// What the next item hangs from.
    Engine::Object& Top() const;

    std::vector<Engine::Ref<Item>> m_items;  ///< from the bottom up
    Engine::Vec3 m_vecUp = Engine::kUp;
    Engine::Vec3 m_vecForward = Engine::kForward;

private:
    void ShowFullEffect(Inventory&);
    void FlattenLayout();
};

}  // namespace Game
