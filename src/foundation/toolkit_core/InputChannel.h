#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Wrenfield::StackyardEngine::Actors {

/// The data asset through which a joystick talks to whoever moves. Neither knows the other.
class InputChannel {
public:
    Engine::Event<Engine::Vec2> JoystickUpdate;  ///< each axis -1..1; (0, 0) on release
    Engine::Event<> PointerDown, PointerUp, Tap;
    Engine::Event<bool> SetActiveInput;  ///< shows or hides the joystick

    void OnJoystickUpdated(Engine::Vec2 value) const { JoystickUpdate.Raise(value); }
    void OnPointerDown() const { PointerDown.Raise(); }
    void OnPointerUp() const { PointerUp.Raise(); }
    void OnTap() const { Tap.Raise(); }
    void OnSetActiveInput(bool active) const { SetActiveInput.Raise(active); }
};

}  // namespace Wrenfield::StackyardEngine::Actors
