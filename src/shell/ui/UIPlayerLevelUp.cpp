/*
 * Sells the keeper's speed, capacity and revenue levels through three slots under one panel. The
 * panel gives each slot its colours and callbacks; a click in a slot comes back through Request
 * with that slot's eLevel, and Buy passes it on to GameManager. Levels and prices flow the other
 * way, from GameManager through RefreshUI into RefreshLevelUI. The panel refreshes on opening, on
 * a change of the wallet and after each attempt to buy.
 */
#include "shell/ui/UIPlayerLevelUp.h"

#include <functional>

#include "engine/storage/SaveFolder.h"
#include "engine/tween/TweenPlayer.h"
#include "park/economy/GameManager.h"
#include "shell/ui/AudioManager.h"
#include "shell/ui/Payment.h"

using namespace Engine;
using namespace Shell;
using Define::eCurrencyType;
using Define::ePlayerLevel;

namespace Game {
namespace {

constexpr int kLevelsPerTier = 5;
constexpr int kLastGoldLevel = 10;

// Local position zero puts the button in the middle of its place, given the anchors and pivots
// that the header asks for.
void Place(const Ui::Button& button, Object& place) {
    Object& object = button.GetObject();
    if (object.Parent() != &place) object.SetParent(&place, Keep::Local);
    object.SetLocalPosition({});
}

int SumOfLevels() {
    const Define::PlayerInfo levels = GameManager::Instance().PlayerInfo();
    return levels.speedLevel + levels.capacityLevel + levels.bonusLevel;
}

}  // namespace

// A row

void UIPlayerLevelSlot::OnCreate() {
    Bind(btnDia, {this, &UIPlayerLevelSlot::OnLevelUp_Diamond});
    Bind(btnCurrency, {this, &UIPlayerLevelSlot::OnLevelUp_Currency});
    Bind(btnAd, {this, &UIPlayerLevelSlot::OnLevelUp_WatchAD});
}

void UIPlayerLevelSlot::SetActiveLevel(int level) {
    // Levels up to 5 take the first colour, 6 to 10 the second, and 11 and up the third. Level 7
    // gives 6 / 5 = 1, the second colour, and 6 % 5 + 1 = 2 lit pips; level 5 gives the first
    // colour and five pips.
    const Color color = m_tierColors[std::clamp((level - 1) / kLevelsPerTier, 0, int(m_tierColors.size()) - 1)];
    for (const Object* pip : m_playerLevels) {
        if (auto* image = pip->GetComponent<Ui::Image>()) image->m_color = color;
    }
    ShowPips(m_playerLevels, (level - 1) % kLevelsPerTier + 1);
}

void UIPlayerLevelSlot::RefreshLevelUI(int level, std::int64_t needMoney, int needDiamond) {
    SetActiveLevel(level);
    const PriceButtons buttons{btnCurrency, btnDia, btnAd, txtCurrency, txtDia, m_maxLevelObject};
    if (level >= Define::PlayerInfo::MAX_SKILL_LEVEL) return buttons.ShowMax();

    buttons.Offer(needMoney, needDiamond);
    // At level 10 the step to 11 is still offered for currency; from 11 on it isn't. The
    // advertisement is shown after OfferDiamondsOnly, so this setting is the one that holds.
    if (level > kLastGoldLevel) {
        buttons.OfferDiamondsOnly(needDiamond);
        Show(btnAd, true);
    }
    // Up to level 10 the diamond and advertisement buttons share the upper place, with currency in
    // the lower. From 11 on diamonds move to the place that currency leaves, so both can be seen
    // at once.
    Place(*btnAd, *transUp);
    Place(*btnDia, level > kLastGoldLevel ? *transDown : *transUp);
    Place(*btnCurrency, *transDown);
}

void UIPlayerLevelSlot::SetBtnActive(bool isActive) {
    for (const ButtonRef& button : {btnDia, btnCurrency, btnAd}) Show(button, isActive);
}

void UIPlayerLevelSlot::SetDiaText(std::string text) {
    SetText(txtDia, std::move(text));
}

void UIPlayerLevelSlot::SetCurrencyText(std::string text) {
    SetText(txtCurrency, std::move(text));
}

void UIPlayerLevelSlot::OnLevelUp_WatchAD() {
    RequestRewardedAd({this, &UIPlayerLevelSlot::OnUnlcokAdCompleted});
}

void UIPlayerLevelSlot::Request(const Callback<ePlayerLevel>& action) {
    action(eLevel);
    PlayLevelUpAnimation();
}

void UIPlayerLevelSlot::PlayLevelUpAnimation() {
    if (animLevelUp) animLevelUp->Replay();
}

// The panel

void UIPlayerLevelUp::OnCreate() {
    Bind(btnClose, {this, &UIPlayerLevelUp::HideAndResumeTour});
    for (UIPlayerLevelSlot* slot : m_playerLevelSlots) {
        slot->SetColor(m_colorLv1to5, m_colorLv6to10, m_colorLv11to15);
        slot->actionBtnDia = {this, &UIPlayerLevelUp::OnBtnDia};
        slot->actionBtnCurrency = {this, &UIPlayerLevelUp::OnBtnCurrency};
        slot->actionBtnAd = {this, &UIPlayerLevelUp::OnBtnAd};
    }
}

void UIPlayerLevelUp::OnEnable() {
    WatchWallet(this, [this] { RefreshUI(); });
    RefreshUI();
}

void UIPlayerLevelUp::OnDisable() {
    StopWatchingWallet(this);
}

void UIPlayerLevelUp::RefreshUI() {
    const GameManager& game = GameManager::Instance();
    game.RefreshSpeedLevelUI(std::bind_front(&UIPlayerLevelSlot::RefreshLevelUI, m_speedLevelSlot));
    game.RefreshPickupLevelUI(std::bind_front(&UIPlayerLevelSlot::RefreshLevelUI, m_pickupLevelSlot));
    game.RefreshRevenueLevelUI(std::bind_front(&UIPlayerLevelSlot::RefreshLevelUI, m_revenueLevelSlot));
}

void UIPlayerLevelUp::PlayerLevelUp(ePlayerLevel level, eCurrencyType currency) {
    GameManager& game = GameManager::Instance();
    switch (level) {
        case ePlayerLevel::SPEED: game.PlayerSpeedLevelUp(currency); break;
        case ePlayerLevel::PICKUP: game.PlayerPickupLevelUp(currency); break;
        case ePlayerLevel::REVENUE: game.PlayerRevenueLevelUp(currency); break;
        case ePlayerLevel::TOTAL: break;
    }
    RefreshUI();
    AudioManager::Instance().PlayOfficeLevelUp();
}

void UIPlayerLevelUp::OnBtnAd(ePlayerLevel level) {
    // The advertisement has already been watched: the slot requests it and calls back on
    // completion. OnAdCompleted takes its level from m_currentLevel, so that is set first.
    m_currentLevel = level;
    OnAdCompleted();
}

void UIPlayerLevelUp::Buy(ePlayerLevel level, eCurrencyType currency) {
    const Engine::SaveFolder::Batch purchase;
    // PlayerLevelUp returns no result, so a rise in the sum is the sign of success: 6 to 7 earns
    // star points, 6 to 6 doesn't.
    const int before = SumOfLevels();
    PlayerLevelUp(level, currency);
    if (SumOfLevels() > before) AddStarPoints("PlayerCompleteStar");
}

}  // namespace Game
