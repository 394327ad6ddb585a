#pragma once

#include "foundation/data/Define.h"
#include "shell/ui/Widgets.h"

class UIStarPass;
namespace Game {
struct RefStarPass;
}

/// Shows a reward's icon and amount, or for null neither.
void ShowStarPassReward(const Game::RefStarPass* reward, Engine::Ui::Image* icon, Engine::Ui::Label* amount,
                        const Engine::Sprite& spriteGold, const Engine::Sprite& spriteDiamond);

/// One reward of the ladder.
class UIStarPassItem : public Engine::Component {
public:
    Engine::Callback<Engine::Vec2> onClickConfirm;  ///< set by the row; gets the button's place on the screen

    Define::eStarPassType starPassType = Define::eStarPassType::NONE;
    ButtonRef btnConfirm;            ///< on a child, as it hides unless the reward waits
    ObjectRef objConfirm, objCover;  ///< both shown once it is claimed
    ObjectRef objLock;               ///< shown while its pass is not owned
    ImageRef imgIcon;
    LabelRef textQuantity;

    /// Null leaves the cell empty.
    void SetData(const Game::RefStarPass* data, const Engine::Sprite& spriteGold, const Engine::Sprite& spriteDiamond);
    void RefreshUI();

private:
    void OnCreate() override;

    void ShowClaim(bool isReached, bool isClaimed);
    void OnClickConfirm();

    const Game::RefStarPass* m_data = nullptr;
};

/// One level of the ladder, with its three rewards.
class UIStarPassSlot : public Engine::Component {
public:
    /// Set by the panel.
    Engine::Callback<> onClickRewardFree, onClickRewardPremium, onClickRewardVip;

    LabelRef textLevel;
    Engine::Ref<UIStarPassItem> freeItem, premiumItem, vipItem;

    void SetData(const Game::RefStarPass& freeData, const Game::RefStarPass* premiumData,
                 const Game::RefStarPass* vipData, UIStarPass& uiStarPass);
    void RefreshUI();

private:
    void SetCell(UIStarPassItem& cell, Define::eStarPassType track, const Game::RefStarPass* data,
                 const Engine::Callback<>& onClaimed);
    void ConfirmReward(const Game::RefStarPass& data);
    void RewardAnimation(const Game::RefStarPass& data, Engine::Vec2 startPos);

    Engine::Ref<UIStarPass> m_uiStarPass;
    int level = 0;
};
