/*
 * Builds three popups that hand something to the player: a level gained, earnings made while away
 * and a rest gift. Each builder lays out a modal, adds the popup's component to the root and
 * stores in its fields the labels, icons and buttons that the component works with. The two gift
 * popups share one layout through AddGift, and the level popup makes its three reward cards
 * through AddTrackReward. Amounts start blank here and are the component's to fill.
 */
#include "content/ui/RewardPopups.h"

#include "content/ui/Kit.h"
#include "shell/ui/UILevelUp.h"
#include "shell/ui/UIOffline.h"
#include "shell/ui/UIRest.h"

using namespace Engine;
using namespace Content::Kit;

namespace Content {
namespace {

// The parts of a reward card that the caller still needs. They are references into the built tree,
// so they hold only as long as the card does.
struct TrackReward {
    Ui::Image& card;
    Ui::Image& icon;
    Ui::Label& amount;
};

// Makes a card with a coloured heading, then an icon and an amount below it. The coin is a
// starting picture: the popup receives the icon and both currency sprites, so it can swap it.
TrackReward AddTrackReward(Node row, std::string_view badge, std::string term, Color color) {
    Ui::Image& card = AddCard(row, Sized(188, 230));
    Ui::Image& heading = AddWell(card, Top(0, 10, 168, 48), color);
    AddIcon(heading, badge, Left(4, 0, 46, 46));
    AddTerm(heading, std::move(term), Fill(50, 0, 6, 0), Ink(24));
    return {card, AddIcon(card, "UI/Icon/coin", Top(0, 66, 96, 96)),
            AddText(card, "", Bottom(0, 16, 168, 48), Ink(36))};
}

// Hangs a lock over the right side of a reward card. The free track gets none, since its card
// never passes through here.
Ui::Image& AddLock(Node card) {
    return AddIcon(card, "UI/Icon/lock", TopRight(14, 112, 54, 54));
}

// What AddGift leaves for its callers: the modal for their buttons, the card for a badge and the
// amount for the popup to write.
struct Gift {
    Modal modal;
    Ui::Image& card;
    Ui::Label& amount;
};

/// A picture, a line about it and an amount of gold, with room for buttons below.
Gift AddGift(Object& root, std::string titleTerm, std::string_view picture, std::string textTerm) {
    const Modal modal = AddModal(root, std::move(titleTerm), {620, 780});
    // The modal's own close button is switched off, so a caller must add a button of its own that
    // leaves the popup.
    modal.close.GetObject().SetActive(false);
    AddIcon(modal.body, picture, Top(0, 0, 468, 338));
    AddTerm(modal.body, std::move(textTerm), Top(0, 344, 550, 90), Ink(28));

    Ui::Image& card = AddCard(modal.body, Top(0, 442, 400, 104));
    AddIcon(card, "UI/Icon/coins", Left(18, 2, 84, 84));
    // The side insets of 104 keep the amount clear of both neighbours: the coins end at 18 + 84 =
    // 102 from the left, and the widest badge that a caller adds ends at 18 + 80 = 98 from the
    // right.
    return {modal, card, AddText(card, "", Fill(104, 6, 104, 10), Ink(48))};
}

}  // namespace

void BuildLevelUp(Object& root) {
    const Modal modal = AddModal(root, "LevelUpTitle", {640, 730});
    auto& popup = root.AddComponent<UILevelUp>();
    popup.btnClose = modal.close;
    popup.spriteGold = Sprite::Load("UI/Icon/coins");
    popup.spriteDiamond = Sprite::Load("UI/Icon/diamond");

    AddRays(modal.body, Top(0, -24, 300, 300)).m_color = kAmber;
    Ui::Image& star = AddIcon(modal.body, "UI/Icon/star", Top(0, 14, 220, 220));
    Pulse(star);
    popup.txtLevel = AddText(star, "", Center(0, -10, 120, 90), Outlined(68));

    // Three cards of 188 and two gaps of 14 fill the row exactly: 564 + 28 = 592. A fourth card
    // would need new widths.
    Ui::Layout& row = AddRow(modal.body, Top(0, 270, 592, 230), 14);
    const TrackReward free = AddTrackReward(row, "UI/Icon/pass_free", "Free", kFreeTrack);
    popup.imgFreeReward = free.icon;
    popup.txtFreeReward = free.amount;
    const TrackReward premium = AddTrackReward(row, "UI/Icon/pass_premium", "Premium", kPremiumTrack);
    popup.imgPremiumReward = premium.icon;
    popup.txtPremiumReward = premium.amount;
    popup.imgLockPremium = AddLock(premium.card);
    const TrackReward vip = AddTrackReward(row, "UI/Icon/pass_vip", "VIP", kVipTrack);
    popup.imgVIPReward = vip.icon;
    popup.txtVIPReward = vip.amount;
    popup.imgLockVIP = AddLock(vip.card);

    popup.BtnDia = AddTermButton(modal.body, Tone::Green, "LevelUpRewards", Bottom(0, 6, 380, 100));
    popup.btnAd = AddPriceButton(modal.body, Pay::Ad, BottomRight(0, 6, 160, 100)).button;
    // Starts hidden, so the popup must activate it before an advertisement can be offered.
    popup.btnAd->GetObject().SetActive(false);
}

void BuildOfflineReward(Object& root) {
    const Gift gift = AddGift(root, "OfflineTitle", "UI/Picture/offline", "OfflineText");
    auto& popup = root.AddComponent<Game::UIOffline>();
    popup.m_rewardAmountText = gift.amount;

    // One spot serves the three badges, which therefore lie on top of one another. The popup
    // should have at most one of them showing.
    const Spot badge = Right(18, 2, 80, 80);
    popup.m_imgRewardFree = AddIcon(gift.card, "UI/Icon/pass_free", badge);
    popup.m_imgRewardPremium = AddIcon(gift.card, "UI/Icon/pass_premium", badge);
    popup.m_imgRewardVip = AddIcon(gift.card, "UI/Icon/pass_vip", badge);

    // With the modal's close button hidden, collecting is also the way out, so this button takes
    // the close field.
    popup.m_btnClose = AddTermButton(gift.modal.body, Tone::Green, "Collect", BottomLeft(0, 6, 262, 100));
    const PriceButton twice = AddPriceButton(gift.modal.body, Pay::Ad, BottomRight(0, 6, 294, 100));
    // The price button's label normally names a cost. Here it is given a term instead, so it reads
    // as the doubled reward.
    twice.label.SetTerm("CollectDouble");
    popup.m_btnAd = twice.button;
}

void BuildRestGift(Object& root) {
    const Gift gift = AddGift(root, "RestTitle", "UI/Picture/rest", "RestText");
    AddIcon(gift.card, "UI/Icon/gift", Right(18, 2, 76, 76));
    auto& popup = root.AddComponent<UIRest>();
    popup.m_txtRestReward = gift.amount;
    popup.m_btnRest = AddTermButton(gift.modal.body, Tone::Green, "Collect", Bottom(0, 6, 320, 100));
}

}  // namespace Content
