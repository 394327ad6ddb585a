#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// The ground is the x-z plane and y is up. Vectors start at zero and rotations at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Channels from 0 to 1, not multiplied by the alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< half the size

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
};

/// Turns, scales and mirrors, then moves.
struct Affine {
    glm::mat3 basis{1};
    Vec3 origin;

    Vec3 Apply(Vec3 point) const { return basis * point + origin; }
    /// The point that Apply takes to `point`; zero when a scale of 0 has flattened the space.
    Vec3 Undo(Vec3 point) const { return Undo(point, Inverse(basis)); }
    /// The same with the inverse of `basis` at hand.
    Vec3 Undo(Vec3 point, const std::optional<glm::mat3>& inverse) const {
        return inverse ? *inverse * (point - origin) : Vec3();
    }
    /// None when a scale of 0 has flattened the space.
    static std::optional<glm::mat3> Inverse(const glm::mat3& basis);
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class Vector>
float SquaredLength(const Vector& v) {
    return glm::dot(v, v);
}

/// Of length 1, or zero when `v` is no longer than 0.00001.
template <class Vector>
Vector Normalized(const Vector& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

template <class Vector>
Vector ClampLength(const Vector& v, float maxLength) {
    return SquaredLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

/// `from` moved toward `to` by at most `maxDistance`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// One step of critically damped smoothing. `velocity` carries its state from one step to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Degrees about z, then x, then y. A positive y turns clockwise as seen from above.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);

/// Turns +z to `forward`, keeping +y as near to `up` as it can. The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

}  // namespace Engine
