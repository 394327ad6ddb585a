/*
 * Keeps a rigid body registered with the simulation for as long as it is enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Simulation.h"

namespace Engine {

void RigidBody::OnEnable() {
    GetSystem<Physics::Simulation>().Add(*this);
}

void RigidBody::OnDisable() {
    GetSystem<Physics::Simulation>().Remove(*this);
}

}  // namespace Engine
