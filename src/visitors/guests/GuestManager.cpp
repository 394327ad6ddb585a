/*
 * Keeps a pool of guest objects, lands them in timed batches and hands each to a facility or to
 * free roaming. SpawnGuestsRoutine picks a kind, Land takes an object from the pool and
 * initialises it, and HandleDisembarkingGuest tries the facilities in random order until one
 * accepts. A guest in the roaming list carries a matching flag, and both must change together
 * through AddToRoamingGuests and RemoveRoamingGuest. ReturnGuest closes the circle by putting the
 * object back in the pool.
 */
#include "visitors/guests/GuestManager.h"

#include "engine/core/Random.h"
#include "foundation/core/Util.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/pens/Pen.h"
#include "park/pens/PenManager.h"
#include "park/pens/PenUnlock.h"
#include "park/world/WorldManager.h"
#include "visitors/events/FeverManager.h"
#include "visitors/guests/BalloonRide.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/MarketingManager.h"
#include "visitors/guests/VendingMachine.h"

using namespace Engine;
using namespace Game;

namespace {

// Out of ten choices.
constexpr int kPenFirst = 7, kVendingMachineFirst = 2, kBalloonRideFirst = 1;

template <class Facility>
bool AnyTakes(const std::vector<Ref<Facility>>& facilities, Guest& guest) {
    return std::ranges::any_of(facilities,
                               [&](Facility* facility) { return facility && facility->TryAddToQueue(guest); });
}

}  // namespace

void GuestManager::OnCreate() {
    Singleton::OnCreate();
    if (IsDuplicate()) return;
    for (int i = 0; i < initialPoolSize && guestTemplate; ++i) guestPool.emplace_back(MakeGuest());
    // The list holds each check as often as its weight, 7 + 2 + 1 = 10 entries, so after a shuffle
    // a pen check comes first in 7 of 10 cases.
    m_guestCanActions.assign(kPenFirst, &GuestManager::IsGuestCanPen);
    m_guestCanActions.insert(m_guestCanActions.end(), kVendingMachineFirst, &GuestManager::IsGuestCanVendingMachine);
    m_guestCanActions.insert(m_guestCanActions.end(), kBalloonRideFirst, &GuestManager::IsGuestCanBalloonRide);
}

void GuestManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    FeverManager::Instance().OnFeverStart.Add(this, &GuestManager::CalculateGuestMovingSpeed);
    FeverManager::Instance().OnFeverEnd.Add(this, &GuestManager::CalculateGuestMovingSpeed);
}

Object& GuestManager::MakeGuest() {
    Object& object = guestTemplate.Instantiate();
    object.SetActive(false);
    if (Guest* guest = object.GetComponent<Guest>()) m_allGuests.emplace_back(guest);
    return object;
}

Routine GuestManager::SpawnGuestsRoutine(int totalCount, int maxPerBatch, float interval) {
    std::vector<const RefVisitor*> vips;
    Chances chances;
    std::int64_t total = 0;
    for (const RefVisitor* kind : MarketingManager::Instance().SpawnGuestList()) {
        if (kind->VisitorType == int(Define::eVisitorType::VIP)) vips.push_back(kind);
        chances.emplace_back(kind, float(kind->Proportion));
        total += kind->Proportion;
    }
    if (chances.empty() || maxPerBatch <= 0) co_return;
    // Proportions 30, 50 and 20 become 0.3, 0.5 and 0.2. If the total is not positive, -1 keeps
    // the running sum below any draw, and SelectGuestByProbability falls through to the last kind.
    for (auto& [kind, chance] : chances) chance = total > 0 ? chance / float(total) : -1;

    // Each VIP entry lands once even if the ship is smaller: 3 VIPs with a total of 2 make 3
    // guests.
    const int count = std::max(totalCount, int(vips.size()));
    for (int landed = 0; landed < count; ++landed) {
        // Pauses between batches, not before the first or after the last: 12 guests at 5 a batch
        // wait before indices 5 and 10.
        if (landed > 0 && landed % maxPerBatch == 0) co_await Seconds{interval};
        // VIPs go from the back of their list; later places are drawn from all kinds, VIPs
        // included.
        Land(landed < std::ssize(vips) ? vips[vips.size() - 1 - landed] : SelectGuestByProbability(chances));
    }
}

