#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "toolkit/data/variables/Saveable.h"

namespace Wrenfield::StackyardEngine::Data {

struct SaveData {
    int Version = 0;
    Engine::Json Saves = Engine::Json::Members();  ///< by save id
};

/// The file has had only one version, so there is nothing to bring up to date.
struct SaveUpgrader {
    void CheckAndUpgrade(SaveData& /*saveData*/, int /*latestSaveVersion*/) const {}
};

/// Keeps the values of its saveables in one file of the save folder.
class SaveManager : public DataAsset {
public:
    static constexpr int SAVE_VERSION = 0;
    static constexpr int DATA_FORMAT = 1;  ///< JSON
    static constexpr std::string_view kFileName = "gamedata.json";

    std::vector<std::shared_ptr<Variables::Saveable>> _saveables;
    Engine::Event<> RestoreCompleted;

    /// Warns of save ids that occur twice.
    void OnEnable() override;

    /// A saveable that the file lacks keeps its value. One whose value is of the wrong type takes its
    /// initial value, as all do when there is no file that can be read.
    void RestoreAll();
    void SaveAll();

private:
    SaveData _saveData;
};

/// Restores at its first frame, and from then on saves at each pause and at the quit, in whatever scene.
class AutomaticSaveLoad : public Engine::Component {
public:
    std::shared_ptr<SaveManager> _saveManager;
    bool _saveAutomatically = true;

private:
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void Save();

    bool _hasRestored = false;  ///< before that, a save would put initial values in place of the progress
};

}  // namespace Wrenfield::StackyardEngine::Data
