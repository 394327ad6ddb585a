// A pen's queue and stands, and the trash and poop that keep guests from them.
#include "engine/core/Time.h"
#include "foundation/core/Util.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/MoneyInventory.h"
#include "park/items/PickUpTriggerArea.h"
#include "park/items/PoopSystem.h"
#include "park/pens/Animal.h"
#include "park/pens/Pen.h"
#include "park/pens/PenManager.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "visitors/events/FeverManager.h"
#include "visitors/events/GuideManager.h"
#include "visitors/guests/AudienceSeatController.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/staff/TaskManager.h"

using namespace Engine;
using namespace Game;
using Define::eGuestUseFacility;
using GuestState = Guest::GuestState;
using SeatState = AudienceSeatController::eSeatState;

namespace {

// Pen ids from PEN_1 to PEN_4 are used directly as facility values; any other id becomes NONE.
eGuestUseFacility FacilityOf(int penId) {
    const bool isNumbered = penId >= int(eGuestUseFacility::PEN_1) && penId <= int(eGuestUseFacility::PEN_4);
    return isNumbered ? eGuestUseFacility(penId) : eGuestUseFacility::NONE;
}

// The seat list may be shorter than the stands or have gaps; such a stand works without a seat
// display.
void ShowSeat(const Pen& pen, int stand, SeatState state) {
    if (stand >= std::ssize(pen.audienceSeatControllers)) return;
    if (AudienceSeatController* seat = pen.audienceSeatControllers[stand]) seat->SetSeatState(state);
}

void Send(Guest& guest, const Object& point, GuestState state, Pen& pen) {
    guest.MoveTo(point.Position(), point.Rotation(), state, &pen);
}

}  // namespace

// Empties the three places that hold guests and clears the unlock flag before handing anyone over.
// AddToQueue refuses guests from then on, so none can rejoin while the others are leaving.
void Pen::Lock() {
    if (!m_isUnlock) return;
    Guests leaving = std::exchange(guestsInTransitToQueue, {});
    for (const Ref<Guest>& guest : std::exchange(queue, {})) leaving.push_back(guest);
    for (Stand& stand : m_stands) leaving.push_back(std::exchange(stand.occupant, nullptr));
    m_isUnlock = false;

    for (Guest* guest : leaving) {
        // Free stands put null entries in the list.
        if (!guest) continue;
        guest->StopRoutines();
        GuestManager::Instance().AddToRoamingGuests(*guest);
    }
    GetObject().SetActive(false);
    onPenActive.Raise(false);
}

// The queue

bool Pen::AddToQueue(Guest& guest) {
    // Guests still walking count too: with a capacity of 4, two in the queue and two on the way,
    // the next one is refused.
    if (std::ssize(queue) + std::ssize(guestsInTransitToQueue) >= maxQueueCapacity) return false;
    if (guest.GetBudget() < GetCost() || !guest.CheckStayDuration() || !m_isUnlock) return false;
    if (guest.GetUseFacility() == FacilityOf(m_id)) return false;

    guest.SetUseFacility(FacilityOf(m_id));
    GuestManager::Instance().RemoveRoamingGuest(guest);
    // Must come before the slot is chosen, because GetNextQueueSlot counts this guest: the first
    // one makes taken 1 and gets index 0.
    guestsInTransitToQueue.emplace_back(guest);
    Send(guest, GetNextQueueSlot(), GuestState::MovingToQueue, *this);
    return true;
}

Object& Pen::GetNextQueueSlot() const {
    if (queuePositions.empty()) return GetObject();
    const std::size_t taken = queue.size() + guestsInTransitToQueue.size();
    // The clamp keeps the index valid at both ends: 0 taken still gives the head's point, and 6
    // taken with 4 points gives index 3, the last. Without any points the pen itself serves as the
    // slot.
    return *queuePositions[std::clamp<std::size_t>(taken, 1, queuePositions.size()) - 1];
}

