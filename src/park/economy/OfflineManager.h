#pragma once

#include "foundation/core/Singleton.h"

namespace Game {

/// Notices how long the player was away, and offers what the park earned meanwhile.
class OfflineManager : public Singleton<OfflineManager> {
public:
    /// Stores the leave time.
    void Offline();
    /// The return check: the app-open advertisement, the offline reward and, once a scene, the promotion.
    void OnLine();

private:
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { Offline(); }

    void WelcomeBack(double secondsAway);

    bool m_isPromotionOpen = false;
};

}  // namespace Game
