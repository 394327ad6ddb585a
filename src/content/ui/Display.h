#pragma once

#include "engine/scene/Object.h"

namespace Content {

/// The in-game display: the counters along the top, the buttons down both sides, and the guide line.
void BuildDisplay(Engine::Object& root);

}  // namespace Content
