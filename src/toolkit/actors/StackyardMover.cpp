/*
 * Keeps the latest joystick pull as a velocity and applies it to the rigid body at each fixed
 * update.
 */
#include "toolkit/actors/StackyardMover.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Actors {
namespace {

// Squares of speeds in units per second.
constexpr float kStanding = 0.2f;
constexpr float kLeastToTurn = 1e-10f;

}  // namespace

bool StackyardMover::Interactable() const {
    // Both sides are squared, so the limit is a speed of about 0.45.
    return SquaredLength(_currentInputVector) < kStanding;
}

void StackyardMover::OnJoystickUpdate(Vec2 newMoveDirection) {
    const Vec2 pull = ClampLength(newMoveDirection, 1);
    _currentInputVector = {pull.x * actorMovementData->SideMoveSpeed, 0, pull.y * actorMovementData->ForwardMoveSpeed};
    // A vector of almost no length gives no direction, so the actor keeps its last facing.
    if (SquaredLength(_currentInputVector) >= kLeastToTurn) GetObject().SetRotation(LookRotation(_currentInputVector));
}

void StackyardMover::OnFixedUpdate() {
    // The body's own vertical velocity is kept, so that steering does not cancel a fall.
    _rbd->SetVelocity({_currentInputVector.x, _rbd->Velocity().y, _currentInputVector.z});
}

}  // namespace Wrenfield::StackyardEngine::Actors
