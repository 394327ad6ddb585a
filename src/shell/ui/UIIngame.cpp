/*
 * Keeps the main display in step with the managers. OnCreate hides what is not needed yet and
 * fills in the flight targets that are not set; OnFirstFrame subscribes first and then asks for
 * the current state, so that the answers reach the handlers. OnEnable and OnDisable pair the two
 * subscriptions that last only while the display is enabled. From then on the handlers write the
 * labels, bars and buttons as changes are reported.
 */
#include "shell/ui/UIIngame.h"

#include "engine/tween/FeedbackPlayer.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Layer.h"
#include "foundation/core/FirstFrameOrder.h"
#include "foundation/core/TwEventSystem.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "park/world/CameraManager.h"
#include "shell/scenes/GameSceneManager.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/Payment.h"
#include "shell/ui/UIActiveBoostInfo.h"
#include "shell/ui/UIRewardAnimationManager.h"
#include "shell/ui/UITriggerGuideText.h"
#include "visitors/events/BoostManager.h"
#include "visitors/events/EventManager.h"
#include "visitors/events/FeverManager.h"

using namespace Engine;
using namespace Shell;

namespace Game {
namespace {

// Moves a bar smoothly, with one tween at a time: the old one is killed first, or both would write
// to the bar. The new one starts from where the bar stands, so a glide from 0.2 to 0.5 that is
// interrupted at 0.3 goes on from 0.3. The step holds the bar by reference, so the bar has to
// exist for as long as the tween runs.
void Glide(Tween& tween, Ui::Slider& bar, float value) {
    constexpr float kGlideTime = 0.35f;  ///< seconds
    tween.Kill();
    tween = Tween::Value(&bar, bar.Value(), value, kGlideTime, [&bar](float step) { bar.SetValue(step); });
}

void UseIfUnset(ElementRef& element, const Component* fallback) {
    // An element that the scene has set wins; without a fallback it stays unset.
    if (!element && fallback) element = fallback->GetComponent<Ui::Element>();
}

}  // namespace

Ui::Layer* UIIngame::Overlay() const {
    return m_overlay ? m_overlay.Get() : GetComponent<Ui::Layer>();
}

// Setting up

void UIIngame::OnCreate() {
    for (const UIActiveBoostInfo* chip : m_uiActiveBoostInfoList) Show(chip, false);
    Show(m_finger, false);
    Show(btnPromotion, false);
    UseIfUnset(m_rectCurrency, m_feedbackGoldReward);
    UseIfUnset(m_rectDiamond, m_feedbackDiamondReward);
    UseIfUnset(m_rectEvent, m_btnEvent);
}

int UIIngame::FirstFrameOrder() const {
    return ::FirstFrameOrder::kIngameDisplay;
}

void UIIngame::OnFirstFrame() {
    FollowManagers();
    FollowEvents();
    FollowFlights();
    BindButtons();
    FollowWallet(this, m_textMoney, m_textDiamond, DiamondText::Short);
    ShowZoom(CameraManager::Instance().ZoomIndex());

    GameManager& game = GameManager::Instance();
    m_uiTriggerGuideText->ShowLine(false);
    game.onEventTriggerGuideText.Add(m_uiTriggerGuideText.Get(), &UITriggerGuideText::EnableGuideText);

    // These make the managers announce what happened before the display was listening.
    StarPassManager::Instance().LoadStarPass();
    OnUnlockZone(UnlockZoneManager::Instance().UnlockZoneId());
    // Comes after OnUnlockZone, which sets the meter's visibility from the zone's id; this call
    // sets it again from IsFeverOpen.
    OnFeverPointRateChanged(0);
    BoostManager::Instance().CheckActiveBoost();

    // The stage-clear event tells only of later clears, so the present state is read here.
    ShowMapButton(GameSceneManager::Instance().IsStageClear(game.Stage()));
    ShowClaimHint();
}

void UIIngame::OnEnable() {
    ShopManager::Instance().OnPromotionShopChanged.Add(this, [this](bool isShown) { Show(btnPromotion, isShown); });
    TwEventSystem::Instance().Subscribe<EventStarPassRewardConfirm>({this, &UIIngame::OnRewardConfirmed});
}

void UIIngame::OnDisable() {
    // The display can be disabled after the manager has gone, as when the game shuts down, so
    // Instance() is called only while it is valid.
    if (ShopManager::IsValid()) ShopManager::Instance().OnPromotionShopChanged.RemoveAll(this);
    // Names the same object and method as the subscription did, which a lambda written anew here
    // could not do.
    TwEventSystem::Removesubscribe<EventStarPassRewardConfirm>({this, &UIIngame::OnRewardConfirmed});
}

void UIIngame::FollowManagers() {
    BoostManager::Instance().onChangedActiveBoostInfoList.Add(this, &UIIngame::OnBoostsChanged);
    GameManager::Instance().onEventStageClear.Add(this, [this] { ShowMapButton(true); });
    FeverManager::Instance().OnFeverPointRateChanged.Add(this, &UIIngame::OnFeverPointRateChanged);
    CameraManager::Instance().onZoomIndexChanged.Add(this, &UIIngame::ShowZoom);
    UnlockZoneManager::Instance().onEventUnlockZone.Add(this, &UIIngame::OnUnlockZone);

    StarPassManager& pass = StarPassManager::Instance();
    if (!pass.m_rectStarPass) pass.m_rectStarPass = m_rectStarReward;
    pass.OnStarPassChanged.Add(this, &UIIngame::OnStarPassChanged);
    // A new level can bring a reward to claim, so the finger is checked along with the number.
    pass.OnStarPassLevelChanged.Add(this, [this](int level) {
        SetLevel(std::to_string(level));
        ShowClaimHint();
    });
}

void UIIngame::FollowEvents() {
    // The wait before an event and the event itself share one label, so both use this handler.
    const auto showTime = [this](float seconds) { SetText(m_txtEvent, FormatClock(seconds)); };
    const auto hideButton = [this] { Show(m_btnEvent, false); };

    EventManager& events = EventManager::Instance();
    events.onEventOpen.Add(this, [this] {
        Show(m_btnEvent, true);
        // There is no progress to show yet; the first change of the condition brings the count
        // back.
        Show(m_txtEventCount, false);
    });
    events.onWaitTimeChanged.Add(this, showTime);
    events.onEventTimeChanged.Add(this, showTime);
    events.onEventConditionChanged.Add(this, [this](int current, int max) {
        Show(m_txtEventCount, true);
        SetText(m_txtEventCount, FormatProgress(current, max));
    });
    // The button stays after a success, with a word in place of the clock, because the reward has
    // yet to be confirmed. Confirming it or failing the event hides the button.
    events.onEventSuccess.Add(this, [this] { SetTerm(m_txtEvent, "EventDone"); });
    events.onEventFail.Add(this, hideButton);
    events.onEventRewardConfirm.Add(this, hideButton);
}

void UIIngame::FollowFlights() {
    UIRewardAnimationManager& flights = UIRewardAnimationManager::Instance();
    PlayOn(flights.OnStarReward, m_feedbackStarReward);
    PlayOn(flights.OnGoldReward, m_feedbackGoldReward);
    PlayOn(flights.OnDiamondReward, m_feedbackDiamondReward);
    // Both the button and its TweenPlayer may be absent. The listener is the player itself, not
    // the display.
    if (auto* bounce = m_btnEvent ? m_btnEvent->GetComponent<TweenPlayer>() : nullptr)
        flights.OnEventReward.Add(bounce, &TweenPlayer::Replay);
}

void UIIngame::BindButtons() {
    const auto opens = [this](const char* panel) {
        // Captures only the pointer, so the name has to outlive the binding, as a string literal
        // does.
        return Callback<>(this, [panel] { PanelPopupManager::Instance().OpenPopup(panel); });
    };
    Bind(btnPlayer, opens("Canvas_PlayerLevelUp"));
    Bind(btnWorker, opens("Canvas_Worker"));
    Bind(btnMarketing, opens("Canvas_MKT"));
    Bind(btnShop, opens("Canvas_Shop"));
    Bind(m_btnEvent, opens("Canvas_Event"));
    // This button is bound twice, once to hide the finger and once to open the panel, and needs
    // both handlers to stay bound.
    Bind(btnStarPass, {this, [this] { Show(m_finger, false); }});
    Bind(btnStarPass, opens("Canvas_StarPass"));
    Bind(btnMap, {this, &UIIngame::OnMap});
    Bind(btnDestnation, {this, [] { UnlockZoneManager::Instance().FocusCameraDestnation(); }});
    Bind(btnPromotion, {this, [] { PanelPopupManager::Instance().OpenPromotion(); }});
}

// Buttons

void UIIngame::OnOption() {
    PanelPopupManager::Instance().OpenPopup("Canvas_SettingPopup");
}

void UIIngame::OnZoomIn() {
    CameraManager::Instance().Zoom();
}

void UIIngame::OnMap() {
    PanelPopupManager::Instance().OpenPanel(GameSceneManager::Instance().IsAllStageClear() ? "Canvas_AllStageClear"
                                                                                           : "Canvas_StageClear");
}

// What it shows

void UIIngame::ShowZoom(int index) {
    // The index counts from 0 and the label from 1, so index 0 reads "Cam 1".
    SetText(m_zoomText, "Cam " + std::to_string(index + 1));
}

void UIIngame::ShowMapButton(bool isStageClear) {
    const bool isAllClear = GameSceneManager::Instance().IsAllStageClear();
    Show(btnMap, isStageClear || isAllClear);
    // The effect marks a cleared stage while others remain; once all are clear, the button stays
    // without it.
    Show(m_mapBtnEffect, isStageClear && !isAllClear);
}

void UIIngame::ShowClaimHint() {
    Show(m_finger, StarPassManager::Instance().IsRewardAvailable());
}

void UIIngame::OnStarPassChanged(float points, float need) {
    // A negative need marks the top level, where the bar is always full: 0 points give a range of
    // 0 to 1 and a value of 1. Below the top, 30 points of 100 give a range of 0 to 100 and a
    // value of 30.
    const bool isTop = need < 0;
    // A bar needs some range to be full, also when no points are left over at the top.
    const float max = std::max(isTop ? points : need, 1.0f);
    // Set before the glide, so that the new value is measured against the new range.
    m_expslider->SetRange(0, max);
    SetExpSlider(isTop ? max : points, isTop ? "MAX" : FormatProgress(int(points), int(need)));
}

void UIIngame::SetExpSlider(float value, std::string text) {
    Glide(m_expSliderTweener, *m_expslider, value);
    SetText(m_expText, std::move(text));
}

void UIIngame::OnFeverPointRateChanged(float rate) {
    const FeverManager& fever = FeverManager::Instance();
    Show(m_feverSlider, fever.IsFeverOpen());
    // Glides only for a gain below the full rate outside a fever. Otherwise the bar is set at
    // once, since a glide restarted by each report would trail behind the true rate.
    if (rate < 1 && !fever.IsFever()) return Glide(m_feverSliderTweener, *m_feverSlider, rate);
    // A glide that is still running would write its own steps over the value set below.
    m_feverSliderTweener.Kill();
    m_feverSlider->SetValue(rate);
}

void UIIngame::OnUnlockZone(int id) {
    // Ids are compared by order: with an opening id of 5, zone 4 hides the meter, and zones 5 and
    // up show it.
    Show(m_feverSlider, id >= CReferenceManager::Instance().FeverOpenUnlockId());
    // This only ever shows the button; hiding it is left to the handler added in OnEnable.
    if (ShopManager::Instance().DoPromotionOpen(id)) Show(btnPromotion, true);
}

void UIIngame::OnBoostsChanged(const std::vector<BoostInfo>& boosts) {
    for (std::size_t i = 0; i < m_uiActiveBoostInfoList.size(); ++i) {
        // Chips are filled from the front, before they are shown. Two boosts on three chips fill
        // the first two and hide the third; boosts beyond the last chip are not shown.
        if (i < boosts.size()) m_uiActiveBoostInfoList[i]->SetBoostInfo(boosts[i].boostType, boosts[i].remainTime);
        Show(m_uiActiveBoostInfoList[i], i < boosts.size());
    }
}

}  // namespace Game
