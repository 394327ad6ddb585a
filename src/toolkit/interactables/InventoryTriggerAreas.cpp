/*
 * Turns collider entries and exits into visits: a stack's first collider starts the subclass's
 * Serve routine, and its last one to leave stops it. The collecting and feeding routines wake once
 * a frame for each visitor, advance the timer while an exchange is possible, and try to move one
 * item once it has completed.
 */
#include "toolkit/interactables/InventoryTriggerAreas.h"

#include "engine/physics/Collider.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Interactables {

using Storage::Inventory;

auto InventoryTriggerArea::FindVisit(const Inventory* visitor) -> std::vector<Visit>::iterator {
    return std::ranges::find_if(_visits, [&](const Visit& visit) { return visit.visitor == visitor; });
}

void InventoryTriggerArea::OnTriggerEnter(Collider& other) {
    Inventory* visitor = other.GetComponent<Inventory>();
    if (!visitor) return;
    if (const auto visit = FindVisit(visitor); visit != _visits.end()) {
        ++visit->colliders;
        return;
    }
    // The routine runs at once up to its first wait, so an item may change hands, with all that
    // this sets off, before the visit is recorded.
    RoutineHandle routine = StartRoutine(Serve(*visitor));
    if (!IsLive()) return routine.Stop();  // its first exchange has switched the area off
    _visits.push_back({visitor, routine, 1});
}

void InventoryTriggerArea::OnTriggerExit(Collider& other) {
    const Inventory* visitor = other.GetComponent<Inventory>();
    const auto visit = FindVisit(visitor);
    // The decrement comes last, so only a known visitor's count drops. With two colliders inside,
    // the first exit leaves 1 and returns; the second reaches 0 and ends the visit.
    if (!visitor || visit == _visits.end() || --visit->colliders > 0) return;
    visit->routine.Stop();
    _visits.erase(visit);
    OnVisitorLeft();
}

// Nobody tells it who leaves from now on.
void InventoryTriggerArea::OnDisable() {
    for (Visit& visit : std::exchange(_visits, {})) visit.routine.Stop();
}

Routine InventoryCollectorTriggerArea::Co_Collect(Ref<Inventory> visitor) {
    // The routine outlives many frames, in which the visitor may be destroyed, so it is tested
    // again after each wait.
    while (visitor) {
        if (!_currentItemsToCollect.empty() && visitor->Interactable() && !_outputInventory->IsVisibleFull()) {
            _collectingIntervalTimer->IsCompleted() ? CollectOne(*visitor) : _collectingIntervalTimer->Tick();
        }
        co_await NextFrame{};
    }
}

void InventoryCollectorTriggerArea::CollectOne(Inventory& visitor) {
    for (std::size_t i = 0; i < _currentItemsToCollect.size(); ++i) {
        auto& [definition, remaining] = _currentItemsToCollect[i];
        // The limit comes from the configured list and the progress from the running one: an entry
        // listed with 3 is skipped once its remainder is 0, while one listed below 1 is never
        // skipped.
        if (_itemsToCollect.at(i).Count >= 1 && remaining <= 0) continue;
        Items::Item* item = visitor.TryRemove(*definition);
        if (!item) continue;

        // Stopping at 0 keeps an unlimited entry among the met ones, however many of its items are
        // taken.
        remaining = std::max(remaining - 1, 0);
        _outputInventory->Add(*item);
        // Reset only after an item has moved. With nothing to take, the timer stays completed and
        // the next frame tries again.
        _collectingIntervalTimer->SetZero();
        const auto isMet = [](const Items::ItemDefinitionCountPair& entry) { return entry.Count < 1; };
        // With counts of 2 and 1 listed, the third item taken brings both to 0 and the cycle
        // starts over from the full list.
        if (std::ranges::all_of(_currentItemsToCollect, isMet)) _currentItemsToCollect = _itemsToCollect;
        return;
    }
}

Routine InventoryFeederTriggerArea::Co_Feed(Ref<Inventory> visitor) {
    while (visitor) {
        if (visitor->Interactable() && !_inventory->IsEmpty())
            _timer->IsCompleted() ? FeedOne(*visitor) : _timer->Tick();
        co_await NextFrame{};
    }
}

void InventoryFeederTriggerArea::FeedOne(Inventory& visitor) {
    // Room is checked before anything is removed, so no item leaves the stock without a place to
    // go. The invisible items get their turn when the visitor's visible part is full or the stock
    // has no visible item to give.
    Items::Item* item = visitor.IsVisibleFull() ? nullptr : _inventory->TryRemoveLastVisibleItem();
    if (!item && !visitor.IsInvisibleFull()) item = _inventory->TryRemoveLastInvisibleItem();
    if (!item) return;
    visitor.Add(*item);
    _timer->SetZero();
}

}  // namespace Wrenfield::StackyardEngine::Interactables
