/*
 * Walks a character controller over the ground plane, one step a frame, until it is within the
 * stopping distance of its target. Speed is ramped towards the set pace, height is ignored for
 * distance and left to gravity, and arrival ends the walk and raises an event.
 */
#include "park/pens/AdvancedMovementController.h"

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "foundation/core/Util.h"
#include "park/economy/GameManager.h"

using namespace Engine;

namespace Game {
namespace {

constexpr float kBodyRadius = 0.01f;      ///< units; animals pass through one another
constexpr float kLeastTurningWay = 0.1f;  ///< units

}  // namespace

void AdvancedMovementController::SetDestination(Vec3 position) {
    targetPosition = position;
    isMoving = true;
}

void AdvancedMovementController::SetStoppingDistance(float distance) {
    stoppingDistance = std::max(distance, characterController->m_radius);
}

void AdvancedMovementController::OnCreate() {
    characterController = GetComponent<CharacterController>();
    characterController->m_radius = kBodyRadius;
    if (GameManager::USE_2D()) useGravity = false;
}

void AdvancedMovementController::OnUpdate() {
    if (isMoving) MoveToTarget();
}

void AdvancedMovementController::MoveToTarget() {
    const Vec3 way = Util::XZtoV3(targetPosition - Position());
    const float distance = glm::length(way);
    if (distance <= stoppingDistance) {
        // Cleared before the event is raised, so that a listener can set a new destination and
        // have it kept.
        isMoving = false;
        currentVelocity = {};
        return OnDestinationReached.Raise();
    }

    const float dt = Time::DeltaTime();
    if (!GameManager::USE_2D() && distance > kLeastTurningWay) {
        GetObject().SetRotation(Slerp(GetObject().Rotation(), LookRotation(way), rotationSpeed * dt));
    }
    float speed = glm::length(Util::XZtoV3(currentVelocity));
    // Moves towards the pace by a bounded step: at speed 3, pace 5, acceleration 2 and a frame of
    // 0.5 s, the gap of 2 is cut to 1, giving 4.
    speed += std::clamp(moveSpeed - speed, -deceleration * dt, acceleration * dt);
    const bool falls = useGravity && !characterController->IsGrounded();
    // Falling speed builds up frame by frame, and drops to 0 on the ground.
    currentVelocity = Normalized(way) * speed + kUp * (falls ? currentVelocity.y + gravity * dt : 0);
    characterController->Move(currentVelocity * dt);
}

}  // namespace Game
