#pragma once

#include <string_view>

#include "foundation/toolkit_core/Timer.h"

namespace Game {

using Wrenfield::StackyardEngine::Interactables::Timer;

/// A hand-over time of the common configuration, which holds milliseconds, in seconds. 0 when it is missing.
float HandOverSeconds(std::string_view key);

}  // namespace Game
