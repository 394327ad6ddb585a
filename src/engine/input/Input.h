#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// A key that types an ASCII character has that character's code, in lower case: `Key('r')`.
enum class Key { None = 0, Return = '\r', Back = 27, Space = ' ' };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;  ///< its movement in this frame
};

/// What a window, a test or a bot reports. Positions are screen positions (see Screen.h).
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, Wheel, KeyDown };

    Kind kind = Kind::PointerMove;
    Vec2 position;
    int fingerId = 0;
    float wheel = 0;  ///< steps; positive away from the user
    Key key = Key::None;
};

/// This frame's input. The primary pointer is the left mouse button, or the first finger to come down.
namespace Input {

/// Queues an event for the next frame. A press and its release may fall in one frame, and both are seen;
/// whatever follows a release waits a frame, so within a frame the press always comes first.
void Inject(const InputEvent& event);

bool WasPointerPressed();
bool IsPointerHeld();
bool WasPointerReleased();
Vec2 PointerPosition();
/// Where the latest press began.
Vec2 PressPosition();

/// The fingers that are down, oldest first. The mouse is not among them.
std::span<const Touch> Touches();

/// Steps turned in this frame; positive away from the user.
float Wheel();

bool WasKeyPressed(Key key);
inline bool WasBackPressed() {
    return WasKeyPressed(Key::Back);
}

/// Keeps this frame's keys and wheel steps from all who ask later, for something that covers the whole game, as a
/// full-screen advertisement does. The pointer is left to the interface, which gives it to what is in front.
void TakeKeysAndWheel();

}  // namespace Input
}  // namespace Engine
