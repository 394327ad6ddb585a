/*
 * Stores the time when the app pauses or quits and, shortly after a start or a resume, compares it
 * with the present. A short absence leads straight to the promotion; a longer one opens the
 * offline popup, and the promotion waits until that closes. m_isPromotionOpen holds the promotion
 * to one request in this object's life.
 */
#include "park/economy/OfflineManager.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/services/AppOpenAdController.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/PanelTemplateManager.h"
#include "shell/ui/UIOffline.h"

using namespace Engine;

namespace Game {
namespace {

constexpr const char* kLeaveTimeKey = "OFFLINE";
constexpr float kCheckAfterStart = 0.1f;  ///< seconds
constexpr float kCheckAfterResume = 1;    ///< seconds

void StoreLeaveTime(const std::string& text) {
    Preferences::SetString(kLeaveTimeKey, text);
    // Written out at once, because a paused app may be ended without another call.
    Preferences::Save();
}

}  // namespace

void OfflineManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    CallLater("OnLine", kCheckAfterStart, [this] { OnLine(); });
}

void OfflineManager::OnPause(bool paused) {
    if (paused) return Offline();
    CallLater("OnLine", kCheckAfterResume, [this] { OnLine(); });
}

void OfflineManager::Offline() {
    StoreLeaveTime(Time::Now().ToText());
}

void OfflineManager::OnLine() {
    AppOpenAdController::Instance().CheckShowAd();
    if (const auto left = DateTime::Parse(Preferences::GetString(kLeaveTimeKey, ""))) {
        WelcomeBack(Time::Now().SecondsSince(*left));
    }
    StoreLeaveTime("");
}

void OfflineManager::WelcomeBack(double secondsAway) {
    const auto openPromotion = [] { PanelPopupManager::Instance().OpenPromotion(); };
    if (secondsAway < CReferenceManager::StaticGetCommonConfig<int>("OfflineMinTime")) {
        if (!std::exchange(m_isPromotionOpen, true)) openPromotion();
        return;
    }

    auto* popup = PanelTemplateManager::Instance().GetPopup<UIOffline>("Canvas_OfflinePopup");
    // Leaving here keeps m_isPromotionOpen as it was, so a later return can still bring the
    // promotion.
    if (!popup) return;
    // Casting a double beyond int's range is undefined, so the time is capped first.
    popup->CalculateOfflineReward(int(std::min<double>(secondsAway, std::numeric_limits<int>::max())));
    PanelPopupManager::Instance().OpenPopup(&popup->GetObject());
    if (!std::exchange(m_isPromotionOpen, true)) popup->OnClose = {this, openPromotion};
}

}  // namespace Game
