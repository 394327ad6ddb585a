/*
 * Sells a tool by taking its price from the money variable and adding its index to the owned list,
 * which alone decides whether the tool counts as sold.
 */
#include "toolkit/interactables/GatheringToolSeller.h"

#include "toolkit/helpers/MainCamera.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Interactables {

void GatheringToolSeller::OnFirstFrame() {
    if (IsOwned()) _buyCompleted.Raise();
}

void GatheringToolSeller::Buy() {
    if (IsOwned() || _money->RuntimeValue() < _price) return;
    // Only the floating text needs a camera; without one the purchase still goes through.
    if (const Camera* camera = Helpers::MainCamera()) {
        _floatingTextResourceAnimator->Play(GetObject(), camera->GetObject(), _price);
    }
    _money->Add(-_price);
    _toolList->AddElement(_gatheringToolDefinition->DatabaseIndex);
    _buyCompleted.Raise();
}

}  // namespace Wrenfield::StackyardEngine::Interactables
