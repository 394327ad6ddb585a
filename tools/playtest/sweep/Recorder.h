#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "playtest/sweep/MemoryDisk.h"

namespace Playtest {

class Bot;
class Referee;
class Session;

/// The disk at the end of a frame.
struct FrameEnd {
    std::int64_t frame;
    DiskImage image;
};

/// What the disk held after one step failed alone: at the end of its frame, and at the end of the first
/// later frame that touched the disk, by which time the game should have made the failure good.
struct FailedStep {
    std::int64_t step;
    DiskImage atFrameEnd;
    std::optional<FrameEnd> afterRetry;
    std::string crash;  ///< how the game ended, when it did not play on
};

/// One uninterrupted play of the first stage on a disk in memory.
struct Recording {
    std::vector<DiskStep> steps;
    std::vector<std::int64_t> frameOfStep;  ///< a launch's own steps belong to frame 0
    /// From the empty folder, as frame -1, on; only the frames that touched the disk.
    std::vector<FrameEnd> frameEnds;
    std::vector<FailedStep> failures;
    int zones = 0;
    bool isCleared = false;
    double seconds = 0;  ///< of play
};

struct RecordingOptions {
    std::uint64_t seed = 1;
    int zones = 0;      ///< stop once this many are bought; 0 plays to the clear
    int failEvery = 1;  ///< fail every so many steps; 0 fails none
    std::int64_t failFrom = 0;
};

/// Launches the game, and has the bot play the stage that it opens under the referee's eye until the referee
/// gives up. The frames end it sooner by throwing.
void PlayTheStage(Session& session, Bot& bot, std::optional<Referee>& referee);

/// Has the campaign's bot play, and fails each chosen step in a copy of the process made just before it.
Recording Record(const RecordingOptions& options);

}  // namespace Playtest
