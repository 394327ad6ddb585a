/*
 * Fills a tile with a group or an exit portal, and ends the run when the mover enters a portal.
 * Both are made children of the tile, so the generator lists only the tile. Initialize must come
 * before a portal's first trigger, which uses the generator it stores.
 */
#include "toolkit/level_generation/Tile.h"

#include "engine/core/Random.h"
#include "toolkit/actors/StackyardMover.h"
#include "toolkit/level_generation/LevelGenerator.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::LevelGeneration {

void Portal::Initialize(LevelGenerator& blg, bool shouldTeleport) {
    _levelGenerator = blg;
    _shouldTeleport = shouldTeleport;
}

void Portal::OnTriggerEnter(Collider& other) {
    if (!Actors::MoverOf(other)) return;
    if (_shouldTeleport) other.GetObject().SetPosition({});
    // This comes last because the run it destroys includes this portal.
    _levelGenerator->DestroyLevel();
}

void Tile::SpawnGroup(const Helpers::TemplateOf<Group>& group) {
    const Vec3 offset{Random::Float(-_spawnRange.x, _spawnRange.x), 0, Random::Float(-_spawnRange.y, _spawnRange.y)};
    group.Instantiate(RaisedCenter() + offset, Euler({0, 180, 0})).GetObject().SetParent(&GetObject());
}

void Tile::SpawnPortal(const Helpers::TemplateOf<Portal>& portal, LevelGenerator& blg) {
    Portal& exit = portal.Instantiate(RaisedCenter());
    exit.GetObject().SetParent(&GetObject());
    exit.Initialize(blg, true);
}

}  // namespace Wrenfield::StackyardEngine::LevelGeneration
