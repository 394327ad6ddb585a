#pragma once

#include "engine/ui/RecyclingList.h"
#include "shell/ui/Widgets.h"

namespace Game {
struct RefMarketingList;
struct RefMarketingSkillInfo;
}  // namespace Game

/// A marketing skill with its next level.
class UIMarketingSlot : public Engine::Ui::ListCell {
public:
    ImageRef skillIcon;
    LabelRef textLevel, textDescription;
    ButtonRef btnGold;
    ButtonRef btnDia, btnAD;  ///< never shown together
    LabelRef textGoldNum, textDiaNum;
    ObjectRef btnMAX;
    ObjectRef m_starObject;                               ///< holds the pips; hidden for a skill of one level
    std::vector<ObjectRef> m_starActiveObjects;           ///< the lit ones
    Engine::Ref<Engine::TweenPlayer> m_levelUpAnimation;  ///< optional

    /// Null hides the cell.
    void SetData(const Game::RefMarketingList* refData);
    const Game::RefMarketingList* Data() const { return m_refData; }
    void PlayLevelUpAnimation();

    /// The level that has been bought in this stage; 0 for none.
    static int SavedLevel(const Game::RefMarketingList& skill);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetSkill();
    void SetSkillUI(int level, bool isMax, const Game::RefMarketingSkillInfo& refSkill);
    void OnClickGold();
    void OnClickDia();
    void OnAdCompleted() { Upgrade(); }
    void Upgrade();

    const Game::RefMarketingList* m_refData = nullptr;
    const Game::RefMarketingSkillInfo* m_refSkillInfo = nullptr;  ///< the level on offer
};
