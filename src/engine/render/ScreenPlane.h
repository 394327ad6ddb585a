#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// How a flat thing lies on the screen: where its origin is, and one step along each of its axes.
struct ScreenPlane {
    Vec2 origin, right, up;

    /// A plane of the world as the main camera sees it. Without a camera it has no extent.
    static ScreenPlane InWorld(Vec3 origin, Vec3 right, Vec3 up);

    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    /// None when the plane is seen edge on, or scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 screen) const;
    Rect Around(const Rect& local) const;
};

}  // namespace Engine
