#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "visitors/guests/Balloon.h"

namespace Game {

class MoneyInventory;

/// The balloon ride's queue and fares. Its balloons enter service one after another; its price and times
/// are configured.
class BalloonRide : public Engine::Component {
public:
    Engine::Ref<MoneyInventory> m_moneyDropInventory;
    std::vector<Engine::Ref<Balloon>> balloons;                 ///< in calling order
    std::vector<Engine::Ref<Engine::Object>> waitingPositions;  ///< from the head; more are made when needed
    Engine::Ref<Engine::Spline> flightPath;

    /// Refuses only when the queue is full.
    bool TryAddToQueue(Guest& guest);
    void OnArriveAtBalloonRideQueuePosition(Guest&) { LayOutQueue(); }
    /// Seats the guest and drops the fare, or sends it roaming when the balloon cannot take it.
    void OnArriveAtBalloonPosition(Guest& guest, Balloon* balloon);

    int GetRideCost() const { return rideCostPerPerson; }
    bool CanBoardBalloon() const;
    const std::vector<Engine::Ref<Guest>>& WaitingQueue() const { return waitingQueue; }

    // For its balloons.
    void OnArriveAtBoardingPosition(Balloon& balloon) { balloon.EnterService(*flightPath); }
    /// Sends as many guests as the balloon has free seats, which are not reserved for them.
    void CallGuests(Balloon& balloon);
    void OnBalloonTookOff();
    void Release(Guest& passenger);

private:
    void OnFirstFrame() override;
    void CallBalloon();
    void SendToSlot(int slot);
    void LayOutQueue();

    int rideCostPerPerson = 1000;
    int waitingQueueSize = 4;
    float balloonInterval = 0;  ///< seconds from one take-off to calling the next balloon
    std::vector<Engine::Ref<Guest>> waitingQueue;
};

}  // namespace Game
