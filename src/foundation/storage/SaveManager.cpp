/*
 * Stores and restores the player's progress by three routes. A stage's records go as JSON through
 * StageRecord into a SaveFolder file for each kind and stage, and are checked by RecordRepair when
 * read. Money, diamonds and the end times of boosts go to EncryptedPreferences under text keys,
 * and the settings go through SaveFiles. Wiping a stage runs the separate deletes inside one
 * batch.
 */
#include "foundation/storage/SaveManager.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "foundation/storage/RecordRepair.h"

using Define::eBoostType;
namespace SaveFiles = Engine::SaveFiles;
namespace SaveFolder = Engine::SaveFolder;

namespace Game {
namespace {

/// A record of a stage. A version that holds what the game cannot have written is damaged, so the kept one
/// takes its place when that is sound (see SaveFolder.h). When no version is, the newest that reads is brought
/// into range, logged, and saved.
template <class T>
struct StageRecord {
    // Part of the name on disk, so a changed prefix no longer finds the older saves. "peninfo" and
    // stage 3 give "peninfo3", from which SaveFiles makes the file name.
    const char* prefix;

    std::string FileName(int stage) const { return SaveFiles::FileName(prefix + std::to_string(stage)); }

    /// Throws unless the text holds a sound record; `onRepair` then gets it brought into range.
    template <class OnRepair>
    static T Read(int stage, const std::string& text, OnRepair onRepair) {
        T value = Engine::Record::FromJson<T>(Engine::Json::Parse(text));
        // The type of the record chooses the Repair. It changes `value` in place, so after a fault
        // `value` already holds the corrected record.
        const std::string fault = RecordRepair::Repair(stage, value);
        if (fault.empty()) return value;
        // The corrected record is handed over before the throw, which would otherwise lose it. The
        // throw still marks this version as unsound.
        onRepair(std::move(value), fault);
        throw std::runtime_error(fault);
    }

    // The check passed to Write decodes the text and puts it through Repair just as a load does,
    // so a record that a load would refuse makes the check throw. The corrected copy is of no use
    // there, and the empty callback ignores it.
    void Save(int stage, const T& value) const {
        SaveFolder::Write(FileName(stage), Engine::Record::ToJson(value).Dump(),
                          [stage](const std::string& text) { Read(stage, text, [](T&&, const std::string&) {}); });
    }

    std::optional<T> Load(int stage) const {
        std::optional<T> sound, repaired;
        std::string fault;
        SaveFolder::Read(FileName(stage), [&](const std::string& text) {
            // When Read throws, the assignment does not happen and `sound` stays empty. Only a
            // version without any fault fills it.
            sound = Read(stage, text, [&](T&& value, const std::string& found) {
                // Keeps the first corrected version and its fault together. A later faulty one
                // must not replace either, or the log would not match what is saved.
                if (repaired) return;
                repaired = std::move(value);
                fault = found;
            });
        });
        // A sound version wins even if a corrected one was found before it. When there is neither,
        // the empty `sound` is returned and means none.
        if (sound || !repaired) return sound;
        Engine::Log::Warning(
            "{} holds what the game cannot have written, and no version kept is sound: {}; it is "
            "brought into range",
            FileName(stage), fault);
        // Written back so that the next load need not correct it again. The check in Save accepts
        // it, since a second Repair finds nothing left to change.
        Save(stage, *repaired);
        return repaired;
    }

