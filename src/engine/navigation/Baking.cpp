#include "engine/navigation/Baking.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <tuple>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/KeptThreads.h"
#include "engine/core/Log.h"

namespace Engine::Navigation {
namespace {

constexpr float kCellHeight = 0.125f;  ///< units
constexpr float kClearance = 0.3f;     ///< units kept from an obstacle, give or take half a cell
constexpr float kMostCells = 16e6f;
constexpr int kTileCells = 32;    ///< along a side, unless the ground is so large that it would take too many
constexpr int kMostTiles = 1024;  ///< leaves Detour 12 bits for the polygons of a tile

constexpr std::size_t kMostBuilders = 8;  ///< threads that build tiles at once, the calling one among them

// These are in cells.
constexpr int kBorder = 3;  ///< around a tile, so that its outline meets its neighbours'
constexpr int kHeadroom = 16;
constexpr int kHighestStep = 4;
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

float MarginOf(const Footprint& footprint) {
    return footprint.isObstacle ? kClearance : 0;
}

bool Before(const Footprint& a, const Footprint& b) {
    const auto key = [](const Footprint& f) {
        return std::tuple(f.center.x, f.center.z, f.center.y, f.halfX.x, f.halfX.y, f.halfZ.x, f.halfZ.y, f.isObstacle);
    };
    return key(a) < key(b);
}

/// The cells of a tile and its border.
struct Grid {
    Vec2 corner;
    int side;  ///< in cells
    TiledMesh::Levels levels;

    void Paint(const Slab& slab, float margin, unsigned short level) {
        const Rect bounds = slab.Bounds(margin);
        if (!bounds.Overlaps({corner, corner + float(side) * kCellSize})) return;
        const auto cellAt = [&](Vec2 point) {
            return glm::ivec2(glm::clamp((point - corner) / kCellSize, Vec2(0), Vec2(float(side - 1))));
        };
        const glm::ivec2 first = cellAt(bounds.min), last = cellAt(bounds.max);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                // The nudge leaves no seam between grounds that meet on a row of cell centres.
                if (slab.DistanceBeyond(corner + (Vec2(x, z) + 0.5f) * kCellSize) > margin + 1e-3f) continue;
                unsigned short& cell = levels[std::size_t(z * side + x)];
                cell = level == 0 ? level : std::max(cell, level);
            }
        }
    }
};

/// Threads kept for building tiles, so that a rebuild does not wait for new ones to start. For the main thread: one
/// round at a time uses them.
class Builders final : public KeptThreads {
public:
    static Builders& Shared() {
        static Builders builders;
        return builders;
    }

    /// Runs `work` on the calling thread and on up to `helpers` others at once, and returns once every one is done.
    void Run(std::size_t helpers, const std::function<void()>& work) {
        Start(helpers, work);
        work();
        Join();
    }

    /// Runs `work` on up to `threads` of them at once, once the last round is done, and returns at once; `work`
    /// must live until Join. With no thread to be had, or none that may be started, it runs on the calling one before
    /// this returns.
    void Start(std::size_t threads, const std::function<void()>& work) {
        Join();
        Grow(threads);
        {
            const std::scoped_lock lock(m_mutex);
            m_work = &work;
            m_wanted = m_busy = std::min(threads, m_threads.size());
            ++m_round;
        }
        m_wake.notify_all();
        if (threads > 0 && m_threads.empty()) work();
    }

    bool IsIdle() {
        const std::scoped_lock lock(m_mutex);
        return m_busy == 0;
    }

    /// Returns once the last round is done.
    void Join() {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return m_busy == 0; });
    }

