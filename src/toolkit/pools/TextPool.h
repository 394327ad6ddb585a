#pragma once

#include "engine/ui/Label.h"
#include "toolkit/pools/ObjectPool.h"

namespace Wrenfield::StackyardEngine::Pools {

/// Of labels that are each a world layer of their own.
class TextPool : public ObjectPool<Engine::Ui::Label> {};

}  // namespace Wrenfield::StackyardEngine::Pools