    void Delete(int stage) const { SaveFolder::Delete(FileName(stage)); }
};

// One constant for each kind of record: the type fixes the JSON fields and the Repair, the text
// fixes the file. Two kinds must not share a prefix, or they would overwrite each other.
constexpr StageRecord<std::vector<WorkerInfo>> kWorker{"workerinfo"};
constexpr StageRecord<std::vector<WorkerUnlockInfo>> kWorkerUnlockInfo{"workerunlockinfo"};
constexpr StageRecord<std::vector<PenInfo>> kPen{"peninfo"};
constexpr StageRecord<UnlockInfo> kUnlockInfo{"unlockinfo"};
constexpr StageRecord<TriggerSaveData> kTriggerSaveData{"triggersavedata"};
constexpr StageRecord<std::vector<MarketingInfo>> kMarketing{"marketinginfo"};
constexpr StageRecord<Define::PlayerInfo> kPlayerInfo{"playerinfo"};
constexpr StageRecord<std::vector<BoostInfo>> kBoost{"boostinfo"};
constexpr StageRecord<StarPassInfo> kStarPass{"starpass"};
// These two keys carry no stage, so settings and diamonds are shared by all stages.
constexpr std::string_view kSettingKey = "setting";
constexpr std::string_view kDiamondKey = "diamond";

std::string MoneyKey(int stage) {
    return "money" + std::to_string(stage);
}

// The prefix keeps these end times apart from the ones DeleteBoost removes, whose key is the bare
// name of the type.
std::string WorkerBoostKey(eBoostType type) {
    return "WorkerBoost_" + Define::NameOf(type);
}

}  // namespace

void SaveManager::SaveMoney(int stage, std::int64_t money) {
    EncryptedPreferences::SaveLong(MoneyKey(stage), money);
}

std::int64_t SaveManager::LoadMoney(int stage) {
    // The -1 for money never saved lies outside the range 0 to the largest value, so a caller can
    // tell it from a balance of 0.
    return EncryptedPreferences::LoadLong(MoneyKey(stage), kNeverSaved, 0, std::numeric_limits<std::int64_t>::max());
}

void SaveManager::DeleteMoney(int stage) {
    EncryptedPreferences::DeleteKey(MoneyKey(stage));
}

void SaveManager::SaveDiamond(int diamonds) {
    EncryptedPreferences::SaveInt(kDiamondKey, diamonds);
}

int SaveManager::LoadDiamond() {
    // Uses the same mark as the money, but within int and with a single balance for the whole
    // game.
    return EncryptedPreferences::LoadInt(kDiamondKey, kNeverSaved, 0, std::numeric_limits<int>::max());
}

void SaveManager::SaveWorker(int stage, const std::vector<WorkerInfo>& workers) {
    kWorker.Save(stage, workers);
}

std::optional<std::vector<WorkerInfo>> SaveManager::LoadWorker(int stage) {
    return kWorker.Load(stage);
}

void SaveManager::DeleteWorker(int stage) {
    kWorker.Delete(stage);
}

void SaveManager::SaveWorkerUnlockInfo(int stage, const std::vector<WorkerUnlockInfo>& unlocks) {
    kWorkerUnlockInfo.Save(stage, unlocks);
}

std::optional<std::vector<WorkerUnlockInfo>> SaveManager::LoadWorkerUnlockInfo(int stage) {
    return kWorkerUnlockInfo.Load(stage);
}

void SaveManager::DeleteWorkerUnlockInfo(int stage) {
    kWorkerUnlockInfo.Delete(stage);
}

void SaveManager::SavePen(int stage, const std::vector<PenInfo>& pens) {
    kPen.Save(stage, pens);
}

std::optional<std::vector<PenInfo>> SaveManager::LoadPen(int stage) {
    return kPen.Load(stage);
}

void SaveManager::DeletePen(int stage) {
    kPen.Delete(stage);
}

void SaveManager::SaveUnlockInfo(int stage, const UnlockInfo& info) {
    kUnlockInfo.Save(stage, info);
}

std::optional<UnlockInfo> SaveManager::LoadUnlockInfo(int stage) {
    return kUnlockInfo.Load(stage);
}

void SaveManager::DeleteUnlockInfo(int stage) {
    kUnlockInfo.Delete(stage);
}

void SaveManager::SaveTriggerSaveData(int stage, const TriggerSaveData& data) {
    kTriggerSaveData.Save(stage, data);
}

std::optional<TriggerSaveData> SaveManager::LoadTriggerSaveData(int stage) {
    return kTriggerSaveData.Load(stage);
}

void SaveManager::DeleteTriggerSaveData(int stage) {
    kTriggerSaveData.Delete(stage);
}

void SaveManager::SaveMarketing(int stage, const std::vector<MarketingInfo>& skills) {
    kMarketing.Save(stage, skills);
}

std::optional<std::vector<MarketingInfo>> SaveManager::LoadMarketing(int stage) {
    return kMarketing.Load(stage);
}

void SaveManager::DeleteMarketing(int stage) {
    kMarketing.Delete(stage);
}

void SaveManager::SavePlayerInfo(int stage, const Define::PlayerInfo& levels) {
    kPlayerInfo.Save(stage, levels);
}

Define::PlayerInfo SaveManager::LoadPlayerInfo(int stage) {
    // The caller gets a default record in place of none, and so cannot tell a stage never saved
    // from one with no upgrades.
    return kPlayerInfo.Load(stage).value_or(Define::PlayerInfo());
}

void SaveManager::DeletePlayerInfo(int stage) {
    kPlayerInfo.Delete(stage);
}

// Takes the list before the stage, unlike the other saves here.
void SaveManager::SaveBoost(const std::vector<BoostInfo>& boosts, int stage) {
    kBoost.Save(stage, boosts);
}

std::optional<std::vector<BoostInfo>> SaveManager::LoadBoost(int stage) {
    return kBoost.Load(stage);
}

void SaveManager::SaveStarPass(int stage, const std::optional<StarPassInfo>& info) {
    // None leaves a stored record as it is and does not delete it.
    if (info) kStarPass.Save(stage, *info);
}

std::optional<StarPassInfo> SaveManager::LoadStarPass(int stage) {
    return kStarPass.Load(stage);
}

// Loads, changes and saves the record again, so the file stays. An entry with both the free and
// the premium reward claimed keeps the premium claim, and the level and the points are untouched.
// Without a record nothing is written.
void SaveManager::DeleteStarPass(int stage) {
    std::optional<StarPassInfo> info = LoadStarPass(stage);
    if (!info) return;
    for (StarPassRewardConfirm& reward : info->listRewardConfirm) reward.isFreeConfirmed = false;
    SaveStarPass(stage, info);
}

void SaveManager::SaveSetting(const Setting& setting) {
    // Has no stage and does not pass through RecordRepair: both fields are switches, with no range
    // to check.
    SaveFiles::Save(kSettingKey, setting);
}

std::optional<Setting> SaveManager::LoadSetting() {
    return SaveFiles::Load<Setting>(kSettingKey);
}

void SaveManager::DeleteBoost(eBoostType type) {
    // Removes only the end time. The list written by SaveBoost is a separate record and stays.
    EncryptedPreferences::DeleteEncryptedDateTime(Define::NameOf(type));
}

void SaveManager::SaveWorkerBoost(eBoostType type, float remainSeconds) {
    // Stores the moment of the end, not the seconds left, so nothing needs saving while the boost
    // runs: 90 seconds from 12:00:00 are kept as 12:01:30.
    EncryptedPreferences::SaveEncryptedDateTime(WorkerBoostKey(type), Engine::Time::Now().AddSeconds(remainSeconds));
}

Engine::DateTime SaveManager::LoadWorkerBoost(eBoostType type) {
    const Engine::DateTime end = EncryptedPreferences::LoadEncryptedDateTime(WorkerBoostKey(type));
    // An end equal to the present moment already counts as passed. What has passed is also
    // deleted, so this load can change the saved data.
    if (end > Engine::Time::Now()) return end;
    DeleteWorkerBoost(type);
    return {};
}

void SaveManager::DeleteWorkerBoost(eBoostType type) {
    EncryptedPreferences::DeleteEncryptedDateTime(WorkerBoostKey(type));
}

void SaveManager::DeleteStageAllInfo(int stage) {
    // Needs its name: an unnamed object would be destroyed at the end of this line, and the batch
    // with it. As a local it lasts until the function returns and covers all the changes below,
    // including the save in DeleteStarPass.
    const Engine::SaveFolder::Batch wipe;
    DeleteWorker(stage);
    DeleteWorkerUnlockInfo(stage);
    DeleteMoney(stage);
    DeletePen(stage);
    DeleteUnlockInfo(stage);
    DeleteMarketing(stage);
    DeletePlayerInfo(stage);
    DeleteTriggerSaveData(stage);
    DeleteStarPass(stage);

    using enum eBoostType;
    // Two loops, because the two groups are stored under different keys. Neither key names a
    // stage, so these end times go whichever stage is wiped.
    for (const eBoostType type : {SPEED, PICKUP, CURRENCY, DIAMOND}) DeleteBoost(type);
    for (const eBoostType type : {SPEED_WORKER, PICKUP_WORKER, SPEED_GUEST, ADD_GUEST}) DeleteWorkerBoost(type);
}

}  // namespace Game
