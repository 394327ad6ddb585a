/*
 * Tells a jam from an ordinary wait by how long it lasts. Each look builds the set of suspicious
 * cases anew, and a case keeps its age only if the look before had it too. Guests and actors are
 * keyed by their destination as well, so a new one starts the clock again, while a facility is
 * keyed by itself alone. Looks should come at short, regular intervals, because a case that clears
 * and returns between two of them seems unbroken.
 */
#include "playtest/campaign/StuckWatch.h"

#include <fmt/format.h>

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"
#include "park/economy/GameManager.h"
#include "park/pens/Pen.h"
#include "park/player/PlayerController.h"
#include "park/world/WorldManager.h"
#include "visitors/guests/BalloonRide.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/guests/VendingMachine.h"
#include "visitors/staff/AiActor.h"

using namespace Engine;
using namespace Game;

namespace Playtest {
namespace {

constexpr float kLongestWalk = 120;  ///< seconds
constexpr float kLongestHold = 5;    ///< seconds

}  // namespace

int StuckWatch::Look(double now) {
    m_now = now;
    m_found = 0;
    // Whatever is not suspected again in this look stays behind in m_before and is dropped at the
    // next.
    m_before = std::exchange(m_current, {});
    LookAtWalks();
    LookAtQueues();
    return m_found;
}

void StuckWatch::LookAtWalks() {
    constexpr std::string_view kWhat = "is on a walk that does not end";
    for (const Guest* guest : GuestManager::Instance().AllGuests()) {
        if (!guest->GetObject().IsActive() || !guest->IsMoving()) continue;
        Suspect(*guest, guest->GetNavMeshAgent()->Destination(), kLongestWalk, kWhat);
    }
    for (const AiActor* actor : FindAll<AiActor>()) {
        if (actor->SubTaskName() == "MoveToTask")
            Suspect(*actor, actor->NavAgent()->Destination(), kLongestWalk, kWhat);
    }
    const PlayerController& keeper = *GameManager::Instance().PlayerController();
    // The keeper has no destination to key on, so one frame at rest since the last look ends the
    // case. The exchange also resets the flag for the next interval.
    if (!std::exchange(m_hasKeeperRested, false)) Suspect(keeper, {}, kLongestWalk, kWhat);
}

void StuckWatch::LookAtQueues() {
    // The member function passed in lets one check serve all three kinds of facility: a guest must
    // name this very one as its own.
    const auto check = [this](const auto* facility, const std::vector<Ref<Guest>>& places, auto facilityOf) {
        const bool isHeldForNobody = std::ranges::any_of(places, [&](const Guest* guest) {
            return !guest || !guest->GetObject().IsActive() || (guest->*facilityOf)() != facility;
        });
        if (isHeldForNobody) Suspect(*facility, {}, kLongestHold, "holds a place for nobody");
    };
    for (const Pen* pen : FindAll<Pen>()) {
        Pen::Guests places = pen->Queue();
        places.insert(places.end(), pen->GuestsInTransit().begin(), pen->GuestsInTransit().end());
        for (const Pen::Stand& stand : pen->Stands()) {
            // A free stand is normal, whereas check would take its null for a place held for
            // nobody.
            if (stand.occupant) places.push_back(stand.occupant);
        }
        check(pen, places, &Guest::CurrentPen);
    }
    for (const VendingMachine* machine : WorldManager::Instance().VendingMachines()) {
        std::vector<Ref<Guest>> places = machine->WaitingList();
        if (machine->IsInUse()) places.emplace_back(machine->Customer());
        check(machine, places, &Guest::CurrentVendingMachine);
    }
    for (const BalloonRide* ride : WorldManager::Instance().BalloonRides()) {
        check(ride, ride->WaitingQueue(), &Guest::CurrentBalloonRide);
    }
}

void StuckWatch::Suspect(const Component& culprit, Vec3 goal, float patience, std::string_view what) {
    const Case key{&culprit, goal.x, goal.z};
    const auto known = m_before.find(key);
    // A known case brings along both its start and its reported flag, so it is printed and counted
    // once while it lasts. A walk first seen at 10 s is reported at the first look from 130 s on.
    Suspicion& suspicion = m_current[key] = known == m_before.end() ? Suspicion{m_now} : known->second;
    if (suspicion.isReported || m_now - suspicion.since < patience) return;

    suspicion.isReported = true;
    ++m_found;
    const Vec3 place = culprit.Position();
    fmt::print(stderr, "stuck: {} at ({:.1f}, {:.1f}) {}\n", culprit.GetObject().Path(), place.x, place.z, what);
}

}  // namespace Playtest
