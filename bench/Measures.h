/*
 * Gives the benchmarks a common window size, a timer, a median and a way to wait for the driver.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "desktop/Renderer.h"

inline constexpr glm::ivec2 kWindow{540, 960};

inline double MillisecondsOf(const std::function<void()>& work) {
    const Desktop::Clock::time_point start = Desktop::Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Desktop::Clock::now() - start).count();
}

// Needs at least one value. Sorts its own copy, and takes the upper middle of an even count: 1, 2,
// 3, 4 gives 3.
inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Reading a pixel makes the driver do all its work.
inline void FinishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}
