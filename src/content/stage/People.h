#pragma once

#include <memory>
#include <string>

#include "engine/scene/Template.h"
#include "foundation/toolkit_core/InputChannel.h"

class PlayerController;

namespace Content {

PlayerController& BuildKeeper(Engine::Object& parent,
                              const std::shared_ptr<Wrenfield::StackyardEngine::Actors::InputChannel>& input);

/// With every costume, of which a visit shows one.
Engine::Template GuestTemplate();
/// `model` names a picture under "figures".
Engine::Template WorkerTemplate(const std::string& model);
Engine::Template ZooKeeperTemplate();

}  // namespace Content
