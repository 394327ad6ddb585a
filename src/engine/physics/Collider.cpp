/*
 * Enters a collider in the simulation while it is enabled, and has each kind put its settings into
 * a Form, from which a Physics::Shape makes world geometry.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Simulation.h"

namespace Engine {

using Physics::Form;

// Defined here because destroying m_volume needs the complete Volume, which the header merely
// declares.
Collider::Collider() = default;
Collider::~Collider() = default;

Bounds Collider::WorldBounds() const {
    // Built afresh from the present settings, because m_volume exists only while the collider is
    // live.
    return Physics::Shape(*this).GetBounds();
}

void Collider::OnEnable() {
    GetSystem<Physics::Simulation>().Add(*this);
}

void Collider::OnDisable() {
    GetSystem<Physics::Simulation>().Remove(*this);
}

void Collider::OnDestroy() {
    GetSystem<Physics::Simulation>().EndPairsOf(*this);
}

Form BoxCollider::GetForm() const {
    return {Form::Kind::Box, m_size};
}

Form SphereCollider::GetForm() const {
    return {Form::Kind::Sphere, {m_radius, 0, 0}};
}

Form CapsuleCollider::GetForm() const {
    return {Form::Kind::Capsule, {m_radius, m_height, 0}, m_axis};
}

Form MeshCollider::GetForm() const {
    return {.kind = m_convex ? Form::Kind::ConvexMesh : Form::Kind::HollowMesh, .mesh = m_mesh};
}

Form BoxCollider2D::GetForm() const {
    return {Form::Kind::Box, Vec3(m_size, 0)};
}

}  // namespace Engine
