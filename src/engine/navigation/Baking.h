#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"

class dtNavMesh;
struct dtMeshTile;

namespace Engine::Navigation {

inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

inline constexpr float kCellSize = 0.4f;  ///< units
/// Ground cut off in fewer cells than this is left out: such a sliver between obstacles would trap an agent.
inline constexpr int kLeastIsland = 12;

/// How far `point` lies beyond a footprint's sides; not above 0 within it.
float DistanceBeyond(const Footprint& footprint, Vec2 point);

/// The grounds less the obstacles, as a Detour mesh cut into square tiles of 32 cells (12.8 units) laid from the
/// world's origin, more on a very large ground. A change rebuilds only the tiles within reach of the footprints
/// that came or went; one to the heights of the grounds, or one that takes them far beyond where they were,
/// rebuilds them all. Of those tiles, one whose cells come out as they were is kept. The others are built side by
/// side on a few threads, and join the mesh in the same order whichever is done first. A tile that fails is logged
/// and left out.
class TiledMesh {
public:
    TiledMesh();
    ~TiledMesh();

    /// False when the footprints are the same as last time, in any order.
    bool Update(const std::vector<Footprint>& footprints);
    /// Starts building, beside the calling thread, the tiles that an update to these footprints would rebuild, for
    /// the next update to take those that it would build the same. Unless the last is still under way. The result
    /// of Update is the same with or without it.
    void Foresee(const std::vector<Footprint>& footprints);
    /// Null while there is nothing to walk on.
    const dtNavMesh* Mesh() const { return m_tiles.empty() ? nullptr : m_mesh.get(); }
    /// By place, row after row, whichever order they were built in.
    const std::vector<const dtMeshTile*>& Tiles() const { return m_tiles; }

    struct Layout;
    struct TileData;
    struct Foresight;
    /// The level of the ground in each cell of a tile and its border; 0 where nobody can walk.
    using Levels = std::vector<unsigned short>;

private:
    void Replace(glm::ivec2 tile, TileData data);

    std::unique_ptr<Layout> m_layout;  ///< none without ground
    std::unique_ptr<dtNavMesh> m_mesh;
    std::vector<Footprint> m_footprints;  ///< sorted
    std::vector<const dtMeshTile*> m_tiles;
    std::map<std::pair<int, int>, Levels> m_painted;  ///< by tile, as each was last built
    std::unique_ptr<Foresight> m_foresight;           ///< none but between Foresee and the next Update
};

}  // namespace Engine::Navigation
