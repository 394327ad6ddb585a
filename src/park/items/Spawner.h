#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/data/Define.h"
#include "park/items/HandOver.h"
#include "park/unlocks/IUnlockable.h"

namespace Game {

class Inventory;
class PickUpTriggerArea;

/// A windmill or a butcher's shop: makes one item a cycle while its stack has room. Each zone that
/// unlocks it raises it one level.
class Spawner : public Engine::Component, public IUnlockable {
public:
    Define::eFoodType m_foodType = Define::eFoodType::NONE;
    std::vector<Engine::Ref<Engine::Object>> m_levelObjects;  ///< one look for each level
    Engine::Ref<Timer> m_timer;
    Engine::Ref<Game::Inventory> m_inventory;
    /// When not set, the pad on the stack's object, which then gets the configured hand-over time.
    Engine::Ref<PickUpTriggerArea> m_pickUpTriggerArea;

    Game::Inventory* Inventory() const { return m_inventory; }
    Define::eFoodType FoodType() const { return m_foodType; }
    int Level() const { return m_level; }

    void Unlock() override;
    void LoadUnlocked() override { m_isLoaded = true; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void LevelUp();
    void Spawn();

    int m_level = 0;
    bool m_isUnLock = false;
    bool m_isLoaded = false;  ///< until then its first cycle is half as long and makes two
};

}  // namespace Game
