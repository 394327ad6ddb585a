/*
 * Answers where the nearest ground is, how to walk between two points and how far a step can go,
 * on the Detour mesh that TiledMesh keeps. Update lists the polygons tile by tile and numbers the
 * islands they form; Locate then turns a point into a polygon and a place on it, from which the
 * path and slide queries start. The const queries share m_query, m_corridor and m_nearestPatches
 * as working memory, so two threads must not query one Surface at once.
 */
#include "engine/navigation/Surface.h"

#include <limits>
#include <span>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace Engine::Navigation {
namespace {

constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

const dtQueryFilter g_everywhere;

// The shoelace formula over x and z, ignoring height; the absolute value makes the winding
// irrelevant. A rectangle of 2 by 3 sums to 12 and gives 6.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    float twice = 0;
    for (int corner = 0; corner < polygon.vertCount; ++corner) {
        const float* a = &tile.verts[3 * polygon.verts[corner]];
        const float* b = &tile.verts[3 * polygon.verts[(corner + 1) % polygon.vertCount]];
        twice += a[0] * b[2] - b[0] * a[2];
    }
    return std::abs(twice) / 2;
}

}  // namespace

Surface::Surface() : m_query(std::make_unique<dtNavMeshQuery>()) {}

Surface::~Surface() = default;

void Surface::Update(const std::vector<Footprint>& footprints) {
    // The first call goes on even without footprints, so the version leaves 0, which agents keep
    // as their mark for having no place yet.
    if (!m_tiles.Update(footprints) && m_version > 0) return;
    ++m_version;
    ListPolygons();
    // A corridor enters a polygon at most once, so room for all of them is enough.
    m_corridor.resize(m_polygons.size());
    // Two search nodes per polygon within fixed bounds: 10 polygons get 64, 40000 get 65535.
    // Without a mesh the query keeps its old state, but Locate then has no polygons and the
    // callers return before using it.
    if (const dtNavMesh* mesh = m_tiles.Mesh()) m_query->init(mesh, std::clamp(int(m_polygons.size()) * 2, 64, 65535));
}

void Surface::ListPolygons() {
    m_polygons.clear();
    m_patches.clear();
    const dtNavMesh* mesh = m_tiles.Mesh();
    if (!mesh) return;
    std::vector<std::size_t> firstOfTile(std::size_t(mesh->getMaxTiles()));
    for (const dtMeshTile* tile : m_tiles.Tiles()) {
        // Maps Detour's tile index to the tile's first entry in m_polygons. Entries follow the
        // tile's own polygon order, so adding a polygon's index finds its entry; the links below
        // rely on this.
        firstOfTile[mesh->decodePolyIdTile(mesh->getTileRef(tile))] = m_polygons.size();
        // Inside-out bounds, which the first corner replaces whole.
        Patch& patch = m_patches.emplace_back(Patch{{Vec2(kAnyDistance), Vec2(-kAnyDistance)}, m_polygons.size()});
        for (int index = 0; index < tile->header->polyCount; ++index) {
            Polygon& polygon = m_polygons.emplace_back(
                Polygon{mesh->getPolyRefBase(tile) | unsigned(index), {Vec2(kAnyDistance), Vec2(-kAnyDistance)}});
            const dtPoly& source = tile->polys[index];
            for (int corner = 0; corner < source.vertCount; ++corner) {
                const float* vertex = &tile->verts[3 * source.verts[corner]];
                const Vec2 flat(vertex[0], vertex[2]);
                polygon.bounds = {glm::min(polygon.bounds.min, flat), glm::max(polygon.bounds.max, flat)};
            }
            patch.bounds = {glm::min(patch.bounds.min, polygon.bounds.min),
                            glm::max(patch.bounds.max, polygon.bounds.max)};
            ++patch.count;
        }
    }

    std::vector<bool> isSeen(m_polygons.size());
    std::vector<std::size_t> members;
    for (std::size_t first = 0; first < m_polygons.size(); ++first) {
        if (isSeen[first]) continue;
        members.clear();
        float area = 0;
        // Flood fill over the links, which also cross tile borders, so an island is measured as a
        // whole and not per tile. A polygon may be pushed by several neighbours; the test after
        // the pop counts it once.
        for (std::vector<std::size_t> open{first}; !open.empty();) {
            const std::size_t index = open.back();
            open.pop_back();
            if (isSeen[index]) continue;
            isSeen[index] = true;
            members.push_back(index);
            const dtMeshTile* tile = nullptr;
            const dtPoly* polygon = nullptr;
            mesh->getTileAndPolyByRefUnsafe(m_polygons[index].ref, &tile, &polygon);
            area += AreaOf(*tile, *polygon);
            for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                const dtPolyRef neighbour = tile->links[link].ref;
                open.push_back(firstOfTile[mesh->decodePolyIdTile(neighbour)] + mesh->decodePolyIdPoly(neighbour));
            }
        }
        // 12 cells of 0.4 by 0.4 make 1.92 square units. Slivers get island -1, which Locate
        // skips; other islands are named after their first polygon, so the number holds only until
        // the next Update.
        const bool isSliver = area < float(kLeastIsland) * kCellSize * kCellSize;
        for (const std::size_t member : members) m_polygons[member].island = isSliver ? -1 : int(first);
    }
}

