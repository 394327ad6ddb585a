/*
 * Starting a watch runs a coroutine that calls the subclass's test once a frame until it holds,
 * then marks the condition met and raises its event.
 */
#include "park/unlocks/UnlockResource.h"

#include "engine/core/Time.h"
#include "park/economy/GameManager.h"
#include "park/items/Inventory.h"

using namespace Engine;

namespace Game {

bool WatchedCondition::CanUnlock() {
    m_IsUnlocked = true;
    EventInvoke();
    return true;
}

bool WatchedCondition::CheckStart() {
    // Stopping the old coroutine first keeps a repeated start from leaving two running.
    m_watching.Stop();
    m_watching = StartRoutine(coWatch());
    return true;
}

bool WatchedCondition::CheckEnd() {
    m_watching.Stop();
    return true;
}

Routine WatchedCondition::coWatch() {
    while (!Test()) co_await NextFrame{};
    CanUnlock();
}

bool UnlockStop::Test() {
    return GameManager::Instance().IsPlayerStopped();
}

bool UnlockCheckInventory::Test() {
    return m_inventory->Count() > m_inventoryCount;
}

bool UnlockAfterTime::Test() {
    // Time adds up across watches, since a restart does not reset it.
    m_currentTime += Time::DeltaTime();
    return m_currentTime >= m_time;
}

}  // namespace Game
