#pragma once

#include "engine/tween/Tween.h"
#include "shell/ui/UIPanel.h"

struct EventStarPassRewardConfirm;

namespace Game {

class UIActiveBoostInfo;
class UITriggerGuideText;
struct BoostInfo;

/// "Canvas_Ingame", the display that is always open. It reads the managers once and then follows their events.
///
/// The builder gives its root a Layer, keeps its controls under an Engine::Ui::SafeArea (the banner takes a strip
/// of the screen later), builds m_btnEvent hidden, and binds two buttons to OnOption and OnZoomIn.
class UIIngame : public UIPanel {
public:
    LabelRef m_textMoney, m_textDiamond;
    LabelRef m_textLevel, m_expText;  ///< of the star pass
    Engine::Ref<Engine::Ui::Slider> m_expslider;
    Engine::Ref<Engine::Ui::Slider> m_feverSlider;  ///< its object holds the whole meter
    LabelRef m_zoomText;
    ObjectRef m_finger;  ///< points at the star pass while a reward waits

    ButtonRef btnPlayer, btnWorker, btnMarketing, btnDestnation, btnStarPass, btnShop, btnMap, btnPromotion;
    ObjectRef m_mapBtnEffect;  ///< optional
    ButtonRef m_btnEvent;      ///< a TweenPlayer on it is played when a pick-up's icon arrives
    LabelRef m_txtEvent, m_txtEventCount;

    /// Played when an icon of their kind arrives.
    Engine::Ref<Engine::FeedbackPlayer> m_feedbackStarReward, m_feedbackGoldReward, m_feedbackDiamondReward;
    std::vector<Engine::Ref<UIActiveBoostInfo>> m_uiActiveBoostInfoList;
    Engine::Ref<UITriggerGuideText> m_uiTriggerGuideText;

    // Where the icons fly. When not set: its own layer, the two feedbacks' elements, and the event button.
    Engine::Ref<Engine::Ui::Layer> m_overlay;
    ElementRef m_rectCurrency, m_rectDiamond, m_rectEvent;
    /// Becomes the star pass's target when the scene has given it none.
    ElementRef m_rectStarReward;

    Engine::Ui::Layer* Overlay() const;
    Engine::Ui::Element* GetRectCurrency() const { return m_rectCurrency; }
    Engine::Ui::Element* GetRectDiamond() const { return m_rectDiamond; }
    Engine::Ui::Element* GetRectEvent() const { return m_rectEvent; }

    void SetMoney(std::string text) { Shell::SetText(m_textMoney, std::move(text)); }
    void SetDiamond(std::string text) { Shell::SetText(m_textDiamond, std::move(text)); }
    void SetLevel(std::string text) { Shell::SetText(m_textLevel, std::move(text)); }
    /// The bar glides to the value; the text changes at once.
    void SetExpSlider(float value, std::string text);

    void OnOption();
    void OnZoomIn();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    int FirstFrameOrder() const override;
    void OnEnable() override;
    void OnDisable() override;

    void FollowManagers();
    void FollowEvents();
    void FollowFlights();
    void BindButtons();
    void OnMap();

    void ShowZoom(int index);
    void ShowMapButton(bool isStageClear);
    void ShowClaimHint();
    void OnRewardConfirmed(const EventStarPassRewardConfirm&) { ShowClaimHint(); }
    void OnStarPassChanged(float points, float need);
    void OnFeverPointRateChanged(float rate);
    void OnUnlockZone(int id);
    void OnBoostsChanged(const std::vector<BoostInfo>& boosts);

    Engine::Tween m_expSliderTweener, m_feverSliderTweener;
};

}  // namespace Game
