#pragma once

#include <cstdint>

#include "shell/ui/UIPanel.h"

namespace Game {

/// "Canvas_OfflinePopup": what the park earned while the player was away.
class UIOffline : public UIPanel {
public:
    Engine::Callback<> OnClose;  ///< runs once

    ImageRef m_imgRewardFree, m_imgRewardPremium, m_imgRewardVip;  ///< the passes' badges, one shown at a time
    LabelRef m_rewardAmountText;
    ButtonRef m_btnAd;     ///< doubles the reward
    ButtonRef m_btnClose;  ///< collects it

    void CalculateOfflineReward(int offlineTimeSec);
    /// Pays, and closes the pop-up.
    void GetReward();

    void OnClickClose() { GetReward(); }
    void OnClickAd();
    void OnAdCompleted();

private:
    void OnCreate() override;

    std::int64_t m_rewardAmount = 0;
};

}  // namespace Game
