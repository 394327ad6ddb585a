#pragma once

#include <optional>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Arena.h"

namespace Engine {

namespace Navigation {
class Surface;
}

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
    /// The point last asked for, whether or not it can be reached.
    Vec3 Destination() const { return m_destination; }
    void ResetPath();
    bool HasPath() const { return !m_corners.empty(); }
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// Units per second over the last frame.
    Vec3 Velocity() const { return m_velocity; }
    /// Holds until its next frame, in which it walks at its own speed or stands.
    void SetVelocity(Vec3 velocity) { m_velocity = velocity; }

    /// Puts the agent and its object on the mesh near `position`, without a path. Works while inactive.
    /// While the mesh waits to be built, it goes to `position` and finds the mesh when it next needs it.
    /// False when there is no ground near; the object is moved all the same.
    bool Warp(Vec3 position);
    /// A path from where it stands, which it does not follow.
    std::optional<NavPath> CalculatePath(Vec3 destination) const;

private:
    friend class Navigation::Map;

    void OnEnable() override;
    void OnDisable() override;

    bool HasBeenMoved() const;
    /// Where its paths begin.
    Vec3 Foothold() const;
    /// Catches up with a new mesh, and with an object that was moved by others.
    void Settle(const Navigation::Surface& surface);
    void Plan(const Navigation::Surface& surface);
    void Advance(const Navigation::Surface& surface, float seconds);
    void FollowPath(float seconds);
    void Show(Vec3 place);
    Vec3 Heading() const;

    Vec3 m_position;  ///< on its path
    Vec3 m_shownAt;   ///< the same, with the sidestep
    Vec3 m_velocity;
    std::vector<Vec3, Arena::Allocator<Vec3>> m_corners;  ///< still ahead, the next one last
    float m_lengthAfterCorner = 0;                        ///< of the path beyond the next corner
    std::optional<Vec3> m_wayOut;                         ///< of an obstacle raised on it
    Vec3 m_sidestep, m_wantedSidestep;
    Vec3 m_destination;
    unsigned m_meshVersion = 0;  ///< of the mesh it last settled on; 0 when it has to look for it anew
    bool m_isOnMesh = false;
    LiveList<NavAgent>::Place m_place;
};

}  // namespace Engine
