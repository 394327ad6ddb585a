/*
 * Queues guests and hands them to balloons as these come to board. A guest joins through
 * TryAddToQueue and walks to a slot; a boarding balloon takes guests off the head with CallGuests,
 * and on arrival each is seated for a fare or sent roaming. The first parked balloon is called at
 * the start, and a take-off schedules the call for another.
 */
#include "visitors/guests/BalloonRide.h"

#include "engine/spline/Spline.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/MoneyInventory.h"
#include "park/pens/QueueSlots.h"
#include "park/world/WorldManager.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestManager.h"

using namespace Engine;
using State = Guest::GuestState;

namespace Game {

void BalloonRide::OnFirstFrame() {
    WorldManager::Instance().AddBalloonRide(*this);
    const CReferenceManager& tables = CReferenceManager::Instance();
    // The tables hold milliseconds, so 2500 becomes 2.5.
    const auto seconds = [&](std::string_view key) { return tables.GetCommonConfig<float>(key) / 1000; };
    rideCostPerPerson = tables.GetCommonConfig<int>("BalloonRideCost");
    waitingQueueSize = tables.GetCommonConfig<int>("BalloonRideWaitingCnt");
    balloonInterval = seconds("BalloonInterval");
    // Must come before CallBalloon, since the approach takes its duration from Init.
    for (Balloon* balloon : balloons) {
        balloon->Init(seconds("Balloon1cycleTime"), seconds("BalloonRideBoardingTime"), seconds("LandingMoveTime"),
                      seconds("TakeOffMoveTime"), seconds("IdleToFlightMoveTime"),
                      tables.GetCommonConfig<int>("BalloonMaxBoardingCnt"), flightPath->PointAt(0));
    }
    CrowdAroundLastSlot(waitingPositions, waitingQueueSize);
    CallBalloon();
}

void BalloonRide::CallBalloon() {
    // A balloon still approaching counts as Idle too. Calling it again does nothing, because
    // StartApproach returns while the animation plays.
    const auto parked = std::ranges::find_if(
        balloons, [](const Balloon* balloon) { return balloon->CurrentState() == Balloon::BalloonState::Idle; });
    if (parked != balloons.end()) (*parked)->StartApproach();
}

void BalloonRide::OnBalloonTookOff() {
    CallLater("CallBalloon", balloonInterval, [this] { CallBalloon(); });
}

bool BalloonRide::CanBoardBalloon() const {
    return std::ranges::any_of(balloons, [](const Balloon* balloon) { return balloon->CanBoardPassenger(); });
}

bool BalloonRide::TryAddToQueue(Guest& guest) {
    // The smaller limit wins, so that every queued guest has a position: a size of 4 with 3
    // positions admits 3.
    if (std::ssize(waitingQueue) >= std::min<std::ptrdiff_t>(waitingQueueSize, std::ssize(waitingPositions)))
        return false;
    waitingQueue.emplace_back(guest);
    GuestManager::Instance().RemoveRoamingGuest(guest);
    SendToSlot(int(waitingQueue.size()) - 1);
    guest.SetUseFacility(Define::eGuestUseFacility::BALLOON_RIDE);
    return true;
}

void BalloonRide::SendToSlot(int slot) {
    const Object& point = *waitingPositions[slot];
    waitingQueue[slot]->MoveToBalloonRide(point.Position(), point.Rotation(), State::MovingToBalloonRideQueue, this,
                                          nullptr);
}

void BalloonRide::LayOutQueue() {
    // Guests already in or heading for their slot ignore this, so it is cheap to repeat.
    for (int slot = 0; slot < std::ssize(waitingQueue); ++slot) SendToSlot(slot);
}

void BalloonRide::CallGuests(Balloon& balloon) {
    // Counted once up front, since called guests join the passenger list only on arrival. With 3
    // free seats and 5 waiting, 3 go and 2 stay.
    for (int seats = balloon.GetAvailablePassengers(); seats > 0 && !waitingQueue.empty(); --seats) {
        Guest& guest = *waitingQueue.front();
        waitingQueue.erase(waitingQueue.begin());
        guest.MoveToBalloonRide(balloon.Position(), balloon.GetObject().Rotation(), State::MovingToBalloon, this,
                                &balloon);
    }
}

void BalloonRide::OnArriveAtBalloonPosition(Guest& guest, Balloon* balloon) {
    if (balloon && balloon->Board(guest)) {
        guest.Ride(*balloon->passengerTransform);
        GameManager::Instance().MoneyDrop(*m_moneyDropInventory, rideCostPerPerson);
    } else {
        GuestManager::Instance().AddToRoamingGuests(guest);
    }
    // CallGuests leaves the others where they stand; the gap at the head closes here, or when a
    // guest reaches a queue position.
    LayOutQueue();
}

void BalloonRide::Release(Guest& passenger) {
    // Comes first, because it re-enables the guest and its agent, which roaming needs.
    passenger.Alight();
    passenger.ShowHeartEmoji();
    GuestManager::Instance().AddToRoamingGuests(passenger);
}

}  // namespace Game
