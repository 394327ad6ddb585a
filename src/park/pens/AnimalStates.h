/*
 * Gives the phases of an animal's life their own state classes, which act on the animal through
 * m_owner. The base class ticks the poop timer on each update, so a state that overrides
 * StateUpdate has to call TickPoop itself if the timer is to run on.
 */
#pragma once

#include "park/pens/Animal.h"

namespace Game {

/// A state with nothing to do when it is left.
class AnimalState : public AState<Animal> {
public:
    void StateExit() override {}
    void StateUpdate() override { m_owner->TickPoop(); }
};

class AnimalNormalState : public AnimalState {
public:
    void StateEnter() override { m_owner->Rest(Define::eAnimalState::NORMAL); }
    void StateUpdate() override;
};

// Keeps the normal state's update, so TickHunger still runs and can send the animal to its food.
class AnimalHungryState : public AnimalNormalState {
public:
    void StateEnter() override { m_owner->Rest(Define::eAnimalState::HUNGRY); }
};

class AnimalMovingState : public AnimalState {
public:
    void StateEnter() override { m_owner->WalkingAnim(); }
};

class AnimalWaitingState : public AnimalState {
public:
    void StateEnter() override { m_owner->NormalAnim(); }
    void OnChangedFeedingQueue(Animal&) {}
};

class AnimalEatingState : public AnimalState {
public:
    float m_eatDuration = 3;  ///< seconds

    void StateEnter() override;
    void StateExit() override;
    void StateUpdate() override;

private:
    float m_eatTime = 0;
    bool m_isFoodTrayEmpty = false;  ///< when it arrived
};

class AnimalStarvingState : public AnimalState {
public:
    void StateEnter() override;
    void StateUpdate() override;
};

}  // namespace Game
