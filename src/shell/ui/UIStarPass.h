#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Template.h"
#include "foundation/data/Define.h"
#include "shell/ui/LongScrollView.h"
#include "shell/ui/UIPanel.h"

namespace Game {
struct RefStarPass;
}
class UIStarPassSlot;

/// "Canvas_StarPass": the stage's ladder, where rewards are claimed and the passes are bought.
class UIStarPass : public UIPanel {
public:
    using Rows = std::vector<const Game::RefStarPass*>;

    ButtonRef btnClose, btnBuyPremium, btnBuyVip;
    LabelRef txtMoney, txtDiamond;
    Engine::Ref<LongScrollView> longScrollView;
    Engine::Template slotTemplateRT;  ///< a row, with a UIStarPassSlot on its root
    Engine::Sprite spriteGold, spriteDiamond;

    // The panel's own counters, to which claimed rewards fly.
    ElementRef m_rectGold, m_rectDiamond;
    Engine::Ref<Engine::FeedbackPlayer> m_feedbackGoldReward, m_feedbackDiamondReward;

    // What the earlier stages hold for a pass, shown until it is owned.
    ObjectRef objPremium, objVip;
    LabelRef txtPremiumUnclaimedGold, txtPremiumUnclaimedDiamond, txtVipUnclaimedGold, txtVipUnclaimedDiamond;

    Engine::SoundClip m_clipFreeReward, m_clipPremiumReward, m_clipVipReward;

    Engine::Ui::Element* RectGold() const { return m_rectGold; }
    Engine::Ui::Element* RectDiamond() const { return m_rectDiamond; }
    Engine::Ui::Layer* Overlay() const;

    void RefreshUI();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    /// One row for each free reward. A shorter track leaves its cells empty.
    void SetData(const Rows& freeList, const Rows& premiumList, const Rows& vipList);
    void UnclaimedReward(bool isPassBought, Define::eStarPassType passType, Engine::Object* obj,
                         Engine::Ui::Label* goldText, Engine::Ui::Label* diamondText);
    Engine::Callback<> OnClaimed(const Engine::SoundClip& clip);
    void OnClickClose();

    bool m_isInitialized = false;
    std::vector<Engine::Ref<UIStarPassSlot>> m_rows;  ///< children of the list's content, in order
};
