/*
 * Maps between a flat thing's own coordinates and the screen, using one screen point and two step
 * vectors.
 */
#include "engine/render/ScreenPlane.h"

#include "engine/camera/Camera.h"

namespace Engine {

ScreenPlane ScreenPlane::InWorld(Vec3 origin, Vec3 right, Vec3 up) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    // Measured over many steps, since one pixel is too short for floats far from the world's origin.
    constexpr float kReach = 64;
    const Vec2 onScreen = camera->WorldToScreen(origin);
    const auto along = [&](Vec3 axis) { return (camera->WorldToScreen(origin + axis * kReach) - onScreen) / kReach; };
    return {onScreen, along(right), along(up)};
}

std::optional<Vec2> ScreenPlane::ToLocal(Vec2 screen) const {
    // Solves ToScreen for `local`. With origin (100, 100), right (2, 0) and up (0, -2), the screen
    // point (110, 90) gives (5, 5). The area is zero when the two steps are parallel or one has no
    // length.
    const float area = right.x * up.y - right.y * up.x;
    if (std::abs(area) < 1e-8f) return std::nullopt;
    const Vec2 offset = screen - origin;
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

Rect ScreenPlane::Around(const Rect& local) const {
    const Vec2 center = ToScreen(local.Center());
    // Half the upright box that holds the turned rect. Steps of (3, 4) and (-4, 3) with a local
    // size of 2 by 2 reach 7 pixels each way.
    const Vec2 reach = (glm::abs(right * local.Size().x) + glm::abs(up * local.Size().y)) / 2.0f;
    return {center - reach, center + reach};
}

}  // namespace Engine