void GuestManager::Land(const RefVisitor* kind) {
    if (guestPool.empty()) guestPool.emplace_back(MakeGuest());
    Object& object = *guestPool.front();
    guestPool.pop_front();
    Guest* guest = object.GetComponent<Guest>();
    object.SetPosition(spawnPosition->Position());
    object.SetActive(true);
    if (!guest) return;

    guest->SetPosition(spawnPosition->Position());
    guest->Initialize(kind, GetGuestMovableArea().areaCenter, GetGuestMovableArea().areaSize);
    HandleDisembarkingGuest(*guest);
}

const RefVisitor* GuestManager::SelectGuestByProbability(const Chances& chances) {
    const float draw = Random::Float();
    float sum = 0;
    // With shares 0.3, 0.5 and 0.2, a draw of 0.6 passes 0.3 and stops at 0.8, the second kind.
    for (const auto& [kind, chance] : chances) {
        sum += chance;
        if (draw <= sum) return kind;
    }
    // Rounding can leave the sum just under the draw, so the last kind catches the rest.
    return chances.empty() ? nullptr : chances.back().first;
}

void GuestManager::HandleDisembarkingGuest(Guest& guest) {
    Util::ShuffleList(m_guestCanActions);
    for (const auto tryFacility : m_guestCanActions) {
        if ((this->*tryFacility)(guest)) return;
    }
    guest.SetUseFacility(Define::eGuestUseFacility::NONE);
    AddToRoamingGuests(guest);
}

bool GuestManager::IsGuestCanPen(Guest& guest) {
    m_shuffledLots = PenManager::Instance().pens;
    Util::ShuffleList(m_shuffledLots);
    return std::ranges::any_of(m_shuffledLots, [&](const PenUnlock* slot) {
        return slot && slot->CurrentPen() && slot->CurrentPen()->AddToQueue(guest);
    });
}

bool GuestManager::IsGuestCanVendingMachine(Guest& guest) {
    return AnyTakes(WorldManager::Instance().VendingMachines(), guest);
}

bool GuestManager::IsGuestCanBalloonRide(Guest& guest) {
    return AnyTakes(WorldManager::Instance().BalloonRides(), guest);
}

void GuestManager::AddToRoamingGuests(Guest& guest) {
    // The flag keeps a guest from being listed twice, but roaming starts again either way.
    if (!std::exchange(guest.m_isListedAsRoaming, true)) m_roamingGuests.emplace_back(guest);
    guest.StartRoaming();
}

void GuestManager::RemoveRoamingGuest(Guest& guest) {
    // A set flag means the guest is in the list, so find cannot return the end, which erase must
    // not get.
    if (std::exchange(guest.m_isListedAsRoaming, false))
        m_roamingGuests.erase(std::ranges::find(m_roamingGuests, &guest, &Ref<Guest>::Get));
}

// Call it once per landing, as a second call would queue the same object in the pool twice.
void GuestManager::ReturnGuest(Guest& guest) {
    guest.GetObject().SetActive(false);
    guestPool.emplace_back(guest.GetObject());
    RemoveRoamingGuest(guest);
}

const GuestManager::GuestMovableArea& GuestManager::GetGuestMovableArea() const {
    return guestMovableAreas.at(GameManager::Instance().IsExtendedArea() ? 1 : 0);
}

void GuestManager::ApplyBoostSpeed(float guestMovingSpeedBoostValue) {
    m_guestMovingSpeedBoostValue = guestMovingSpeedBoostValue;
    CalculateGuestMovingSpeed();
}

void GuestManager::CalculateGuestMovingSpeed() {
    for (Guest* guest : m_allGuests) {
        if (guest && guest->GetObject().IsActive()) guest->CalculateMovingSpeed();
    }
}
