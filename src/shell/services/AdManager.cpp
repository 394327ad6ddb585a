/*
 * Turns requests for advertisements into calls on the Advertisements service, and its notices back
 * into one of three callbacks. ShowAd raises m_isAwaitingAnswer and blocks touches; a notice then
 * leads to Answer, which runs the callback, clears all three and lifts the block. Rewarded and
 * interstitial requests share the callbacks, so they must be set before each request and not
 * overwritten while an answer is due. Both kinds are loaded again after they close or fail to
 * display.
 */
#include "shell/services/AdManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Guarded.h"
#include "engine/services/Services.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/NetworkConditionChecker.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/UINetworkConnectionPrompter.h"

using namespace Engine;
using Kind = Advertisements::Kind;

namespace {

// Seconds.
constexpr float kLateRewardWait = 1;
constexpr float kOfflineNoticeTime = 3;
constexpr float kShortestRetry = 1;
constexpr float kLongestRetry = 30;

constexpr std::string_view kGiveUpCall = "GiveUpOnReward";
constexpr std::string_view kRetryCall = "LoadRewarded";

Advertisements& Ads() {
    return GetService<Advertisements>();
}

bool AreAdsRemoved() {
    return Game::ShopManager::Instance().IsRemoveAd();
}

}  // namespace

AdManager::AdManager()
    : m_appKey(Resources::Setting("ad_app_key")),
      m_bannerAdUnitId(Resources::Setting("ad_banner_unit_id")),
      m_interstitialAdUnitId(Resources::Setting("ad_interstitial_unit_id")),
      m_rewardedAdUnitId(Resources::Setting("ad_rewarded_unit_id")) {}

// Start-up

void AdManager::OnEnable() {
    Ads().onStarted.Add(this, &AdManager::OnStarted);

    Advertisements::Notices& rewarded = Ads().NoticesOf(Kind::Rewarded);
    rewarded.loaded.Add(this, [this] { m_retryDelay = 0; });
    rewarded.loadFailed.Add(this, &AdManager::OnRewardedLoadFailed);
    rewarded.closed.Add(this, &AdManager::OnRewardedClosed);
    rewarded.rewarded.Add(this, [this] {
        // A reward that comes after the request was given up is ignored; by then the callbacks are
        // cleared or belong to another request.
        if (m_isAwaitingAnswer) Answer(actionCompleted);
    });
    rewarded.displayFailed.Add(this, [this] {
        LoadRewarded();
        Answer(actionNotAvailable);
    });

    Advertisements::Notices& interstitial = Ads().NoticesOf(Kind::Interstitial);
    interstitial.closed.Add(this, &AdManager::OnInterstitialClosed);
    interstitial.displayFailed.Add(this, [this] {
        LoadInterstitial();
        Answer(actionNotAvailable);
    });
}

void AdManager::OnDisable() {
    Ads().onStarted.RemoveAll(this);
    for (Kind kind : {Kind::Rewarded, Kind::Interstitial}) {
        // The binding names each member of Notices, so a member added there must be added here, or
        // this will not compile.
        auto& [loaded, loadFailed, displayFailed, closed, rewarded] = Ads().NoticesOf(kind);
        for (Event<>* notice : {&loaded, &loadFailed, &displayFailed, &closed, &rewarded}) notice->RemoveAll(this);
    }
}

void AdManager::OnPause(bool paused) {
    Ads().SetPaused(paused);
}

void AdManager::Init(bool isAllowTargetedAds, bool bNeedInit) {
    if (bNeedInit) m_isInit = false;
    m_IsAllowTargetedAds = isAllowTargetedAds;
    if (!m_isInit) OnInit();
}

void AdManager::OnInit() {
    Ads().StartQualityChecks(m_appKey);
    // The metadata and the consent are passed before Start, so that the service has them when it
    // starts.
    if (m_bIsServerLDUApply) Ads().SetMetaData("do_not_sell", "true");
    Ads().SetConsent(m_IsAllowTargetedAds);
    Ads().Start(m_appKey);
    m_isInit = true;
}

void AdManager::OnStarted(bool succeeded) {
    if (!succeeded) return;
    if (!Ads().IsReady(Kind::Rewarded)) LoadRewarded();
    if (!Ads().IsReady(Kind::Interstitial)) LoadInterstitial();
    actionInitializationCompleted();
}

// Loading

void AdManager::LoadRewarded() {
    // Drops a waiting retry, which would otherwise load a second time.
    CancelCalls(kRetryCall);
    Ads().Load(Kind::Rewarded, m_rewardedAdUnitId);
}