void Pen::NotifyGuestArrivedAtQueue(Guest& guest) {
    // A guest who isn't on the way here is ignored, so a repeated notice can't queue anyone twice.
    // Places go by arrival, not by who set out first.
    if (std::erase(guestsInTransitToQueue, &guest) == 0) return;
    queue.emplace_back(guest);
    CheckQueueAndMoveToStands();
}

void Pen::OutOfQueue(Guest& guest) {
    std::erase(queue, &guest);
    PenManager::Instance().HandleQueueSpaceAvailable(*this);
}

void Pen::UpdateQueuePositions() {
    // Guests beyond the last point aren't sent anywhere and stay where they are.
    for (std::size_t i = 0; i < std::min(queue.size(), queuePositions.size()); ++i) {
        Send(*queue[i], *queuePositions[i], GuestState::InQueue, *this);
    }
}

// The stands

void Pen::CheckQueueAndMoveToStands() {
    // One animal that isn't starving is enough to open the stands. With no animals, all of them
    // starving, or full poop, nobody is seated, but the queue is still lined up below.
    const bool isOnShow = std::ranges::any_of(animals, [](const Animal* animal) { return !animal->IsStaving(); });
    if (isOnShow && !m_isFullPoop) {
        Util::ShuffleList(m_standIndexList);
        for (int index : m_standIndexList) {
            const Object* point = standPositions[index];
            if (!point || !point->IsActive() || m_stands[index].occupant || m_stands[index].hasTrash) continue;
            // A free stand with nobody waiting asks PenManager for guests. Otherwise only the head
            // may go, and if it isn't in the InQueue state, those behind it wait too.
            if (queue.empty()) {
                PenManager::Instance().HandleQueueSpaceAvailable(*this);
            } else if (Guest& head = *queue.front(); head.GetCurrentState() == GuestState::InQueue) {
                // Removed first, because MoveToStand announces the free place in the queue. The
                // reference is to the guest, not to the list's entry, so it outlives the erase.
                queue.erase(queue.begin());
                MoveToStand(head, index);
            }
        }
    }
    UpdateQueuePositions();
}

void Pen::MoveToStand(Guest& guest, int stand) {
    // Reserves the stand while the guest is still walking, so no one else is sent there, and lets
    // StandOf find it on arrival.
    m_stands[stand].occupant = guest;
    Send(guest, *standPositions[stand], GuestState::MovingToStand, *this);
    PenManager::Instance().HandleQueueSpaceAvailable(*this);
}

int Pen::StandOf(const Guest& guest) const {
    const auto stand = std::ranges::find_if(m_stands, [&](const Stand& each) { return each.occupant == &guest; });
    return stand == m_stands.end() ? -1 : int(stand - m_stands.begin());
}

void Pen::NotifyGuestArrivedAtStand(Guest& guest) {
    const int stand = StandOf(guest);
    // A guest who no longer holds a stand, as after Lock, neither starts viewing nor leaves money.
    // Payment is made on arrival, not at the end of the viewing.
    if (stand < 0) return;
    guest.StartViewing(*this);
    ShowSeat(*this, stand, SeatState::Using);
    if (stand < std::ssize(standMoneyInventories))
        GameManager::Instance().MoneyDrop(*standMoneyInventories[stand], GetCost());
}

void Pen::RemoveFromStands(Guest& guest) {
    const int stand = StandOf(guest);
    if (stand < 0) return;
    // Settled before the stand is freed: hasTrash is then already set, and
    // CheckQueueAndMoveToStands below passes over the littered stand. Trash is made only if the
    // guest would drop some.
    const bool littered = guest.ShouldDiscardTrash() && CreateStandTrash(stand);
    ShowSeat(*this, stand, littered ? SeatState::Unusable : SeatState::Ready);
    m_stands[stand].occupant = nullptr;
    CheckQueueAndMoveToStands();
}

