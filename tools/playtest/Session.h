#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

class UnlockZone;

namespace Playtest {

/// The real game without a window, on a clock that follows its frames. It is always online and starts in
/// English, so that a seed gives the same run on every machine.
class Session {
public:
    /// Without a folder the saves go to a temporary one.
    explicit Session(std::uint64_t seed = 1, std::filesystem::path saveDir = {});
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
    std::vector<std::string> m_errors, m_warnings;
    Engine::Log::Sink m_previousSink;
    std::optional<Engine::Runtime> m_runtime;
};

/// Whether a stage has started, and no other is on its way in.
bool IsInStage();

// Short cuts that no player has.
void GrantZone(UnlockZone& zone);
void HireEveryWorker();
/// Hides every panel but the in-game display.
void HidePanels();

}  // namespace Playtest
