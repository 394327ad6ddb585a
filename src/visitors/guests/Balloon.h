#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Guest;

namespace Engine {
class PathAnimation;
class Spline;
}  // namespace Engine

namespace Game {

class BalloonRide;

/// One balloon of a BalloonRide, below it in the hierarchy. Once called from its parking place it boards,
/// flies the ride's path and lands, again and again.
class Balloon : public Engine::Component {
public:
    enum class BalloonState { Idle, IdleToFlight, Boarding, TakeOff, Flying, Landing };

    Engine::Ref<Engine::Spline> flightPath;  ///< from its parking place to where it boards and lands
    Engine::Ref<Engine::Object> passengerTransform;

    /// Times are seconds.
    void Init(float flightTime, float boardingTime, float landingTime, float takeOffTime, float idleToFlightTime,
              int boardingCnt, Engine::Vec3 startPosition);
    void StartApproach();
    /// Changes over to the ride's path and takes passengers.
    void EnterService(Engine::Spline& ridePath);
    /// False when it is full or flying.
    bool Board(Guest& guest);
    void EndBoarding() {}
    void PrepareForDeparture() {}

    BalloonState CurrentState() const { return currentState; }
    Engine::Object* PassengerTransform() const { return passengerTransform; }
    bool CanBoardPassenger() const { return !IsFull() && currentState != BalloonState::Flying; }
    bool IsFull() const { return GetAvailablePassengers() <= 0; }
    int GetAvailablePassengers() const { return maxPassengers - GetCurrentPassengers(); }
    int GetCurrentPassengers() const { return int(passengers.size()); }
    int GetMaxPassengers() const { return maxPassengers; }
    const std::vector<Engine::Ref<Guest>>& GetPassengers() const { return passengers; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Engine::Routine coServe();
    Engine::Routine coGlide(Engine::Vec3 to, float seconds);

    int maxPassengers = 4;
    float flightDuration = 60;
    float boardingWaitTime = 10;
    float idleToFlightMoveTime = 10;
    float landingMoveTime = 2;
    float takeOffMoveTime = 2;
    BalloonState currentState = BalloonState::Idle;
    Engine::Vec3 flightStartPosition, landingPosition;
    Engine::Ref<Engine::PathAnimation> splineAnimate;
    Engine::Ref<BalloonRide> balloonRide;
    std::vector<Engine::Ref<Guest>> passengers;
    Engine::RoutineHandle m_service;
};

}  // namespace Game
