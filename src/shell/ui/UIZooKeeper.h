#pragma once

#include "shell/ui/UIPanel.h"

namespace Game {
struct RefZooKeeperSkillSet;
}

/// "Canvas_ZooKeeper": a pen's zookeeper, whose levels raise the tip and cut the viewing time by turns.
class UIZooKeeper : public UIPanel {
public:
    ButtonRef btnClose, btnUpgradeGold;
    ButtonRef btnUpgradeDia, btnUpgradeAD;  ///< never shown together
    ObjectRef btnMAX;
    LabelRef textLevel, textUpgradeGoldNum, textUpgradeDiaNum;
    // Four of each: the empty and the lit pips of the tip, and of the viewing time.
    std::vector<ObjectRef> listPropertyBackground, listProperty, listStandingTimeBackground, listStandingTime;
    Engine::Ref<Engine::TweenPlayer> m_levelUpAnimation;  ///< optional

    /// `id` is the pen's.
    void SetData(int id, int zooKeeperSkillSetID);

private:
    void OnCreate() override;

    void SetUI(const Game::RefZooKeeperSkillSet* next, int level, int size, bool mediumPremium, bool largPremium);
    void OnClickGold();
    void OnClickDiamond();
    void OnClickAd();
    void OnAdCompleted();
    void Upgrade();

    const Game::RefZooKeeperSkillSet* m_refData = nullptr;  ///< the next level
    int m_id = 0;
    int m_zooKeeperSkillSetID = 0;
};
