#pragma once

#include <CLI/CLI.hpp>

/// Each of these adds a command, which fails by throwing.
namespace Playtest {

void AddCampaign(CLI::App& app);
void AddCheckContent(CLI::App& app);
void AddCrashSweep(CLI::App& app);
void AddMonkey(CLI::App& app);
void AddShots(CLI::App& app);

}  // namespace Playtest
