#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"

namespace Engine {

/// One of a phone's services, which the platform supplies with Provide before the launch.
/// It answers on the main thread, on a later frame, never from inside the request.
class Service : public System {
public:
    void Step(Phase phase) override;

protected:
    void AnswerLater(std::function<void()> answer) { m_answers.push_back(std::move(answer)); }

private:
    std::vector<std::function<void()>> m_answers;
};

template <class T>
T& GetService() {
    if (T* service = FindSystem<T>()) return *service;
    throw FatalError(fmt::format("the platform supplies no {} service", T::kName));
}

/// Has one advertisement of each kind at a time.
class Advertisements : public Service {
public:
    static constexpr std::string_view kName = "advertisement";

    enum class Kind { Banner, Interstitial, Rewarded, AppOpen };

    struct Notices {
        Event<> loaded, loadFailed, displayFailed, closed;
        Event<> rewarded;  ///< may come shortly after `closed`
    };

    Event<bool> onStarted;  ///< whether it succeeded

    /// Before these, only the app-open advertisement can be loaded.
    virtual void StartQualityChecks(const std::string& /*appKey*/) {}
    virtual void Start(const std::string& appKey) = 0;
    virtual void SetConsent(bool /*toTargeting*/) {}
    virtual void SetMetaData(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void SetPaused(bool /*paused*/) {}

    /// A banner shows itself once it is loaded.
    virtual void Load(Kind kind, const std::string& unitId) = 0;
    virtual bool IsReady(Kind kind) const = 0;
    /// Uses a full-screen advertisement up.
    virtual void Show(Kind kind) = 0;
    virtual void HideBanner() = 0;
    /// Throws a loaded advertisement away.
    virtual void Discard(Kind kind) = 0;

    Notices& NoticesOf(Kind kind) { return m_notices[std::size_t(kind)]; }

private:
    std::array<Notices, 4> m_notices;
};

class Store : public Service {
public:
    static constexpr std::string_view kName = "store";

    virtual std::string PriceText(const std::string& marketId) const = 0;
    /// Notes that a product which is bought only once has been granted.
    virtual void Remember(const std::string& marketId) = 0;
    virtual std::vector<std::string> OwnedProducts() const = 0;
};

class Notifications : public Service {
public:
    static constexpr std::string_view kName = "notification";

    struct Channel {
        std::string id, name, description;
        bool isLowImportance = true;
    };

    struct Notification {
        std::string channel, title, text, smallIcon, largeIcon;
        DateTime fireTime;
        bool repeatsDaily = false;
        bool dismissWhenTapped = true;
    };

    virtual int SystemVersion() const = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Returns the number by which it can be cancelled.
    virtual int Send(const Notification& notification) = 0;
    virtual void Cancel(int number) = 0;
    virtual void CancelAll() = 0;
};

class Analytics : public Service {
public:
    static constexpr std::string_view kName = "analytics";

    using Parameters = std::map<std::string, std::string>;

    /// Answers whether it can be used.
    virtual void CheckDependencies(Callback<bool> answer) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

class Network : public Service {
public:
    static constexpr std::string_view kName = "network";

    enum class Reachability { None, Carrier, LocalNetwork };

    virtual Reachability CurrentReachability() const = 0;
};

}  // namespace Engine
