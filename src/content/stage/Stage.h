#pragma once

#include "content/stage/StageLayout.h"
#include "engine/scene/Object.h"

namespace Content {

/// Fills a scene with a stage as it is before anything has been bought. At their first frame its managers
/// restore the rest from the saves. Throws a FatalError when the layout asks for what the stage does not have.
void BuildStage(const StageLayout& layout, Engine::Object& scene);

}  // namespace Content
