#pragma once

#include <memory>
#include <vector>

#include "toolkit/data/DataAsset.h"
#include "toolkit/level_generation/Tile.h"

namespace Wrenfield::StackyardEngine::LevelGeneration {

using GroupTemplate = Helpers::TemplateOf<Group>;
using TileTemplate = Helpers::TemplateOf<Tile>;

/// The groups of one difficulty.
struct SpawnableGroup {
    std::vector<GroupTemplate> Group;
};

/// The draws answer null when there is nothing to draw from.
class LevelGeneratorDefinition : public Data::DataAsset {
public:
    std::vector<SpawnableGroup> _spawnableGroups;  ///< by difficulty, the easiest first
    SpawnableGroup levelEndGroup;
    TileTemplate _tile;

    int MaxLevel() const { return int(_spawnableGroups.size()) - 1; }
    const GroupTemplate* GetGroup(int difficulty) const;
    /// Of a difficulty below the top one, which it reports.
    const GroupTemplate* GetRandomGroup(int& randomizedValue) const;
    const GroupTemplate* GetLevelEndGroup() const;
    const TileTemplate& GetTile() const { return _tile; }
};

/// Lays a run of tiles behind an entrance, and takes it away again.
class LevelGenerator : public Data::DataAsset {
public:
    std::vector<std::shared_ptr<LevelGeneratorDefinition>> _data;  ///< by level
    Helpers::TemplateOf<Portal> _townPortal;

    /// Hides the entrance, and lays a way back, an empty tile, `tileLength` tiles with groups, the level's
    /// end and a way out. `difficulty` is a budget: the groups are the hardest once it covers all that are left.
    void Generate(int level, int difficulty, int tileLength, Engine::Vec3 tileStartingPoint,
                  Engine::Vec3 backPortalPoint, Engine::Object& levelEntrance);
    /// Shows the entrance again.
    void DestroyLevel();
    /// A run also ends with its scene.
    bool HasRun() const;

private:
    void SpawnBackPortal(Engine::Vec3 tileStartPoint, Engine::Vec3 portalSpawnPointRelative);
    void SpawnLevel(int level, int difficulty, int tileLength, Engine::Vec3 startingPos);
    Tile& InstantiateLand(const TileTemplate& land, Engine::Vec3 position);
    Tile& SpawnMaxLevelGroup(const TileTemplate& land, const Tile& previousLand, const GroupTemplate* spawnGroup);
    void SpawnPortal(const TileTemplate& land, const Tile& previousLand);

    Engine::Ref<Engine::Object> _levelEntrance;
    std::vector<Engine::Ref<Engine::Object>> _instantiatedLevel;
};

/// An entrance: the mover starts a run by walking into it, unless its generator has one.
class LevelGenerationTrigger : public Engine::Component {
public:
    std::shared_ptr<LevelGenerator> _levelGenerator;
    Engine::Ref<Engine::Object> _levelStartingPoint;
    Engine::Vec3 _backPortalSpawnPoint;  ///< from the starting point
    int _level = 0;
    int _difficulty = 0;
    int _tileLength = 0;

    void SpawnLevel();

private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Wrenfield::StackyardEngine::LevelGeneration