void AdManager::OnRewardedLoadFailed() {
    if (m_retryDelay > 0) {
        CallLater(kRetryCall, m_retryDelay, [this] { LoadRewarded(); });
    } else {
        LoadRewarded();
    }
    // The first failure retries at once, and 0 * 2 is raised to 1. Further failures in a row wait
    // 1, 2, 4, 8 and 16 seconds, then 30, since 32 is cut to the longest. A successful load sets
    // the delay back to 0.
    m_retryDelay = std::clamp(m_retryDelay * 2, kShortestRetry, kLongestRetry);
}

void AdManager::LoadInterstitial() {
    Ads().Load(Kind::Interstitial, m_interstitialAdUnitId);
}

void AdManager::LoadBanner() {
    Ads().Load(Kind::Banner, m_bannerAdUnitId);
}

void AdManager::ShowBanner() {
    Ads().Show(Kind::Banner);
}

void AdManager::HideBanner() {
    Ads().HideBanner();
}

// A request

void AdManager::ShowRewardedAd() {
    if (NetworkConditionChecker::IsNetworkAvailable()) return ShowAd(AdType::REWARDED);
    if (auto* notice =
            PanelPopupManager::Instance().OpenPanel<UINetworkConnectionPrompter>(UINetworkConnectionPrompter::kName)) {
        notice->ShowFloatingPrompter(kOfflineNoticeTime);
    }
}

void AdManager::ShowAd(AdType type) {
    EncryptedPreferences::SaveInt(userstore_offline_ad, IsOnline() ? 0 : 1);
    // The removal of advertisements covers banners and interstitials; rewarded ones are still
    // shown.
    if (type != AdType::REWARDED && AreAdsRemoved()) return;
    if (type == AdType::BANNER) return LoadBanner();

    const Kind kind = type == AdType::REWARDED ? Kind::Rewarded : Kind::Interstitial;
    if (Ads().IsReady(kind)) {
        // Set before Show, so that a reward notice raised during the call is not ignored.
        m_isAwaitingAnswer = true;
        PanelPopupManager::Instance().OpenTouchDefence(0);
        Ads().Show(kind);
    } else {
        Answer(actionNotAvailable);
        // A rewarded one needs no load here: its closing, display failure and load failure each
        // lead to the next load.
        if (kind == Kind::Interstitial) LoadInterstitial();
    }
}

void AdManager::OnRewardedClosed() {
    LoadRewarded();
    // The reward notice may come after the closing. If it came first, the answer has been given
    // and the flag is down; otherwise it gets one more second before the request counts as not
    // completed.
    if (m_isAwaitingAnswer) CallLater(kGiveUpCall, kLateRewardWait, [this] { Answer(actionNotCompleted); });
    onActionRewardedAdCompleted.Raise();
}

void AdManager::OnInterstitialClosed() {
    LoadInterstitial();
    Answer(actionCompleted);
    PanelPopupManager::Instance().OpenPanel("Canvas_Rest");
}

void AdManager::Answer(const Callback<>& answer) {
    // Whether the caller is gone or fails, the screen must not stay blocked.
    Guarded(this, answer);
    // The reset must follow the call, because answer refers to one of the callbacks that it
    // clears.
    ResetVideoCallback();
}

void AdManager::ResetVideoCallback() {
    m_isAwaitingAnswer = false;
    // A give-up left waiting would end the next request with actionNotCompleted.
    CancelCalls(kGiveUpCall);
    if (PanelPopupManager::IsValid()) PanelPopupManager::Instance().CloseTouchDefence();
    actionNotAvailable = actionCompleted = actionNotCompleted = nullptr;
}

// Bookkeeping

bool AdManager::IsOnline() const {
    return GetService<Network>().CurrentReachability() != Network::Reachability::None;
}

bool AdManager::IsOfflineAdShow() const {
    return EncryptedPreferences::LoadInt(userstore_offline_ad) == 1;
}

void AdManager::SetCoolTime(std::int64_t ticks) {
    constexpr double kTicksPerSecond = 1e7;
    m_coolTime = double(ticks) / kTicksPerSecond;
}

void AdManager::OnAdCooTimeSave() {
    m_lastAdTime = Time::Now();
}

void AdManager::SetVideoView(int count) {
    EncryptedPreferences::SaveInt(VIDEOVIEW, count);
}

bool AdManager::CheckLimitView() const {
    return EncryptedPreferences::LoadInt(VIDEOVIEW) > 0;
}

void AdManager::AddVideoView() {
    SetVideoView(EncryptedPreferences::LoadInt(VIDEOVIEW) + 1);
}

void AdManager::SetAllowTargetAds(bool enabled) {
    m_IsAllowTargetedAds = enabled;
    Ads().SetConsent(enabled);
}

bool AdManager::IsAvailableOS(OS os) const {
    switch (os) {
        case OS::IOS: return Platform::CurrentKind() == Platform::Kind::IPhone;
        case OS::AOS: return Platform::CurrentKind() == Platform::Kind::Android;
        // ALL passes on every platform, while NONE and COUNT pass on none.
        default: return os == OS::ALL;
    }
}
