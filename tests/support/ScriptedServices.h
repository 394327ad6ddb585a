#pragma once

#include <map>
#include <set>

#include "engine/localization/Localization.h"
#include "engine/services/Services.h"

/// The phone's services under a test's control. Each answers as its public fields say, and records what it is asked.
namespace Testing {

class ScriptedAdvertisements final : public Engine::Advertisements {
public:
    /// How a full-screen advertisement ends. Only a rewarded one gives the reward.
    enum class Ending {
        Watched,
        RewardedLate,  ///< the reward comes half a second after the closing
        ClosedEarly,
        DisplayFails,
        StaysOpen,  ///< until Finish
    };

    Ending m_ending = Ending::Watched;
    bool m_starts = true;
    bool m_loadsFail = false;

    std::map<Kind, int> m_loads, m_showings;
    bool m_isBannerShown = false;

    void Finish(Kind kind, Ending ending);

    void Start(const std::string& appKey) override;
    void Load(Kind kind, const std::string& unitId) override;
    bool IsReady(Kind kind) const override { return m_loaded.contains(kind); }
    void Show(Kind kind) override;
    void HideBanner() override { m_isBannerShown = false; }
    void Discard(Kind kind) override { m_loaded.erase(kind); }

private:
    void RewardAt(double time);

    std::set<Kind> m_loaded;
};

/// What it remembers is in the save folder, so it outlasts a restart.
class ScriptedStore final : public Engine::Store {
public:
    /// In the language of the moment, as a store's prices are.
    std::string PriceText(const std::string&) const override { return Engine::Localization::Translate("Free"); }
    void Remember(const std::string& marketId) override;
    std::vector<std::string> OwnedProducts() const override;
};

class ScriptedNotifications final : public Engine::Notifications {
public:
    int m_systemVersion = 0;
    bool m_hasPermission = true;

    int m_permissionRequests = 0;
    std::vector<Channel> m_channels;
    std::map<int, Notification> m_scheduled;

    int SystemVersion() const override { return m_systemVersion; }
    bool HasPermission(const std::string&) const override { return m_hasPermission; }
    void RequestPermission(const std::string&) override { ++m_permissionRequests; }
    void RegisterChannel(const Channel& channel) override { m_channels.push_back(channel); }
    int Send(const Notification& notification) override;
    void Cancel(int number) override { m_scheduled.erase(number); }
    void CancelAll() override { m_scheduled.clear(); }

private:
    int m_lastNumber = 0;
};

class ScriptedAnalytics final : public Engine::Analytics {
public:
    bool m_isAvailable = true;

    std::string m_userId;
    bool m_isCollecting = false;
    std::vector<std::string> m_events;

    void CheckDependencies(Engine::Callback<bool> answer) override;
    void SetUserId(const std::string& id) override { m_userId = id; }
    void SetCollectionEnabled(bool enabled) override { m_isCollecting = enabled; }
    void LogEvent(const std::string& name, const Parameters&) override { m_events.push_back(name); }
};

class ScriptedNetwork final : public Engine::Network {
public:
    Reachability m_reachability = Reachability::LocalNetwork;

    Reachability CurrentReachability() const override { return m_reachability; }
};

/// These die with the runtime.
struct ScriptedServices {
    ScriptedAdvertisements* ads = nullptr;
    ScriptedStore* store = nullptr;
    ScriptedNotifications* notifications = nullptr;
    ScriptedAnalytics* analytics = nullptr;
    ScriptedNetwork* network = nullptr;
};

/// Call it before the launch, and again after each restart.
ScriptedServices InstallScriptedServices();

}  // namespace Testing
