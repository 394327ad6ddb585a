#pragma once

#include "engine/scene/Object.h"

namespace Content {

// Each fills the root of its template.
void BuildStageClear(Engine::Object& root);
void BuildStageMap(Engine::Object& root);

}  // namespace Content
