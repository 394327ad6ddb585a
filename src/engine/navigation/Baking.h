#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"

class dtNavMesh;

namespace Engine::Navigation {

inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

/// How far `point` lies beyond a footprint's sides; not above 0 within it.
float DistanceBeyond(const Footprint& footprint, Vec2 point);

/// One tile of the grounds less the obstacles. Null when that leaves nothing, or (logged) when it fails.
std::unique_ptr<dtNavMesh> Bake(const std::vector<Footprint>& footprints);

}  // namespace Engine::Navigation
