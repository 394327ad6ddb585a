/*
 * Turns an actor's movement and its gatherer's events into animator parameters. Speed is measured
 * each late update from the change in position, so it follows the actor however it is moved, and
 * is smoothed before it is passed on.
 */
#include "toolkit/actors/HumanoidAnimationManager.h"

#include "engine/core/Time.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Actors {
namespace {

constexpr float kSmoothTime = 0.05f;  ///< seconds
constexpr int kNoInteraction = -1;

}  // namespace

void HumanoidAnimationManager::OnCreate() {
    _moveId = _moveName;
    _interactionId = _interactionName;
    _interactionSpeedId = _interactionSpeedName;
    _lastPosition = Position();
}

void HumanoidAnimationManager::OnEnable() {
    if (!_useGatherer) return;
    _gatherer->Starting.Add(this, &HumanoidAnimationManager::OnStarting);
    _gatherer->Stopping.Add(this, [this] { _animator->SetInteger(_interactionId, kNoInteraction); });
}

void HumanoidAnimationManager::OnDisable() {
    // Tests the gatherer itself, not _useGatherer, so the handlers are removed even if that flag
    // was cleared in the meantime.
    if (!_gatherer) return;
    _gatherer->Starting.RemoveAll(this);
    _gatherer->Stopping.RemoveAll(this);
}

void HumanoidAnimationManager::OnLateUpdate() {
    const float distance = glm::distance(std::exchange(_lastPosition, Position()), Position());
    const float seconds = Time::DeltaTime();
    // With no time elapsed, the division below would have no meaning.
    if (seconds <= 0) return;
    // At 5 units per second and a multiplier of 0.1, the value approached is 0.5.
    _velocity = SmoothDamp(_velocity, _movementMultiplier * distance / seconds, _currentVelocity, kSmoothTime, seconds);
    _animator->SetFloat(_moveId, _velocity);
}

void HumanoidAnimationManager::OnStarting(Gathering::GatheringTool& tool) {
    // The rate is the inverse of the interval: 0.5 seconds between uses gives a speed of 2.
    _animator->SetFloat(_interactionSpeedId, 1 / tool.GatheringToolDefinition().UseInterval());
    _animator->SetInteger(_interactionId, tool.GatheringToolDefinition().InteractionAnimationId());
}

}  // namespace Wrenfield::StackyardEngine::Actors
