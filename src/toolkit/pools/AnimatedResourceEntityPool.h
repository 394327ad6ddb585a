/*
 * Gives animated resource entities a pool of their own, with ObjectPool's reuse and size limit
 * unchanged.
 */
#pragma once

#include "toolkit/economy/FloatingImageResourceAnimator.h"
#include "toolkit/pools/ObjectPool.h"

namespace Wrenfield::StackyardEngine::Pools {

class AnimatedResourceEntityPool : public ObjectPool<Economy::AnimatedResourceEntity> {};

}  // namespace Wrenfield::StackyardEngine::Pools
