/*
 * Walks an agent along its planned path and shows its object there. In each agents' phase Map
 * calls Settle, which catches up with a new mesh or a moved object, then Advance, which takes the
 * step and passes it to Show. m_position keeps to the path, while m_shownAt adds the sidestep. Map
 * sets the wanted sidestep after all agents have advanced, so it takes effect a frame later. A
 * mesh version of 0 marks an agent that must find its place anew.
 */
#include "engine/navigation/NavAgent.h"

#include <limits>

#include "engine/navigation/Map.h"

namespace Engine {
namespace {

using Navigation::kReach;
using Navigation::Map;
using Navigation::Surface;

constexpr float kBraking = 8;       ///< units per second squared
constexpr float kWayOutSpeed = 6;   ///< units per second
constexpr float kRounding = 1e-3f;  ///< units by which a place may differ from the one it was given

bool IsSamePlace(Vec3 a, Vec3 b) {
    return SquaredLength(a - b) <= kRounding * kRounding;
}

void TurnToward(Object& object, Vec3 direction, float mostDegrees) {
    const Quat from = object.Rotation(), to = LookRotation({direction.x, 0, direction.z});
    // The absolute dot treats a quaternion and its negative as one rotation, and the cap at 1
    // keeps rounding from giving acos an invalid value. With 90 degrees to turn and 2 allowed,
    // Slerp goes 2/90 of the way.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    object.SetRotation(degrees <= mostDegrees ? to : Slerp(from, to, mostDegrees / degrees));
}

}  // namespace

void NavAgent::OnEnable() {
    m_meshVersion = 0;
    GetSystem<Map>().Add(*this);
}

void NavAgent::OnDisable() {
    ResetPath();
    GetSystem<Map>().Remove(*this);
}

bool NavAgent::HasBeenMoved() const {
    // Without m_updatePosition the object's place is not the agent's doing, so a difference there
    // means nothing.
    return m_meshVersion == 0 || (m_updatePosition && !IsSamePlace(Position(), m_shownAt));
}

Vec3 NavAgent::Foothold() const {
    return !IsLive() || HasBeenMoved() ? Position() : m_wayOut.value_or(m_position);
}

bool NavAgent::IsOnMesh() const {
    if (!IsLive()) return false;
    const Surface& surface = GetSystem<Map>().GetSurface();
    if (m_meshVersion == surface.Version() && !HasBeenMoved()) return m_isOnMesh;
    return surface.NearestPoint(Foothold(), kReach).has_value();
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsLive()) return false;
    const Surface& surface = GetSystem<Map>().GetSurface();
    // Cleared before Settle, which would otherwise plan once more to the old destination. The old
    // path is thus gone even if the agent proves to be off the mesh.
    m_corners.clear();
    Settle(surface);
    if (!m_isOnMesh) return false;
    m_destination = destination;
    Plan(surface);
    return true;
}

void NavAgent::ResetPath() {
    m_corners.clear();
    m_velocity = m_sidestep = {};
    // With the sidestep dropped, the path place takes over the shown one, so the object does not
    // jump.
    m_position = m_shownAt;
}

float NavAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    const Vec3 start = m_wayOut.value_or(m_position);
    return glm::distance(m_position, start) + glm::distance(start, m_corners.back()) + m_lengthAfterCorner;
}

bool NavAgent::Warp(Vec3 position) {
    ResetPath();
    m_meshVersion = 0;
    Map& map = GetSystem<Map>();
    // A stale mesh is not built here. Version 0 makes the next Settle search from wherever the
    // object was put.
    const std::optional<Vec3> point = map.IsStale() ? std::nullopt : map.GetSurface().NearestPoint(position, kReach);
    GetObject().SetPosition(point.value_or(position));
    return map.IsStale() ? map.HasGroundNear(position) : point.has_value();
}

std::optional<NavPath> NavAgent::CalculatePath(Vec3 destination) const {
    return NavMesh::FindPath(Foothold(), destination);
}

