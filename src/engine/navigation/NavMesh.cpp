/*
 * Connects areas to the Map system and answers mesh queries through it, which builds a stale mesh
 * first.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/Baking.h"
#include "engine/navigation/Map.h"

namespace Engine {

using Navigation::Flat;
using Navigation::Map;

void NavArea::OnEnable() {
    GetSystem<Map>().Add(*this);
}

void NavArea::OnDisable() {
    GetSystem<Map>().Remove(*this);
}

Navigation::Footprint NavArea::GetFootprint() const {
    const Affine& toWorld = GetObject().ToWorld();
    return {toWorld.origin, Flat(toWorld.basis[0]) * (m_size.x / 2), Flat(toWorld.basis[2]) * (m_size.y / 2),
            m_isObstacle};
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float radius) {
    const std::optional<Vec3> nearest = GetSystem<Map>().GetSurface().NearestPoint(point, radius);
    // Surface measures its reach flat, so the distance is checked again with height: a point 3
    // units above the ground finds nothing within a radius of 2.
    return nearest && glm::distance(*nearest, point) <= radius ? nearest : std::nullopt;
}

std::optional<NavPath> NavMesh::FindPath(Vec3 from, Vec3 to) {
    return GetSystem<Map>().GetSurface().FindPath(from, to);
}

}  // namespace Engine
