// Hours of a park that runs itself, with the keeper standing still.
#include <map>
#include <set>

#include <fmt/format.h>

#include "VisitorsTest.h"
#include "engine/navigation/NavAgent.h"
#include "park/pens/Animal.h"
#include "park/world/WorldManager.h"
#include "visitors/guests/BalloonRide.h"
#include "visitors/guests/VendingMachine.h"
#include "visitors/staff/Task.h"

using namespace Engine;
using namespace Game;
using State = Guest::GuestState;

namespace Testing {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Has to stay well above the 10 minutes of kGrowingMinutes. The object counts start only then, one
// a minute, and the last check needs entries in both halves of that list: 20 minutes give 10
// entries, 120 give 110.
constexpr int kMinutes = 20;
#else
constexpr int kMinutes = 120;
#endif

/// Looks over the park once a second, and keeps what it needs to notice anyone who is stuck.
class Inspector {
public:
    int m_departures = 0;
    std::set<State> m_statesSeen;

    // Gathers first who holds which place, and only then goes through the guests, who are looked
    // up in m_places. The places are collected anew at each call, while m_records carries over
    // from one second to the next.
    void Inspect() {
        m_places.clear();
        for (const PenUnlock* lot : PenManager::Instance().pens) {
            for (const Pen* pen : lot->listPen) InspectPen(*pen);
        }
        for (const VendingMachine* machine : WorldManager::Instance().VendingMachines()) {
            for (const Guest* guest : machine->WaitingList()) {
                ExpectHeld(guest, guest->CurrentVendingMachine() == machine,
                           {State::MovingToVendingMachineQueue, State::InVendingMachineQueue});
            }
            if (const Guest* guest = machine->Customer()) {
                ExpectHeld(guest, guest->CurrentVendingMachine() == machine,
                           {State::MovingToVendingMachineStand, State::InVendingMachineStand});
            }
        }
        for (const BalloonRide* ride : WorldManager::Instance().BalloonRides()) {
            for (const Guest* guest : ride->WaitingQueue()) {
                ExpectHeld(guest, guest->CurrentBalloonRide() == ride,
                           {State::MovingToBalloonRideQueue, State::InBalloonRideQueue});
            }
            for (const Balloon* balloon : ride->balloons) {
                for (const Guest* guest : balloon->GetPassengers())
                    ExpectHeld(guest, guest->IsRiding(), {State::MovingToBalloon});
            }
        }
        for (const Guest* guest : GuestManager::Instance().GetRoamingGuests()) {
            // Roaming guests have no holder to point back to, hence the plain true.
            ExpectHeld(guest, true, {State::Idle, State::Roaming, State::UnlockWarpGuest});
        }
        for (const Guest* guest : GuestManager::Instance().AllGuests()) InspectGuest(*guest);
        for (const Worker* worker : WorkerManager::Instance().WorkerList()) InspectWorker(*worker);
    }

private:
    // Both limits are strict: the check fails as soon as a counter reaches them. kLongestWalk also
    // bounds how long a worker may stay on one job.
    static constexpr int kLongestWalk = 90, kLongestVisit = 420;  ///< seconds

    struct Record {
        int walk = 0, visit = 0;  ///< seconds so far
        State state = State::Idle;
        // Weak, so that the record does not keep a finished task alive. Once the task is gone,
        // lock() gives null and cannot match a new one.
        std::weak_ptr<Task> job;
    };

    /// Seconds for which something has held without a break.
    static int Count(int& seconds, bool holds) { return seconds = holds ? seconds + 1 : 0; }

    void InspectPen(const Pen& pen) {
        for (const Guest* guest : pen.GuestsInTransit())
            ExpectHeld(guest, guest->CurrentPen() == &pen, {State::MovingToQueue});
        for (const Guest* guest : pen.Queue()) ExpectHeld(guest, guest->CurrentPen() == &pen, {State::InQueue});
        for (const Pen::Stand& stand : pen.Stands()) {
            if (const Guest* guest = stand.occupant)
                ExpectHeld(guest, guest->CurrentPen() == &pen, {State::MovingToStand, State::InStand});
        }
    }

    // Checks a place from both sides: the holder lists the guest, and the guest must be active,
    // know the holder and be in a state that fits. The insertion fails for a guest who was already
    // entered, which reveals two holders.
    void ExpectHeld(const Guest* guest, bool knowsIt, std::initializer_list<State> states) {
        EXPECT_TRUE(guest->GetObject().IsActive() && knowsIt);
        EXPECT_THAT(states, testing::Contains(guest->GetCurrentState()));
        EXPECT_TRUE(m_places.insert(guest).second) << "a guest holds two places";
    }

    void InspectGuest(const Guest& guest) {
        Record& record = m_records[&guest];
        const bool isInPark = guest.GetObject().IsActive();
        const State state = guest.GetCurrentState(), before = std::exchange(record.state, state);
        // A guest can leave and be taken from the pool again between two looks, and then he is
        // active both times. A change from Exiting to another state gives that away.
        const bool hasLeft = !isInPark || (before == State::Exiting && state != before);
        // Has to come before the counter is reset below. A guest last seen with a visit of 200 s
        // counts as one departure; a second later his visit is 0, so he is not counted again while
        // he lies in the pool.
        m_departures += hasLeft && record.visit > 0;
        EXPECT_LT(Count(record.visit, !hasLeft), kLongestVisit) << "in state " << int(state);
        // A change of state starts the count again, since it begins another walk. Roaming is left
        // out because it may go on without arriving anywhere.
        EXPECT_LT(Count(record.walk, guest.IsMoving() && state == before && state != State::Roaming), kLongestWalk)
            << "in state " << int(state);
        // Returns only after both counters have been updated, so that the next visit starts from
        // 0.
        if (!isInPark) return;

        m_statesSeen.insert(state);
        if (state != State::Exiting && state != State::MovingToBalloon) {
            EXPECT_TRUE(m_places.contains(&guest)) << "nobody knows of a guest in state " << int(state);
        }
        // A guest with a target but no path should have arrived. One who is riding is carried by
        // the balloon, so his target says nothing about his position.
        if (guest.TargetPosition() && !guest.IsRiding() && !guest.GetNavMeshAgent()->HasPath()) {
            EXPECT_THAT(guest.Position(), Near(*guest.TargetPosition(), 1.0f))
                << "stopped short in state " << int(state);
        }
    }

