/*
 * Runs an animal's feeding cycle: hunger or a filled tray sends it to the food, the meal lasts a
 * set time, and the outcome goes to both MoveToOrigin and ResetHungry.
 */
#include "park/pens/AnimalStates.h"

#include "engine/core/Time.h"

namespace Game {

void AnimalNormalState::StateUpdate() {
    m_owner->TickPoop();
    if (m_owner->TickHunger()) m_owner->MoveToFood();
}

void AnimalEatingState::StateEnter() {
    m_eatTime = 0;
    // Read once on arrival, so that the end of the meal and StateExit follow the same choice even
    // if the tray is filled meanwhile.
    m_isFoodTrayEmpty = m_owner->IsFoodTrayEmpty();
    if (m_isFoodTrayEmpty) {
        m_owner->NormalAnim();
    } else {
        m_owner->EatAnim();
        m_owner->onFoodEaten.Raise(*m_owner, true);
    }
    m_owner->ChangeHungryTimer();
}

void AnimalEatingState::StateExit() {
    if (!m_isFoodTrayEmpty) m_owner->FoodEaten();
}

void AnimalEatingState::StateUpdate() {
    m_owner->TickPoop();
    m_eatTime += Engine::Time::DeltaTime();
    if (m_eatTime < m_eatDuration) return;

    const Animal::eEatState result = m_isFoodTrayEmpty ? Animal::eEatState::EMPTY : m_owner->EatFood();
    m_owner->MoveToOrigin(result);
    // Only HALF passes false.
    m_owner->ResetHungry(result != Animal::eEatState::HALF);
}

void AnimalStarvingState::StateEnter() {
    m_owner->DoStarving();
    m_owner->StarvingAnim();
}

void AnimalStarvingState::StateUpdate() {
    if (!m_owner->IsFoodTrayEmpty()) m_owner->MoveToFood();
}

}  // namespace Game
