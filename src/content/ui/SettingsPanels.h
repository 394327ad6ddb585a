#pragma once

#include "engine/scene/Object.h"

namespace Content {

// The panels about the game itself. Each fills the root of its template.
void BuildSettings(Engine::Object& root);
void BuildLanguages(Engine::Object& root);
void BuildReview(Engine::Object& root);

}  // namespace Content
