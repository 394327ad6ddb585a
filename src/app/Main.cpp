/*
 * Starts the desktop game: reads the arguments into the runtime's options, fills in defaults, sets
 * up the runtime and the game's content, and hands over to the window. Run turns the outcome into
 * an exit status: success, failure after an exception, or 2 for arguments that can't be read.
 */
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "content/Game.h"
#include "desktop/FrameLoop.h"
#include "desktop/services/DesktopServices.h"
#include "engine/core/KeptThreads.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SaveFolderLock.h"

using namespace Engine;

namespace {

constexpr int kExitUsage = 2;

/// The exit status, when the arguments leave nothing more to do.
std::optional<int> ReadArguments(int count, char** arguments, RuntimeOptions& options) {
    CLI::App parser("Fernhollow: keep a dinosaur park.", "fernhollow");
    parser.add_option("--save-dir", options.saveDir, "Where the saves are kept ($XDG_DATA_HOME/fernhollow)")
        ->type_name("DIR");
    parser.add_option("--assets-dir", options.assetsDir, "Where the game's own files are")->type_name("DIR");
    parser.set_version_flag("--version", "Fernhollow " FERNHOLLOW_VERSION);
    parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("fernhollow: {}\n{}", error.what(), app->help());
    });
    try {
        parser.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version as ParseErrors too. Its exit prints the text and
        // returns 0 for those, and the other codes all become 2.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : kExitUsage;
    }
    return std::nullopt;
}

void Play(RuntimeOptions options) {
    if (options.assetsDir.empty()) options.assetsDir = DefaultAssetsDir();
    if (options.saveDir.empty()) options.saveDir = DefaultSaveDir();
    options.seed = std::random_device()();
    options.wallClock = DateTime::SystemNow;

    // Taken before the runtime exists and released after it is gone, as locals are destroyed in
    // reverse. It also has to read saveDir before the options are moved away.
    const SaveFolderLock lock(options.saveDir);
    Runtime runtime(std::move(options));
    SaveFolder::CommitFramesBeside();
    Desktop::InstallServices();
    // Registers the scenes, kFirstScene among them, so it must come before the loop that starts
    // there.
    Content::InstallGame();
    Desktop::RunInWindow({.title = "Fernhollow", .icon = "app_icon", .firstScene = Content::kFirstScene});
}

int Run(int count, char** arguments) {
    try {
        RuntimeOptions options;
        if (const std::optional<int> status = ReadArguments(count, arguments, options)) return *status;
        Play(std::move(options));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fernhollow: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int count, char** arguments) {
    const int status = Run(count, arguments);
    // Play's runtime has been destroyed by now, so the threads outlast it.
    KeptThreads::EndAll();
    return status;
}
