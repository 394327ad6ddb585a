/*
 * Counts m_intervalTime down and, once it has run out and the player's inventory is empty,
 * requests an interstitial through AdManager. The three answers all restart the countdown, as does
 * a rewarded advertisement that closes. While a request is under way the countdown stays at 0 or
 * below, which keeps OnUpdate from making a second one.
 */
#include "shell/services/AdInterstitialHandler.h"

#include "engine/core/Time.h"
#include "park/economy/GameManager.h"
#include "shell/services/AdManager.h"
#include "shell/ui/NetworkConditionChecker.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/UINetworkConnectionPrompter.h"

using namespace Engine;

namespace {

// Seconds.
constexpr float kStartDelay = 1;
constexpr float kShowDelay = 0.5f;

}  // namespace

void AdInterstitialHandler::OnFirstFrame() {
    CallLater("Start", kStartDelay, [this] {
        Reset();
        AdManager::Instance().onActionRewardedAdCompleted.Add(this, &AdInterstitialHandler::OnAdCompleted);
    });
}

void AdInterstitialHandler::OnUpdate() {
    if (m_currentTime <= 0) return;
    m_currentTime -= Time::DeltaTime();
    if (m_currentTime > 0) return;

    if (GameManager::Instance().IsPlayerInventoryEmpty()) {
        CallLater("ShowInterstitialAd", kShowDelay, [this] { ShowInterstitialAd(); });
    } else {
        // One frame's worth of time is put back, so the check repeats about a frame later until
        // the inventory is empty. A value of 0 or less would stop the countdown until the next
        // Reset.
        m_currentTime = Time::DeltaTime();
    }
}

void AdInterstitialHandler::ShowInterstitialAd() {
    AdManager& ads = AdManager::Instance();
    // A request now would replace the answers of the advertisement that the player is watching for a reward.
    if (ads.IsAwaitingAnswer()) return Reset();

    if (NetworkConditionChecker::IsNetworkAvailable()) {
        ads.actionNotAvailable = {this, &AdInterstitialHandler::OnNotAvailable};
        ads.actionCompleted = {this, &AdInterstitialHandler::OnAdCompleted};
        ads.actionNotCompleted = {this, &AdInterstitialHandler::OnAdNotCompleted};
        ads.ShowAd(AdManager::AdType::INTERSTITIAL);
    } else if (auto* notice = PanelPopupManager::Instance().OpenPanel<UINetworkConnectionPrompter>(
                   UINetworkConnectionPrompter::kName)) {
        notice->ShowFixedPrompter();
    }
}
