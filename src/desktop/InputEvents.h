#pragma once

#include <optional>

#include "desktop/Sdl.h"
#include "engine/input/Input.h"

namespace Desktop {

/// What an event of a window of that size is to the game, if anything.
std::optional<Engine::InputEvent> ToInputEvent(const SDL_Event& event, Engine::Vec2 windowSize);

}  // namespace Desktop
