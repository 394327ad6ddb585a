#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Each fills the root of its template.
void BuildShop(Engine::Object& root);
void BuildPromotion(Engine::Object& root);
void BuildStarPass(Engine::Object& root);

}  // namespace Content
