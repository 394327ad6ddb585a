/*
 * Maps between the world and the screen for cameras kept in the order they were enabled. Both
 * directions rest on the object's transform and on HalfHeight, so a change to one mapping must be
 * matched in the other. VisibleGround sends a ray through each corner of the screen and boxes the
 * points where they meet y = 0.
 */
#include "engine/camera/Camera.h"

#include <limits>

#include "engine/core/System.h"
#include "engine/input/Screen.h"

namespace Engine {
namespace {

struct LiveCameras : System {
    std::vector<Camera*> cameras;
};

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = GetSystem<LiveCameras>().cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    GetSystem<LiveCameras>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetSystem<LiveCameras>().cameras, this);
}

float Camera::HalfHeight() const {
    return m_lens.isOrthographic ? m_lens.size : std::tan(glm::radians(m_lens.fieldOfView) / 2);
}

Vec2 Camera::WorldToScreen(Vec3 position) const {
    constexpr float kNearest = 0.01f;  ///< units
    const Affine& view = GetObject().ToWorld();
    // With the vector on the left, this takes its dot product with each axis, which undoes the
    // camera's rotation; z is the distance ahead.
    const Vec3 seen = (position - view.origin) * view.basis;
    // A point beside or behind a perspective camera counts as 0.01 ahead, which avoids dividing by
    // zero.
    const float halfHeight = HalfHeight() * (m_lens.isOrthographic ? 1 : std::max(seen.z, kNearest));
    const Vec2 middle = Screen::Size() / 2.0f;
    // At size 5 on a screen 1000 pixels high, one unit covers 500 / 5 = 100 pixels.
    return middle + Vec2(seen) * (middle.y / halfHeight);
}

Ray Camera::ScreenToRay(Vec2 screenPosition) const {
    const Affine& view = GetObject().ToWorld();
    const Vec2 middle = Screen::Size() / 2.0f;
    const Vec3 aside = view.basis * Vec3((screenPosition - middle) * (HalfHeight() / middle.y), 0);
    if (m_lens.isOrthographic) return {view.origin + aside, view.basis[2]};
    return {view.origin, Normalized(view.basis[2] + aside)};
}

std::optional<Rect> Camera::VisibleGround() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect box{Vec2(kFar), Vec2(-kFar)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = ScreenToRay(corner * Screen::Size());
        if (ray.direction.y > -1e-3f) return std::nullopt;
        // From a height of 10, with a direction.y of -0.5, the hit lies 20 units along the ray.
        const Vec3 hit = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
        box = {glm::min(box.min, Vec2(hit.x, hit.z)), glm::max(box.max, Vec2(hit.x, hit.z))};
    }
    return box;
}

}  // namespace Engine
