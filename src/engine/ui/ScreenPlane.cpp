/*
 * Reduces an object's x-y plane to a screen origin and two vectors, the screen distance that one
 * local unit covers along x and along y. ToScreen adds these up, ToLocal solves the same pair of
 * equations backwards, and Around uses them to box a rectangle.
 */
#include "engine/ui/ScreenPlane.h"

#include "engine/camera/Camera.h"

namespace Engine::Ui {

ScreenPlane ScreenPlane::Of(const Object& object) {
    const Layer* root = Layer::RootOf(object);
    return Of(object, root ? root->m_space : Layer::Space::Overlay);
}

ScreenPlane ScreenPlane::Of(const Object& object, Layer::Space space) {
    const Affine& toWorld = object.ToWorld();
    if (space == Layer::Space::Overlay) return {toWorld.origin, toWorld.basis[0], toWorld.basis[1]};

    const Camera* camera = Camera::Main();
    // All vectors are then zero, so ToLocal finds no area and answers none.
    if (!camera) return {};
    // Measured over many pixels, since one is too short a step for floats far from the world's origin.
    constexpr float kReach = 64;
    const Vec2 origin = camera->WorldToScreen(toWorld.origin);
    const auto along = [&](Vec3 axis) {
        return (camera->WorldToScreen(toWorld.Apply(axis * kReach)) - origin) / kReach;
    };
    return {origin, along(kRight), along(kUp)};
}

std::optional<Vec2> ScreenPlane::ToLocal(Vec2 screen) const {
    // With right (2, 0) and up (0, 2) the area is 4, and an offset of (6, 4) gives (12, 8) / 4 =
    // (3, 2).
    const float area = right.x * up.y - right.y * up.x;
    if (std::abs(area) < 1e-8f) return std::nullopt;
    const Vec2 offset = screen - origin;
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

Rect ScreenPlane::Around(const Rect& local) const {
    const Vec2 center = ToScreen(local.Center());
    // Absolute values keep the box around a rotated or mirrored rectangle.
    const Vec2 reach = (glm::abs(right * local.Size().x) + glm::abs(up * local.Size().y)) / 2.0f;
    return {center - reach, center + reach};
}

}  // namespace Engine::Ui
