#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/Baking.h"

class dtNavMeshQuery;

namespace Engine::Navigation {

/// How far across the ground something may be from the mesh and still find it, in units.
inline constexpr float kReach = 10;

/// The navigation mesh and its queries.
class Surface {
public:
    Surface();
    ~Surface();

    /// Rebuilds what differs from the last footprints, and if anything does, counts a new version.
    void Update(const std::vector<Footprint>& footprints);
    /// See TiledMesh::Foresee.
    void Foresee(const std::vector<Footprint>& footprints) { m_tiles.Foresee(footprints); }
    /// 0 before the first update.
    unsigned Version() const { return m_version; }

    /// Measured across the ground, whatever the height.
    std::optional<Vec3> NearestPoint(Vec3 point, float reach) const;
    std::optional<NavPath> FindPath(Vec3 from, Vec3 to) const;
    /// Where a short step from a point of the mesh ends, sliding along its edge.
    Vec3 Slide(Vec3 from, Vec3 step) const;

private:
    struct Polygon {
        unsigned ref = 0;
        Rect bounds;
        int island = -1;  ///< the same for all that can be reached from one another; -1 for a sliver left out
    };

    /// The polygons of one tile.
    struct Patch {
        Rect bounds;
        std::size_t first = 0, count = 0;
    };

    struct Spot {
        const Polygon* polygon;
        Vec3 point;
    };

    void ListPolygons();
    std::optional<Spot> Locate(Vec3 point, float reach, std::optional<int> island = std::nullopt) const;
    bool IsInSight(const Spot& from, Vec3 to) const;

    unsigned m_version = 0;
    TiledMesh m_tiles;
    std::unique_ptr<dtNavMeshQuery> m_query;
    std::vector<Polygon> m_polygons;
    std::vector<Patch> m_patches;
    mutable std::vector<std::pair<float, const Patch*>> m_nearestPatches;
    mutable std::vector<unsigned> m_corridor;
};

}  // namespace Engine::Navigation
