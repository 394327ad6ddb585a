/*
 * Shows the offline earnings and pays them on closing, doubled after an advertisement;
 * CalculateOfflineReward has to run first, as it sets the amount that both buttons pay out through
 * GetReward.
 */
#include "shell/ui/UIOffline.h"

#include <utility>

#include "engine/storage/SaveFolder.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/MoneyFormatter.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/Payment.h"
#include "shell/ui/UIRewardAnimationManager.h"

using namespace Shell;

namespace Game {

void UIOffline::OnCreate() {
    Bind(m_btnAd, {this, &UIOffline::OnClickAd});
    Bind(m_btnClose, {this, &UIOffline::OnClickClose});
}

void UIOffline::CalculateOfflineReward(int offlineTimeSec) {
    const ShopManager& shop = ShopManager::Instance();
    Show(m_imgRewardPremium, shop.IsStarpassPremium());
    // Premium comes before VIP, so an owner of both sees the premium badge.
    Show(m_imgRewardVip, !shop.IsStarpassPremium() && shop.IsStarpassVip());
    Show(m_imgRewardFree, !shop.IsStarpassPremium() && !shop.IsStarpassVip());
    m_rewardAmount = StarPassManager::Instance().CalculateOfflineReward(offlineTimeSec);
    SetText(m_rewardAmountText, MoneyFormatter::FormatMoney(m_rewardAmount));
}

void UIOffline::GetReward() {
    constexpr int kCoins = 3;
    // The amount is emptied as it is read, so a second call pays nothing. The money is added once,
    // while the loop merely sends three coins flying.
    if (const std::int64_t amount = std::exchange(m_rewardAmount, 0); amount > 0) {
        GameManager::Instance().AddMoney(amount);
        for (int i = 0; i < kCoins; ++i) UIRewardAnimationManager::Instance().FlyGoldFromPlayer(SaturateToInt(amount));
    }
    // Emptied before it runs, so a callback that leads back here doesn't run again.
    std::exchange(OnClose, {})();
    Hide();
}

void UIOffline::OnClickAd() {
    RequestRewardedAd({this, &UIOffline::OnAdCompleted});
}

void UIOffline::OnAdCompleted() {
    const Engine::SaveFolder::Batch reward;
    AddStarPoints("ViewADStar");
    m_rewardAmount = SaturatingMultiply(m_rewardAmount, 2);
    GetReward();
}

}  // namespace Game
