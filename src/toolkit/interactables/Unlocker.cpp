/*
 * Takes a price from one visiting stack bit by bit. Entering starts CheckInventory, which waits
 * until the visitor may interact and then starts a tween; its running totals go to SpendMoney,
 * which takes the difference, updates the display and calls Complete at the full price.
 * StopSpending ends both routine and tween but leaves the collected sum, so a later visit goes on
 * from there.
 */
#include "toolkit/interactables/Unlocker.h"

#include "engine/physics/Collider.h"
#include "toolkit/helpers/TweenHelper.h"
#include "toolkit/pools/ItemPool.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Interactables {
namespace {

constexpr float kCheckInterval = 0.1f;  ///< seconds

}  // namespace

void Unlocker::SetRequiredResource(int requiredResource) {
    _collectedResource = 0;
    _requiredResourceAmount = requiredResource;
    // Comes last because the text is worked out from the two fields set above.
    ShowProgress(0);
}

void Unlocker::StopSpending() {
    _spendingTween.Kill();
    _cor.Stop();
}

void Unlocker::OnCreate() {
    if (_resourceCountText) _resourceCountText->SetText(std::to_string(_requiredResourceAmount));
}

void Unlocker::OnDisable() {
    StopSpending();
    _inventory = nullptr;
    _visitorColliders = 0;
}

void Unlocker::OnTriggerEnter(Collider& other) {
    auto* visitor = other.GetComponent<Storage::Inventory>();
    if (!visitor) return;
    if (visitor == _inventory) {
        ++_visitorColliders;
        return;
    }
    // The earlier visitor's routine and tween must end before their handles and the visitor are
    // replaced, or two payments would run at once.
    StopSpending();
    _inventory = visitor;
    _visitorColliders = 1;
    _cor = StartRoutine(CheckInventory(visitor));
}

void Unlocker::OnTriggerExit(Collider& other) {
    // The count drops only for the current visitor's own colliders, since the decrement is reached
    // last.
    if (!_inventory || other.GetComponent<Storage::Inventory>() != _inventory || --_visitorColliders > 0) return;
    StopSpending();
    _inventory = nullptr;
}

Routine Unlocker::CheckInventory(Ref<Storage::Inventory> visitor) {
    while (visitor && !visitor->Interactable()) co_await Seconds{kCheckInterval};
    if (!visitor) co_return;

    // With nothing to pay there is nothing to count, so this skips the tween and the division by
    // the price in SpendMoney.
    if (_requiredResourceAmount <= 0) {
        ShowProgress(1);
        Complete();
    } else if (const auto& owned = _requiredResource->Variable) {
        // The amount owned is read once here and fixes how far the tween counts.
        _spendingTween = Helpers::TweenHelper::SpendResource(this, _requiredResourceAmount, _collectedResource,
                                                             owned->RuntimeValue(), _spendingDuration,
                                                             _spendingSpeedCurve, [this](int x) { SpendMoney(x); });
    }
}

void Unlocker::SpendMoney(int x) {
    // Something else may have spent from the counter since the payment began.
    const int owned = _requiredResource->Variable->RuntimeValue();
    // With a price of 100, 30 collected, x at 45 and 10 owned, the step is min(45 - 30, 10) = 10.
    // As x is a total, the 5 left out are asked for again at the next update.
    const int step = std::min(std::min(x, _requiredResourceAmount) - _collectedResource, owned);
    if (step <= 0 || !_inventory) return;
    TakeFromVisitor(step);
    _collectedResource += step;
    ShowProgress(float(_collectedResource) / float(_requiredResourceAmount));
    // Complete may reset the collected sum for another round, so the progress is shown before it.
    if (_collectedResource == _requiredResourceAmount) Complete();
}

void Unlocker::TakeFromVisitor(int amount) {
    Storage::Inventory& visitor = *_inventory;
    int lacking = amount;
    for (; lacking > 0; --lacking) {
        Items::Item* item = visitor.TryRemove(*_requiredResource);
        if (!item) break;
        SendFlying(*item);
    }
    // Charges the counter only for what the stack's items did not cover: for an amount of 5 with 2
    // items found, 3.
    if (lacking > 0) _requiredResource->Variable->Add(-lacking);
    // Real items in flight are feedback enough, and such a step does not advance the count.
    // Otherwise a rate of 30 gives a threshold of 11, so every 11th payment from the counter alone
    // shows an item.
    if (lacking < amount || ++_spawnCount < VISUAL_FEEDBACK_SPAWN_RATE_MAX + 1 - _visualFeedbackSpawnRate) return;
    _spawnCount = 0;
    SendFlying(_requiredResource->Pool->GetAt(visitor.Position()));
}

void Unlocker::SendFlying(Items::Item& item) const {
    // A tween still moving the item would work against this jump.
    Helpers::TweenHelper::KillAllTweens(item.GetObject());
    Helpers::TweenHelper::Jump(item.GetObject(), _jumpPoint->Position(), _jumpHeight, 1, _jumpDuration,
                               {&item, &Items::Item::ReleaseToPool});
}

void Unlocker::ShowProgress(float share) const {
    if (_resourceCountText) _resourceCountText->SetText(std::to_string(_requiredResourceAmount - _collectedResource));
    if (_progressBar) _progressBar->m_fillAmount = share;
}

void Unlocker::Complete() {
    // Listeners run before the reset, while the price still counts as paid.
    _onUnlocked.Raise();
    StopSpending();
    if (!_workMultipleTimes) return GetObject().SetActive(false);
    SetRequiredResource(_requiredResourceAmount);
    // The visitor may still be inside, so the next round starts without a new entry. A price of 0
    // is left out, since it would complete again and again without end.
    if (_requiredResourceAmount > 0) _cor = StartRoutine(CheckInventory(_inventory));
}

}  // namespace Wrenfield::StackyardEngine::Interactables
