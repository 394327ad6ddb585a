#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;
};

/// A volume in its object's space: a wall, or a trigger that notices bodies. A body is a
/// CharacterController or a collider on an object with a RigidBody. When a body and a trigger begin,
/// go on or cease to overlap, the components of both objects hear of it in the next physics step.
/// A collider follows its object, and changes to its settings.
class Collider : public Component {
public:
    bool m_isTrigger = false;
    Vec3 m_center;
    PhysicsMaterial m_material;

    bool HasTag(std::string_view tag) const { return GetObject().HasTag(tag); }
    /// Also answers for an inactive collider.
    Bounds WorldBounds() const;
};

class BoxCollider : public Collider {
public:
    Vec3 m_size{1};
};

class SphereCollider : public Collider {
public:
    float m_radius = 0.5f;
};

enum class Axis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    float m_radius = 0.5f;
    float m_height = 2;  ///< caps included
    Axis m_axis = Axis::Y;
};

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;  ///< three vertex indices each
};

class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> m_mesh;
    bool m_convex = false;
};

/// A rectangle in its object's x-y plane, without depth to speak of.
class BoxCollider2D : public Collider {
public:
    Vec2 m_size{1};
};

}  // namespace Engine
