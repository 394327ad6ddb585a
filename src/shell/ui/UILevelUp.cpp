/*
 * Fills the level-up pop-up by looking up the reached level in the free, premium and VIP tracks,
 * and shows a lock on each paid track while its pass isn't owned.
 */
#include "shell/ui/UILevelUp.h"

#include "park/economy/StarPassManager.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/Payment.h"
#include "shell/ui/UIStarPassSlot.h"

using namespace Game;
using namespace Shell;

void UILevelUp::OnCreate() {
    Bind(btnClose, {this, &UILevelUp::Hide});
    Bind(BtnDia, {this, &UILevelUp::Hide});
    Bind(BtnDia, {this, [] { PanelPopupManager::Instance().OpenPopup("Canvas_StarPass"); }});
    Bind(btnAd, {this, [] { RequestRewardedAd({}); }});
}

void UILevelUp::SetData(int level, int /*dia*/) {
    const auto rewardOf = [level](const StarPassManager::Rows& track) {
        // Levels count from 1 and rows from 0, so level 3 reads track[2]. A level below 1 or past
        // the end gives null; each track is checked against its own length.
        return level >= 1 && level <= std::ssize(track) ? track[level - 1] : nullptr;
    };
    const StarPassManager& pass = StarPassManager::Instance();
    SetText(txtLevel, std::to_string(level));
    ShowStarPassReward(rewardOf(pass.ListStarPassFree()), imgFreeReward, txtFreeReward, spriteGold, spriteDiamond);
    ShowStarPassReward(rewardOf(pass.ListStarPassPremium()), imgPremiumReward, txtPremiumReward, spriteGold,
                       spriteDiamond);
    ShowStarPassReward(rewardOf(pass.ListStarPassVip()), imgVIPReward, txtVIPReward, spriteGold, spriteDiamond);
    Show(imgLockPremium, !ShopManager::Instance().IsStarpassPremium());
    Show(imgLockVIP, !ShopManager::Instance().IsStarpassVip());
}
