/*
 * Gives tests a windowless runtime on a temporary save folder, with helpers for files, child
 * processes and time. The fixture's options outlive each runtime: Restart, Crash and the asset
 * changes all end by building a new one from them, so saves on disk carry over while the old
 * runtime does not. Logged errors gather in one list from before the first start until after the
 * last shutdown.
 */
#include "support/EngineTest.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Time.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFolder.h"

namespace fs = std::filesystem;

namespace Testing {
namespace {

// A new file system goes in at each start, so a disk that a test installed does not outlast a
// restart.
std::unique_ptr<Engine::Runtime> StartRuntime(const Engine::RuntimeOptions& options) {
    auto runtime = std::make_unique<Engine::Runtime>(options);
    Engine::SaveFolder::UseFileSystem(std::make_unique<Engine::UnflushedFileSystem>());
    return runtime;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "fernhollow-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string ReadFile(const fs::path& path) {
    std::ostringstream contents;
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void WriteFile(const fs::path& path, std::string_view contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

::testing::AssertionResult EndsWithSuccess(pid_t copy, std::chrono::seconds patience) {
    int status = 0;
    for (const auto giveUp = std::chrono::steady_clock::now() + patience; waitpid(copy, &status, WNOHANG) == 0;) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(copy, SIGKILL);
            // Collects the killed child, which would otherwise stay as a zombie.
            waitpid(copy, &status, 0);
            return ::testing::AssertionFailure() << "the copy waits for ever";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the copy ended with status " << status;
}

EngineTest::EngineTest() {
    m_previousSink = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Error) m_errors.emplace_back(line);
    });
    m_options.assetsDir = Engine::DefaultAssetsDir();
    m_options.saveDir = m_folder.Path() / "saves";
    m_runtime = StartRuntime(m_options);
}

EngineTest::~EngineTest() {
    // The runtime goes first, while the sink still catches its shutdown errors. The old sink is
    // then put back because this one holds a pointer to the fixture.
    m_runtime.reset();
    Engine::Log::SetSink(std::move(m_previousSink));
    EXPECT_THAT(m_errors, ::testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_runtime->Step();
}

void EngineTest::RunFor(float seconds) {
    Step(int(std::lround(seconds / Engine::Runtime::kHeadlessStep)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / Engine::Runtime::kHeadlessStep); frames > 0; --frames) {
        if (condition()) return true;
        Step();
    }
    // Looks once more after the last frame, so zero seconds still tests the condition once.
    return condition();
}

void EngineTest::Restart() {
    m_runtime->Quit();
    Crash();
}

void EngineTest::Crash() {
    // Read before the old runtime is gone, so the next one takes up its clock.
    m_options.startTime = Engine::Time::Now();
    m_runtime.reset();
    m_runtime = StartRuntime(m_options);
}

void LinkFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // The walk enters linked folders too and real ones are made for them, so only files become
    // links: ui/a.png under `from` is linked at ui/a.png under `to`.
    for (const auto& entry : fs::recursive_directory_iterator(from, fs::directory_options::follow_directory_symlink)) {
        const fs::path copy = to / entry.path().lexically_relative(from);
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
}

const fs::path& EngineTest::PrivateAssets() {
    const fs::path assets = m_folder.Path() / "assets";
    // Holds until the links are made; later calls keep the changes already there.
    if (m_options.assetsDir != assets) {
        LinkFolder(m_options.assetsDir, assets);
        m_options.assetsDir = assets;
    }
    return m_options.assetsDir;
}

void EngineTest::OverrideAsset(const std::string& path, std::string_view contents) {
    const fs::path& assets = PrivateAssets();
    // The entry may be a link, and writing through it would change the shared asset, so it is
    // removed first.
    fs::remove(assets / path);
    WriteFile(assets / path, contents);
    Crash();
}

void EngineTest::RemoveAsset(const std::string& path) {
    fs::remove(PrivateAssets() / path);
    Crash();
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Leaves the list empty, so errors logged afterwards can still fail the test.
    return std::exchange(m_errors, {});
}

}  // namespace Testing

void glm::PrintTo(const vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
