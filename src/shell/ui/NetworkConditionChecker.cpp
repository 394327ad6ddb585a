/*
 * Reads the network's reachability at intervals and announces changes. The polling routine and
 * direct queries share CheckNetworkStatus, which stores the result for the whole run, compares it
 * with this checker's own last result and raises events only on a difference. The static accessors
 * reach the shared state, so listeners need no checker at hand.
 */
#include "shell/ui/NetworkConditionChecker.h"

#include <utility>

using namespace Engine;

namespace {

/// What outlasts a stage's checker.
struct NetworkStatus : System {
    bool isAvailable = false;
    Event<bool> changed;
    Event<> connected, disconnected;
};

}  // namespace

bool NetworkConditionChecker::IsNetworkAvailable() {
    return GetSystem<NetworkStatus>().isAvailable;
}

Event<bool>& NetworkConditionChecker::OnNetworkStatusChanged() {
    return GetSystem<NetworkStatus>().changed;
}

Event<>& NetworkConditionChecker::OnNetworkConnected() {
    return GetSystem<NetworkStatus>().connected;
}

Event<>& NetworkConditionChecker::OnNetworkDisconnected() {
    return GetSystem<NetworkStatus>().disconnected;
}

std::string NetworkConditionChecker::GetNetworkTypeString(Network::Reachability reachability) {
    switch (reachability) {
        case Network::Reachability::None: return "연결 없음";
        case Network::Reachability::Carrier: return "모바일 데이터";
        case Network::Reachability::LocalNetwork: return "WiFi/LAN";
    }
    return "알 수 없음";
}

void NetworkConditionChecker::OnFirstFrame() {
    CheckNetworkStatus();
    StartNetworkCheck();
}

void NetworkConditionChecker::CheckNetworkStatus() {
    const bool isAvailable = GetService<Network>().CurrentReachability() != Network::Reachability::None;
    GetSystem<NetworkStatus>().isAvailable = isAvailable;
    // The comparison is with this checker's own field, which starts false. A first result of false
    // raises nothing, while a first true raises both events, even if an earlier checker had
    // announced it. The shared flag is already set, so listeners read the new value.
    if (std::exchange(isNetworkAvailable, isAvailable) == isAvailable) return;
    OnNetworkStatusChanged().Raise(isAvailable);
    (isAvailable ? OnNetworkConnected() : OnNetworkDisconnected()).Raise();
}

bool NetworkConditionChecker::GetCurrentNetworkStatus() {
    CheckNetworkStatus();
    return isNetworkAvailable;
}

void NetworkConditionChecker::StartNetworkCheck() {
    // OnEnable and OnFirstFrame both come here; the test keeps a second routine from starting
    // beside the first.
    if (!networkCheckRoutine.IsRunning()) networkCheckRoutine = StartRoutine(coPoll());
}

void NetworkConditionChecker::SetNetworkCheckInterval(float interval) {
    networkCheckInterval = std::max(interval, 1.0f);
    // The loop reads the interval only when a wait begins, so the restart ends the old wait. It
    // also starts polling that had been stopped.
    StopNetworkCheck();
    StartNetworkCheck();
}

Routine NetworkConditionChecker::coPoll() {
    for (;;) {
        CheckNetworkStatus();
        co_await Seconds{networkCheckInterval};
    }
}
