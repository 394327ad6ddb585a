#pragma once

#include <memory>

#include "foundation/toolkit_core/UIJoystick.h"

namespace Content {

/// Registers the template "Panels/<name>" of every panel.
void RegisterPanels();

struct StageInterface {
    /// The scene adds its OnStop to the keeper's stop list.
    Wrenfield::StackyardEngine::Actors::UIJoystick* joystick = nullptr;
};

/// Adds to a stage scene its overlay, the joystick, and the managers of its panels, sounds and advertisements.
StageInterface BuildStageInterface(Engine::Object& scene,
                                   std::shared_ptr<Wrenfield::StackyardEngine::Actors::InputChannel> channel);

}  // namespace Content