private:
    Builders() = default;

    /// Once the last round is done.
    void End() override {
        Join();
        m_threads.clear();
    }

    void Grow(std::size_t wanted) {
        while (m_threads.size() < wanted && MayStart()) {
            try {
                m_threads.emplace_back([this, index = m_threads.size(), seen = m_round](std::stop_token stop) {
                    Serve(stop, index, seen);
                });
            } catch (const std::system_error&) {
                return;  // the threads there are do it all
            }
        }
    }

    void Serve(std::stop_token stop, std::size_t index, unsigned seen) {
        std::unique_lock lock(m_mutex);
        while (m_wake.wait(lock, stop, [&] { return m_round != seen; })) {
            seen = m_round;
            if (index >= m_wanted) continue;
            const std::function<void()>& work = *m_work;
            lock.unlock();
            work();
            lock.lock();
            if (--m_busy == 0) m_done.notify_one();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    const std::function<void()>* m_work = nullptr;
    std::size_t m_wanted = 0;  ///< how many of the threads take part in this round
    std::size_t m_busy = 0;    ///< of those, how many are still at work
    unsigned m_round = 0;
    std::vector<std::jthread> m_threads;  ///< last, so that they stop first
};

template <class T>
auto Own(T* allocated, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(allocated, free);
}

}  // namespace

struct TiledMesh::Layout {
    int cells;               ///< along the side of a tile
    float floor, ceiling;    ///< of every tile
    glm::ivec2 first, last;  ///< the tiles that the grounds reach, counted from the world's origin

    float Width() const { return float(cells) * kCellSize; }
    int Count() const { return (last.x - first.x + 1) * (last.y - first.y + 1); }
    Vec2 Corner(glm::ivec2 tile) const { return Vec2(tile) * Width(); }
    glm::ivec2 TileAt(Vec2 point) const { return glm::ivec2(glm::floor(point / Width())); }
    /// Whether tiles laid out as `other` can join these.
    bool Matches(const Layout& other) const {
        return cells == other.cells && floor == other.floor && ceiling == other.ceiling;
    }
};

/// A tile ready to join the mesh. Empty where nobody can walk.
struct TiledMesh::TileData {
    std::unique_ptr<unsigned char, void (*)(void*)> bytes{nullptr, dtFree};
    int size = 0;
    bool isFailed = false;
    bool isUnchanged = false;  ///< painted as it was last time, so not built again
    Levels levels;             ///< as painted
};

namespace {

using Layout = TiledMesh::Layout;

/// Cells keep their places whichever grounds are live. None without ground.
std::optional<Layout> Lay(const std::vector<Footprint>& footprints) {
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const Footprint& footprint : footprints) {
        const Slab slab(footprint);
        if (footprint.isObstacle || slab.IsEmpty()) continue;
        const Rect bounds = slab.Bounds(0);
        min = glm::min(min, Vec3(bounds.min.x, footprint.center.y, bounds.min.y));
        max = glm::max(max, Vec3(bounds.max.x, footprint.center.y, bounds.max.y));
    }
    if (min.x > max.x) return std::nullopt;
    const Vec2 cells = glm::max(glm::ceil(Flat(max) / kCellSize) - glm::floor(Flat(min) / kCellSize), 1.0f);
    if (!(cells.x * cells.y <= kMostCells)) {
        Log::Error("the ground is too large for a navigation mesh");
        return std::nullopt;
    }

    Layout layout{kTileCells, min.y - kCellHeight, max.y + kCellHeight, {}, {}};
    for (;; layout.cells *= 2) {
        layout.first = layout.TileAt(Flat(min));
        layout.last = layout.TileAt(Flat(max));
        if (layout.Count() <= kMostTiles) return layout;
    }
}

bool BuildPolygons(const Grid& grid, const Layout& layout, rcPolyMesh& polygons) {
    rcContext context(false);
    const float far = float(grid.side) * kCellSize;
    const Vec3 min(grid.corner.x, layout.floor, grid.corner.y), max(min.x + far, layout.ceiling, min.z + far);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, grid.side, grid.side, &min.x, &max.x, kCellSize, kCellHeight)) {
        return false;
    }
    for (int cell = 0; cell < int(grid.levels.size()); ++cell) {
        if (const unsigned short level = grid.levels[std::size_t(cell)]) {
            rcAddSpan(&context, *field, cell % grid.side, cell / grid.side, 0, level, RC_WALKABLE_AREA, 0);
        }
    }

    const auto compact = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    return rcBuildCompactHeightfield(&context, kHeadroom, kHighestStep, *field, *compact) &&
           rcBuildDistanceField(&context, *compact) &&
           rcBuildRegions(&context, *compact, kBorder, kLeastIsland, kLeastRegion) &&
           rcBuildContours(&context, *compact, kOutlineError, kLongestEdge, *contours) &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

