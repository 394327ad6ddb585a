/*
 * Pays a reward into the wallet in full, then flies icons, whose number the caller limits.
 */
#include "visitors/events/Rewards.h"

#include "park/economy/GameManager.h"
#include "shell/ui/UIRewardAnimationManager.h"

namespace Game {

void GrantGold(std::int64_t gold, int maxIcons) {
    constexpr int kGoldPerIcon = 100;
    GameManager::Instance().AddMoney(gold);
    // With a limit of 10, 250 gold flies 2 coins, 99 none and 5000 ten.
    for (std::int64_t i = std::min<std::int64_t>(gold / kGoldPerIcon, maxIcons); i > 0; --i) {
        UIRewardAnimationManager::Instance().FlyGoldFromPlayer(kGoldPerIcon);
    }
}

void GrantDiamonds(int diamonds, int maxIcons) {
    GameManager::Instance().AddDiamond(diamonds);
    for (int i = std::min(diamonds, maxIcons); i > 0; --i) UIRewardAnimationManager::Instance().FlyDiamondFromPlayer(1);
}

}  // namespace Game
