#pragma once

#include "engine/ui/Pointer.h"
#include "foundation/toolkit_core/UIJoystick.h"

namespace Game {

/// A floating stick that answers presses on its own part of the interface.
class CanvasJoystick : public Wrenfield::StackyardEngine::Actors::FloatingStick, public Engine::Ui::PointerHandler {
public:
    void OnPointerDown(const Engine::Ui::PointerEvent& event) override { Press(event.position); }
    void OnPointerDrag(const Engine::Ui::PointerEvent& event) override { Steer(event.position); }
    void OnPointerUp(const Engine::Ui::PointerEvent&) override { Release(); }
};

}  // namespace Game