using TileData = TiledMesh::TileData;

Grid PaintTile(const Layout& layout, glm::ivec2 tile, const std::vector<Footprint>& footprints) {
    const int side = layout.cells + 2 * kBorder;
    Grid grid{layout.Corner(tile) - float(kBorder) * kCellSize, side,
              std::vector<unsigned short>(std::size_t(side * side))};
    for (const bool obstacles : {false, true}) {
        for (const Footprint& footprint : footprints) {
            const Slab slab(footprint);
            if (footprint.isObstacle != obstacles || slab.IsEmpty()) continue;
            const long level = obstacles ? 0 : std::lround((footprint.center.y - layout.floor) / kCellHeight);
            grid.Paint(slab, MarginOf(footprint), static_cast<unsigned short>(level));
        }
    }
    return grid;
}

/// Empty where nobody can walk, and marked failed where it fails. Safe on any thread.
TileData BuildTile(const Grid& grid, const Layout& layout, glm::ivec2 tile, int mostPolygons) {
    if (std::ranges::max(grid.levels) == 0) return {};

    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    TileData data;
    if (!BuildPolygons(grid, layout, *polygons) || polygons->npolys > mostPolygons) {
        data.isFailed = true;
        return data;
    }
    if (polygons->npolys == 0) return {};

    std::fill_n(polygons->flags, polygons->npolys, 1);  // Detour passes over a polygon without flags
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.walkableHeight = kHeadroom * kCellHeight;
    params.walkableRadius = kClearance;
    params.walkableClimb = kHighestStep * kCellHeight;  // how far apart in height neighbours' edges may meet
    params.tileX = tile.x;
    params.tileY = tile.y;
    params.cs = polygons->cs;
    params.ch = polygons->ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);

    unsigned char* bytes = nullptr;
    data.isFailed = !dtCreateNavMeshData(&params, &bytes, &data.size);
    data.bytes.reset(bytes);
    return data;
}

/// Each tile depends on its cells alone, so they are built side by side, the calling thread among them. A tile
/// whose cells are as `painted` last time is left as it is.
using Painted = std::map<std::pair<int, int>, TiledMesh::Levels>;

/// Tiles being built, each from its cells alone, so side by side. One whose cells are as `painted` last time is
/// left as it is, and one whose cells are as those of a tile of `foreseen` takes that one's.
struct Batch {
    const Layout& layout;
    const std::vector<glm::ivec2>& tiles;
    const std::vector<Footprint>& footprints;
    int mostPolygons;
    const Painted& painted;
    std::vector<TileData>* foreseen;  ///< by place in `tiles` of the foresight, and taken from there
    const std::vector<glm::ivec2>* foreseenTiles;

    std::vector<TileData> built = std::vector<TileData>(tiles.size());
    std::vector<std::exception_ptr> errors = std::vector<std::exception_ptr>(tiles.size());
    std::atomic<std::size_t> next = 0;

    /// The tiles not yet begun are left unbuilt.
    void Stop() { next = tiles.size(); }