    void InspectWorker(const Worker& worker) {
        Record& record = m_records[&worker];
        // Compares with the job of the last look, so it must be worked out before the next line
        // overwrites that job.
        const bool isSameJob = worker.IsBusy() && record.job.lock().get() == worker.CurrentTask();
        if (worker.IsBusy()) record.job = worker.CurrentTask()->weak_from_this();
        EXPECT_LT(Count(record.walk, isSameJob), kLongestWalk) << worker.TaskName() << ", " << worker.SubTaskName();
    }

    std::set<const Guest*> m_places;
    std::map<const Component*, Record> m_records;
};

int SizeOf(const Object& tree) {
    int size = 1;
    for (const Object* child : tree.Children()) size += SizeOf(*child);
    return size;
}

struct Day {
    int stage;
    int seed;
    int framesPerSecond;
};

class LongRunTest : public VisitorsTest, public testing::WithParamInterface<Day> {};

TEST_P(LongRunTest, AParkGrowsAroundItsGuestsAndThenRunsItself) {
    constexpr int kSecondsPerZone = 17, kGrowingMinutes = 10;
    const Day day = GetParam();
    // Must be set before Restart for the new run to use it.
    m_options.seed = day.seed;
    Restart();
    Open(kShip, day.stage);
    Hire(6);

    const auto& guests = GuestManager::Instance().AllGuests();
    const int objectsPerGuest = SizeOf(guests.front()->GetObject());
    Inspector inspector;
    std::vector<int> objects;  // beside the pool of guests, by the minute, once the park is complete
    int animalSeconds = 0, starvingSeconds = 0, standSeconds = 0, litteredSeconds = 0;
    for (int minute = 0; minute < kMinutes; ++minute) {
        const int departedBefore = inspector.m_departures;
        for (int second = minute * 60; second < (minute + 1) * 60; ++second) {
            // Grants a zone at second 0 and every 17 s after that. The first stage has 31 zones,
            // of which 4 are open, so the remaining 27 are granted by second 442, well within the
            // growing minutes.
            if (second % kSecondsPerZone == 0 && !UnlockZoneManager::Instance().IsUnlockComplete()) {
                GrantNextZone();
                Settle();
            }
            for (int frame = 0; frame < day.framesPerSecond; ++frame)
                GetRuntime().Step(1.0f / float(day.framesPerSecond));
            // Runs once per simulated second at any frame rate, because the counters in Record
            // take each call for one second.
            inspector.Inspect();
            // The checks in Inspector only note a failure and go on; this stops the run at the
            // first second that has one.
            ASSERT_FALSE(HasFailure()) << "after " << second << " s";
            if (minute < kGrowingMinutes) continue;

            for (int number = 1; number <= 4; ++number) {
                for (const Animal* animal : PenOn(number)->animals)
                    ++animalSeconds, starvingSeconds += animal->IsStaving();
                for (const Pen::Stand& stand : PenOn(number)->Stands())
                    ++standSeconds, litteredSeconds += stand.hasTrash;
            }
        }
        if (minute < kGrowingMinutes) continue;
        ASSERT_GT(inspector.m_departures, departedBefore) << "nobody left in minute " << minute;
        // Leaves out the guests' own objects, so that a larger pool does not look like a leak:
        // 5000 objects with 40 guests of 12 objects each count as 4520.
        objects.push_back(Scenes::ObjectCount() - objectsPerGuest * int(guests.size()));
    }

    EXPECT_THAT(inspector.m_statesSeen,
                testing::IsSupersetOf({State::InStand, State::InVendingMachineStand, State::MovingToBalloon}));
    // Starving may take up less than 2% of all animal seconds, and litter less than 10% of all
    // stand seconds.
    EXPECT_LT(starvingSeconds, animalSeconds / 50);
    EXPECT_LT(litteredSeconds, standSeconds / 10);
    // The pools still grow a little at a busy moment; a leak would grow with the thousands of visits.
    EXPECT_LT(guests.size(), 60u);
    const auto middle = objects.begin() + std::ssize(objects) / 2;
    // Compares the peaks of the two halves, as single minutes go up and down. A steady leak would
    // lift the second peak beyond the margin of 100.
    EXPECT_LT(*std::max_element(middle, objects.end()), *std::max_element(objects.begin(), middle) + 100);
}

INSTANTIATE_TEST_SUITE_P(Stages, LongRunTest,
                         testing::Values(Day{1, 11, 60}, Day{2, 22, 10}, Day{3, 33, 30}, Day{4, 44, 10},
                                         Day{5, 55, 20}),
                         [](const auto& info) { return fmt::format("Stage{}", info.param.stage); });

}  // namespace
}  // namespace Testing
