#include "engine/navigation/Surface.h"

#include <limits>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/Baking.h"

namespace Engine::Navigation {
namespace {

constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

const dtQueryFilter g_everywhere;

}  // namespace

Surface::Surface(const std::vector<Footprint>& footprints, unsigned version)
    : m_version(version), m_mesh(Bake(footprints)) {
    if (!m_mesh) return;
    ListPolygons();
    m_corridor.resize(m_polygons.size());
    m_query = std::make_unique<dtNavMeshQuery>();
    m_query->init(m_mesh.get(), std::clamp(int(m_polygons.size()) * 2, 64, 65535));
}

Surface::~Surface() = default;

void Surface::ListPolygons() {
    const dtMeshTile& tile = *std::as_const(*m_mesh).getTile(0);
    m_polygons.resize(std::size_t(tile.header->polyCount));
    for (unsigned first = 0; first < m_polygons.size(); ++first) {
        for (std::vector<unsigned> open{first}; !open.empty();) {
            const unsigned index = open.back();
            open.pop_back();
            Polygon& polygon = m_polygons[index];
            if (polygon.island >= 0) continue;
            polygon = {m_mesh->getPolyRefBase(&tile) | index, {Vec2(kAnyDistance), Vec2(-kAnyDistance)}, int(first)};

            const dtPoly& source = tile.polys[index];
            for (int corner = 0; corner < source.vertCount; ++corner) {
                const float* vertex = &tile.verts[3 * source.verts[corner]];
                const Vec2 flat(vertex[0], vertex[2]);
                polygon.bounds = {glm::min(polygon.bounds.min, flat), glm::max(polygon.bounds.max, flat)};
                const unsigned neighbour = source.neis[corner];  // counts from 1
                if (neighbour != 0 && !(neighbour & DT_EXT_LINK)) open.push_back(neighbour - 1);
            }
        }
    }
}

// Detour's own search is confined to a box, and knows nothing of what can be reached.
std::optional<Surface::Spot> Surface::Locate(Vec3 point, float reach, std::optional<int> island) const {
    const Vec2 flat = Flat(point);
    std::optional<Spot> best;
    float bestSquared = reach * reach;
    const auto consider = [&](const Polygon& polygon) {
        Vec3 nearest;
        if (island && polygon.island != *island) return;
        if (dtStatusFailed(m_query->closestPointOnPoly(polygon.ref, &point.x, &nearest.x, nullptr))) return;
        const float squared = SquaredLength(Flat(nearest) - flat);
        if (!(squared <= bestSquared)) return;
        best = {&polygon, nearest};
        bestSquared = squared;
    };

    for (const Polygon& polygon : m_polygons) {
        if (!polygon.bounds.Contains(flat)) continue;
        consider(polygon);
        if (best && bestSquared == 0) return best;
    }
    for (const Polygon& polygon : m_polygons) {
        const float squared = SquaredLength(glm::clamp(flat, polygon.bounds.min, polygon.bounds.max) - flat);
        if (squared > 0 && squared <= bestSquared) consider(polygon);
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
    return dtStatusSucceed(status) && hit.t > 1;
}

std::optional<NavPath> Surface::FindPath(Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = Locate(from, kReach);
    if (!start) return std::nullopt;
    const Spot end = Locate(to, kAnyDistance, start->polygon->island).value_or(*start);
    NavPath path{{start->point, end.point}, SquaredLength(Flat(end.point - to)) < 1e-6f};
    if (start->polygon == end.polygon || IsInSight(*start, end.point)) return path;

    int length = 0, corners = 0;
    m_query->findPath(start->polygon->ref, end.polygon->ref, &start->point.x, &end.point.x, &g_everywhere,
                      m_corridor.data(), &length, int(m_corridor.size()));
    path.corners.resize(std::size_t(length) + 2);
    m_query->findStraightPath(&start->point.x, &end.point.x, m_corridor.data(), length, &path.corners.front().x,
                              nullptr, nullptr, &corners, int(path.corners.size()));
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
    m_query->moveAlongSurface(start->polygon->ref, &start->point.x, &to.x, &g_everywhere, &end.x, m_corridor.data(),
                              &visited, int(m_corridor.size()));
    return end;
}

}  // namespace Engine::Navigation
