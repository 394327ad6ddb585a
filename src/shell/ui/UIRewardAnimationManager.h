#pragma once

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"

namespace Engine::Ui {
class Element;
class Layer;
}  // namespace Engine::Ui

/// Flies a copy of an icon across the screen: a little way at random, then to where the target was at the start.
namespace UIMover {

void MoveToUI(const Engine::Object& worldObject, Engine::Ui::Layer& overlay, const Engine::Template& uiObjectOrg,
              const Engine::Ui::Element& uiTarget, float duration, Engine::Callback<> onComplete);
void MoveUIToUI(Engine::Vec2 startPos, Engine::Vec2 targetPos, const Engine::Template& uiObjectOrg,
                Engine::Ui::Layer& overlay, float duration, Engine::Callback<> onComplete);

}  // namespace UIMover

/// Flies rewards to their counters. That is only for show: the caller has booked the amount.
class UIRewardAnimationManager : public Singleton<UIRewardAnimationManager> {
public:
    /// An icon has arrived.
    Engine::Event<> OnStarReward, OnGoldReward, OnDiamondReward, OnEventReward;

    /// Set by the scene: each an element with an Image. A kind without one does not fly.
    Engine::Template m_rectStar, m_rectGold, m_rectDiamond, m_rectEvent;

    // From the keeper to the in-game display. Nothing flies without a target.
    void FlyGoldFromPlayer(int gold);
    void FlyDiamondFromPlayer(int diamond);
    void FlyEventFromPlayer();
    void FlyStarFromPlayer(int star, const Engine::Ui::Element* target);
    void FlyDiamondFromPlayer(int diamond, const Engine::Ui::Element* target);

    // Between two screen positions. The star's arrival is not announced.
    void FlyGoldUIToUI(Engine::Ui::Layer& overlay, Engine::Vec2 start, Engine::Vec2 target);
    void FlyDiamondUIToUI(Engine::Ui::Layer& overlay, Engine::Vec2 start, Engine::Vec2 target);
    void FlyStarUIToUI(Engine::Ui::Layer& overlay, Engine::Vec2 start, Engine::Vec2 target);

private:
    void FlyFromPlayer(const Engine::Template& icon, const Engine::Ui::Element* target, Engine::Event<>& arrival);
    Engine::Callback<> Announce(Engine::Event<>& arrival);
};
