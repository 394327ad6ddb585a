/*
 * Holds the longer vector and rotation maths, with Euler angles in degrees. EulerAngles undoes
 * Euler, so both must keep one order: roll about z, then pitch about x, then yaw about y. A
 * flattened matrix or a zero direction gets a fixed answer instead of a division by zero.
 */
#include "engine/core/Math.h"

#include <glm/matrix.hpp>

namespace Engine {

std::optional<glm::mat3> Affine::Inverse(const glm::mat3& basis) {
    if (std::abs(glm::determinant(basis)) < 1e-30f) return std::nullopt;
    return glm::inverse(basis);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The spring is solved exactly, so with a still target two half steps end where one whole step
    // does, up to rounding. The floor lets smoothTime be 0.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is where +z lands, and its y is minus the sine of the pitch. Rounding can take it past
    // 1, where asin gives NaN.
    const float sinPitch = std::clamp(-m[2].y, -1.0f, 1.0f);
    // Looking straight up or down, turning and rolling are the same thing: call it all turning.
    if (std::abs(sinPitch) > 0.99999f) {
        return glm::degrees(Vec3(std::copysign(kPi / 2, sinPitch), std::atan2(-m[0].z, m[0].x), 0));
    }
    return glm::degrees(Vec3(std::asin(sinPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or lies along `forward`, so another axis stands in: +z, or +y when `forward` is
    // itself near the z axis.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace Engine
