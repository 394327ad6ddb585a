#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/toolkit_core/ActorMovementData.h"
#include "foundation/toolkit_core/InputChannel.h"
#include "toolkit/interactables/IInteractor.h"

namespace Wrenfield::StackyardEngine::Actors {

/// Steers a rigid body by the joystick, along the world's x and z.
class StackyardMover : public Engine::Component, public Interactables::IInteractor {
public:
    Engine::Ref<Engine::RigidBody> _rbd;
    std::shared_ptr<ActorMovementData> actorMovementData;
    std::shared_ptr<InputChannel> inputChannel;

    /// While it stands, or very nearly.
    bool Interactable() const override;

private:
    void OnEnable() override { inputChannel->JoystickUpdate.Add(this, &StackyardMover::OnJoystickUpdate); }
    void OnDisable() override { inputChannel->JoystickUpdate.RemoveAll(this); }
    void OnFixedUpdate() override;

    void OnJoystickUpdate(Engine::Vec2 newMoveDirection);

    Engine::Vec3 _currentInputVector;  ///< units per second
};

/// The mover on a collider's own object, or null.
inline StackyardMover* MoverOf(const Engine::Collider& collider) {
    return collider.GetComponent<StackyardMover>();
}

}  // namespace Wrenfield::StackyardEngine::Actors
