#pragma once

#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"

namespace Wrenfield::StackyardEngine::Helpers {

/// Also finds it while its scene is coming to life and the camera's turn has not yet come.
inline Engine::Camera* MainCamera() {
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera : Engine::FindFirst<Engine::Camera>();
}

}  // namespace Wrenfield::StackyardEngine::Helpers