    /// Safe on any thread, and on several at once.
    void Work() {
        for (std::size_t index; (index = next++) < tiles.size();) {
            try {
                Grid grid = PaintTile(layout, tiles[index], footprints);
                const auto last = painted.find({tiles[index].x, tiles[index].y});
                if (last != painted.end() && last->second == grid.levels) {
                    built[index].isUnchanged = true;
                    continue;
                }
                if (TileData* ready = Foreseen(tiles[index], grid.levels)) {
                    built[index] = std::move(*ready);
                    continue;
                }
                built[index] = BuildTile(grid, layout, tiles[index], mostPolygons);
                built[index].levels = std::move(grid.levels);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    }

    TileData* Foreseen(glm::ivec2 tile, const TiledMesh::Levels& levels) const {
        if (!foreseen) return nullptr;
        const auto place = std::ranges::find(*foreseenTiles, tile);
        if (place == foreseenTiles->end()) return nullptr;
        TileData& ready = (*foreseen)[std::size_t(place - foreseenTiles->begin())];
        return !ready.isUnchanged && !ready.isFailed && ready.levels == levels ? &ready : nullptr;
    }

    std::vector<TileData> Result() {
        for (const std::exception_ptr& error : errors) {
            if (error) std::rethrow_exception(error);
        }
        return std::move(built);
    }
};

/// The calling thread takes part.
std::vector<TileData> BuildTiles(const Layout& layout, const std::vector<glm::ivec2>& tiles,
                                 const std::vector<Footprint>& footprints, int mostPolygons, const Painted& painted,
                                 TiledMesh::Foresight* foresight);

/// The tiles that going from `was` to `footprints` touches, by row. Tiles beyond the grounds, new and old, have
/// nothing on them.
std::vector<glm::ivec2> ChangedTiles(const Layout& layout, const Layout& was, const std::vector<Footprint>& before,
                                     const std::vector<Footprint>& footprints) {
    std::vector<glm::ivec2> dirty;
    const glm::ivec2 least = glm::min(layout.first, was.first), most = glm::max(layout.last, was.last);
    std::vector<Footprint> changed;
    std::ranges::set_symmetric_difference(before, footprints, std::back_inserter(changed), Before);
    for (const Footprint& footprint : changed) {
        // The border of a tile reaches into its neighbours.
        const Rect bounds = Slab(footprint).Bounds(MarginOf(footprint) + (kBorder + 1) * kCellSize);
        const glm::ivec2 first = glm::clamp(layout.TileAt(bounds.min), least, most),
                         last = glm::clamp(layout.TileAt(bounds.max), least, most);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) dirty.emplace_back(x, z);
        }
    }
    const auto byRow = [](glm::ivec2 tile) { return std::pair(tile.y, tile.x); };
    std::ranges::sort(dirty, {}, byRow);
    dirty.erase(std::ranges::unique(dirty).begin(), dirty.end());
    return dirty;
}

}  // namespace

/// Tiles built ahead for footprints that an update may bring.
struct TiledMesh::Foresight {
    Layout layout;
    int mostPolygons;
    std::vector<Footprint> footprints;  ///< sorted
    std::vector<glm::ivec2> tiles;
    Painted painted;  ///< of those tiles alone
    std::unique_ptr<Batch> batch;
    std::function<void()> work;
};

namespace {

std::vector<TileData> BuildTiles(const Layout& layout, const std::vector<glm::ivec2>& tiles,
                                 const std::vector<Footprint>& footprints, int mostPolygons, const Painted& painted,
                                 TiledMesh::Foresight* foresight) {
    Batch batch{layout, tiles, footprints, mostPolygons, painted, nullptr, nullptr};
    if (foresight) {
        batch.foreseen = &foresight->batch->built;
        batch.foreseenTiles = &foresight->tiles;
    }
    const std::function<void()> work = [&] { batch.Work(); };
    if (tiles.size() > 1) {
        Builders::Shared().Run(std::min(tiles.size(), kMostBuilders) - 1, work);
    } else {
        work();
    }
    return batch.Result();
}

}  // namespace

float DistanceBeyond(const Footprint& footprint, Vec2 point) {
    return Slab(footprint).DistanceBeyond(point);
}

TiledMesh::TiledMesh() = default;

TiledMesh::~TiledMesh() {
    if (m_foresight) Builders::Shared().Join();
}

void TiledMesh::Foresee(const std::vector<Footprint>& given) {
    if (!m_layout) return;
    std::vector<Footprint> footprints = given;
    std::ranges::sort(footprints, Before);
    if (footprints == m_footprints || (m_foresight && footprints == m_foresight->footprints)) return;
    if (m_foresight && !Builders::Shared().IsIdle()) return;
    m_foresight.reset();
    const std::optional<Layout> layout = Lay(footprints);
    if (!layout || !layout->Matches(*m_layout) || layout->Count() > m_mesh->getParams()->maxTiles) return;

    auto foresight = std::make_unique<Foresight>();
    foresight->layout = *layout;
    foresight->mostPolygons = m_mesh->getParams()->maxPolys;
    foresight->tiles = ChangedTiles(*layout, *m_layout, m_footprints, footprints);
    foresight->footprints = std::move(footprints);
    for (const glm::ivec2& tile : foresight->tiles) {
        if (const auto last = m_painted.find({tile.x, tile.y}); last != m_painted.end())
            foresight->painted.insert(*last);
    }
    if (foresight->tiles.empty()) return;
    Foresight& ahead = *foresight;
    ahead.batch.reset(
        new Batch{ahead.layout, ahead.tiles, ahead.footprints, ahead.mostPolygons, ahead.painted, nullptr, nullptr});
    ahead.work = [&ahead] { ahead.batch->Work(); };
    m_foresight = std::move(foresight);
    Builders::Shared().Start(std::min(ahead.tiles.size(), kMostBuilders), ahead.work);
}

