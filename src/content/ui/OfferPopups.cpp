/*
 * Builds the event panel and the boost popup, and gives their labels, images and buttons to
 * UIEvent and UIBoost. The event panel keeps its icon and task in place and stacks three views of
 * one body below them: offer, progress and result. Each view is a single object held by the panel,
 * so one switch shows or hides all of it. The views share their positions, as do the boost popup's
 * pictures and its price buttons, so these must be shown one at a time.
 */
#include "content/ui/OfferPopups.h"

#include "content/ui/Kit.h"
#include "shell/ui/UIBoost.h"
#include "shell/ui/UIEvent.h"

using namespace Engine;
using namespace Content::Kit;

namespace Content {
namespace {

/// One figure of an event, under its caption and its picture.
struct Fact {
    Ui::Image& icon;
    Ui::Label& value;
};

// The value starts empty for the panel to fill. An empty `picture` gives a blank icon, used for
// rewards, whose picture is not known while building.
Fact AddFact(Node row, std::string term, std::string_view picture) {
    Ui::Image& card = AddCard(row, Sized(188, 190));
    AddTerm(card, std::move(term), Top(0, 10, 166, 42), Ink(24, TextAlign::Center, kSoftInk));
    return {AddIcon(card, picture, Top(0, 52, 72, 72)), AddText(card, "", Bottom(0, 14, 166, 48), Ink(36))};
}

Ui::Layout& AddFacts(Node view) {
    // Three cards fill the row exactly: 3 * 188 + 2 * 14 = 592. Two cards, as in the result, sit
    // in its middle. At 128 up, the row clears the buttons below, which end at 106.
    return AddRow(view, Bottom(0, 128, 592, 190), 14);
}

Ui::Image& AddMessage(Node parent, Color color) {
    // One spot serves both the task and the result, which is how the result's message covers the
    // task exactly.
    return AddWell(parent, Top(0, 322, 592, 106), color);
}

void AddOfferView(UIEvent& panel, Node body) {
    // The field must be set before the lines below, which use it as the parent.
    panel.objWaitAccept = AddBox(body, "Offer");
    Ui::Layout& facts = AddFacts(panel.objWaitAccept);
    panel.txtGoal = AddFact(facts, "EventGoal", "UI/Icon/zoom").value;
    panel.txtLimitTime = AddFact(facts, "EventSeconds", "UI/Icon/clock").value;
    const Fact reward = AddFact(facts, "EventReward", "");
    panel.imgAccept = reward.icon;
    panel.txtReward = reward.value;
    panel.btnAccept = AddTermButton(panel.objWaitAccept, Tone::Green, "EventAccept", Bottom(0, 6, 380, 100));
}

void AddProgressView(UIEvent& panel, Node body) {
    panel.objInProgress = AddBox(body, "Progress");
    Ui::Layout& facts = AddFacts(panel.objInProgress);
    panel.txtProgress = AddFact(facts, "EventFound", "UI/Icon/zoom").value;
    panel.txtProgressTime = AddFact(facts, "EventTimeLeft", "UI/Icon/clock").value;
    const Fact reward = AddFact(facts, "EventReward", "");
    panel.imgProgress = reward.icon;
    panel.txtProgressReward = reward.value;
    // Stands where the accept button was, but just closes the panel.
    AddTermButton(panel.objInProgress, Tone::Amber, "EventSearching", Bottom(0, 6, 380, 100))
        .onClick.Add(&panel, &UIEvent::OnClickClose);
}

void AddResultView(UIEvent& panel, Node body) {
    panel.objDone = AddBox(body, "Result");
    AddTerm(AddMessage(panel.objDone, kFreeTrack), "EventDone", Fill(16, 4, 16, 4), Outlined(52));  // over the task
    Ui::Layout& facts = AddFacts(panel.objDone);
    panel.txtDoneResult = AddFact(facts, "EventFound", "UI/Icon/check").value;
    const Fact reward = AddFact(facts, "EventReward", "");
    Pulse(reward.icon, 1.15f);
    panel.imgDone = reward.icon;
    panel.txtDoneReward = reward.value;
    panel.btnRewardConfirm = AddTermButton(panel.objDone, Tone::Green, "Collect", BottomLeft(0, 6, 272, 100));
    // The two buttons take 272 + 304 = 576 of the body's 592, which leaves 16 between them.
    const PriceButton twice = AddPriceButton(panel.objDone, Pay::Ad, BottomRight(0, 6, 304, 100));
    // Replaces the "Free" that AddPriceButton puts on an advertisement's button.
    twice.label.SetTerm("CollectDouble");
    panel.btnRewardAD = twice.button;
}

}  // namespace

void BuildEvent(Object& root) {
    const Modal modal = AddModal(root, "", {640, 860});
    const Wallet wallet = AddWallet(modal.body);
    auto& panel = root.AddComponent<UIEvent>();
    panel.btnClose = modal.close;
    panel.txtEventName = modal.title;
    panel.txtCurrency = wallet.gold;
    panel.txtDiamond = wallet.diamonds;
    // Handed over ready loaded, as the reward icons in the three views start blank.
    panel.rewardCurrency = Sprite::Load("UI/Icon/coins");
    panel.rewardDiamond = Sprite::Load("UI/Icon/diamond");
    panel.rewardSatisfaction = Sprite::Load("UI/Icon/heart");

    // Added before the icon to lie behind it, with nearly the same middle: 60 + 133 = 193 against
    // 92 + 100 = 192 from the top.
    AddRays(modal.body, Top(0, 60, 266, 266)).m_color = kAmber;
    panel.imgEventIcon = AddIcon(modal.body, "", Top(0, 92, 200, 200));
    Pulse(panel.imgEventIcon, 1.05f);
    panel.txtEventDescription = AddText(AddMessage(modal.body, kSand), "", Fill(16, 4, 16, 4), Ink(28));
    AddOfferView(panel, modal.body);
    AddProgressView(panel, modal.body);
    // Built after the task message so that its own message lies on top.
    AddResultView(panel, modal.body);
}

void BuildBoost(Object& root) {
    const Modal modal = AddModal(root, "", {600, 640});
    auto& popup = root.AddComponent<Game::UIBoost>();
    modal.close.onClick.Add(&popup, &Game::UIBoost::OnClickClose);
    popup.m_textTitle = modal.title;
    popup.m_textDesc = AddText(modal.body, "", Top(0, 306, 520, 112), Ink(30));

    AddRays(modal.body, Top(0, -14, 330, 330)).m_color = kAmber;
    Object& pictures = AddBox(modal.body, "Pictures", Top(0, 30, 240, 240));
    // Pulsing the shared box moves whichever picture is showing, with one player for all seven.
    Pulse(pictures, 1.05f);
    popup.m_imageCurrency = AddIcon(pictures, "UI/Boost/CURRENCY", Fill());
    popup.m_imageDiamond = AddIcon(pictures, "UI/Boost/DIAMOND", Fill());
    popup.m_imageSpeed = AddIcon(pictures, "UI/Boost/SPEED", Fill());
    popup.m_imagePickup = AddIcon(pictures, "UI/Boost/PICKUP", Fill());
    popup.m_imageWorkerSpeed = AddIcon(pictures, "UI/Boost/SPEED_WORKER", Fill());
    popup.m_imageWorkerPickup = AddIcon(pictures, "UI/Boost/PICKUP_WORKER", Fill());
    popup.m_imageGuestSpeed = AddIcon(pictures, "UI/Boost/SPEED_GUEST", Fill());

    // The body is 538 high, so a button here starts at 432, below the description's end at 418.
    const Spot price = Bottom(0, 6, 320, 100);
    const PriceButton gold = AddPriceButton(modal.body, Pay::Gold, price);
    popup.m_buttonGold = gold.button;
    popup.m_textCurrency = gold.label;
    const PriceButton diamond = AddPriceButton(modal.body, Pay::Diamond, price);
    popup.m_buttonDia = diamond.button;
    popup.m_textDiamond = diamond.label;
    // The label is not kept, since an advertisement shows no amount and already says "Free".
    popup.m_buttonAd = AddPriceButton(modal.body, Pay::Ad, price).button;
}

}  // namespace Content