void NavAgent::Settle(const Surface& surface) {
    const bool hasBeenMoved = HasBeenMoved();
    if (!hasBeenMoved && m_meshVersion == surface.Version()) return;
    m_meshVersion = surface.Version();

    // An agent that stood on the mesh and was not moved keeps its place and seeks ground at any
    // distance, to walk there through m_wayOut. Any other starts from its object's position and
    // snaps to ground within kReach.
    const bool losesGround = m_isOnMesh && !hasBeenMoved;
    if (!losesGround) {
        m_position = m_shownAt = Position();
        m_sidestep = {};
    }
    const std::optional<Vec3> point =
        surface.NearestPoint(m_position, losesGround ? std::numeric_limits<float>::infinity() : kReach);
    m_isOnMesh = point.has_value();
    m_wayOut.reset();
    if (!point) return ResetPath();

    if (!losesGround) {
        Show(m_position = *point);
    } else if (!IsSamePlace(*point, m_position)) {
        m_wayOut = point;
    }
    if (HasPath()) Plan(surface);
}

void NavAgent::Plan(const Surface& surface) {
    const std::optional<NavPath> path = surface.FindPath(m_wayOut.value_or(m_position), m_destination);
    if (!path) return ResetPath();
    // Reversed and without the start, so that reaching a corner is a pop_back: A, B, C is kept as
    // C, B, with the length from B to C after the corner. This needs a path of at least two
    // corners.
    m_corners.assign(path->corners.rbegin(), path->corners.rend() - 1);
    m_lengthAfterCorner = 0;
    for (std::size_t i = 1; i < m_corners.size(); ++i) {
        m_lengthAfterCorner += glm::distance(m_corners[i - 1], m_corners[i]);
    }
}

void NavAgent::Advance(const Surface& surface, float seconds) {
    const Vec3 wantedSidestep = std::exchange(m_wantedSidestep, {});
    m_velocity = {};
    if (!(seconds > 0)) return;

    const Vec3 before = m_shownAt;
    // Comes before the test of m_isStopped, so a stopped agent still leaves an obstacle.
    if (m_wayOut) {
        m_position = MoveTowards(m_position, *m_wayOut, kWayOutSpeed * seconds);
        if (m_position == *m_wayOut) m_wayOut.reset();
        m_sidestep = {};
    } else if (HasPath() && !m_isStopped) {
        FollowPath(seconds);
        if (m_sidestep != wantedSidestep || m_sidestep != Vec3()) {
            // Capped by the way left, so the sidestep shrinks to nothing on arrival and the agent
            // ends on its path.
            const float wayLeft = std::max(RemainingDistance() - m_stoppingDistance, 0.0f);
            m_sidestep = ClampLength(MoveTowards(m_sidestep, wantedSidestep, m_speed * seconds), wayLeft);
        }
    } else {
        return;
    }
    Show(m_sidestep == Vec3() ? m_position : surface.Slide(m_position, m_sidestep));

    const Vec3 stride = m_shownAt - before;
    if (HasPath() || m_wayOut) m_velocity = stride / seconds;
    if (m_updateRotation && !IsSamePlace(m_shownAt, before)) TurnToward(GetObject(), stride, m_angularSpeed * seconds);
}

void NavAgent::FollowPath(float seconds) {
    const float wayLeft = std::max(RemainingDistance() - m_stoppingDistance, 0.0f);
    // The speed from which kBraking stops within the way left: at 3.5 units per second braking
    // sets in about 0.77 units before the end.
    const float speed = m_autoBraking ? std::min(m_speed, std::sqrt(2 * kBraking * wayLeft)) : m_speed;
    float stride = std::max(speed, 0.0f) * seconds;
    const bool arrives = stride >= wayLeft;
    // Without a stopping distance the stride is made endless, so that the loop lands exactly on
    // the last corner whatever the rounding.
    if (arrives) stride = m_stoppingDistance > 0 ? wayLeft : std::numeric_limits<float>::max();

    while (HasPath()) {
        const Vec3 corner = m_corners.back();
        const float distance = glm::distance(m_position, corner);
        if (distance > stride) {
            m_position += (corner - m_position) * (stride / distance);
            break;
        }
        stride -= distance;
        m_position = corner;
        m_corners.pop_back();
        m_lengthAfterCorner = m_corners.size() > 1 ? m_lengthAfterCorner - glm::distance(corner, m_corners.back()) : 0;
    }
    if (arrives) m_corners.clear();
}

void NavAgent::Show(Vec3 place) {
    m_shownAt = place;
    if (m_updatePosition) GetObject().SetPosition(place);
}

Vec3 NavAgent::Heading() const {
    return HasPath() ? Normalized(m_corners.back() - m_position) : Vec3();
}

}  // namespace Engine
