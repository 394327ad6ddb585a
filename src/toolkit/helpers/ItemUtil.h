/*
 * Sends an item on a jump to a point, shrinks it away where it lands, and only then hands it back
 * to its pool.
 */
#pragma once

#include "toolkit/helpers/TweenHelper.h"
#include "toolkit/items/Item.h"

namespace Wrenfield::StackyardEngine::Helpers::ItemUtil {

inline void JumpToDisappearIntoPool(Items::Item& item, Engine::Vec3 targetPoint, float jumpPower, int numJumps,
                                    float duration) {
    Engine::Object& object = item.GetObject();
    // Appended steps run one after the other, so the release waits for both the jump and the
    // shrinking.
    Engine::Tween::Sequence(&object)
        .Append(TweenHelper::Jump(object, targetPoint, jumpPower, numJumps, duration))
        .Append(TweenHelper::DisappearSlowly(object, TweenHelper::kDisappearDuration,
                                             {&item, &Items::Item::ReleaseToPool}));
}

}  // namespace Wrenfield::StackyardEngine::Helpers::ItemUtil
