/*
 * Draws one level of the star pass as a row of three cells and carries out the claims. A cell
 * knows only its look and its button; a click hands the button's place to the callback that the
 * row installed in SetCell. That callback marks the reward as claimed, credits it, starts the
 * flight and tells the panel, in this order. What a cell shows is worked out anew in RefreshUI
 * from the pass level, the claim records and the passes owned.
 */
#include "shell/ui/UIStarPassSlot.h"

#include "engine/storage/SaveFolder.h"
#include "foundation/data/MoneyFormatter.h"
#include "foundation/data/RefRecords.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/UIRewardAnimationManager.h"
#include "shell/ui/UIStarPass.h"

using namespace Engine;
using namespace Game;
using namespace Shell;
using Define::eStarPassRewardType;
using Define::eStarPassType;

namespace {

bool IsGold(const RefStarPass& reward) {
    return reward.RewardType == int(eStarPassRewardType::GOLD);
}

bool IsDiamonds(const RefStarPass& reward) {
    return reward.RewardType == int(eStarPassRewardType::DIAMOND);
}

// The free track is never locked.
bool IsLocked(eStarPassType track) {
    const ShopManager& shop = ShopManager::Instance();
    return (track == eStarPassType::PREMIUM && !shop.IsStarpassPremium()) ||
           (track == eStarPassType::VIP && !shop.IsStarpassVip());
}

}  // namespace

void ShowStarPassReward(const RefStarPass* reward, Ui::Image* icon, Ui::Label* amount, const Sprite& spriteGold,
                        const Sprite& spriteDiamond) {
    Show(icon, reward != nullptr);
    SetText(amount, reward ? MoneyFormatter::FormatMoney(reward->Amount) : "");
    // Any reward that is not gold gets the diamond sprite.
    if (reward) SetSprite(icon, IsGold(*reward) ? spriteGold : spriteDiamond);
}

// A cell

void UIStarPassItem::OnCreate() {
    Bind(btnConfirm, {this, &UIStarPassItem::OnClickConfirm});
}

void UIStarPassItem::SetData(const RefStarPass* data, const Sprite& spriteGold, const Sprite& spriteDiamond) {
    m_data = data;
    ShowStarPassReward(data, imgIcon, textQuantity, spriteGold, spriteDiamond);
    RefreshUI();
}

void UIStarPassItem::RefreshUI() {
    const StarPassManager& pass = StarPassManager::Instance();
    // An empty cell counts as not reached, which also keeps the null data from being read for the
    // claim. At pass level 5, rewards of levels 1 to 5 are reached and level 6 is not.
    const bool isReached = m_data && pass.StarPassLevel() >= m_data->Level;
    ShowClaim(isReached, isReached && pass.IsRewardConfirmed(starPassType, m_data->Level));
    Show(objLock, m_data && IsLocked(starPassType));
    // A reached reward on a locked track still shows its button, but it cannot be used until the
    // pass is owned.
    SetUsable(btnConfirm, !IsLocked(starPassType));
}

// Gives three states: not reached hides everything, reached shows the button, and claimed swaps
// the button for the mark and the cover.
void UIStarPassItem::ShowClaim(bool isReached, bool isClaimed) {
    Show(btnConfirm, isReached && !isClaimed);
    Show(objConfirm, isClaimed);
    Show(objCover, isClaimed);
}

void UIStarPassItem::OnClickConfirm() {
    // The centre is taken while the button is still showing, as ShowClaim hides it on the next
    // line. An empty cell has no callback, but its button stays hidden, since it never counts as
    // reached.
    onClickConfirm(btnConfirm->GetElement().ScreenRect().Center());
    ShowClaim(true, true);
}

// A row

void UIStarPassSlot::SetData(const RefStarPass& freeData, const RefStarPass* premiumData, const RefStarPass* vipData,
                             UIStarPass& uiStarPass) {
    // The panel and the level must be set before the cells: SetCell takes the sprites from the
    // panel, and a claim books under the level.
    m_uiStarPass = uiStarPass;
    level = freeData.Level;
    SetText(textLevel, std::to_string(level));
    SetCell(*freeItem, eStarPassType::FREE, &freeData, onClickRewardFree);
    SetCell(*premiumItem, eStarPassType::PREMIUM, premiumData, onClickRewardPremium);
    SetCell(*vipItem, eStarPassType::VIP, vipData, onClickRewardVip);
}

void UIStarPassSlot::SetCell(UIStarPassItem& cell, eStarPassType track, const RefStarPass* data,
                             const Callback<>& onClaimed) {
    // The cell judges lock and claim by its own starPassType, while the claim below books under
    // the track given here, so the two must agree.
    cell.SetData(data, m_uiStarPass->spriteGold, m_uiStarPass->spriteDiamond);
    if (!data) return;
    // The data is held as a pointer, so the record must outlive the row. The callback is held by
    // reference to the row's own field, because the panel fills that field only after SetData.
    const auto claim = [this, track, data, &onClaimed](Vec2 position) {
        // Keeps the claim mark and the credited amount in one write, so that neither is saved
        // without the other.
        const SaveFolder::Batch batch;
        StarPassManager::Instance().ConfirmReward(track, level);
        ConfirmReward(*data);
        RewardAnimation(*data, position);
        onClaimed();
    };
    cell.onClickConfirm = {this, claim};
}

void UIStarPassSlot::RefreshUI() {
    for (UIStarPassItem* cell : {freeItem, premiumItem, vipItem}) cell->RefreshUI();
}

void UIStarPassSlot::ConfirmReward(const RefStarPass& data) {
    // Each type goes to its own balance; a reward of neither type adds nothing.
    if (IsDiamonds(data)) GameManager::Instance().AddDiamond(data.Amount);
    if (IsGold(data)) GameManager::Instance().AddMoney(data.Amount);
}

void UIStarPassSlot::RewardAnimation(const RefStarPass& data, Vec2 startPos) {
    Ui::Layer* overlay = m_uiStarPass->Overlay();
    const Ui::Element* counter = IsGold(data) ? m_uiStarPass->RectGold() : m_uiStarPass->RectDiamond();
    // Without a layer or a counter only the flight is dropped. The amount has been credited by
    // then.
    if (!overlay || !counter) return;
    UIRewardAnimationManager& flights = UIRewardAnimationManager::Instance();
    if (IsDiamonds(data)) flights.FlyDiamondUIToUI(*overlay, startPos, counter->ScreenRect().Center());
    if (IsGold(data)) flights.FlyGoldUIToUI(*overlay, startPos, counter->ScreenRect().Center());
}
