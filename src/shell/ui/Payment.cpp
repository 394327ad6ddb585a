/*
 * Ties panels to the wallet in GameManager and to the rewarded advertisements. FollowWallet and
 * WatchWallet subscribe to the same two change events under an owner, and StopWatchingWallet
 * unsubscribes by that owner. PriceButtons only reads the wallet to arrange the buttons; the
 * payment itself is a separate step through TrySpendGold or TrySpendDiamonds, whose result tells
 * whether it went through.
 */
#include "shell/ui/Payment.h"

#include "foundation/data/CReferenceManager.h"
#include "foundation/data/MoneyFormatter.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/services/AdManager.h"
#include "shell/ui/PanelPopupManager.h"

using namespace Engine;
using Game::MoneyFormatter::FormatMoney;

namespace Shell {
namespace {

std::string FormatDiamonds(int diamonds, DiamondText style) {
    return style == DiamondText::Short ? FormatMoney(diamonds) : std::to_string(diamonds);
}

// Makes a callback that opens the message box later. Only the pointer to the term is kept, so the
// text must outlive the callback, as a string literal does.
Callback<> Notice(const char* term) {
    PanelPopupManager& panels = PanelPopupManager::Instance();
    return {&panels, [&panels, term] { panels.OpenCommonPopup(term); }};
}

}  // namespace

void FollowWallet(const Tracked* owner, LabelRef money, LabelRef diamonds, DiamondText style) {
    // The label is captured by value because the handler outlives this call.
    const auto showMoney = [money](std::int64_t amount) { SetText(money, FormatMoney(amount)); };
    const auto showDiamonds = [diamonds, style](int amount) { SetText(diamonds, FormatDiamonds(amount, style)); };
    GameManager& game = GameManager::Instance();
    game.onEventChangedMoney.Add(owner, showMoney);
    game.onEventChangedDiamond.Add(owner, showDiamonds);
    // The events report only later changes, so both labels are filled once by hand.
    showMoney(game.Money());
    showDiamonds(game.Diamond());
}

void WatchWallet(const Tracked* owner, const std::function<void()>& onChange) {
    GameManager::Instance().onEventChangedMoney.Add(owner, [onChange](std::int64_t) { onChange(); });
    GameManager::Instance().onEventChangedDiamond.Add(owner, [onChange](int) { onChange(); });
}

void StopWatchingWallet(const Tracked* owner) {
    // Can be called when GameManager is already gone, and must not ask for its instance then.
    // Otherwise it removes all of the owner's handlers on both events, those of FollowWallet
    // included.
    if (!GameManager::IsValid()) return;
    GameManager::Instance().onEventChangedMoney.RemoveAll(owner);
    GameManager::Instance().onEventChangedDiamond.RemoveAll(owner);
}

bool TrySpendGold(std::int64_t price) {
    return GameManager::Instance().TrySpendMoney(price);
}

bool TrySpendDiamonds(int price) {
    return GameManager::Instance().TrySpendDiamond(price);
}

void RequestRewardedAd(Callback<> onRewarded) {
    AdManager& ads = AdManager::Instance();
    // The three callbacks are set before the advertisement is asked for, and they replace those of
    // an earlier request.
    ads.actionNotAvailable = Notice("AdEmpty");
    ads.actionCompleted = std::move(onRewarded);
    ads.actionNotCompleted = Notice("AdNotComplete");
    ads.ShowRewardedAd();
}

void AddStarPoints(std::string_view key) {
    Game::StarPassManager::Instance().AddStarPoint(Game::CReferenceManager::StaticGetCommonConfig<int>(key), false);
}

void PriceButtons::Offer(std::int64_t goldCost, int gemCost) const {
    const GameManager& game = GameManager::Instance();
    Show(max, false);
    Show(gold, true);
    // With 500 gold and a cost of 800 the button stays visible but cannot be used; with exactly
    // 800 it can.
    SetUsable(gold, game.Money() >= goldCost);
    SetText(goldText, FormatMoney(goldCost));
    // The diamond and advertisement buttons follow opposite results of one test, so one takes the
    // other's place.
    Show(diamond, game.CanUseDiamond(gemCost));
    Show(ad, !game.CanUseDiamond(gemCost));
    SetText(diamondText, FormatDiamonds(gemCost, style));
}

// Shows the diamond button without looking at the balance, so a shortage appears only when the
// payment is tried.
void PriceButtons::OfferDiamondsOnly(int gemCost) const {
    Show(max, false);
    Show(gold, false);
    Show(diamond, true);
    Show(ad, false);
    SetText(diamondText, FormatDiamonds(gemCost, style));
}

void PriceButtons::ShowMax() const {
    Show(max, true);
    for (const ButtonRef& button : {gold, diamond, ad}) Show(button, false);
}

}  // namespace Shell
