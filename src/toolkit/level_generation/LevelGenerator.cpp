/*
 * Builds a run out of tile, group and portal templates and removes it again. A trigger hands its
 * own object to Generate as the entrance, which is hidden before the way back is placed and the
 * tiles are chained, each at the end point of the one before. Portals call DestroyLevel, which
 * brings the entrance back. Whether there is a run is read from the list of spawned roots, so
 * anything spawned without a tile as its parent must go into that list.
 */
#include "toolkit/level_generation/LevelGenerator.h"

#include "engine/core/Random.h"
#include "toolkit/actors/StackyardMover.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::LevelGeneration {
namespace {

const GroupTemplate* DrawFrom(const SpawnableGroup& groups) {
    return groups.Group.empty() ? nullptr : &groups.Group[Random::Int(0, int(groups.Group.size()))];
}

}  // namespace

const GroupTemplate* LevelGeneratorDefinition::GetGroup(int difficulty) const {
    // With no groups at all MaxLevel is -1, so even difficulty 0 answers null and the vector is
    // not indexed.
    return difficulty < 0 || difficulty > MaxLevel() ? nullptr : DrawFrom(_spawnableGroups[difficulty]);
}

const GroupTemplate* LevelGeneratorDefinition::GetRandomGroup(int& randomizedValue) const {
    randomizedValue = Random::Int(0, MaxLevel());
    return GetGroup(randomizedValue);
}

const GroupTemplate* LevelGeneratorDefinition::GetLevelEndGroup() const {
    return DrawFrom(levelEndGroup);
}

void LevelGenerator::Generate(int level, int difficulty, int tileLength, Vec3 tileStartingPoint, Vec3 backPortalPoint,
                              Object& levelEntrance) {
    _levelEntrance = levelEntrance;
    levelEntrance.SetActive(false);
    SpawnBackPortal(tileStartingPoint, backPortalPoint);
    SpawnLevel(level, difficulty, tileLength, tileStartingPoint);
}

void LevelGenerator::DestroyLevel() {
    if (_levelEntrance) _levelEntrance->SetActive(true);
    // The exchange empties the list before the first Destroy, so HasRun is already false while the
    // objects go, and a second call finds nothing to destroy.
    for (Object* object : std::exchange(_instantiatedLevel, {})) {
        if (object) object->Destroy();
    }
}

bool LevelGenerator::HasRun() const {
    return std::ranges::any_of(_instantiatedLevel, [](const Object* object) { return object != nullptr; });
}

void LevelGenerator::SpawnBackPortal(Vec3 tileStartPoint, Vec3 portalSpawnPointRelative) {
    Portal& portal = _townPortal.Instantiate(tileStartPoint + portalSpawnPointRelative);
    portal.Initialize(*this, false);
    _instantiatedLevel.emplace_back(portal.GetObject());
}

void LevelGenerator::SpawnLevel(int level, int difficulty, int tileLength, Vec3 startingPos) {
    const LevelGeneratorDefinition& definition = *_data.at(std::size_t(level));
    const TileTemplate& land = definition.GetTile();
    const int top = definition.MaxLevel();

    Tile* tile = &InstantiateLand(land, startingPos);
    // Draws are random until the budget covers the top difficulty for all tiles left. With top 3,
    // 4 tiles and budget 8: 8 < 12 draws, say, 1 and leaves 7; 7 < 9 draws, say, 0; 7 < 6 fails,
    // so the last two tiles get 3 each.
    for (int remaining = tileLength, budget = difficulty; remaining > 0; --remaining) {
        tile = &InstantiateLand(land, tile->GetEndPoint());
        int spent = top;
        const GroupTemplate* group =
            budget < remaining * top ? definition.GetRandomGroup(spent) : definition.GetGroup(top);
        // Without a group the tile stays bare, but its difficulty is still taken from the budget.
        if (group) tile->SpawnGroup(*group);
        budget -= spent;
    }
    // The inner call lays the end tile first, and the exit tile then starts at that one's end
    // point.
    SpawnPortal(land, SpawnMaxLevelGroup(land, *tile, definition.GetLevelEndGroup()));
}

Tile& LevelGenerator::InstantiateLand(const TileTemplate& land, Vec3 position) {
    Tile& tile = land.Instantiate(position);
    _instantiatedLevel.emplace_back(tile.GetObject());
    return tile;
}

Tile& LevelGenerator::SpawnMaxLevelGroup(const TileTemplate& land, const Tile& previousLand,
                                         const GroupTemplate* spawnGroup) {
    Tile& tile = InstantiateLand(land, previousLand.GetEndPoint());
    if (spawnGroup) tile.SpawnGroup(*spawnGroup);
    return tile;
}

void LevelGenerator::SpawnPortal(const TileTemplate& land, const Tile& previousLand) {
    InstantiateLand(land, previousLand.GetEndPoint()).SpawnPortal(_townPortal, *this);
}

void LevelGenerationTrigger::SpawnLevel() {
    _levelGenerator->Generate(_level, _difficulty, _tileLength, _levelStartingPoint->Position(), _backPortalSpawnPoint,
                              GetObject());
}

void LevelGenerationTrigger::OnTriggerEnter(Collider& other) {
    if (Actors::MoverOf(other) && !_levelGenerator->HasRun()) SpawnLevel();
}

}  // namespace Wrenfield::StackyardEngine::LevelGeneration
