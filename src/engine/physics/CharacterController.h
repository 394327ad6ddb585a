#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// An upright capsule that moves only when told to, and slides along the walls and floors it meets.
/// Controllers pass through one another. One that is a trigger passes through everything, and is no body.
class CharacterController : public CapsuleCollider {
public:
    /// Does nothing unless it is live. From inside a wall it first steps out sideways, the shortest way.
    void Move(Vec3 motion);
    /// Units per second that the last Move achieved.
    Vec3 Velocity() const { return m_velocity; }
    /// Whether the last Move ended on a floor.
    bool IsGrounded() const { return m_isGrounded; }

    Physics::Form GetForm() const override;

private:
    Vec3 m_velocity;
    bool m_isGrounded = false;
};

}  // namespace Engine
