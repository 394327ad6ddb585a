#pragma once

#include "engine/scene/Component.h"

/// Shows an interstitial advertisement every few minutes, at a moment when the keeper carries nothing.
/// One in each stage scene.
class AdInterstitialHandler : public Engine::Component {
public:
    float m_intervalTime = 180;  ///< seconds

    void Reset() { m_currentTime = m_intervalTime; }
    void ShowInterstitialAd();

    void OnAdCompleted() { Reset(); }
    void OnAdNotCompleted() { Reset(); }
    void OnNotAvailable() { Reset(); }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    float m_currentTime = 0;  ///< seconds left; at 0 or less the countdown stands still
};
