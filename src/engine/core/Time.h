#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Engine::Time {

/// Seconds between physics steps.
inline constexpr float kFixedDeltaTime = 0.02f;

/// Seconds since the frame before, times the time scale.
float DeltaTime();
float UnscaledDeltaTime();
/// The sum of every DeltaTime so far.
double Elapsed();
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

/// The wall clock.
DateTime Now();

}  // namespace Engine::Time
