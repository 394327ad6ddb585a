#pragma once

#include <limits>
#include <memory>

#include "engine/physics/Collider.h"

class btCollisionShape;

namespace Engine::Physics {

/// How one shape stands to another.
struct Gap {
    float distance = std::numeric_limits<float>::max();  ///< negative by the depth of an overlap
    Vec3 normal;                                         ///< the way that widens it
};

/// A collider's geometry in the world at one moment, scale included.
class Shape {
public:
    Shape() = default;
    explicit Shape(const Collider& collider) { Follow(collider); }
    void Follow(const Collider& collider);

    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center) { m_center = center; }
    Quat Rotation() const { return m_rotation; }
    float Radius() const { return m_size.x; }
    Bounds GetBounds() const;
    bool IsConvex() const { return m_kind != Kind::HollowMesh; }

    /// A hollow mesh is seen only where it reaches into the other's bounds, and never by another one.
    /// The way out of a box whose top is above `highestClimb` does not lead over that top.
    Gap GapTo(const Shape& other, float highestClimb = std::numeric_limits<float>::max()) const;

    /// About the origin, unturned. The same one for as long as the size stays the same.
    const std::shared_ptr<btCollisionShape>& BulletShape() const;

private:
    enum class Kind { Box, Capsule, ConvexMesh, HollowMesh };

    bool IsUpright() const;
    Gap UprightCapsuleToBox(const Shape& box, float highestClimb) const;
    Gap ConvexTo(const Shape& other) const;
    std::shared_ptr<btCollisionShape> MakeBulletShape() const;

    Kind m_kind = Kind::Box;
    Vec3 m_center;
    Quat m_rotation;
    /// A box's half size, or a mesh's scale. For a capsule, which lies along y, the radius in x and z and
    /// half its straight part in y.
    Vec3 m_size;
    std::shared_ptr<const Mesh> m_mesh;
    mutable std::shared_ptr<btCollisionShape> m_bulletShape;
};

}  // namespace Engine::Physics
