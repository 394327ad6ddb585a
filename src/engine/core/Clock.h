#pragma once

#include <cstdint>

#include "engine/core/System.h"

namespace Engine {

/// The state behind Time, which the Runtime advances.
struct Clock : System {
    void Advance(float seconds) {
        unscaledDelta = seconds;
        delta = seconds * scale;
        elapsed += delta;
        wallSeconds += seconds;
        ++frame;
    }

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double wallSeconds = 0;  ///< since the start, for a wall clock that follows the frames
    std::uint64_t frame = 0;
};

}  // namespace Engine
