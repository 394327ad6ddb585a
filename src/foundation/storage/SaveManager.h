#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "foundation/core/Singleton.h"
#include "foundation/storage/SaveRecords.h"

namespace Game {

/// The one way to the saved progress: a record for each kind and stage, and the currencies. It keeps no
/// state, and a save is on the disk when the call returns, or, within a frame or an Engine::SaveFolder::Batch,
/// when that ends, together with the rest of it. A record that was never saved loads as none.
class SaveManager : public PersistentSingleton<SaveManager> {
public:
    static constexpr int kNeverSaved = -1;  ///< for money and diamonds

    void SaveMoney(int stage, std::int64_t money);
    std::int64_t LoadMoney(int stage);
    void DeleteMoney(int stage);

    void SaveDiamond(int diamonds);
    int LoadDiamond();

    void SaveWorker(int stage, const std::vector<WorkerInfo>& workers);
    std::optional<std::vector<WorkerInfo>> LoadWorker(int stage);
    void DeleteWorker(int stage);

    void SaveWorkerUnlockInfo(int stage, const std::vector<WorkerUnlockInfo>& unlocks);
    std::optional<std::vector<WorkerUnlockInfo>> LoadWorkerUnlockInfo(int stage);
    void DeleteWorkerUnlockInfo(int stage);

    void SavePen(int stage, const std::vector<PenInfo>& pens);
    std::optional<std::vector<PenInfo>> LoadPen(int stage);
    void DeletePen(int stage);

    void SaveUnlockInfo(int stage, const UnlockInfo& info);
    std::optional<UnlockInfo> LoadUnlockInfo(int stage);
    void DeleteUnlockInfo(int stage);

    void SaveTriggerSaveData(int stage, const TriggerSaveData& data);
    std::optional<TriggerSaveData> LoadTriggerSaveData(int stage);
    void DeleteTriggerSaveData(int stage);

    void SaveMarketing(int stage, const std::vector<MarketingInfo>& skills);
    std::optional<std::vector<MarketingInfo>> LoadMarketing(int stage);
    void DeleteMarketing(int stage);

    void SavePlayerInfo(int stage, const Define::PlayerInfo& levels);
    /// Zeros when never saved.
    Define::PlayerInfo LoadPlayerInfo(int stage);
    void DeletePlayerInfo(int stage);

    void SaveBoost(const std::vector<BoostInfo>& boosts, int stage);
    std::optional<std::vector<BoostInfo>> LoadBoost(int stage);

    /// Does nothing for none.
    void SaveStarPass(int stage, const std::optional<StarPassInfo>& info);
    std::optional<StarPassInfo> LoadStarPass(int stage);
    /// Only makes the free rewards unclaimed again.
    void DeleteStarPass(int stage);

    void SaveSetting(const Setting& setting);
    std::optional<Setting> LoadSetting();

    // Boosts in their earlier form, an end time for each type.
    void DeleteBoost(Define::eBoostType type);
    void SaveWorkerBoost(Define::eBoostType type, float remainSeconds);
    /// The smallest date when it is missing or has passed.
    Engine::DateTime LoadWorkerBoost(Define::eBoostType type);
    void DeleteWorkerBoost(Define::eBoostType type);

    /// Wipes a stage. Its running boosts, its paid star-pass claims, the diamonds and the settings stay.
    void DeleteStageAllInfo(int stage);
};

}  // namespace Game
