/*
 * Keeps a stack of items as a list, oldest first, and moves their objects in and out of it. Adding
 * lets the subclass start the flight before the item enters the list, so the count at that moment
 * is the index of its slot. Removals meet in one routine, which erases the entry, frees the object
 * and then tells the subclass.
 */
#include "toolkit/storage/InventoryBase.h"

#include "engine/core/Random.h"
#include "toolkit/helpers/TweenHelper.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Storage {
namespace {

using Helpers::StackyardHelper::GetPoint;
using Items::Item;
using Items::ItemDefinition;

constexpr float kJumpPower = 2;         ///< units
constexpr float kSlideDuration = 0.1f;  ///< seconds

auto IsOf(const ItemDefinition& definition) {
    // Matches by the address of the definition, so an equal copy of it would not count.
    return [&definition](const Item* item) { return item && item->_definition == &definition; };
}

}  // namespace

int InventoryBase::CountOf(const ItemDefinition& definition) const {
    return int(std::ranges::count_if(Items, IsOf(definition)));
}

Item* InventoryBase::Contains(const ItemDefinition& definition) const {
    const auto newest = std::find_if(Items.rbegin(), Items.rend(), IsOf(definition));
    return newest == Items.rend() ? nullptr : newest->Get();
}

void InventoryBase::Add(Item& item) {
    OnAdding(item);
    Items.emplace_back(item);
}

bool InventoryBase::Remove(Item& item) {
    const auto place = std::ranges::find(Items, &item, &Ref<Item>::Get);
    return place != Items.end() && RemoveAt(int(place - Items.begin()));
}

Item* InventoryBase::TryRemoveLast() {
    return IsEmpty() ? nullptr : RemoveAt(Count() - 1);
}

Item* InventoryBase::TryRemoveRandom() {
    // The upper bound is exclusive, so with four items the index is 0 to 3.
    return IsEmpty() ? nullptr : RemoveAt(Random::Int(0, Count()));
}

Item* InventoryBase::RemoveAt(int index) {
    Item* item = Items[index];
    Items.erase(Items.begin() + index);
    // An entry whose item is gone is dropped without telling the subclass.
    if (!item) return nullptr;
    item->GetObject().SetParent(nullptr);
    item->GetObject().SetActive(true);
    OnRemoved(*item);
    return item;
}

void InventoryBase::PickUp(Item& item, Vec3 slot) const {
    Object& object = item.GetObject();
    // An older tween would pull against the new flight.
    Helpers::TweenHelper::KillAllTweens(object);
    object.SetParent(&*StackingPoint);
    Helpers::TweenHelper::LocalJumpAndRotate(object, slot, {}, kJumpPower, PickUpDuration);
}

void InventoryVisible::OnAdding(Item& item) {
    PickUp(item, GetPoint(Count(), _rowColumnHeight));
}

void InventoryVisible::OnRemoved(Item&) {
    // The entry is already erased, so later items have moved down one index: when item 1 of four
    // leaves, the former items 2 and 3 slide to points 1 and 2.
    for (int index = 0; index < Count(); ++index) {
        if (!Items[index]) continue;
        Object& object = Items[index]->GetObject();
        Helpers::TweenHelper::KillAllTweens(object);
        Helpers::TweenHelper::LocalMove(object, GetPoint(index, _rowColumnHeight), kSlideDuration);
    }
}

void InventoryInvisible::OnAdding(Item& item) {
    PickUp(item, {});
    Helpers::TweenHelper::ScaleDownSlowlyInBack(item.GetObject(), PickUpDuration);
}

}  // namespace Wrenfield::StackyardEngine::Storage
