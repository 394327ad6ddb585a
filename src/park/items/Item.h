#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/PooledSceneObject.h"
#include "foundation/data/Define.h"

namespace Game {

/// Whether it belongs in a trash can.
inline bool IsWaste(Define::eItemType type) {
    return type == Define::eItemType::TRASH || type == Define::eItemType::POOP;
}

/// The visual child of an Item. It flies on an arc to where the item already is.
class ThrowObject : public Engine::Component {
public:
    Engine::Callback<> onThrowComplete;
    float m_duration = 1;   ///< seconds
    float m_arcHeight = 2;  ///< units

    /// Follows `target` while it moves. Replaces a flight that is under way.
    void Throw(Engine::Object& target, Engine::Vec3 startPosition);
    void ReturnPool();

    /// The point at `t`, 0 to 1, of an arc that bulges up: along y in 3D, up the screen in 2D.
    static Engine::Vec3 Parabola(Engine::Vec3 start, Engine::Vec3 end, float height, float t);

private:
    Engine::Routine coThrow(Engine::Vec3 start);

    Engine::Ref<Engine::Object> m_target;
    Engine::RoutineHandle m_flight;
};

/// Something that is carried and stacked: a plant, meat, a piece of money, poop or trash.
class Item : public PooledSceneObject {
public:
    Engine::Callback<> onThrowComplete;
    Define::eItemType m_itemType = Define::eItemType::NONE;
    Engine::Ref<Game::ThrowObject> m_throwObject;
    float m_height = 0.1f;  ///< units; spaces the layers of the stack that it joins

    Define::eItemType ItemType() const { return m_itemType; }
    void SetItemType(Define::eItemType type) { m_itemType = type; }
    Game::ThrowObject* ThrowObject() const { return m_throwObject; }
    float Height() const { return m_height; }

    /// Readies an item that is new or comes from a pool.
    void Init();
    void Throw(Engine::Object& target, Engine::Vec3 startPosition);

    /// Leaves the item hidden: the inventory that places it shows it.
    void DoSpawn() override;
    void ReturnPool() override;
};

/// A coin that flies between two moving objects, for show.
class ParabolaMover : public PooledSceneObject {
public:
    Engine::Callback<> actionMoveComplete;
    float duration = 1;  ///< seconds
    float height = 5;    ///< units

    void Play(Engine::Object& from, Engine::Object& to);

private:
    Engine::Routine coMove(Engine::Ref<Engine::Object> from, Engine::Ref<Engine::Object> to);
};

}  // namespace Game
