/*
 * Flies a reward icon across the screen, from the keeper or between two points of a panel. The
 * manager's methods pick the icon, the target and the event to raise on arrival, and UIMover turns
 * them into a two-step tween. Nothing here touches the wallet, so the caller pays the reward
 * itself. The amounts passed in don't change the flight: each call sends at most one icon.
 */
#include "shell/ui/UIRewardAnimationManager.h"

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layer.h"
#include "park/economy/GameManager.h"
#include "park/player/PlayerController.h"
#include "shell/ui/PanelTemplateManager.h"
#include "shell/ui/UIIngame.h"

using namespace Engine;
using Game::UIIngame;

namespace {

constexpr float kFromKeeperTime = 0.8f;  ///< seconds
constexpr float kInPanelTime = 1;        ///< seconds
constexpr float kScatterRadius = 80;     ///< pixels
// Of the 0.8 seconds from the keeper, 0.32 go to the scatter and 0.48 to the way to the target.
constexpr float kScatterShare = 0.4f;    ///< of the flight's time

const UIIngame* Display() {
    return PanelTemplateManager::Instance().GetPopup<UIIngame>("Canvas_Ingame");
}

}  // namespace

void UIMover::MoveToUI(const Object& worldObject, Ui::Layer& overlay, const Template& uiObjectOrg,
                       const Ui::Element& uiTarget, float duration, Callback<> onComplete) {
    const Camera* camera = Camera::Main();
    // Without a camera nothing flies and onComplete isn't called; an empty template has the same
    // effect in MoveUIToUI.
    if (!camera) return;
    // Both points are taken once, at the start, so the icon doesn't follow a keeper or target that
    // moves later.
    MoveUIToUI(camera->WorldToScreen(worldObject.Position()), uiTarget.ScreenRect().Center(), uiObjectOrg, overlay,
               duration, std::move(onComplete));
}

void UIMover::MoveUIToUI(Vec2 startPos, Vec2 targetPos, const Template& uiObjectOrg, Ui::Layer& overlay, float duration,
                         Callback<> onComplete) {
    if (!uiObjectOrg) return;
    Object& icon = uiObjectOrg.Instantiate(&overlay.GetObject());
    icon.SetActive(true);
    icon.SetPosition({startPos, 0});

    // Each icon first drifts to its own random point within 80 pixels, so that several sent
    // together spread out instead of overlapping.
    const Vec2 scattered = startPos + Random::InsideUnitCircle() * kScatterRadius;
    Tween::Sequence(&icon)
        .Append(Tween::Move(icon, {scattered, 0}, duration * kScatterShare).SetEase(Ease::InOutQuad))
        .Append(Tween::Move(icon, {targetPos, 0}, duration * (1 - kScatterShare)).SetEase(Ease::InQuad))
        .OnComplete(&icon, [&icon, onComplete] {
            icon.Destroy();
            onComplete();
        });
}

Callback<> UIRewardAnimationManager::Announce(Event<>& arrival) {
    // The event is held by reference until the icon lands, so it has to outlive the flight.
    return {this, [&arrival] { arrival.Raise(); }};
}

void UIRewardAnimationManager::FlyFromPlayer(const Template& icon, const Ui::Element* target, Event<>& arrival) {
    const UIIngame* display = Display();
    const PlayerController* keeper = GameManager::Instance().PlayerController();
    // A missing piece drops the flight without raising the arrival, so a listener can't count on
    // one event per reward.
    if (!target || !keeper || !display || !display->Overlay()) return;
    UIMover::MoveToUI(keeper->GetObject(), *display->Overlay(), icon, *target, kFromKeeperTime, Announce(arrival));
}

void UIRewardAnimationManager::FlyGoldFromPlayer(int /*gold*/) {
    if (const UIIngame* display = Display()) FlyFromPlayer(m_rectGold, display->GetRectCurrency(), OnGoldReward);
}

void UIRewardAnimationManager::FlyDiamondFromPlayer(int diamond) {
    if (const UIIngame* display = Display()) FlyDiamondFromPlayer(diamond, display->GetRectDiamond());
}

void UIRewardAnimationManager::FlyEventFromPlayer() {
    if (const UIIngame* display = Display()) FlyFromPlayer(m_rectEvent, display->GetRectEvent(), OnEventReward);
}

void UIRewardAnimationManager::FlyStarFromPlayer(int /*star*/, const Ui::Element* target) {
    FlyFromPlayer(m_rectStar, target, OnStarReward);
}

void UIRewardAnimationManager::FlyDiamondFromPlayer(int /*diamond*/, const Ui::Element* target) {
    FlyFromPlayer(m_rectDiamond, target, OnDiamondReward);
}

void UIRewardAnimationManager::FlyGoldUIToUI(Ui::Layer& overlay, Vec2 start, Vec2 target) {
    UIMover::MoveUIToUI(start, target, m_rectGold, overlay, kInPanelTime, Announce(OnGoldReward));
}

void UIRewardAnimationManager::FlyDiamondUIToUI(Ui::Layer& overlay, Vec2 start, Vec2 target) {
    UIMover::MoveUIToUI(start, target, m_rectDiamond, overlay, kInPanelTime, Announce(OnDiamondReward));
}

void UIRewardAnimationManager::FlyStarUIToUI(Ui::Layer& overlay, Vec2 start, Vec2 target) {
    // The empty callback means that a star flown inside a panel raises no event, unlike one flown
    // from the keeper.
    UIMover::MoveUIToUI(start, target, m_rectStar, overlay, kInPanelTime, {});
}
