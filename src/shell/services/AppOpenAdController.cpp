/*
 * Holds one app-open advertisement at a time and replaces it once it has closed or can no longer
 * be shown. LoadAd discards the held one and asks for another, and the loaded notice sets the flag
 * and the expiry time that ShowAd checks. LaunchShowAd and CheckShowAd decide when to show: once
 * after the launch, or when enough time has passed since the last pause.
 */
#include "shell/services/AppOpenAdController.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "foundation/data/CReferenceManager.h"
#include "shell/scenes/GameSceneManager.h"

using namespace Engine;

namespace {

constexpr auto kKind = Advertisements::Kind::AppOpen;
constexpr float kLaunchDelay = 0.1f;  ///< seconds

bool IsFirstSession() {
    return Game::GameSceneManager::Instance().IsFirstSession();
}

}  // namespace

AppOpenAdController::AppOpenAdController() : adUnitId(Resources::Setting("ad_app_open_unit_id")) {}

void AppOpenAdController::OnCreate() {
    PersistentSingleton::OnCreate();
    // A duplicate must not subscribe, or each closing would load twice.
    if (IsDuplicate()) return;
    Advertisements::Notices& notices = GetService<Advertisements>().NoticesOf(kKind);
    notices.loaded.Add(this, &AppOpenAdController::OnLoaded);
    notices.closed.Add(this, &AppOpenAdController::LoadAd);
}

void AppOpenAdController::OnFirstFrame() {
    _openAdCoolTimeSec = Game::CReferenceManager::StaticGetCommonConfig<float>("OpenADCoolTime");
    LoadAd();
}

void AppOpenAdController::OnPause(bool paused) {
    if (paused) _applicationPauseTime = Time::Now();
}

void AppOpenAdController::LoadAd() {
    DestroyAd();
    GetService<Advertisements>().Load(kKind, adUnitId);
}

void AppOpenAdController::OnLoaded() {
    _appOpenAd = true;
    // Loaded at 09:00, it may be shown until 13:00.
    _expireTime = Time::Now().AddSeconds(TIMEOUT);
}

void AppOpenAdController::DestroyAd() {
    if (std::exchange(_appOpenAd, false)) GetService<Advertisements>().Discard(kKind);
}

void AppOpenAdController::ShowAd() {
    Advertisements& ads = GetService<Advertisements>();
    if (_appOpenAd && ads.IsReady(kKind) && Time::Now() < _expireTime) {
        ads.Show(kKind);
    } else {
        LoadAd();
    }
}

void AppOpenAdController::LaunchShowAd() {
    // The first session is tested first, so it leaves _isLaunchedShowAd untouched.
    if (IsFirstSession() || !std::exchange(_isLaunchedShowAd, false)) return;
    CallLater("ShowAd", kLaunchDelay, [this] { ShowAd(); });
}

void AppOpenAdController::CheckShowAd() {
    // Without the second test the smallest date would count as a very long pause.
    if (IsFirstSession() || _applicationPauseTime == DateTime()) return;
    if (Time::Now().SecondsSince(_applicationPauseTime) >= _openAdCoolTimeSec) ShowAd();
}

void AppOpenAdController::LogResponseInfo() const {
    if (_appOpenAd) Log::Info("An app-open advertisement is held until {}", _expireTime.ToText());
}