// Unlock schedules this shortly after setup. Resetting an empty stand also clears its trash flag.
void Pen::StandClear() {
    // A guest who has been given a stand in these first moments keeps it, or would wait there for ever.
    for (Stand& stand : m_stands) {
        if (!stand.occupant) stand = {};
    }
}

// Trash and poop

bool Pen::CreateStandTrash(int stand) {
    Object& point = *standPositions[stand];
    // The search includes inactive objects because a pad may be switched off until there is trash
    // on it; it is switched on below.
    auto* pad = point.GetComponentInChildren<TrashPickUpTriggerArea>(Search::IncludeInactive);
    if (!m_isTrashCreate || !pad) return false;

    pad->GetObject().SetActive(true);
    m_stands[stand].hasTrash = true;
    pad->TrashSpawn(*this, point);
    UnlockZoneManager::Instance().CreatedTrash(point);
    TaskManager::Instance().AddTrashCleanTask(*this, *pad);
    GuideManager::Instance().TrashCreate(&point);
    return true;
}

void Pen::CleanStandTrash(Object* stand) {
    const int index = int(std::ranges::find(standPositions, stand, &Ref<Object>::Get) - standPositions.begin());
    // A stand that isn't found gives an index past the end. The null test is separate because an
    // unset point in the list would match null.
    if (!stand || index >= std::ssize(m_stands)) return;
    ShowSeat(*this, index, SeatState::Ready);
    GuideManager::Instance().TrashClean(stand);
    m_stands[index].hasTrash = false;
    CheckQueueAndMoveToStands();
}

void Pen::AddPoop(int amount) {
    if (poopSystem) poopSystem->AddPoop(amount);
}

void Pen::OnFullPoop() {
    PoopPickUpTriggerArea& pad = *m_poopPickUpTriggerArea;
    // Stops new seating only. Guests already at stands stay, and coPoopDecrease makes them pay for
    // it.
    m_isFullPoop = true;
    pad.PoopSpawn();
    UnlockZoneManager::Instance().CreatedPoop(pad.GetObject());
    TaskManager::Instance().AddPoopCleanTask(*this, pad);
    // Ends an earlier run first, or two loops would take satisfaction at the same time.
    m_poopDecreaseRoutine.Stop();
    m_poopDecreaseRoutine = StartRoutine(coPoopDecrease());
    GuideManager::Instance().PoopCreate(&pad.GetObject());
}

void Pen::ClearPoops() {
    poopSystem->ClearPoops();
    // Cleared before the queue is checked, or that check would still find the pen closed and seat
    // no one.
    m_isFullPoop = false;
    CheckQueueAndMoveToStands();
    m_poopDecreaseRoutine.Stop();
    GuideManager::Instance().PoopClean(&m_poopPickUpTriggerArea->GetObject());
}

// Takes satisfaction from the guests at the stands once per cooldown, given in milliseconds: 5000
// becomes 5 seconds. The loop has no end of its own; ClearPoops, OnDisable or a new OnFullPoop
// stops it.
Routine Pen::coPoopDecrease() {
    m_poopDecreaseCooltimer.ChangeDuration(float(m_refCage->PoopDecreaseCooltime) * 0.001f, true);
    while (true) {
        m_poopDecreaseCooltimer.Tick(Time::DeltaTime());
        if (m_poopDecreaseCooltimer.IsCompleted()) {
            m_poopDecreaseCooltimer.SetZero();
            float loss = 0;
            for (const Stand& stand : m_stands) {
                // A guest still walking to a stand is already its occupant and so is charged too.
                // The losses are added up and reach the fever points as one sum.
                if (!stand.occupant) continue;
                loss += stand.occupant->PoopDecreaseSatisfaction(*m_refCage);
                stand.occupant->ShowFrownEmoji();
            }
            FeverManager::Instance().DecreaseFeverPoint(loss);
        }
        co_await NextFrame{};
    }
}
