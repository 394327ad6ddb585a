#include "engine/navigation/Baking.h"

#include <limits>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"

namespace Engine::Navigation {
namespace {

constexpr float kCellSize = 0.4f;      ///< units
constexpr float kCellHeight = 0.125f;  ///< units
constexpr float kClearance = 0.3f;     ///< units kept from an obstacle, give or take half a cell
constexpr float kMostCells = 16e6f;

// These are in cells.
constexpr int kHeadroom = 16;
constexpr int kHighestStep = 4;
constexpr int kLeastIsland = 12;  ///< slivers between obstacles would trap an agent
constexpr int kLeastRegion = 200;
constexpr float kOutlineError = 0.8f;
constexpr int kLongestEdge = 30;

/// A footprint made ready for many tests.
class Slab {
public:
    explicit Slab(const Footprint& footprint)
        : m_center(Flat(footprint.center)),
          m_axisX(Normalized(footprint.halfX)),
          m_axisZ(Normalized(footprint.halfZ)),
          m_half(glm::length(footprint.halfX), glm::length(footprint.halfZ)) {}

    bool IsEmpty() const { return m_axisX == Vec2() || m_axisZ == Vec2(); }

    float DistanceBeyond(Vec2 point) const {
        const Vec2 offset = point - m_center;
        return std::max(std::abs(glm::dot(offset, m_axisX)) - m_half.x, std::abs(glm::dot(offset, m_axisZ)) - m_half.y);
    }

    Rect Bounds(float margin) const {
        const Vec2 extents = glm::abs(m_axisX) * (m_half.x + margin) + glm::abs(m_axisZ) * (m_half.y + margin);
        return {m_center - extents, m_center + extents};
    }

private:
    Vec2 m_center, m_axisX, m_axisZ, m_half;
};

/// The level of the ground in each cell; 0 where nobody can walk.
struct Grid {
    Vec3 min, max;
    glm::ivec2 size;
    std::vector<unsigned short> levels;

    void Paint(const Slab& slab, float margin, unsigned short level) {
        const Rect bounds = slab.Bounds(margin);
        const auto cellAt = [&](Vec2 point) {
            return glm::ivec2(glm::clamp((point - Flat(min)) / kCellSize, Vec2(0), Vec2(size - 1)));
        };
        const glm::ivec2 first = cellAt(bounds.min), last = cellAt(bounds.max);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                // The nudge leaves no seam between grounds that meet on a row of cell centres.
                if (slab.DistanceBeyond(Flat(min) + (Vec2(x, z) + 0.5f) * kCellSize) > margin + 1e-3f) continue;
                unsigned short& cell = levels[std::size_t(z * size.x + x)];
                cell = level == 0 ? level : std::max(cell, level);
            }
        }
    }
};

std::optional<Grid> Rasterise(const std::vector<Footprint>& footprints) {
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const Footprint& footprint : footprints) {
        const Slab slab(footprint);
        if (footprint.isObstacle || slab.IsEmpty()) continue;
        const Rect bounds = slab.Bounds(0);
        min = glm::min(min, Vec3(bounds.min.x, footprint.center.y, bounds.min.y));
        max = glm::max(max, Vec3(bounds.max.x, footprint.center.y, bounds.max.y));
    }
    if (min.x > max.x) return std::nullopt;

    // Cells keep their places whichever grounds are live.
    const Vec2 corner = glm::floor(Flat(min) / kCellSize) * kCellSize;
    const Vec2 size = glm::max(glm::ceil((Flat(max) - corner) / kCellSize), 1.0f);
    if (!(size.x * size.y <= kMostCells)) {
        Log::Error("the ground is too large for a navigation mesh");
        return std::nullopt;
    }
    const Vec2 farCorner = corner + size * kCellSize;
    Grid grid{{corner.x, min.y - kCellHeight, corner.y}, {farCorner.x, max.y + kCellHeight, farCorner.y}, size};
    grid.levels.resize(std::size_t(size.x * size.y));

    for (const bool obstacles : {false, true}) {
        for (const Footprint& footprint : footprints) {
            const Slab slab(footprint);
            if (footprint.isObstacle != obstacles || slab.IsEmpty()) continue;
            const long level = obstacles ? 0 : std::lround((footprint.center.y - grid.min.y) / kCellHeight);
            grid.Paint(slab, obstacles ? kClearance : 0, static_cast<unsigned short>(level));
        }
    }
    return grid;
}

template <class T>
auto Own(T* allocated, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(allocated, free);
}

bool BuildPolygons(const Grid& grid, rcPolyMesh& polygons) {
    rcContext context(false);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, grid.size.x, grid.size.y, &grid.min.x, &grid.max.x, kCellSize,
                             kCellHeight)) {
        return false;
    }
    for (int cell = 0; cell < int(grid.levels.size()); ++cell) {
        if (const unsigned short level = grid.levels[std::size_t(cell)]) {
            rcAddSpan(&context, *field, cell % grid.size.x, cell / grid.size.x, 0, level, RC_WALKABLE_AREA, 0);
        }
    }

    const auto compact = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    return rcBuildCompactHeightfield(&context, kHeadroom, kHighestStep, *field, *compact) &&
           rcBuildDistanceField(&context, *compact) &&
           rcBuildRegions(&context, *compact, 0, kLeastIsland, kLeastRegion) &&
           rcBuildContours(&context, *compact, kOutlineError, kLongestEdge, *contours) &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

std::unique_ptr<dtNavMesh> MakeTile(rcPolyMesh& polygons) {
    std::fill_n(polygons.flags, polygons.npolys, 1);  // Detour passes over a polygon without flags
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int bytes = 0;
    auto mesh = std::make_unique<dtNavMesh>();
    if (dtCreateNavMeshData(&tile, &data, &bytes) && dtStatusSucceed(mesh->init(data, bytes, DT_TILE_FREE_DATA))) {
        return mesh;
    }
    dtFree(data);
    return nullptr;
}

}  // namespace

float DistanceBeyond(const Footprint& footprint, Vec2 point) {
    return Slab(footprint).DistanceBeyond(point);
}

std::unique_ptr<dtNavMesh> Bake(const std::vector<Footprint>& footprints) {
    const std::optional<Grid> grid = Rasterise(footprints);
    if (!grid || std::ranges::max(grid->levels) == 0) return nullptr;

    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    const bool isBuilt = BuildPolygons(*grid, *polygons);
    if (isBuilt && polygons->npolys == 0) return nullptr;
    std::unique_ptr<dtNavMesh> mesh = isBuilt ? MakeTile(*polygons) : nullptr;
    if (!mesh) Log::Error("the navigation mesh could not be built");
    return mesh;
}

}  // namespace Engine::Navigation
