#pragma once

#include "engine/services/Services.h"

/// The phone's services as a desktop has them. None uses the network or sends anything, and none needs a window.
namespace Desktop {

/// Provides all five to the current runtime. Call it before the launch.
/// Without a `network` it reads the machine's.
void InstallServices(std::unique_ptr<Engine::Network> network = nullptr);

/// Charges nothing, and keeps the one-time products in the save folder.
class FreeStore final : public Engine::Store {
public:
    std::string PriceText(const std::string& marketId) const override;
    void Remember(const std::string& marketId) override;
    std::vector<std::string> OwnedProducts() const override;
};

/// Keeps the schedule in the save folder, and delivers nothing.
class SavedNotifications final : public Engine::Notifications {
public:
    int SystemVersion() const override { return 0; }
    bool HasPermission(const std::string&) const override { return true; }
    void RequestPermission(const std::string&) override {}
    void RegisterChannel(const Channel&) override {}

    int Send(const Notification& notification) override;
    void Cancel(int number) override;
    void CancelAll() override;
};

/// Keeps its id and its switch, and does nothing more.
class SilentAnalytics final : public Engine::Analytics {
public:
    void CheckDependencies(Engine::Callback<bool> answer) override;
    void SetUserId(const std::string& id) override { m_userId = id; }
    void SetCollectionEnabled(bool enabled) override { m_isCollectionEnabled = enabled; }
    void LogEvent(const std::string&, const Parameters&) override {}

    const std::string& UserId() const { return m_userId; }
    bool IsCollectionEnabled() const { return m_isCollectionEnabled; }

private:
    std::string m_userId;
    bool m_isCollectionEnabled = false;
};

/// Reachable while an interface other than the loopback is up and has an address.
class InterfaceNetwork final : public Engine::Network {
public:
    Reachability CurrentReachability() const override;
};

}  // namespace Desktop
