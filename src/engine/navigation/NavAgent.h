#pragma once

#include <optional>

#include "engine/navigation/NavMesh.h"

namespace Engine {

/// Walks its object over the mesh. Sent to a point off the mesh it walks to the nearest point that it can
/// reach, and then has arrived: no path and no velocity. It plans again when the mesh changes, and steps
/// out of an obstacle raised on it. Disabling it drops its path.
class NavAgent : public Component {
public:
    float m_speed = 3.5f;          ///< units per second
    float m_angularSpeed = 120;    ///< degrees per second
    float m_stoppingDistance = 0;  ///< units short of the destination at which it has arrived
    bool m_autoBraking = true;     ///< slows down over the last stretch
    bool m_avoidOthers = true;     ///< keeps clear of other agents that avoid
    bool m_updatePosition = true;
    bool m_updateRotation = true;
    bool m_isStopped = false;  ///< stands, but keeps its path

    bool IsOnMesh() const;
    /// Plans the path at once. False when the agent is not live or not on the mesh.
    bool SetDestination(Vec3 destination);
    Vec3 Destination() const;
    void ResetPath();
    bool HasPath() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);

    /// Puts the agent and its object on the mesh near `position`, without a path. Works while inactive.
    bool Warp(Vec3 position);
    /// A path from where it stands, which it does not follow.
    std::optional<NavPath> CalculatePath(Vec3 destination) const;
};

}  // namespace Engine
