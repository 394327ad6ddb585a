#pragma once

#include "toolkit/helpers/TemplateOf.h"

namespace Wrenfield::StackyardEngine::LevelGeneration {

class LevelGenerator;

/// Marks the root of a group of obstacles, enemies or pick-ups.
class Group : public Engine::Component {};

/// A trigger that ends the run when the mover enters it.
class Portal : public Engine::Component {
public:
    /// One that teleports puts the mover at the world's origin first.
    void Initialize(LevelGenerator& blg, bool shouldTeleport);

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<LevelGenerator> _levelGenerator;
    bool _shouldTeleport = false;
};

/// One stretch of a run's ground. It owns what is spawned on it.
class Tile : public Engine::Component {
public:
    Engine::Vec2 _spawnRange;  ///< how far from the centre a group may stand, along x and z
    Engine::Ref<Engine::Object> _centerPoint;
    Engine::Ref<Engine::Object> _endPoint;  ///< where the next tile starts
    float _heightOffsetForGroup = 0;

    Engine::Vec3 GetEndPoint() const { return _endPoint->Position(); }
    /// Facing back down the run.
    void SpawnGroup(const Helpers::TemplateOf<Group>& group);
    void SpawnPortal(const Helpers::TemplateOf<Portal>& portal, LevelGenerator& blg);

private:
    Engine::Vec3 RaisedCenter() const { return _centerPoint->Position() + Engine::kUp * _heightOffsetForGroup; }
};

}  // namespace Wrenfield::StackyardEngine::LevelGeneration
