#pragma once

#include "engine/scene/Component.h"

namespace Engine {

inline constexpr Vec3 kGravity{0, -9.81f, 0};  ///< units per second squared

/// Makes the colliders on and below its object a body. The physics moves it, unless it is kinematic.
class RigidBody : public Component {
public:
    float m_mass = 1;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    bool m_freezeRotation = false;

    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 velocity) { m_velocity = velocity; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 m_velocity;
};

}  // namespace Engine
