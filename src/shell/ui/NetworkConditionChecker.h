#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/services/Services.h"

/// Polls the network for the advertisements, which are refused until it has. One in each stage scene.
class NetworkConditionChecker : public Engine::Component {
public:
    /// The latest result of any checker in this run.
    static bool IsNetworkAvailable();
    static Engine::Event<bool>& OnNetworkStatusChanged();
    static Engine::Event<>& OnNetworkConnected();
    static Engine::Event<>& OnNetworkDisconnected();
    static std::string GetNetworkTypeString(Engine::Network::Reachability reachability);

    void CheckNetworkStatus();
    /// Checks now.
    bool GetCurrentNetworkStatus();
    void StartNetworkCheck();
    void StopNetworkCheck() { networkCheckRoutine.Stop(); }
    /// Seconds, at least 1.
    void SetNetworkCheckInterval(float interval);

private:
    void OnEnable() override { StartNetworkCheck(); }
    void OnDisable() override { StopNetworkCheck(); }
    void OnFirstFrame() override;

    Engine::Routine coPoll();

    bool isNetworkAvailable = false;
    float networkCheckInterval = 5;  ///< seconds
    Engine::RoutineHandle networkCheckRoutine;
};
