/*
 * Parses the command line into one of five subcommands, whose callback runs during the parse, and
 * turns its outcome into the exit status.
 */
#include <fmt/format.h>

#include "engine/core/KeptThreads.h"
#include "playtest/Commands.h"

namespace {

int Run(int count, char** arguments) {
    CLI::App app("Plays and inspects Fernhollow without a window.", "playtest");
    app.require_subcommand(1);
    Playtest::AddCampaign(app);
    Playtest::AddCheckContent(app);
    Playtest::AddCrashSweep(app);
    Playtest::AddMonkey(app);
    Playtest::AddShots(app);
    try {
        app.parse(count, arguments);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int count, char** arguments) {
    const int status = Run(count, arguments);
    // Run turns standard exceptions into a status, so the kept threads are ended after a failed
    // command too.
    Engine::KeptThreads::EndAll();
    return status;
}
