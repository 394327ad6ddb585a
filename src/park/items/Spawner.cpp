/*
 * Runs a production cycle: each frame the timer ticks while the spawner is unlocked and its stack
 * has room, and a completed period puts a new item on the stack and restarts the count. Unlocking
 * shows the look of the next level and loads that level's period and stack limit from the tables.
 */
#include "park/items/Spawner.h"

#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/Inventory.h"
#include "park/items/Item.h"
#include "park/items/PickUpTriggerArea.h"
#include "park/world/WorldManager.h"

using namespace Engine;
using Define::eFoodType;

namespace Game {

void Spawner::Unlock() {
    GetObject().SetActive(true);
    LevelUp();
    m_isUnLock = true;
}

void Spawner::LevelUp() {
    if (m_level >= std::ssize(m_levelObjects)) return;
    // Looks are counted from 0 and table levels from 1: the first unlock shows look 0, and the row
    // is then read with level 1.
    for (int look = 0; look < std::ssize(m_levelObjects); ++look) m_levelObjects[look]->SetActive(look == m_level);
    ++m_level;

    const auto apply = [this](const auto* row) {
        if (!row) return;
        // The table holds milliseconds: 2500 becomes 2.5 seconds.
        m_timer->ChangeDuration(float(row->ProductionCycle) * 0.001f, true);
        m_inventory->SetMaxInventory(row->MaxStack);
    };
    const int stage = GameManager::Instance().Stage();
    if (m_foodType == eFoodType::PLANT) apply(CReferenceManager::Instance().GetRefWindmill(stage, m_level));
    if (m_foodType == eFoodType::MEAT) apply(CReferenceManager::Instance().GetRefButcherShop(stage, m_level));
}

void Spawner::OnFirstFrame() {
    WorldManager::Instance().AddSpawner(*this);
    if (!m_pickUpTriggerArea) {
        m_pickUpTriggerArea = m_inventory->GetComponent<PickUpTriggerArea>();
        const float seconds = m_foodType == eFoodType::PLANT  ? HandOverSeconds("PlantWindmilltoPlayer")
                              : m_foodType == eFoodType::MEAT ? HandOverSeconds("MeatWindmilltoPlayer")
                                                              : 0;
        if (m_pickUpTriggerArea && seconds > 0) m_pickUpTriggerArea->SetPickupTime(seconds);
    }
    if (!m_isLoaded) m_timer->Add(m_timer->Duration() / 2, false);
}

void Spawner::OnUpdate() {
    // A full stack stops the clock, so progress is kept and resumes once there is room.
    if (!m_isUnLock || m_inventory->IsFull()) return;
    m_timer->Tick();
    if (!m_timer->IsCompleted()) return;
    Spawn();
    // The exchange yields the old flag and sets it, so the extra item comes at most once, and not
    // after a load.
    if (!std::exchange(m_isLoaded, true)) Spawn();
    m_timer->SetZero();
}

void Spawner::Spawn() {
    if (m_foodType != eFoodType::PLANT && m_foodType != eFoodType::MEAT) return;
    GameManager& game = GameManager::Instance();
    Item& item = m_foodType == eFoodType::PLANT ? game.PlantObject() : game.MeatObject();
    m_inventory->AddNonThrow(item);
    item.GetObject().SetLocalScale(Vec3(1));
}

}  // namespace Game
