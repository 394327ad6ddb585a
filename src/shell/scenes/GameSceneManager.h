#pragma once

#include <string>
#include <vector>

#include "foundation/core/Singleton.h"

namespace Game {

struct StageInfo {
    int Stage = 0;
    std::string StageName;  ///< of its scene
    bool IsClear = false;   ///< read from the saves when the manager is created
};

/// Loads the stages, remembers which are clear, and counts sessions. It lives on an object of its own in the
/// start-up scene, which sets `stages`.
class GameSceneManager : public PersistentSingleton<GameSceneManager> {
public:
    std::vector<StageInfo> stages;

    /// Does nothing for a stage that is not listed. `onProgress` gets 0..1 in each frame of the load.
    void LoadStage(int stage, Engine::Callback<> onComplete = {}, Engine::Callback<float> onProgress = {});
    /// Falls back on the first listed stage.
    void LoadLastPlayStage(Engine::Callback<> onComplete = {}, Engine::Callback<float> onProgress = {});
    const StageInfo* GetStageInfo(int stage) const;

    bool IsStageClear(int stage) const;
    /// Once true it stays so, even when a stage is played again.
    bool IsAllStageClear() const;
    void SetAllStageClear();
    void SaveStageClear(int stage);
    /// Forgets the saved clear mark; the listed one stays until the next launch.
    void DeleteStageInfo(int stage);

    /// Launches and returns from the background, since the installation.
    int SessionCount() const { return m_sessionCount; }
    void AddSessionCount();
    bool IsFirstSession() const;

private:
    void OnCreate() override;
    void OnPause(bool paused) override;

    Engine::Routine LoadScene(std::string name, Engine::Callback<> onComplete, Engine::Callback<float> onProgress);

    int m_lastPlayStage = 1;
    int m_sessionCount = 0;
};

}  // namespace Game
