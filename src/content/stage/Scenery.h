#pragma once

#include "content/stage/StageLayout.h"
#include "engine/scene/Object.h"

namespace Content {

/// The land itself: ground, paths, sea, hedge, plants and props, and the walls that keep walkers on it.
/// It is the same at every load, and draws nothing from the game's random source.
void BuildScenery(const StageLayout& layout, Engine::Object& parent);

}  // namespace Content
