/*
 * Thin access to the Clock system's fields, where SetScale stores a negative scale as 0 and Now
 * picks its source.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace Engine::Time {

float DeltaTime() {
    return GetSystem<Clock>().delta;
}

float UnscaledDeltaTime() {
    return GetSystem<Clock>().unscaledDelta;
}

double Elapsed() {
    return GetSystem<Clock>().elapsed;
}

std::uint64_t Frame() {
    return GetSystem<Clock>().frame;
}

float Scale() {
    return GetSystem<Clock>().scale;
}

void SetScale(float scale) {
    GetSystem<Clock>().scale = std::max(scale, 0.0f);
}

// A wallClock given in the options wins; without one the time is startTime moved on by the Clock's
// wallSeconds.
DateTime Now() {
    const RuntimeOptions& options = Runtime::Current().Options();
    return options.wallClock ? options.wallClock() : options.startTime.AddSeconds(GetSystem<Clock>().wallSeconds);
}

}  // namespace Engine::Time
