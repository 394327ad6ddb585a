#pragma once

#include "engine/core/Math.h"

/// The game's one source of chance. The same seed gives the same numbers on every machine.
namespace Engine::Random {

/// From `min` up to, but without, `end`; `min` when the range is empty.
int Int(int min, int end);
/// From `min` to `max`, both included.
float Float(float min = 0, float max = 1);

Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
Quat Rotation();

}  // namespace Engine::Random
