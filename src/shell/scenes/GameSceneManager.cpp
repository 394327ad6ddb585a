/*
 * Loads stage scenes by number and keeps the progress in encrypted preferences. Clear marks are
 * copied into the stage list at creation, and SaveStageClear updates both the saved mark and the
 * list, then checks whether the whole list is clear. That result has a key of its own, so deleting
 * one stage's mark does not undo it.
 */
#include "shell/scenes/GameSceneManager.h"

#include "engine/core/Log.h"
#include "foundation/core/Saturating.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "shell/services/LocalPushManager.h"

using namespace Engine;

namespace Game {
namespace {

constexpr std::string_view kLastPlayStageKey = "LastPlayStage";
constexpr std::string_view kAllStageClearKey = "AllStageClear";
constexpr std::string_view kSessionCountKey = "SessionCount";
constexpr int kAllStageClearMark = 256;

std::string StageClearKey(int stage) {
    return fmt::format("StageClear_{}", stage);
}

}  // namespace

void GameSceneManager::OnCreate() {
    PersistentSingleton::OnCreate();
    for (StageInfo& info : stages) info.IsClear = IsStageClear(info.Stage);
}

// Points into stages, so the result is valid only until that vector changes.
const StageInfo* GameSceneManager::GetStageInfo(int stage) const {
    const auto info = std::ranges::find(stages, stage, &StageInfo::Stage);
    return info == stages.end() ? nullptr : &*info;
}

void GameSceneManager::LoadStage(int stage, Callback<> onComplete, Callback<float> onProgress) {
    const StageInfo* info = GetStageInfo(stage);
    // An unlisted stage leaves the saved number alone, and neither callback runs.
    if (!info) return;
    m_lastPlayStage = stage;
    // Saved before the load, so a start cut short still resumes at this stage.
    EncryptedPreferences::SaveInt(kLastPlayStageKey, stage);
    StartRoutine(LoadScene(info->StageName, std::move(onComplete), std::move(onProgress)));
}

void GameSceneManager::LoadLastPlayStage(Callback<> onComplete, Callback<float> onProgress) {
    m_lastPlayStage = EncryptedPreferences::LoadInt(kLastPlayStageKey, 1);
    // With no saved number, stage 1 is tried. If stages is empty too, LoadStage finds nothing and
    // returns.
    if (!GetStageInfo(m_lastPlayStage) && !stages.empty()) m_lastPlayStage = stages.front().Stage;
    LoadStage(m_lastPlayStage, std::move(onComplete), std::move(onProgress));
}

// Takes its arguments by value because the coroutine outlives the call that started it.
Routine GameSceneManager::LoadScene(std::string name, Callback<> onComplete, Callback<float> onProgress) {
    const std::shared_ptr<SceneLoad> load = Scenes::Load(name);
    while (!load->isDone) {
        // Not called again once the load is done; onComplete marks the end.
        onProgress(load->progress);
        co_await NextFrame{};
    }
    onComplete();
}

bool GameSceneManager::IsStageClear(int stage) const {
    return EncryptedPreferences::LoadInt(StageClearKey(stage)) == 1;
}

bool GameSceneManager::IsAllStageClear() const {
    return EncryptedPreferences::LoadInt(kAllStageClearKey) == kAllStageClearMark;
}

void GameSceneManager::SetAllStageClear() {
    EncryptedPreferences::SaveInt(kAllStageClearKey, kAllStageClearMark);
}

void GameSceneManager::SaveStageClear(int stage) {
    EncryptedPreferences::SaveInt(StageClearKey(stage), 1);
    // The |= keeps stages that are already clear. With 1 and 2 clear out of three, saving 3
    // completes the list and sets the overall mark.
    for (StageInfo& info : stages) info.IsClear |= info.Stage == stage;
    if (std::ranges::all_of(stages, &StageInfo::IsClear) && !IsAllStageClear()) SetAllStageClear();
}

void GameSceneManager::DeleteStageInfo(int stage) {
    EncryptedPreferences::DeleteKey(StageClearKey(stage));
}

void GameSceneManager::OnPause(bool paused) {
    if (!paused) AddSessionCount();
}

void GameSceneManager::AddSessionCount() {
    // Widened before adding, so a count at the int limit stays there instead of overflowing.
    m_sessionCount = SaturateToInt(std::int64_t(EncryptedPreferences::LoadInt(kSessionCountKey)) + 1);
    EncryptedPreferences::SaveInt(kSessionCountKey, m_sessionCount);
}

bool GameSceneManager::IsFirstSession() const {
    const bool askedPermission = LocalPushManager::IsValid() && LocalPushManager::Instance().IsRequestPermissionPopup();
    // Counts up to 2 pass if the permission popup was requested, otherwise up to 1. IsValid comes
    // first, so the push manager is asked only when there is one.
    return m_sessionCount < (askedPermission ? 3 : 2);
}

}  // namespace Game
