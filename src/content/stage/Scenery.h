#pragma once

#include "content/stage/StageLayout.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace Content {

/// The land itself: ground, paths, sea, hedge, plants and props, and the walls that keep walkers on it.
/// It is the same at every load, and draws nothing from the game's random source.
void BuildScenery(const StageLayout& layout, Engine::Object& parent);

/// Lets a tree and some bushes grow on the picture of an empty lot. They vanish with it.
void Overgrow(Engine::SpriteRenderer& lot, std::string_view theme);

/// The path of one of a theme's pictures.
std::string ThemePicture(std::string_view theme, std::string_view name);

}  // namespace Content
