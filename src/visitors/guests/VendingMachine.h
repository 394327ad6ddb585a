#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Guest;

namespace Game {

class MoneyInventory;

/// A kiosk that serves one guest at a time, with a short queue. Its price and times are configured.
class VendingMachine : public Engine::Component {
public:
    Engine::Ref<MoneyInventory> m_moneyDropInventory;
    Engine::Ref<Engine::Object> usePosition;
    std::vector<Engine::Ref<Engine::Object>> queuePositions;  ///< from the head

    /// Refuses when the queue is full, or the guest comes straight from this machine.
    bool TryAddToQueue(Guest& guest);
    /// Whoever reaches the queue while the machine is free is served, first in line or not.
    void OnGuestArrivedAtQueuePosition(Guest& guest);
    void OnGuestArrivedAtUsePosition(Guest& guest);

    void SetId(int id) { m_id = id; }
    int GetUsageCost() const { return usageCost; }
    bool IsInUse() const { return Customer() != nullptr; }
    /// Being served, or on the way to it.
    Guest* Customer() const { return m_customer; }
    int GetQueueCount() const { return int(waitingList.size()); }
    const std::vector<Engine::Ref<Guest>>& WaitingList() const { return waitingList; }
    Engine::Object* GetUsePosition() const { return usePosition; }
    Engine::Object* GetQueuePosition(int index) const;

private:
    void OnFirstFrame() override;
    void SendToSlot(Guest& guest, int slot);
    void PullRoamingGuest();
    Engine::Routine coServe(Engine::Ref<Guest> customer);

    int m_id = 0;
    float useCooldown = 5;  ///< seconds
    int usageCost = 100;
    int maxQueueSize = 5;
    Engine::Ref<Guest> m_customer;
    std::vector<Engine::Ref<Guest>> waitingList;  ///< waiting, or on their way
};

}  // namespace Game
