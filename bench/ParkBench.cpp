#include <benchmark/benchmark.h>

#include "park/unlocks/UnlockZoneManager.h"
#include "playtest/Session.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestManager.h"

namespace {

constexpr int kAllZones = 31;
constexpr int kWarmUpSeconds = 120;

/// Lands as many guests as have gone home, and returns how many there now are.
int TopUpGuests(int wanted) {
    GuestManager& guests = GuestManager::Instance();
    const int present = int(
        std::ranges::count_if(guests.AllGuests(), [](const Guest* guest) { return guest->GetObject().IsActive(); }));
    if (present < wanted) guests.StartRoutine(guests.SpawnGuestsRoutine(wanted - present, wanted, 0));
    return std::max(present, wanted);
}

/// One second of the complete first stage with its six workers. "speed" is its seconds in a second of real time.
void SecondOfAFullPark(benchmark::State& state) {
    Playtest::Session session;
    session.LaunchInto(1, kAllZones);
    UnlockZoneManager::Instance().SetTrashCleanTutorialComplete(true);
    UnlockZoneManager::Instance().SetPoopCleanTutorialComplete(true);
    Playtest::HireEveryWorker();

    const auto runSecond = [&] {
        Playtest::HidePanels();
        const int guests = TopUpGuests(int(state.range(0)));
        session.RunFor(1);
        return guests;
    };
    for (int second = 0; second < kWarmUpSeconds; ++second) runSecond();
    double guests = 0;
    for (auto _ : state) guests += runSecond();

    state.counters["guests"] = {guests, benchmark::Counter::kAvgIterations};
    state.counters["speed"] = {double(state.iterations()), benchmark::Counter::kIsRate};
    if (!session.Errors().empty()) state.SkipWithError(session.Errors().front().c_str());
}
BENCHMARK(SecondOfAFullPark)->Arg(100)->Arg(1000)->Iterations(180)->Unit(benchmark::kMillisecond);

}  // namespace
