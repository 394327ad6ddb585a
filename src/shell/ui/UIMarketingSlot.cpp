/*
 * Shows one marketing skill and sells its next level for gold, diamonds or an advertisement.
 * SetData stores the skill, and SetSkill reads the saved level to choose the row on offer, whose
 * price the gold and diamond clicks then charge. All three routes end in Upgrade, which passes the
 * skill to MarketingManager and fills the cell again from the save.
 */
#include "shell/ui/UIMarketingSlot.h"

#include "engine/storage/SaveFolder.h"
#include "engine/tween/TweenPlayer.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"
#include "shell/ui/Payment.h"
#include "visitors/guests/MarketingManager.h"

using namespace Engine;
using namespace Game;
using namespace Shell;

int UIMarketingSlot::SavedLevel(const RefMarketingList& skill) {
    const auto records = SaveManager::Instance().LoadMarketing(GameManager::Instance().Stage());
    if (!records) return 0;
    const auto record = std::ranges::find(*records, skill.ID, &MarketingInfo::ID);
    return record == records->end() ? 0 : record->SkillLevel;
}

void UIMarketingSlot::OnCreate() {
    Bind(btnGold, {this, &UIMarketingSlot::OnClickGold});
    Bind(btnDia, {this, &UIMarketingSlot::OnClickDia});
    Bind(btnAD, {this, [this] { RequestRewardedAd({this, &UIMarketingSlot::OnAdCompleted}); }});
}

void UIMarketingSlot::OnEnable() {
    WatchWallet(this, [this] {
        // The wallet can change before SetData has given the cell a skill.
        if (m_refData) SetSkill();
    });
}

void UIMarketingSlot::OnDisable() {
    StopWatchingWallet(this);
}

void UIMarketingSlot::SetData(const RefMarketingList* refData) {
    Show(this, refData != nullptr);
    if (!refData) return;
    m_refData = refData;
    SetSkill();
    if (m_levelUpAnimation) m_levelUpAnimation->SetEnabled(false);
}

void UIMarketingSlot::SetSkill() {
    // Cleared first, so that after an early return the gold and diamond clicks find null and
    // charge nothing.
    m_refSkillInfo = nullptr;
    const auto* levels = CReferenceManager::Instance().FindRefMarketingSkillInfo(m_refData->MarketingSkillInfoID);
    const int level = SavedLevel(*m_refData);
    if (!levels || levels->empty() || level < 0) return;

    const int count = int(levels->size());
    // The saved level doubles as the index of the next row: with five rows, level 2 offers row 2,
    // the third. Level 5 is clamped to row 4, which still supplies the icon and description
    // although there is nothing left to buy.
    m_refSkillInfo = &(*levels)[std::min(level, count - 1)];
    SetSkillUI(level, level >= count, *m_refSkillInfo);
    Show(m_starObject, count > 1);
}

void UIMarketingSlot::SetSkillUI(int level, bool isMax, const RefMarketingSkillInfo& refSkill) {
    SetText(textLevel, "Lv." + std::to_string(level));
    ShowPips(m_starActiveObjects, level);
    SetSprite(skillIcon, Sprite::Find("UI/IconKMT/" + refSkill.IconAssetID));
    SetTerm(textDescription, refSkill.SkillContextLocalKey);

    const PriceButtons buttons{btnGold, btnDia, btnAD, textGoldNum, textDiaNum, btnMAX};
    if (isMax) return buttons.ShowMax();
    if (refSkill.GoldCost == 0) return buttons.OfferDiamondsOnly(refSkill.GemCost);
    buttons.Offer(refSkill.GoldCost, refSkill.GemCost);
}

void UIMarketingSlot::OnClickGold() {
    const Engine::SaveFolder::Batch purchase;
    if (m_refSkillInfo && TrySpendGold(m_refSkillInfo->GoldCost)) Upgrade();
}

void UIMarketingSlot::OnClickDia() {
    const Engine::SaveFolder::Batch purchase;
    if (m_refSkillInfo && TrySpendDiamonds(m_refSkillInfo->GemCost)) Upgrade();
}

void UIMarketingSlot::Upgrade() {
    // OnAdCompleted comes here without a batch of its own, unlike the gold and diamond clicks.
    const Engine::SaveFolder::Batch purchase;
    MarketingManager::Instance().Upgrade(m_refData->ID);
    AddStarPoints("MarketingCompleteStar");
    // SetData switches the animation off, so it has to run before PlayLevelUpAnimation switches it
    // on.
    SetData(m_refData);
    PlayLevelUpAnimation();
}

void UIMarketingSlot::PlayLevelUpAnimation() {
    if (m_levelUpAnimation) m_levelUpAnimation->SetEnabled(true);
    PlayLevelUp(m_levelUpAnimation);
}
