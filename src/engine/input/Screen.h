#pragma once

#include "engine/core/Math.h"

/// Screen positions are in reference pixels from the bottom-left corner, y up. Whatever the window's
/// shape, the screen is at least kReferenceSize of them.
namespace Engine::Screen {

inline constexpr Vec2 kReferenceSize{720, 1280};

Vec2 Size();
/// The device's pixels to one reference pixel.
float Scale();
/// The part that no notch or system bar covers.
Rect SafeArea();

/// For the window: its size in the device's pixels. An empty size is ignored.
void Resize(Vec2 devicePixels);
/// For the platform: the reference pixels that are covered at the left and bottom, and at the right and top.
void SetUnsafeMargins(Vec2 leftBottom, Vec2 rightTop);

}  // namespace Engine::Screen
