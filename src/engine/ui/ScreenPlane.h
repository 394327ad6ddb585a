#pragma once

#include <optional>

#include "engine/ui/Layer.h"

namespace Engine::Ui {

/// How an object's x-y plane lies on the screen.
struct ScreenPlane {
    Vec2 origin, right, up;

    static ScreenPlane Of(const Object& object);
    static ScreenPlane Of(const Object& object, Layer::Space space);

    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    /// None when the plane is seen edge on, or scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 screen) const;
    Rect Around(const Rect& local) const;
};

}  // namespace Engine::Ui
