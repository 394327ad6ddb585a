#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A level rectangle that agents can walk on, centred on its object. The mesh is made of the live
/// grounds less the live obstacles, and is built again when either comes, goes or moves.
class NavGround : public Component {
public:
    Vec2 m_size{10, 10};  ///< along x and z
};

/// A rectangle, centred on its object, that agents walk around.
class NavObstacle : public Component {
public:
    Vec2 m_size{1, 1};  ///< along x and z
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
