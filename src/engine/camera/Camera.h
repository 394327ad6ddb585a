#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

struct Lens {
    bool isOrthographic = true;
    float size = 5;          ///< half the view's height in units, when orthographic
    float fieldOfView = 60;  ///< degrees from the bottom to the top, when not
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// Looks along its object's forward, with the object's up at the top of the screen.
class Camera : public Component {
public:
    Lens m_lens;
    Color m_background{0, 0, 0, 1};

    /// The oldest camera that is live, or null.
    static Camera* Main();

    Vec2 WorldToScreen(Vec3 position) const;
    Ray ScreenToRay(Vec2 screenPosition) const;
    /// The x-z box around the ground that it sees; none when it sees the horizon.
    std::optional<Rect> VisibleGround() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the view's height: in units, or for a perspective lens in units at a distance of 1.
    float HalfHeight() const;
};

}  // namespace Engine
