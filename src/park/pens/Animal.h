#pragma once

#include "foundation/core/AStateMachine.h"
#include "foundation/data/Define.h"
#include "park/items/HandOver.h"

class Pen;

namespace Engine {
class Animator;
}

namespace Game {

class AdvancedMovementController;
class AnimalInventory;
class AnimalMotionController;
class Inventory;

/// A dinosaur. It rests until it is hungry, walks to its pen's tray, eats and walks back. One visit to an
/// empty tray leaves it hungry and a second one starving. Its pen sets it up; its states are in AnimalStates.h.
class Animal : public AStateMachine<Define::eAnimalState, Animal> {
public:
    enum class eMoveState { NONE, TO_FOOD, TO_ORIGIN };
    /// How a meal went.
    enum class eEatState { FULL, HALF, EMPTY };

    Engine::Event<Animal&, bool> onFoodEaten;       ///< true when a meal begins, false when it ends
    Engine::Callback<Animal&> onChangeHungryTimer;  ///< asks for a new hunger interval

    Engine::Ref<AnimalMotionController> m_controller;  ///< found or added when not set
    Engine::Ref<AdvancedMovementController> m_movementController;
    Engine::Ref<AnimalInventory> m_inventory;
    Engine::Ref<Timer> m_hungryTimer, m_poopTimer;
    Engine::Ref<Engine::Animator> m_animator;  ///< the one on its object when not set
    Engine::Ref<::Pen> m_pen;
    int m_poopCount = 30;  ///< added to the pen's meter each period

    void SetPoopTimer(float seconds);
    void SetHungryTimer(float seconds);
    /// The items in a full meal. With `isCurrent` it starts fed.
    void SetFeedUnit(int feedUnit, bool isCurrent);
    /// Moves it there at once.
    void SetOriginPosition(Engine::Vec3 position);
    /// A random point of its pen's move area, at its own height.
    Engine::Vec3 DrawRestingSpot() const;
    void SetDestination(Engine::Vec3 position);

    void FoodInventoryChanged(Game::Inventory& inventory);
    /// While one animal eats, those on their way to the tray wait, and those at rest pause.
    void OtherAnimalFeeding(Animal& other, bool isEatStart);
    void FoodEaten() { onFoodEaten.Raise(*this, false); }
    void ChangeHungryTimer() { onChangeHungryTimer(*this); }

    Define::eAnimalState State() const { return m_eState; }
    Define::eAnimalState LastAnimalState() const { return m_lastAnimalState; }
    bool IsStaving() const { return m_isStarving; }
    bool IsHungry() const { return m_currentFood < m_eatFoodCount; }
    bool IsFoodTrayEmpty() const;
    ::Pen* Pen() const { return m_pen; }
    AnimalInventory* Inventory() const { return m_inventory; }

    // The steps that its states are made of.
    void Rest(Define::eAnimalState state);
    void TickPoop();
    /// True once hunger is due.
    bool TickHunger();
    void ResetHungry(bool isFull);
    eEatState EatFood();
    /// Both also change the state to MOVING.
    void MoveToFood();
    void MoveToOrigin(eEatState result);
    void DoNormal();
    void DoStarving();
    void NormalAnim();
    void WalkingAnim();
    void EatAnim();
    void StarvingAnim();

private:
    void OnCreate() override;
    void OnFirstFrame() override { Initialize(); }
    void OnUpdate() override { Excute(); }

    void Initialize();
    void Walk(eMoveState purpose, Engine::Vec3 destination, float stoppingDistance);
    void OnDestinationReached();
    void SetAnimatorSpeed(float speed);

    Define::eAnimalState m_lastAnimalState = Define::eAnimalState::NORMAL;  ///< how it last rested
    eMoveState m_currentMoveState = eMoveState::NONE;
    eEatState m_eatState = eEatState::FULL;
    Engine::Vec3 m_originalPosition;
    float m_hungryTime = 0;  ///< seconds
    int m_eatFoodCount = 1;
    int m_currentFood = 1;  ///< eaten since hunger was last due
    bool m_isInitialized = false;
    bool m_isStarving = false;
};

}  // namespace Game
