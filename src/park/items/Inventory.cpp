/*
 * Keeps the list of stacked items in step with the scene, where each item is a child of the one
 * below it. Adding works out a grid slot from the current count, places and parents the object,
 * and only then lists it and raises the events. Add builds on AddNonThrow and puts a flight on
 * top, and HandTopTo joins one stack's Remove to another's Add.
 */
#include "park/items/Inventory.h"

#include "park/economy/GameManager.h"
#include "park/items/Item.h"

using namespace Engine;

namespace Game {

Item* Inventory::GetItem() const {
    return m_items.empty() ? nullptr : m_items.back().Get();
}

Define::eItemType Inventory::GetItemType() const {
    return m_items.empty() ? Define::eItemType::NONE : m_items.front()->ItemType();
}

Object& Inventory::Top() const {
    return m_items.empty() ? StackTransform() : m_items.back()->GetObject();
}

void Inventory::Add(Item& item) {
    m_rowColumnHeight.HeightOffset = item.Height();
    // Read before AddNonThrow moves the item to its slot, or the flight would start where it ends.
    const Vec3 from = item.Position();
    AddNonThrow(item);
    item.onThrowComplete = {this, [this] { onThrowComplete.Raise(); }};
    item.Throw(item.GetObject(), from);
}

void Inventory::AddNonThrow(Item& item) {
    FlattenLayout();  // the dock's pile is filled before its first frame
    Object& object = item.GetObject();
    object.SetActive(true);
    m_rowColumnHeight.HeightOffset = item.Height();
    m_vecForward = GetObject().Forward();
    m_vecUp = GameManager::USE_2D() ? m_vecForward : kUp;

    const Vec3 slot = Wrenfield::StackyardEngine::Helpers::StackyardHelper::GetPoint(
        Count(), m_rowColumnHeight, GetObject().Right(), m_vecForward, m_vecUp);
    object.SetPosition(StackTransform().Position() + slot);
    // Top() must be read before the item joins the list, or the item would become its own parent.
    object.SetParent(&Top());
    object.SetLocalRotation({});

    m_items.emplace_back(item);
    onInventoryChanged.Raise(*this);
    onInventoryAdd.Raise();
}

void Inventory::Remove(Item& item) {
    if (const auto place = std::ranges::find(m_items, &item, &Ref<Item>::Get); place != m_items.end()) {
        m_items.erase(place);
    }
    // Both events are raised even when the item was not in the list.
    onInventoryChanged.Raise(*this);
    onInventoryRemove.Raise();
}

void Inventory::HandTopTo(Inventory& receiver) {
    Item& item = *m_items.back();
    Remove(item);
    receiver.Add(item);
}

void Inventory::ItemRotate(float x, float y, float z) {
    const Vec3 up = GameManager::PresentationUp();
    const Quat tilt = Euler({x, y, z});
    for (const Ref<Item>& item : m_items) {
        Object& object = item->GetObject();
        // Multiplying by the up axis keeps only the height: in 3D, (0.2, 0.1, 0.3) becomes (0,
        // 0.1, 0). Tilts add up along the chain, so at 5 degrees each the third item leans 15.
        object.SetLocalPosition(object.LocalPosition() * up);
        object.SetLocalRotation(tilt);
    }
}

void Inventory::OnFirstFrame() {
    FlattenLayout();
    onInventoryChanged.Add(this, &Inventory::ShowFullEffect);
    ShowFullEffect(*this);
}

// Running it twice does no harm: 3 columns by 2 rows become 6 by 1, and then stay 6 by 1.
void Inventory::FlattenLayout() {
    if (!GameManager::USE_2D()) return;
    m_rowColumnHeight.ColumnCount *= m_rowColumnHeight.RowCount;
    m_rowColumnHeight.RowCount = 1;
}

void Inventory::ShowFullEffect(Inventory&) {
    if (m_inventoryFullEffect) m_inventoryFullEffect->SetActive(IsFull());
}

}  // namespace Game
