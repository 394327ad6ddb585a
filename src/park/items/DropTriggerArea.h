#pragma once

#include "foundation/data/Define.h"
#include "park/items/HandOver.h"
#include "park/items/TriggerArea.h"

namespace Game {

/// A pen's food depot or a trash can: takes the keeper's items, one a period.
class DropTriggerArea : public TriggerArea {
public:
    Engine::Ref<Game::Inventory> m_inventory;
    Engine::Ref<Timer> m_dropTimer;
    Define::eItemType m_dropItemType = Define::eItemType::NONE;  ///< a mask; TOTAL takes everything
    bool m_isDiscardUntilEmpty = true;                           ///< goes on after he has walked away

    Game::Inventory* Inventory() const { return m_inventory; }
    Define::eItemType DropItemType() const { return m_dropItemType; }
    void SetDropItemType(Define::eItemType mask) { m_dropItemType = mask; }
    void DropInventoryMaxCount(int maxCount);
    bool CanDropItem(Define::eItemType itemType) const;

private:
    void OnFirstFrame() override;
    void OnActorEnter(Engine::Collider& other);
    void OnActorExit(Engine::Collider& other);
    float ConfiguredSeconds() const;
    Engine::Routine coDrop(Engine::Ref<Game::Inventory> carried);

    Engine::RoutineHandle m_dropping;
};

}  // namespace Game
