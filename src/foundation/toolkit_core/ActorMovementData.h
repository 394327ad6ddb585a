#pragma once

namespace Wrenfield::StackyardEngine::Actors {

/// A data asset: the speeds, in units per second, at a full pull of the joystick.
struct ActorMovementData {
    float SideMoveSpeed = 0;
    float ForwardMoveSpeed = 0;
};

}  // namespace Wrenfield::StackyardEngine::Actors
