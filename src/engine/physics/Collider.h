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

enum class Axis { X, Y, Z };

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;  ///< three vertex indices each
};

namespace Physics {

struct Volume;
class Simulation;

/// What a kind of collider makes of its settings, in its object's space.
struct Form {
    enum class Kind { Box, Sphere, Capsule, Character, ConvexMesh, HollowMesh };

    Kind kind = Kind::Box;
    Vec3 size;  ///< a box's; for the round kinds the radius is x and the height y
    Axis axis = Axis::Y;
    std::shared_ptr<const Mesh> mesh;

    bool operator==(const Form&) const = default;
};

}  // namespace Physics

/// A volume in its object's space: a wall, or a trigger that notices bodies. A body is a
/// CharacterController, or a collider on or below an object with a RigidBody. When two colliders, of which
/// one is a trigger and one a body, begin, go on or cease to overlap, the components of both objects hear
/// of it in the next physics step; of a destroyed one they hear as it goes. A collider follows its object,
/// and changes to its settings, from the next physics step.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool m_isTrigger = false;
    Vec3 m_center;
    PhysicsMaterial m_material;

    bool HasTag(std::string_view tag) const { return GetObject().HasTag(tag); }
    /// Also answers for an inactive collider.
    Bounds WorldBounds() const;

    virtual Physics::Form GetForm() const = 0;

private:
    friend class Physics::Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::unique_ptr<Physics::Volume> m_volume;  ///< while it is live
};

class BoxCollider : public Collider {
public:
    Vec3 m_size{1};

    Physics::Form GetForm() const override;
};

class SphereCollider : public Collider {
public:
    float m_radius = 0.5f;

    Physics::Form GetForm() const override;
};

class CapsuleCollider : public Collider {
public:
    float m_radius = 0.5f;
    float m_height = 2;  ///< caps included
    Axis m_axis = Axis::Y;

    Physics::Form GetForm() const override;
};

/// Unless it is convex, only its surface counts.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> m_mesh;
    bool m_convex = false;

    Physics::Form GetForm() const override;
};

/// A rectangle in its object's x-y plane, without depth to speak of.
class BoxCollider2D : public Collider {
public:
    Vec2 m_size{1};

    Physics::Form GetForm() const override;
};

}  // namespace Engine
