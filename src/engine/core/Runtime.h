#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/System.h"

namespace Engine {

struct RuntimeOptions {
    std::filesystem::path assetsDir;
    std::filesystem::path saveDir;
    std::uint64_t seed = 1;
    /// When empty, the wall clock starts at `startTime` and follows the frames.
    std::function<DateTime()> wallClock;
    DateTime startTime = DateTime::FromUnixSeconds(1'800'000'000);
};

/// One run of the game, from launch to quit, with or without a window. There is one at a time, and the
/// engine's free functions all speak of it. Whoever owns it feeds it frames.
class Runtime {
public:
    static constexpr float kHeadlessStep = 1.0f / 60;  ///< seconds

    explicit Runtime(RuntimeOptions options);
    /// Ends every object without a quit notice, as a crash would. Call Quit first for an orderly end.
    ~Runtime();

    static Runtime& Current();
    const RuntimeOptions& Options() const { return m_options; }

    /// Opens the first scene at once and gives its components the not-paused notice.
    void Launch(const std::string& scene);
    /// Runs one frame of `deltaTime` seconds.
    void Step(float deltaTime = kHeadlessStep);

    /// These tell the components when the state changes. A paused game is given no frames.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return m_paused; }

    /// The game's own wish to end. The runtime's owner sees it after the frame and calls Quit.
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    /// Gives the components the quit notice.
    void Quit();

    /// Moves a wall clock that follows the frames, as time away from the game would.
    void SkipWallClock(double seconds);

private:
    friend void Detail::AdoptSystem(std::unique_ptr<System>, System*&);

    struct SystemEntry {
        std::unique_ptr<System> system;
        System** slot;
    };

    void Run(Phase phase);
    void SuspendSystems();

    RuntimeOptions m_options;
    std::vector<SystemEntry> m_systems;
    double m_physicsBacklog = 0;  ///< seconds not yet simulated
    bool m_paused = false;
    bool m_focused = true;
    bool m_quitRequested = false;
};

/// The assets that the build, or an installation, laid beside the running program.
std::filesystem::path DefaultAssetsDir();

}  // namespace Engine
