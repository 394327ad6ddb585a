/*
 * Provides ad, store, notification, analytics and network services whose outcomes a test can
 * script. Ad and analytics calls hand their answers to AnswerLater instead of raising them within
 * the call. A full-screen ad goes through Load, Show and Finish, and its ending decides which
 * notices the game gets.
 */
#include "support/ScriptedServices.h"

#include "engine/core/Time.h"
#include "engine/storage/SaveFiles.h"

using namespace Engine;

namespace Testing {
namespace {

constexpr std::string_view kProductsKey = "scripted_store";
constexpr double kLateReward = 0.5;  ///< seconds

}  // namespace

ScriptedServices InstallScriptedServices() {
    return {&Provide<Advertisements>(std::make_unique<ScriptedAdvertisements>()),
            &Provide<Store>(std::make_unique<ScriptedStore>()),
            &Provide<Notifications>(std::make_unique<ScriptedNotifications>()),
            &Provide<Analytics>(std::make_unique<ScriptedAnalytics>()),
            &Provide<Network>(std::make_unique<ScriptedNetwork>())};
}

void ScriptedAdvertisements::Start(const std::string& /*appKey*/) {
    AnswerLater([this] { onStarted.Raise(m_starts); });
}

void ScriptedAdvertisements::Load(Kind kind, const std::string& /*unitId*/) {
    ++m_loads[kind];
    AnswerLater([this, kind] {
        // Read when the answer runs, not when Load is called, so a test may still change it in
        // between.
        if (m_loadsFail) return NoticesOf(kind).loadFailed.Raise();
        m_loaded.insert(kind);
        // A banner shows itself on loading, before `loaded` is raised.
        if (kind == Kind::Banner) Show(kind);
        NoticesOf(kind).loaded.Raise();
    });
}

void ScriptedAdvertisements::Show(Kind kind) {
    ++m_showings[kind];
    if (kind == Kind::Banner) {
        m_isBannerShown = true;
    } else {
        Discard(kind);
        Finish(kind, m_ending);
    }
}

void ScriptedAdvertisements::Finish(Kind kind, Ending ending) {
    // No notice comes until Finish is called again with another ending.
    if (ending == Ending::StaysOpen) return;
    AnswerLater([this, kind, ending] {
        Notices& notices = NoticesOf(kind);
        // A failed display raises neither a reward nor `closed`.
        if (ending == Ending::DisplayFails) return notices.displayFailed.Raise();
        if (kind == Kind::Rewarded && ending == Ending::Watched) notices.rewarded.Raise();
        // Here `closed` comes before the reward: an ad answered at 10.0 seconds closes then, and
        // the reward follows once the clock has reached 10.5.
        if (kind == Kind::Rewarded && ending == Ending::RewardedLate) RewardAt(Time::Elapsed() + kLateReward);
        notices.closed.Raise();
    });
}

void ScriptedAdvertisements::RewardAt(double time) {
    if (Time::Elapsed() >= time) return NoticesOf(Kind::Rewarded).rewarded.Raise();
    AnswerLater([this, time] { RewardAt(time); });
}

void ScriptedStore::Remember(const std::string& marketId) {
    std::vector<std::string> products = OwnedProducts();
    // Duplicates are kept, so a product remembered twice is listed twice.
    products.push_back(marketId);
    SaveFiles::Save(kProductsKey, products);
}

std::vector<std::string> ScriptedStore::OwnedProducts() const {
    return SaveFiles::Load<std::vector<std::string>>(kProductsKey).value_or(std::vector<std::string>());
}

int ScriptedNotifications::Send(const Notification& notification) {
    // The number goes up before it is used, so the value returned is the key of this notification.
    m_scheduled[++m_lastNumber] = notification;
    return m_lastNumber;
}

void ScriptedAnalytics::CheckDependencies(Callback<bool> answer) {
    AnswerLater([this, answer] { answer(m_isAvailable); });
}

}  // namespace Testing
