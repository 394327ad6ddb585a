/*
 * Queues guests at the machine, serves them one at a time and drops money for each use.
 * TryAddToQueue sends a guest to a slot, arrival there may make it the customer, and arrival at
 * the use position starts coServe, which later frees the machine and calls the next. A queued
 * guest is taken off the roaming list and goes back to roaming after being served.
 */
#include "visitors/guests/VendingMachine.h"

#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/MoneyInventory.h"
#include "park/world/WorldManager.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestManager.h"

using namespace Engine;
using Define::eGuestUseFacility;
using State = Guest::GuestState;

namespace Game {

void VendingMachine::OnFirstFrame() {
    WorldManager::Instance().AddVendingMachine(*this);
    const CReferenceManager& tables = CReferenceManager::Instance();
    useCooldown = tables.GetCommonConfig<float>("VendingmachineCooltime");
    usageCost = tables.GetCommonConfig<int>("VendingmachineCost");
    // Capped by the number of positions, so that a slot index stays within queuePositions.
    maxQueueSize = std::min(tables.GetCommonConfig<int>("VendingmachineWaitingCnt"), int(queuePositions.size()));
}

Object* VendingMachine::GetQueuePosition(int index) const {
    return index >= 0 && index < std::ssize(queuePositions) ? queuePositions[index].Get() : nullptr;
}

bool VendingMachine::TryAddToQueue(Guest& guest) {
    const eGuestUseFacility facility = m_id == 1   ? eGuestUseFacility::VENDING_MACHINE_1
                                       : m_id == 2 ? eGuestUseFacility::VENDING_MACHINE_2
                                                   : eGuestUseFacility::NONE;
    if (GetQueueCount() >= maxQueueSize || guest.GetUseFacility() == facility) return false;
    guest.SetUseFacility(facility);
    waitingList.emplace_back(guest);
    GuestManager::Instance().RemoveRoamingGuest(guest);
    SendToSlot(guest, GetQueueCount() - 1);
    return true;
}

void VendingMachine::SendToSlot(Guest& guest, int slot) {
    const Object& point = *queuePositions[slot];
    guest.MoveToVendingMachine(point.Position(), point.Rotation(), State::MovingToVendingMachineQueue, this);
}

void VendingMachine::OnGuestArrivedAtQueuePosition(Guest& guest) {
    if (!IsInUse()) {
        // Set before the guest walks over, so the machine already counts as in use and later
        // arrivals stay in the queue.
        m_customer = guest;
        std::erase(waitingList, &guest);
        guest.MoveToVendingMachine(usePosition->Position(), usePosition->Rotation(), State::MovingToVendingMachineStand,
                                   this);
    }
    // Those left move up without gaps: if B is called out of A, B and C, A goes to slot 0 and C to
    // slot 1.
    int slot = 0;
    for (Guest* waiting : waitingList) {
        const State state = waiting->GetCurrentState();
        if (state == State::MovingToVendingMachineQueue || state == State::InVendingMachineQueue)
            SendToSlot(*waiting, slot++);
    }
    PullRoamingGuest();
}

void VendingMachine::PullRoamingGuest() {
    if (GetQueueCount() >= maxQueueSize) return;
    for (Guest* guest : GuestManager::Instance().GetRoamingGuests()) {
        // Taking a guest changes the list, so the walk must end there.
        if (TryAddToQueue(*guest)) return;
    }
}

void VendingMachine::OnGuestArrivedAtUsePosition(Guest& guest) {
    guest.StartUseVendingMachine(*this);
    GameManager::Instance().MoneyDrop(*m_moneyDropInventory, usageCost);
    StartRoutine(coServe(guest));
}

// Takes the reference by value, since the coroutine outlives the call that started it.
Routine VendingMachine::coServe(Ref<Guest> customer) {
    co_await Seconds{useCooldown};
    // Must be cleared before the next guest is called, or OnGuestArrivedAtQueuePosition would find
    // the machine in use.
    m_customer = nullptr;
    GuestManager::Instance().AddToRoamingGuests(*customer);
    if (waitingList.empty()) {
        PullRoamingGuest();
    } else {
        // The head is treated as having just arrived, even if it is still walking.
        OnGuestArrivedAtQueuePosition(*waitingList.front());
    }
}

}  // namespace Game
