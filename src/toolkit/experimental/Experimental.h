#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace Wrenfield::StackyardEngine::Experimental {

namespace EditorOnlyDebugger {

/// Writes only in a build that defines ENABLE_LOGS.
inline void Log([[maybe_unused]] std::string_view logMsg) {
#ifdef ENABLE_LOGS
    Engine::Log::Info("{}", logMsg);
#endif
}

}  // namespace EditorOnlyDebugger

/// Marks an enemy. It has no behaviour.
class EnemyAI : public Engine::Component {};

/// Loads the scene after the boot scene again when the space key goes down.
class SceneRestart : public Engine::Component {
private:
    void OnUpdate() override {
        if (Engine::Input::WasKeyPressed(Engine::Key::Space)) Engine::Scenes::Load(1);
    }
};

/// Carries a note. It has no behaviour.
class SimpleLogger : public Engine::Component {
public:
    std::string _message;
};

}  // namespace Wrenfield::StackyardEngine::Experimental
