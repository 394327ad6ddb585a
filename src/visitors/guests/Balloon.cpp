/*
 * Runs a balloon through an endless coroutine cycle of boarding, take-off, flight and landing. The
 * ride begins it with StartApproach, which plays the balloon's own path; when that completes, the
 * ride answers with EnterService, which swaps in the ride's path and starts coServe. From then on
 * the state and the passenger list decide who may board.
 */
#include "visitors/guests/Balloon.h"

#include "engine/spline/Spline.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Util.h"
#include "visitors/guests/BalloonRide.h"
#include "visitors/guests/Guest.h"

using namespace Engine;

namespace Game {

void Balloon::OnCreate() {
    splineAnimate = Util::GetOrAddComponent<PathAnimation>(GetObject());
    if (!flightPath) return;
    splineAnimate->m_spline = flightPath;
    splineAnimate->m_duration = idleToFlightMoveTime;
    splineAnimate->onCompleted.Add(this, [this] {
        // The same animation later flies the ride's path, and its completions then must not enter
        // service again.
        if (currentState == BalloonState::Idle) balloonRide->OnArriveAtBoardingPosition(*this);
    });
    // Taken now, because EnterService overwrites flightPath with the ride's path.
    landingPosition = flightPath->PointAt(1);
}

void Balloon::OnFirstFrame() {
    balloonRide = GetObject().GetComponentInParents<BalloonRide>();
}

void Balloon::Init(float flightTime, float boardingTime, float landingTime, float takeOffTime, float idleToFlightTime,
                   int boardingCnt, Vec3 startPosition) {
    flightDuration = flightTime;
    boardingWaitTime = boardingTime;
    landingMoveTime = landingTime;
    takeOffMoveTime = takeOffTime;
    idleToFlightMoveTime = idleToFlightTime;
    maxPassengers = boardingCnt;
    flightStartPosition = startPosition;
}

void Balloon::StartApproach() {
    if (splineAnimate->IsPlaying()) return;
    splineAnimate->m_duration = idleToFlightMoveTime;
    splineAnimate->Restart();
}

void Balloon::EnterService(Spline& ridePath) {
    flightPath = splineAnimate->m_spline = ridePath;
    splineAnimate->m_duration = flightDuration;
    m_service.Stop();
    m_service = StartRoutine(coServe());
}

bool Balloon::Board(Guest& guest) {
    if (!CanBoardPassenger()) return false;
    passengers.emplace_back(guest);
    return true;
}

Routine Balloon::coServe() {
    while (true) {
        // Emptied before CallGuests, which counts free seats: with 4 seats and 4 landed guests it
        // would otherwise find 0 free instead of 4.
        const std::vector<Ref<Guest>> landed = std::exchange(passengers, {});
        currentState = BalloonState::Boarding;
        balloonRide->CallGuests(*this);
        for (Guest* guest : landed) balloonRide->Release(*guest);
        co_await Seconds{boardingWaitTime};

        currentState = BalloonState::TakeOff;
        co_await coGlide(flightStartPosition, takeOffMoveTime);

        currentState = BalloonState::Flying;
        splineAnimate->Restart();
        balloonRide->OnBalloonTookOff();
        co_await Seconds{flightDuration};

        currentState = BalloonState::Landing;
        // Paused so that the path animation does not pull against the tween that brings the
        // balloon down.
        splineAnimate->Pause();
        co_await coGlide(landingPosition, landingMoveTime);
    }
}

Routine Balloon::coGlide(Vec3 to, float seconds) {
    const Tween glide = Tween::Move(GetObject(), to, seconds).SetEase(Ease::Linear);
    while (glide.IsActive()) co_await NextFrame{};
}

}  // namespace Game
