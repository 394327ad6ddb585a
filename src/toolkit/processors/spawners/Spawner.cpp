/*
 * Times the making of items and stacks them, with the timer held while the visible part is full.
 * Rotation is reset here because an item's release restores only its scale.
 */
#include "toolkit/processors/spawners/Spawner.h"

#include "toolkit/pools/ItemPool.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Processors::Spawners {

void Spawner::OnUpdate() {
    if (_inventory->IsVisibleFull()) return;
    _timer->Tick();
    if (!_timer->IsCompleted()) return;
    Items::Item& item = _definition->SpawningItem->Pool->GetAt(Position());
    item.GetObject().SetRotation(Quat());
    _inventory->AddVisible(item);
    _timer->SetZero();
}

}  // namespace Wrenfield::StackyardEngine::Processors::Spawners
