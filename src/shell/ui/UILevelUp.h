#pragma once

#include "shell/ui/UIPanel.h"

/// "Canvas_Level_Up": the three rewards of the star-pass level that has just been reached.
class UILevelUp : public UIPanel {
public:
    ButtonRef btnClose;
    ButtonRef BtnDia;  ///< leads to the star pass
    ButtonRef btnAd;   ///< grants nothing: build it hidden
    LabelRef txtLevel;
    Engine::Sprite spriteGold, spriteDiamond;
    ImageRef imgFreeReward, imgPremiumReward, imgVIPReward;
    LabelRef txtFreeReward, txtPremiumReward, txtVIPReward;
    ImageRef imgLockPremium, imgLockVIP;

    void SetData(int level, int dia);

private:
    void OnCreate() override;
};
