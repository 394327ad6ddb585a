#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Each fills the root of its template.
void BuildEvent(Engine::Object& root);
void BuildBoost(Engine::Object& root);

}  // namespace Content
