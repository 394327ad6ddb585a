#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

namespace Testing {

/// A folder that is removed with all in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders above it too.
void WriteFile(const std::filesystem::path& path, std::string_view contents);
/// Whether a copy made by fork ended with success within `patience`. One that is still running then waits for ever,
/// and is killed.
::testing::AssertionResult EndsWithSuccess(pid_t copy, std::chrono::seconds patience);
/// Makes `to` hold what `from` holds, each file a link to the one there, so that one may be replaced alone.
void LinkFolder(const std::filesystem::path& from, const std::filesystem::path& to);

/// Runs a test inside a Runtime without a window, on the build's assets and an empty save folder.
/// Any logged error that the test does not take with TakeErrors fails it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    Engine::Runtime& GetRuntime() { return *m_runtime; }
    const std::filesystem::path& SaveDir() const { return m_options.saveDir; }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until `condition` holds. False if it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Quits, then starts an empty runtime on the same saves, with the wall clock where it was.
    void Restart();
    /// The same without the quit notice.
    void Crash();

    /// Restarts on a private set of assets with this file added or replaced. Call it before building.
    void OverrideAsset(const std::string& path, std::string_view contents);
    /// The same with the file taken away.
    void RemoveAsset(const std::string& path);

    std::vector<std::string> TakeErrors();

    Engine::RuntimeOptions m_options;  ///< for the next restart
    Engine::Tracked m_owner;           ///< for the test's own subscriptions

private:
    /// A copy of the assets that may be changed, made on first use.
    const std::filesystem::path& PrivateAssets();

    TempFolder m_folder;
    std::vector<std::string> m_errors;
    Engine::Log::Sink m_previousSink;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

/// EXPECT_THAT(object.Position(), Near(Vec3(1, 0, 2), 0.01f))
MATCHER_P2(Near, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace Testing

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
}  // namespace glm
