#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// An upright capsule that moves only when told to, and slides along the walls and floors it meets.
class CharacterController : public CapsuleCollider {
public:
    void Move(Vec3 motion);
    /// Units per second that the last Move achieved.
    Vec3 Velocity() const;
    /// Whether the last Move ended on a floor.
    bool IsGrounded() const;
};

}  // namespace Engine
