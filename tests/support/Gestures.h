#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

/// A player's hand. Each of these injects input and runs the frames that it takes.
namespace Testing {

/// The middle of the object's element on the screen, once the layout has settled.
Engine::Vec2 ScreenCenter(Engine::Object& object);

void Press(Engine::Vec2 position);
void MovePointer(Engine::Vec2 position);
/// Where the pointer is.
void Release();

void Tap(Engine::Vec2 position);
/// Taps the middle of the object's element. False, and no tap, when it is hidden or off the screen or
/// something else would take the tap.
[[nodiscard]] bool Tap(Engine::Object& object);

/// Presses, moves in even steps, and releases while still moving.
void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);
/// Turns the wheel with the pointer at a position.
void Scroll(Engine::Vec2 position, float steps);
/// Turns the wheel over the scroll view that holds the object until it is in sight. False if it never is.
[[nodiscard]] bool ScrollTo(Engine::Object& object);
void PressKey(Engine::Key key);

}  // namespace Testing
