#pragma once

#include <array>
#include <cstdint>

#include "foundation/data/Define.h"
#include "shell/ui/UIPanel.h"

namespace Game {

/// One of the keeper's levels, with the ways to buy the next.
class UIPlayerLevelSlot : public Engine::Component {
public:
    /// Set by the panel.
    Engine::Callback<Define::ePlayerLevel> actionBtnDia, actionBtnCurrency, actionBtnAd;

    Define::ePlayerLevel eLevel = Define::ePlayerLevel::TOTAL;
    ButtonRef btnDia, btnCurrency, btnAd;  ///< anchored at, and with their pivots in, the middle
    ObjectRef transUp, transDown;          ///< the two places among which the buttons move, likewise
    LabelRef txtDia, txtCurrency;
    Engine::Ref<Engine::TweenPlayer> animLevelUp;  ///< optional
    std::vector<ObjectRef> m_playerLevels;         ///< five lit pips, each with an Image that takes the tier's colour
    ObjectRef m_maxLevelObject;

    void RefreshLevelUI(int level, std::int64_t needMoney, int needDiamond);
    void SetActiveLevel(int level);
    void PlayLevelUpAnimation();
    void SetColor(Engine::Color lv1to5, Engine::Color lv6to10, Engine::Color lv11to15) {
        m_tierColors = {lv1to5, lv6to10, lv11to15};
    }
    void SetBtnActive(bool isActive);
    void SetDiaText(std::string text);
    void SetCurrencyText(std::string text);

    void OnLevelUp_Diamond() { Request(actionBtnDia); }
    void OnLevelUp_Currency() { Request(actionBtnCurrency); }
    void OnLevelUp_WatchAD();
    void OnUnlcokAdCompleted() { Request(actionBtnAd); }

private:
    void OnCreate() override;

    void Request(const Engine::Callback<Define::ePlayerLevel>& action);

    std::array<Engine::Color, 3> m_tierColors;
};

/// "Canvas_PlayerLevelUp": the keeper's speed, capacity and revenue bonus.
class UIPlayerLevelUp : public UIPanel {
public:
    ButtonRef btnClose;
    std::vector<Engine::Ref<UIPlayerLevelSlot>> m_playerLevelSlots;  ///< all three
    Engine::Ref<UIPlayerLevelSlot> m_speedLevelSlot, m_pickupLevelSlot, m_revenueLevelSlot;
    Engine::Color m_colorLv1to5, m_colorLv6to10, m_colorLv11to15;

    void RefreshUI();
    void PlayerLevelUp(Define::ePlayerLevel level, Define::eCurrencyType currency);

    void OnBtnDia(Define::ePlayerLevel level) { Buy(level, Define::eCurrencyType::DIAMOND); }
    void OnBtnCurrency(Define::ePlayerLevel level) { Buy(level, Define::eCurrencyType::CURRENCY); }
    void OnBtnAd(Define::ePlayerLevel level);
    void OnAdCompleted() { Buy(m_currentLevel, Define::eCurrencyType::AD); }

    void Activate() {}
    void DeActivate() { Hide(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The level-up, and its star points if it took place.
    void Buy(Define::ePlayerLevel level, Define::eCurrencyType currency);

    Define::ePlayerLevel m_currentLevel = Define::ePlayerLevel::TOTAL;
};

}  // namespace Game
