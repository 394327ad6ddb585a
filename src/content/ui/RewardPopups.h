#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Each fills the root of its template.
void BuildLevelUp(Engine::Object& root);
void BuildOfflineReward(Engine::Object& root);
void BuildRestGift(Engine::Object& root);

}  // namespace Content
