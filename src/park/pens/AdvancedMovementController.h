#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CharacterController;
}

namespace Game {

/// Steers the character controller on its object straight to a point. Disabling it pauses the walk.
class AdvancedMovementController : public Engine::Component {
public:
    Engine::Event<> OnDestinationReached;

    float moveSpeed = 5;  ///< units per second
    float rotationSpeed = 10;
    float stoppingDistance = 0.2f;
    float acceleration = 2;  ///< units per second squared
    float deceleration = 2;
    bool useGravity = true;  ///< never in 2D
    float gravity = -9.81f;

    float MoveSpeed() const { return moveSpeed; }
    void SetDestination(Engine::Vec3 position);
    /// No less than the controller's radius.
    void SetStoppingDistance(float distance);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void MoveToTarget();

    Engine::Ref<Engine::CharacterController> characterController;
    Engine::Vec3 currentVelocity;
    Engine::Vec3 targetPosition;
    bool isMoving = false;
};

}  // namespace Game