// Detour's own search is confined to a box, and knows nothing of what can be reached.
std::optional<Surface::Spot> Surface::Locate(Vec3 point, float reach, std::optional<int> island) const {
    // Distances are flat throughout, so height plays no part in the choice. The result points into
    // m_polygons and is good until the next Update.
    const Vec2 flat = Flat(point);
    std::optional<Spot> best;
    float bestSquared = reach * reach;
    const auto consider = [&](const Polygon& polygon) {
        Vec3 nearest;
        if (polygon.island < 0 || (island && polygon.island != *island)) return;
        if (dtStatusFailed(m_query->closestPointOnPoly(polygon.ref, &point.x, &nearest.x, nullptr))) return;
        const float squared = SquaredLength(Flat(nearest) - flat);
        // Written so that a NaN is refused, while a place exactly at the reach still counts.
        if (!(squared <= bestSquared)) return;
        best = {&polygon, nearest};
        bestSquared = squared;
    };

    const auto polygonsOf = [&](const Patch& patch) { return std::span(m_polygons).subspan(patch.first, patch.count); };
    for (const Patch& patch : m_patches) {
        if (!patch.bounds.Contains(flat)) continue;
        for (const Polygon& polygon : polygonsOf(patch)) {
            if (!polygon.bounds.Contains(flat)) continue;
            consider(polygon);
            // Nothing can be nearer than straight above or below, so the search ends here.
            if (best && bestSquared == 0) return best;
        }
    }
    // The nearest tiles first, so that the farther ones can be passed over whole.
    const auto squaredDistance = [&](const Rect& bounds) {
        return SquaredLength(glm::clamp(flat, bounds.min, bounds.max) - flat);
    };
    m_nearestPatches.clear();
    for (const Patch& patch : m_patches) {
        const float squared = squaredDistance(patch.bounds);
        if (squared <= bestSquared) m_nearestPatches.emplace_back(squared, &patch);
    }
    std::ranges::stable_sort(m_nearestPatches, {}, [](const auto& near) { return near.first; });
    for (const auto& [patchSquared, patch] : m_nearestPatches) {
        // The best distance shrinks as the loop runs. With a place found 1 unit away, a tile 2
        // units off ends it, as those after it are no nearer.
        if (patchSquared > bestSquared) break;
        for (const Polygon& polygon : polygonsOf(*patch)) {
            const float squared = squaredDistance(polygon.bounds);
            // A distance of 0 means that the bounds hold the point, which is the first pass's
            // work.
            if (squared > 0 && squared <= bestSquared) consider(polygon);
        }
    }
    return best;
}

std::optional<Vec3> Surface::NearestPoint(Vec3 point, float reach) const {
    const std::optional<Spot> spot = Locate(point, reach);
    return spot ? std::optional(spot->point) : std::nullopt;
}

bool Surface::IsInSight(const Spot& from, Vec3 to) const {
    dtRaycastHit hit{};
    const dtStatus status = m_query->raycast(from.polygon->ref, &from.point.x, &to.x, &g_everywhere, 0, &hit);
    // A wall in the way gives a t of at most 1, the share of the line covered before it.
    return dtStatusSucceed(status) && hit.t > 1;
}

std::optional<NavPath> Surface::FindPath(Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = Locate(from, kReach);
    if (!start) return std::nullopt;
    // Searched only on the island of the start, at any distance, so the end can be reached. The
    // path is complete if that lies within 0.001 units of the point asked for.
    const Spot end = Locate(to, kAnyDistance, start->polygon->island).value_or(*start);
    NavPath path{{start->point, end.point}, SquaredLength(Flat(end.point - to)) < 1e-6f};
    // Polygons are convex, so a straight line within one needs no search.
    if (start->polygon == end.polygon || IsInSight(*start, end.point)) return path;

    int length = 0, corners = 0;
    m_query->findPath(start->polygon->ref, end.polygon->ref, &start->point.x, &end.point.x, &g_everywhere,
                      m_corridor.data(), &length, int(m_corridor.size()));
    // Room for both ends and one corner per polygon passed.
    path.corners.resize(std::size_t(length) + 2);
    m_query->findStraightPath(&start->point.x, &end.point.x, m_corridor.data(), length, &path.corners.front().x,
                              nullptr, nullptr, &corners, int(path.corners.size()));
    // Callers count on two corners at least. If Detour yields fewer, the start is still in front
    // from the initial path, and the end is written behind it.
    path.corners.resize(std::size_t(std::max(corners, 2)));
    path.corners.back() = end.point;
    return path;
}

Vec3 Surface::Slide(Vec3 from, Vec3 step) const {
    const std::optional<Spot> start = Locate(from, kReach);
    if (!start) return from;
    const Vec3 to = start->point + step;
    Vec3 end = start->point;
    int visited = 0;
    // Stops the step at the mesh's edges and lets it slide along them. If Detour fails, the end
    // stays at the start.
    m_query->moveAlongSurface(start->polygon->ref, &start->point.x, &to.x, &g_everywhere, &end.x, m_corridor.data(),
                              &visited, int(m_corridor.size()));
    return end;
}

}  // namespace Engine::Navigation
