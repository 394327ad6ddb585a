#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

namespace Navigation {

class Map;

/// A level rectangle in the world, turned about the vertical.
struct Footprint {
    Vec3 center;
    Vec2 halfX, halfZ;  ///< from the centre to the middles of two sides, as (x, z)
    bool isObstacle = false;

    bool operator==(const Footprint&) const = default;
};

}  // namespace Navigation

/// A rectangle, centred on its object, that shapes the mesh. The mesh is made of the live grounds less the
/// live obstacles. It is built again when next needed after either comes, goes, or ends a move.
class NavArea : public Component {
public:
    Vec2 m_size;  ///< along x and z

protected:
    NavArea(Vec2 size, bool isObstacle) : m_size(size), m_isObstacle(isObstacle) {}

private:
    friend class Navigation::Map;

    void OnEnable() override;
    void OnDisable() override;
    Navigation::Footprint GetFootprint() const;

    bool m_isObstacle;
    Navigation::Footprint m_lastSeen;
    bool m_isMoving = false;
    LiveList<NavArea>::Place m_place;
};

/// Level ground that agents can walk on, up to its edge.
class NavGround : public NavArea {
public:
    NavGround() : NavArea({10, 10}, false) {}
};

/// What agents walk around, at any height. They keep up to half a unit away from it.
class NavObstacle : public NavArea {
public:
    NavObstacle() : NavArea({1, 1}, true) {}
};

struct NavPath {
    std::vector<Vec3> corners;  ///< from the start to the end
    bool isComplete = false;    ///< false when it ends at the nearest point that can be reached instead
};

namespace NavMesh {

/// The nearest point of the mesh within `radius`.
std::optional<Vec3> NearestPoint(Vec3 point, float radius);
/// None when there is no mesh near `from`.
std::optional<NavPath> FindPath(Vec3 from, Vec3 to);

}  // namespace NavMesh
}  // namespace Engine
