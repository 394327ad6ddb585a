#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "toolkit/gathering/Gatherer.h"

namespace Wrenfield::StackyardEngine::Actors {

/// Feeds an actor's speed, and the use of its tool, to its animator's parameters.
class HumanoidAnimationManager : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _animator;
    std::string _interactionName, _interactionSpeedName, _moveName;
    float _movementMultiplier = 0.1f;  ///< from units per second to the move parameter
    bool _useGatherer = false;
    Engine::Ref<Gathering::Gatherer> _gatherer;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnStarting(Gathering::GatheringTool& tool);

    Engine::NameHash _moveId, _interactionId, _interactionSpeedId;
    float _velocity = 0;
    float _currentVelocity = 0;  ///< the smoothing's own state
    Engine::Vec3 _lastPosition;
};

}  // namespace Wrenfield::StackyardEngine::Actors
