#pragma once

#include "engine/scene/Object.h"

namespace Content {

/// The first scene: the title and loading screen, the consent pop-up, and the services that outlive it.
/// It goes on to one of the scenes "Stage1" to "Stage5".
void BuildStartScene(Engine::Object& scene);

}  // namespace Content