bool TiledMesh::Update(const std::vector<Footprint>& given) {
    std::vector<Footprint> footprints = given;
    std::ranges::sort(footprints, Before);
    if (footprints == m_footprints) return false;

    std::unique_ptr<Foresight> foresight = std::move(m_foresight);
    if (foresight) {
        // Foreseen amiss: the tiles under way may still serve, the others are not worth waiting for. Foreseen right,
        // this thread helps with what is left.
        if (foresight->footprints != footprints) {
            foresight->batch->Stop();
        } else {
            foresight->batch->Work();
        }
        Builders::Shared().Join();
    }
    const std::optional<Layout> layout = Lay(footprints);
    std::vector<glm::ivec2> dirty;
    const auto addTiles = [&](glm::ivec2 first, glm::ivec2 last) {
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) dirty.emplace_back(x, z);
        }
    };
    if (!layout) {
        m_mesh.reset();
        m_painted.clear();
    } else if (!m_layout || !layout->Matches(*m_layout) || layout->Count() > m_mesh->getParams()->maxTiles) {
        m_mesh = std::make_unique<dtNavMesh>();
        m_painted.clear();
        dtNavMeshParams params{};
        params.orig[1] = layout->floor;
        params.tileWidth = params.tileHeight = layout->Width();
        params.maxTiles = std::min(2 * layout->Count(), std::max(layout->Count(), kMostTiles));  // room to grow
        params.maxPolys = 1 << (22 - dtIlog2(dtNextPow2(unsigned(params.maxTiles))));
        if (dtStatusFailed(m_mesh->init(&params))) Log::Error("the navigation mesh could not be set up");
        addTiles(layout->first, layout->last);
    } else {
        dirty = ChangedTiles(*layout, *m_layout, m_footprints, footprints);
    }
    // What was built ahead fits only tiles laid out and numbered as these.
    if (foresight && (!layout || !foresight->layout.Matches(*layout) || m_painted.empty() ||
                      foresight->mostPolygons != m_mesh->getParams()->maxPolys))
        foresight.reset();
    m_layout = layout ? std::make_unique<Layout>(*layout) : nullptr;
    m_footprints = std::move(footprints);

    if (m_layout) {
        std::vector<TileData> built =
            BuildTiles(*m_layout, dirty, m_footprints, m_mesh->getParams()->maxPolys, m_painted, foresight.get());
        for (std::size_t index = 0; index < dirty.size(); ++index) {
            if (built[index].isUnchanged) continue;
            m_painted[{dirty[index].x, dirty[index].y}] = std::move(built[index].levels);
            Replace(dirty[index], std::move(built[index]));
        }
    }
    m_tiles.clear();
    if (!m_layout) return true;
    for (int z = m_layout->first.y; z <= m_layout->last.y; ++z) {
        for (int x = m_layout->first.x; x <= m_layout->last.x; ++x) {
            if (const dtMeshTile* tile = std::as_const(*m_mesh).getTileAt(x, z, 0)) m_tiles.push_back(tile);
        }
    }
    return true;
}

void TiledMesh::Replace(glm::ivec2 tile, TileData data) {
    if (const dtTileRef old = m_mesh->getTileRefAt(tile.x, tile.y, 0)) m_mesh->removeTile(old, nullptr, nullptr);
    if (data.isFailed) Log::Error("a tile of the navigation mesh could not be built");
    if (!data.bytes) return;
    if (dtStatusFailed(m_mesh->addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        Log::Error("a tile of the navigation mesh could not be added");
    } else {
        data.bytes.release();  // the mesh frees it now
    }
}

}  // namespace Engine::Navigation
