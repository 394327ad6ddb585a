#pragma once

#include <optional>

#include "engine/camera/Camera.h"

namespace Engine {

/// A shot that the CameraBrain may show: its object's place and a lens.
class VirtualCamera : public Component {
public:
    int m_priority = 0;
    Lens m_lens;
    Ref<Object> m_follow;
    Vec3 m_followOffset{0, 50, 0};
    float m_damping = 0;   ///< seconds in which it makes up most of its way while it is shown
    Ref<Object> m_lookAt;  ///< only a perspective lens turns toward it; an orthographic one keeps its bearing
    /// The x-z rectangle beyond which an orthographic lens that looks straight down does not see.
    std::optional<Rect> m_bounds;

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;
    /// Without a time it goes straight there.
    void Track(std::optional<float> seconds);
    Vec3 Confine(Vec3 position) const;
};

/// Makes the Camera on its object show the live virtual camera of highest priority, blending at each change.
class CameraBrain : public Component {
public:
    float m_blendTime = 1;  ///< seconds

    bool IsBlending() const { return m_blendLeft > 0; }

private:
    friend class Director;

    void OnEnable() override;
    void Show(VirtualCamera& shot);

    Ref<VirtualCamera> m_shown;
    Vec3 m_fromPosition;
    Quat m_fromRotation;
    Lens m_fromLens;
    float m_blendLeft = 0;
};

}  // namespace Engine
