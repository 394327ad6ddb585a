#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Object;

/// What the game is about to show, for whoever draws to rasterise ahead.
namespace Warming {

/// Asks for the pictures of `object` and of all below it, hidden ones too, before the others that are rasterised
/// at leisure. Cheap; without a window nothing comes of it.
void First(const Object& object);
/// What has been asked for since the last call, the first asked first, less what is gone.
std::vector<Ref<const Object>> TakeFirst();

}  // namespace Warming
}  // namespace Engine
