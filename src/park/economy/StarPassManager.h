#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/data/Define.h"
#include "foundation/storage/SaveRecords.h"

struct EventFocusPlayerComplete;

namespace Engine::Ui {
class Element;
}

namespace Game {

struct RefStarPass;

/// A stage's ladder of levels, climbed with star points, with a free, a premium and a VIP reward on each.
/// The level sets the park's income per second, and the top level is half of clearing the stage.
class StarPassManager : public Singleton<StarPassManager> {
public:
    using Rows = std::vector<const RefStarPass*>;

    static constexpr int EarnGoldPerSec = 1000;

    /// When the record is loaded, and when the level-up pop-up opens.
    Engine::Event<int> OnStarPassLevelChanged;
    Engine::Event<int> OnStarPointChanged;
    /// The points, and the points that the next level needs: -1 at the top.
    Engine::Event<float, float> OnStarPassChanged;

    Engine::Ref<Engine::Ui::Element> m_rectStarPass;  ///< where the stars fly

    void LoadStarPass();
    int StarPassLevel() const { return m_starPassInfo.level; }
    void SetStarPassLevel(int level) { m_starPassInfo.level = level; }
    bool IsMaxLevel() const { return m_starPassInfo.level >= m_maxLevel; }

    /// With `isDelay` a new level's pop-up waits until the camera is back with the keeper.
    void AddStarPoint(int point, bool isDelay);
    /// The points for a watched advertisement.
    void AddStarPoint(bool isDelay);

    /// The fewest star points that a stage's saved progress has earned: its zones up to the highest bought, and each
    /// level bought for the keeper, a worker or a marketing skill.
    static int EarnedPoints(int stage);

    /// Of the current level, in the best track that is owned.
    int GetEarnGoldPerSec() const;
    std::int64_t CalculateOfflineReward(int offlineTimeSec) const;

    /// Marks a reward as claimed; the caller grants it.
    void ConfirmReward(Define::eStarPassType type, int level);
    bool IsRewardConfirmed(Define::eStarPassType type, int level) const;
    bool IsRewardAvailable() const;

    /// Over a whole track of any stage, whether or not its levels were reached.
    void GetUnclaimedRewards(int stage, Define::eStarPassType passType, std::int64_t& money, int& diamond) const;
    /// Grants the unclaimed diamonds of an owned premium or VIP track, and marks all its levels.
    void ClaimUnclaimedRewards(int stage, Define::eStarPassType passType);
    /// The same for every stage before this one.
    void AllStageClaimUnclaimedRewards(Define::eStarPassType passType);
    /// Back to level 0, for a stage that is played again. Premium and VIP claims stay.
    void ResetFreeReward(int stage);

    const Rows& ListStarPass() const { return m_listStarPass; }
    const Rows& ListStarPassFree() const { return m_listStarPassFree; }
    const Rows& ListStarPassPremium() const { return m_listStarPassPremium; }
    const Rows& ListStarPassVip() const { return m_listStarPassVip; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void OnPurchaseSuccess(const std::string& marketId);
    void OnFocusPlayerComplete(const EventFocusPlayerComplete&);
    void OpenLevelUpPopup();
    void AnnouncePoints();
    /// Takes the level up as far as the points reach.
    void Climb();
    /// A zone or a level that was bought is never offered again, so a record that was lost, set aside as damaged or
    /// left behind gets at least the points that the stage's other records earned, else its top would be out of
    /// reach for good. One that was saved says so.
    void CatchUp(bool isSaved);
    /// The points from `level` to the next; -1 when there is none.
    int Need(int level) const;
    /// Stores a stage's record. The current stage's is also the one in memory.
    void Save(int stage, const StarPassInfo& info);
    void Save();

    StarPassInfo m_starPassInfo;
    Rows m_listStarPass, m_listStarPassFree, m_listStarPassPremium, m_listStarPassVip;
    int m_maxLevel = 0;
};

}  // namespace Game
