/*
 * Puts an item back to its first scale, stops its tweens and returns it to its definition's pool.
 */
#include "toolkit/items/Item.h"

#include "toolkit/helpers/TweenHelper.h"
#include "toolkit/pools/ItemPool.h"

namespace Wrenfield::StackyardEngine::Items {

void Item::ReleaseToPool() {
    GetObject().SetLocalScale(_defaultLocalScale);
    Helpers::TweenHelper::KillAllTweens(GetObject());
    _definition->Pool->Release(*this);
}

}  // namespace Wrenfield::StackyardEngine::Items
