/*
 * Draws every number from one generator that lives as a System, seeded on first use in a run. Each
 * draw moves that shared sequence on, so an added or reordered call changes later results. The
 * points in the circle and the sphere are drawn until one fits, which takes a varying number of
 * draws.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Runtime.h"

namespace Engine::Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions, so those are ours.
struct Source : System {
    std::mt19937_64 generator{Runtime::Current().Options().seed};
};

std::uint64_t Bits() {
    return GetSystem<Source>().generator();
}

}  // namespace

int Int(int min, int end) {
    if (end <= min) return min;
    // Worked out in 64 bits, since end - min can overflow an int. Int(3, 7) adds 0 to 3, giving 3
    // to 6.
    return int(min + std::int64_t(Bits() % std::uint64_t(std::int64_t(end) - min)));
}

float Float(float min, float max) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(min, max, float(Bits() & kSteps) / float(kSteps));
}

Vec2 InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the draws, x before y; parentheses would leave it open.
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        if (SquaredLength(point) <= 1) return point;
    }
}

Vec3 InsideUnitSphere() {
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (SquaredLength(point) <= 1) return point;
    }
}

Vec3 OnUnitSphere() {
    while (true) {
        const Vec3 direction = Normalized(InsideUnitSphere());
        if (direction != Vec3(0)) return direction;
    }
}

Quat Rotation() {
    const Quat facing = LookRotation(OnUnitSphere());
    return facing * Euler({0, 0, Float(0, 360)});
}

}  // namespace Engine::Random
