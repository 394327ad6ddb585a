/*
 * Moves the values of the registered saveables to and from one JSON file, keyed by save id.
 * AutomaticSaveLoad drives it: a restore at its first frame, then saves on pause and quit.
 */
#include "toolkit/data/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFolder.h"
#include "toolkit/helpers/SaveManagerHelper.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Data {
namespace {

/// Throws a JsonError when the text is no save file.
Json ReadSaves(const std::string& contents) {
    return Json::Parse(contents).At("Saves").AsObject();
}

void Restore(Variables::Saveable& saveable, const Json& value) {
    try {
        saveable.RestoreState(value);
    } catch (const JsonError& error) {
        // The error is caught for each saveable, so one bad value does not stop the others from
        // being restored.
        Log::Warning("{}: {}; the initial value is used", SaveManager::kFileName, error.what());
        saveable.RestoreState(saveable.GetDefaultValue());
    }
}

}  // namespace

void SaveManager::OnEnable() {
    std::string entries;
    for (const auto& saveable : Helpers::SaveManagerHelper::FindDuplicates(_saveables)) {
        entries += fmt::format("\n save id: {} in this object: {}", saveable->SaveId(), saveable->Name);
    }
    if (entries.empty()) return;
    Log::Warning("<color=#00FF00>Duplicate Save Ids found in the Save Manager: </color>{}", entries);
}

void SaveManager::RestoreAll() {
    Json saves;
    // The text is parsed inside the read callback, so `saves` is filled only from contents that
    // ReadSaves accepts.
    const bool found = SaveFolder::Read(kFileName, [&](const std::string& contents) { saves = ReadSaves(contents); });
    for (const auto& saveable : _saveables) {
        if (!found) {
            saveable->RestoreState(saveable->GetDefaultValue());
        } else if (const Json* value = saves.Find(saveable->SaveId()); value && !value->IsNull()) {
            Restore(*saveable, *value);
        }
    }
    // Raised after the whole loop, and also when no file was found, since listeners such as the
    // booter wait for it before they go on.
    RestoreCompleted.Raise();
}

void SaveManager::SaveAll() {
    for (const auto& saveable : _saveables) _saveData.Saves.Set(saveable->SaveId(), saveable->CaptureState());
    _saveData.Version = SAVE_VERSION;
    const Json root = Json::Members{{"Version", _saveData.Version}, {"Saves", _saveData.Saves}};
    SaveFolder::Write(kFileName, root.Dump(2), ReadSaves);
}

void AutomaticSaveLoad::OnFirstFrame() {
    // The object has to outlive its scene to receive later pauses and the quit.
    GetObject().KeepAcrossScenes();
    _saveManager->RestoreAll();
    // Set only after RestoreAll returns, because Save does nothing until then.
    _hasRestored = true;
}

void AutomaticSaveLoad::OnPause(bool paused) {
    if (paused) Save();
}

void AutomaticSaveLoad::OnQuit() {
    Save();
}

void AutomaticSaveLoad::Save() {
    if (_saveAutomatically && _hasRestored) _saveManager->SaveAll();
}

}  // namespace Wrenfield::StackyardEngine::Data
