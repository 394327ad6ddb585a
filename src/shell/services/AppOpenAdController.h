#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "foundation/core/Singleton.h"

/// The advertisement at the launch and on a return after a while; never in the player's first session.
class AppOpenAdController : public PersistentSingleton<AppOpenAdController> {
public:
    static constexpr double TIMEOUT = 4 * 60 * 60;  ///< seconds for which a loaded advertisement may be shown

    AppOpenAdController();

    /// At most once in a run.
    void LaunchShowAd();
    /// Shows it if the cool time has passed since the last pause.
    void CheckShowAd();
    /// Without one that can be shown, loads one instead.
    void ShowAd();
    void LoadAd();
    void DestroyAd();
    void LogResponseInfo() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

    void OnLoaded();

    std::string adUnitId;
    bool _appOpenAd = false;  ///< one is held
    Engine::DateTime _expireTime;
    Engine::DateTime _applicationPauseTime;  ///< the smallest date until the first pause
    float _openAdCoolTimeSec = 180;
    bool _isLaunchedShowAd = true;  ///< the launch's showing is still due
};
