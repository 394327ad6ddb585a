/*
 * Drives one animal through a cycle of resting, walking to the tray, eating and walking back.
 * Timers make it hungry and fill the pen's poop meter; each walk records its purpose, and on
 * arrival that purpose picks the next state. The result of a meal is carried on the way back and
 * combined with the previous rest to choose the next one. Notices about the tray and about other
 * animals' meals can start, hold or resume this cycle.
 */
#include "park/pens/Animal.h"

#include "engine/animation/Animator.h"
#include "foundation/core/Ellipse.h"
#include "foundation/core/Util.h"
#include "park/economy/GameManager.h"
#include "park/items/Inventory.h"
#include "park/items/Item.h"
#include "park/pens/AdvancedMovementController.h"
#include "park/pens/AnimalMotionController.h"
#include "park/pens/AnimalStates.h"
#include "park/pens/Pen.h"
#include "visitors/events/GuideManager.h"

using namespace Engine;
using Define::eAnimalState;

namespace Game {
namespace {

constexpr float kStopBeforeTray = 2;  ///< units
constexpr float kStopBeforeSpot = 1;  ///< units
constexpr float kMoveAreaShare = 0.9f;

// A part-eaten meal keeps the rest as it was; an empty tray turns a normal rest into hunger and a
// hungry one into starving.
eAnimalState RestAfter(eAnimalState restBefore, Animal::eEatState meal) {
    switch (meal) {
        case Animal::eEatState::FULL: return eAnimalState::NORMAL;
        case Animal::eEatState::HALF: return restBefore;
        default: return restBefore == eAnimalState::HUNGRY ? eAnimalState::STARVING : eAnimalState::HUNGRY;
    }
}

}  // namespace

void Animal::OnCreate() {
    if (!m_animator) m_animator = GetComponent<Animator>();
}

void Animal::Initialize() {
    if (!m_controller) m_controller = Util::GetOrAddComponent<AnimalMotionController>(GetObject());
    m_originalPosition = Position();
    // Kept as the full interval, because ResetHungry overwrites the timer's own duration with it
    // or with half of it.
    m_hungryTime = m_hungryTimer->Duration();
    m_movementController->OnDestinationReached.Add(this, &Animal::OnDestinationReached);

    const auto addState = [this](eAnimalState value, AState<Animal>& state) {
        state.Setup(*this);
        m_states[value] = state;
    };
    addState(eAnimalState::NORMAL, GetObject().AddComponent<AnimalNormalState>());
    addState(eAnimalState::MOVING, GetObject().AddComponent<AnimalMovingState>());
    addState(eAnimalState::WAITING, GetObject().AddComponent<AnimalWaitingState>());
    addState(eAnimalState::EATING, GetObject().AddComponent<AnimalEatingState>());
    addState(eAnimalState::HUNGRY, GetObject().AddComponent<AnimalHungryState>());
    addState(eAnimalState::STARVING, GetObject().AddComponent<AnimalStarvingState>());

    m_eState = eAnimalState::TOTAL;  // so that NORMAL, which is 0, counts as a change
    ChangeState(eAnimalState::NORMAL);
    m_poopTimer->SetZero();
    m_isInitialized = true;
}

void Animal::SetPoopTimer(float seconds) {
    m_poopTimer->ChangeDuration(seconds, true);
}

void Animal::SetHungryTimer(float seconds) {
    m_hungryTime = seconds;
    ResetHungry(true);
}

void Animal::SetFeedUnit(int feedUnit, bool isCurrent) {
    m_eatFoodCount = feedUnit;
    if (isCurrent) m_currentFood = feedUnit;
}

void Animal::SetOriginPosition(Vec3 position) {
    m_originalPosition = position;
    GetObject().SetPosition(position);
}

Vec3 Animal::DrawRestingSpot() const {
    const Vec3 point = m_pen->m_animalMoveArea->RandomPointInEllipse(kMoveAreaShare);
    return {point.x, Position().y, point.z};
}

// Hunger and poop

bool Animal::IsFoodTrayEmpty() const {
    return m_pen->m_feedingTrayInventory->IsEmpty();
}

void Animal::Rest(eAnimalState state) {
    // Kept for the walk back from the next meal, where RestAfter needs to know how the animal
    // rested before it.
    m_lastAnimalState = state;
    ResetHungry(true);
    DoNormal();
    NormalAnim();
}

void Animal::TickPoop() {
    m_poopTimer->Tick();
    if (!m_poopTimer->IsCompleted()) return;
    m_pen->AddPoop(m_poopCount);
    m_poopTimer->SetZero();
}

bool Animal::TickHunger() {
    m_hungryTimer->Tick();
    // Zeroing the count makes the next meal need a whole portion, whatever the last one left.
    if (m_hungryTimer->IsCompleted()) m_currentFood = 0;
    return m_hungryTimer->IsCompleted();
}

void Animal::ResetHungry(bool isFull) {
    m_hungryTimer->ChangeDuration(isFull ? m_hungryTime : m_hungryTime / 2, true);
}

// Eats until the portion is complete or the tray runs out. With a portion of 3 and 2 items in the
// tray, an unfed animal takes both and reports HALF; the count then stays at 2 until hunger is
// next due.
Animal::eEatState Animal::EatFood() {
    if (IsFoodTrayEmpty()) return eEatState::EMPTY;
    Game::Inventory& tray = *m_pen->m_feedingTrayInventory;
    for (; IsHungry() && !tray.IsEmpty(); ++m_currentFood) {
        Item& bite = *tray.GetItem();
        tray.Remove(bite);
        GameManager::Instance().Discard(bite);
    }
    return IsHungry() ? eEatState::HALF : eEatState::FULL;
}

void Animal::FoodInventoryChanged(Game::Inventory& inventory) {
    // Food that arrives matters here only to a starving animal; in other states the notice is
    // ignored.
    if (m_eState == eAnimalState::STARVING && !inventory.IsEmpty()) MoveToFood();
}

void Animal::OtherAnimalFeeding(Animal&, bool isEatStart) {
    const bool isComingToEat = m_eState == eAnimalState::MOVING && m_currentMoveState == eMoveState::TO_FOOD;
    // At the start of a meal, animals walking to the tray stop and wait; at its end, waiting ones
    // walk on. The purpose and destination are left untouched, so the walk ends as it would have
    // without the pause.
    if (isEatStart ? isComingToEat : m_eState == eAnimalState::WAITING) {
        m_movementController->SetEnabled(!isEatStart);
        SetAnimatorSpeed(isEatStart ? 1 : m_movementController->MoveSpeed());
        ChangeState(isEatStart ? eAnimalState::WAITING : eAnimalState::MOVING);
    } else if (m_isInitialized && (m_eState == eAnimalState::NORMAL || m_eState == eAnimalState::HUNGRY)) {
        SetEnabled(!isEatStart);
        // Both the animal, which runs the state machine, and its state component are switched, so
        // that neither updates during the meal.
        m_currentState->SetEnabled(!isEatStart);
    }
}

void Animal::DoNormal() {
    m_isStarving = false;
    GuideManager::Instance().GuideCheckEnd(Define::eGuideType::STARVING, &GetObject());
}

void Animal::DoStarving() {
    m_isStarving = true;
    GuideManager::Instance().GuideCheckStart(Define::eGuideType::STARVING, &GetObject());
}

// Walking

void Animal::SetDestination(Vec3 position) {
    m_movementController->SetDestination(position);
}

void Animal::MoveToFood() {
    Walk(eMoveState::TO_FOOD, m_pen->m_foodPoint->Position(), kStopBeforeTray);
}

void Animal::MoveToOrigin(eEatState result) {
    m_eatState = result;
    if (m_pen->m_animalMoveArea) m_originalPosition = DrawRestingSpot();
    Walk(eMoveState::TO_ORIGIN, m_originalPosition, kStopBeforeSpot);
}

void Animal::Walk(eMoveState purpose, Vec3 destination, float stoppingDistance) {
    m_currentMoveState = purpose;
    m_movementController->SetStoppingDistance(stoppingDistance);
    SetDestination(destination);
    SetAnimatorSpeed(m_movementController->MoveSpeed());
    // Last, so that the moving state begins with purpose, distance and destination in place.
    ChangeState(eAnimalState::MOVING);
}

void Animal::OnDestinationReached() {
    // Taken and cleared before the state changes, because a state entered below may start a walk
    // with a purpose of its own.
    const eMoveState purpose = std::exchange(m_currentMoveState, eMoveState::NONE);
    if (purpose == eMoveState::NONE) return;
    SetAnimatorSpeed(1);
    ChangeState(purpose == eMoveState::TO_FOOD ? eAnimalState::EATING : RestAfter(m_lastAnimalState, m_eatState));
}

// Looks

void Animal::SetAnimatorSpeed(float speed) {
    if (m_animator) m_animator->m_speed = speed;
}

void Animal::NormalAnim() {
    m_controller->Idle();
    // The flag is still false when Initialize enters the first state, so the pen hears nothing of
    // that rest.
    if (m_isInitialized && m_pen) m_pen->AnimalNormal();
}

void Animal::WalkingAnim() {
    m_controller->Move();
}

void Animal::EatAnim() {
    m_controller->Eat();
}

void Animal::StarvingAnim() {
    m_controller->Starving();
    m_pen->AnimalStarving();
}

}  // namespace Game
