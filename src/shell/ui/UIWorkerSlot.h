#pragma once

#include <cstdint>

#include "engine/ui/RecyclingList.h"
#include "foundation/data/Define.h"
#include "shell/ui/Widgets.h"

namespace Game {
struct RefWorker;
struct WorkerInfo;
struct WorkerLevel;
}  // namespace Game

/// A worker: for hire, or with his next upgrade.
class UIWorkerSlot : public Engine::Ui::ListCell {
public:
    ImageRef profileIcon, profileBackground;  ///< the background takes the grade's colour
    LabelRef textName, textLevel;
    Engine::Color profileNormalColor, profileRareColor, profileEpicColor, profileLegendColor;
    // The empty and the lit pips of speed and of capacity, as many as the largest MaxSkillLv.
    std::vector<ObjectRef> listMovingSpeedBackground, listMovingSpeed, listLoadingBackground, listLoading;

    ObjectRef goLock;  ///< holds the hire buttons, any of which may be shown
    ButtonRef btnUnlockGold, btnUnlockDia, btnUnlcokAD;
    LabelRef textUnlockGoldNum, textUnlockDiaNum, textUnlockADNum;

    ObjectRef goUnlock;  ///< holds the upgrade buttons and btnMAX
    ButtonRef btnUpgradeGold;
    ButtonRef btnUpgradeDia, btnUpgradeAD;  ///< never shown together
    ObjectRef btnMAX;
    LabelRef textUpgradeGoldNum, textUpgradeDiaNum;

    Engine::Ref<Engine::TweenPlayer> m_levelUpEffect;  ///< optional

    /// Null hides the cell.
    void SetData(const Game::RefWorker* data);
    const Game::RefWorker* Data() const { return m_refData; }
    void PlayLevelUpEffect() { Shell::PlayLevelUp(m_levelUpEffect); }
    /// What his next upgrade buys, speed and capacity by turns; null when the table has no more.
    static const Game::WorkerLevel* NextLevel(const Game::RefWorker& worker, const Game::WorkerInfo& info);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadProfile(const std::string& spriteName);
    void SetGrade(Define::eWorkerGrade grade);
    void SetStat(const Game::WorkerInfo* info);
    void SetLock();
    void SetUnlock(const Game::WorkerInfo& info);
    /// What is spent in one cell may put the prices of the others out of reach.
    void OnMoneyChanged();

    void OnClickUnlockGold();
    void OnClickUnlockDia();
    void OnUnlcokAdCompleted();
    void Hire();

    void OnClickUpgradeGold();
    void OnClickUpgradeDia();
    void OnUpgradeAdCompleted();
    /// `key` names the star points in the configuration.
    void LevelUP(std::string_view key);
    void ShowChange();

    const Game::RefWorker* m_refData = nullptr;
    std::int64_t m_currentUpgradeGold = 0;
    int m_currentUpgradeDia = 0;
};
