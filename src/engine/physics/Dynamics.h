#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Volume.h"

namespace Engine::Physics {

/// A Bullet world that mirrors the solid colliders and moves the rigid bodies among them.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// One step of Time::kFixedDeltaTime.
    void Step(const std::vector<RigidBody*>& bodies, LiveList<Volume>& volumes);

private:
    struct State;

    std::unique_ptr<State> m_state;
};

}  // namespace Engine::Physics
