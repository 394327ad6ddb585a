#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "foundation/core/Singleton.h"

/// The door to rewarded, interstitial and banner advertisements.
///
/// A caller sets the three answers and asks for an advertisement. Exactly one of them runs, or none without a
/// network, and the screen is blocked until then. Panels go through Shell::RequestRewardedAd.
class AdManager : public PersistentSingleton<AdManager> {
public:
    enum class AdType { BANNER, INTERSTITIAL, REWARDED };
    enum class OS { NONE, IOS, AOS, ALL, COUNT };
    enum class PayingUser { NONE, ALL, NON_PU, PU, COUNT };
    enum class ViewAdsPoint { GameStart, SpawnCar, PlayChallenge, Pause };

    // Encrypted preference entries.
    static constexpr std::string_view VIDEOVIEW = "videoview";
    static constexpr std::string_view VIDEO_MAIN_DATE = "videomaindate";
    static constexpr std::string_view userstore_first_user = "userstore_first_user";
    static constexpr std::string_view userstore_offline_ad = "userstore_offline_ad";

    Engine::Callback<> actionNotAvailable, actionCompleted, actionNotCompleted;
    Engine::Callback<> actionInitializationCompleted;
    Engine::Event<> onActionRewardedAdCompleted;  ///< a rewarded advertisement has closed, with or without reward
    bool m_IsAllowTargetedAds = false;

    AdManager();

    void OnInit();
    /// Starts the service unless it has been started; with `bNeedInit` in any case.
    void Init(bool isAllowTargetedAds, bool bNeedInit);
    bool IsInit() const { return m_isInit; }

    void ShowRewardedAd();
    void ShowInterstitialAd() { ShowAd(AdType::INTERSTITIAL); }
    void ShowAd(AdType type);
    void PlayAd(AdType type) { ShowAd(type); }
    /// From the showing of a full-screen advertisement to its answer.
    bool IsAwaitingAnswer() const { return m_isAwaitingAnswer; }

    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    bool IsOnline() const;
    /// Whether the latest request was made without a network.
    bool IsOfflineAdShow() const;
    /// In tenths of a microsecond.
    void SetCoolTime(std::int64_t ticks);
    void OnAdCooTimeSave();
    void SetVideoView(int count);
    bool CheckLimitView() const;
    void AddVideoView();
    void SetAllowTargetAds(bool enabled);
    bool IsAvailableOS(OS os) const;
    bool IsAvailablePU(PayingUser pu) const { return pu == PayingUser::ALL; }
    bool CanAd() const { return true; }
    bool IsAllowTargetedAds() const { return m_IsAllowTargetedAds; }
    bool IsAuthorized() const { return m_bAuthorized; }
    bool IsServerLDUApply() const { return m_bIsServerLDUApply; }
    void OnVideoAdCompleted() {}
    void OnVideoAdVictoryCompleted() {}
    void OnVideoAdTeeAdsRewardCompleted() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    void OnStarted(bool succeeded);
    void OnRewardedClosed();
    void OnRewardedLoadFailed();
    void OnInterstitialClosed();
    void LoadRewarded();
    void LoadInterstitial();

    /// Runs one of the three answers and ends the request.
    void Answer(const Engine::Callback<>& answer);
    void ResetVideoCallback();

    std::string m_appKey, m_bannerAdUnitId, m_interstitialAdUnitId, m_rewardedAdUnitId;
    bool m_isInit = false;
    bool m_bIsServerLDUApply = false;
    bool m_bAuthorized = false;
    bool m_isAwaitingAnswer = false;
    float m_retryDelay = 0;      ///< seconds before the next try, should the rewarded load fail
    double m_coolTime = 4 * 60;  ///< seconds
    Engine::DateTime m_lastAdTime;
    int m_currentRound = 1;
};
