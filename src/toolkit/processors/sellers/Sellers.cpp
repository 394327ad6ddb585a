/*
 * Takes sellable items out of a stack one at a time, lets them jump to the selling point and then
 * has the subclass pay. The base class does the timing and the choice, and the subclasses differ
 * in Sell, which returns the item to its pool.
 */
#include "toolkit/processors/sellers/Sellers.h"

#include "toolkit/helpers/MainCamera.h"
#include "toolkit/helpers/TweenHelper.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Processors::Sellers {

void Seller::OnCreate() {
    _camera = Helpers::MainCamera();
}

void Seller::OnUpdate() {
    const SellerDefinition& definition = Definition();
    for (const auto& sellable : definition.SellableItemDefinitions) {
        Items::Item* item = _inventory->Contains(*sellable);
        if (!item) continue;
        // Time runs only while there is something to sell, since this is reached after an item was
        // found.
        if (!_timer->IsCompleted()) return _timer->Tick();

        // Out of the stack at once, so the next search cannot pick an item that is still in the
        // air.
        _inventory->Remove(*item);
        Helpers::TweenHelper::KillAllTweens(item->GetObject());
        Helpers::TweenHelper::Jump(item->GetObject(), _sellingPoint->Position(), definition.JumpHeight, 1,
                                   definition.JumpDuration, {this, [this, sold = Ref(item)] { Sell(*sold); }});
        return _timer->SetZero();
    }
}

void SellerFloatingImage::Sell(Items::Item& item) {
    item.ReleaseToPool();
    _definition->FloatingImageResourceAnimator->Play(_camera->WorldToScreen(item.Position()),
                                                     item.Definition().SellValue);
}

void SellerFloatingText::Sell(Items::Item& item) {
    // Read before the release, because a pool that is full destroys the item.
    const int value = item.Definition().SellValue;
    item.ReleaseToPool();
    _definition->IncomeResource->Add(value);
    _definition->FloatingTextResourceAnimator->Play(GetObject(), _camera->GetObject(), value);
}

}  // namespace Wrenfield::StackyardEngine::Processors::Sellers
