/*
 * Works out a gift from the current earning rate each time the panel opens, and pays that same
 * stored amount on the click.
 */
#include "shell/ui/UIRest.h"

#include "foundation/core/Saturating.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/data/MoneyFormatter.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/ui/UIRewardAnimationManager.h"

using namespace Game;

void UIRest::OnCreate() {
    Shell::Bind(m_btnRest, {this, &UIRest::OnClickRest});
}

void UIRest::SetData() {
    constexpr std::int64_t kSmallestGift = 100, kRoundTo = 10;
    const std::int64_t seconds = CReferenceManager::StaticGetCommonConfig<int>("RestTimeGoldRate");
    const std::int64_t gift = std::max(seconds * StarPassManager::Instance().GetEarnGoldPerSec(), kSmallestGift);
    // Rounds up to a multiple of 10: 101 becomes 110, and the smallest gift of 100 stays as it is.
    m_restTimeGoldReward = (gift + kRoundTo - 1) / kRoundTo * kRoundTo;
    Shell::SetText(m_txtRestReward, MoneyFormatter::FormatMoney(m_restTimeGoldReward));
}

void UIRest::OnClickRest() {
    GameManager::Instance().AddMoney(m_restTimeGoldReward);
    UIRewardAnimationManager::Instance().FlyGoldFromPlayer(SaturateToInt(m_restTimeGoldReward));
    Hide();
}
