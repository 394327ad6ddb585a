#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFolderLock.h"

class UnlockZone;

namespace Playtest {

/// The real game without a window, on a clock that follows its frames. It is always online and starts in
/// English, so that a seed gives the same run on every machine. It holds the save folder's lock, as the game
/// does, and throws a FatalError when another holds it.
class Session {
public:
    /// Makes the way to the disk for each launch.
    using FileSystemMaker = std::function<std::unique_ptr<Engine::FileSystem>()>;

    /// How the saves reach the disk: quickly, unflushed and within the frame, or as the game in its window saves
    /// them, each version flushed and the folder synced, on the save thread beside the frames.
    enum class Saving { Quick, AsTheGameDoes };

    /// Without a folder the saves go to a temporary one. They go through `files` when it is given; else saved
    /// quickly, they are not flushed.
    explicit Session(std::uint64_t seed = 1, std::filesystem::path saveDir = {}, FileSystemMaker files = {},
                     Saving saving = Saving::Quick);
    Session(const Session&) = delete;
    ~Session();

    /// Opens the first scene, as a player's launch does.
    void Launch();
    /// Quits, and launches again on the same saves.
    void Restart();
    /// In place of Launch: skips the consent, and waits for the stage with its first `zones` zones bought.
    void LaunchInto(int stage, int zones);

    void Step() { m_runtime->Step(); }
    void RunFor(float seconds);
    Engine::Runtime& GetRuntime() { return *m_runtime; }

    /// What has been logged so far. Errors are printed as they come, too.
    const std::vector<std::string>& Errors() const { return m_errors; }
    const std::vector<std::string>& Warnings() const { return m_warnings; }

private:
    void Start();

    Engine::RuntimeOptions m_options;
    bool m_ownsSaveDir;
    Engine::SaveFolderLock m_lock;
    FileSystemMaker m_files;
    Saving m_saving;
    std::vector<std::string> m_errors, m_warnings;
    Engine::Log::Sink m_previousSink;
    std::optional<Engine::Runtime> m_runtime;
};

/// A new empty folder for saves, which its maker removes.
std::filesystem::path MakeTemporaryFolder();

/// Whether a stage has started, and no other is on its way in.
bool IsInStage();

// Short cuts that no player has.
void GrantZone(UnlockZone& zone);
void HireEveryWorker();
/// Hides every panel but the in-game display.
void HidePanels();

}  // namespace Playtest
