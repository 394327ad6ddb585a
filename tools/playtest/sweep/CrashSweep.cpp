/*
 * Plays the first stage once while recording its disk steps, then checks what the game would load
 * had it been stopped or refused at them. Run goes in order through the kills, the power cuts and
 * the failed steps, and hands the disk images they leave to one Judge. The Judge reads the saved
 * state out of an image and compares it with the states that the recorded play had around that
 * step. After that the bot plays on from a few of the images. Violations are gathered, so that a
 * run prints its report before it fails.
 */
#include <chrono>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/storage/FileSystem.h"
#include "park/economy/GameManager.h"
#include "playtest/Commands.h"
#include "playtest/Session.h"
#include "playtest/campaign/Bot.h"
#include "playtest/campaign/Referee.h"
#include "playtest/sweep/PowerCuts.h"
#include "playtest/sweep/Recorder.h"
#include "playtest/sweep/SavedState.h"

namespace fs = std::filesystem;

namespace Playtest {
namespace {

constexpr int kFramesShown = 12;
/// Far longer than the bot takes to clear the first stage from nothing.
constexpr double kPlayOnPatience = 2 * 60 * 60;  ///< seconds

struct Options {
    std::uint64_t seed = 1;
    int zones = 0;
    int stride = 1;
    int playOn = 4;
};

// A steady clock, so that a change of the system time cannot distort the durations.
struct Clock {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
};

/// Weighs each image that a kill or a failure leaves against the states that the uninterrupted play saved.
class Judge {
public:
    // Fills m_states index for index with frameEnds, which LastEndBy relies on. The pointers stay
    // good while the cache grows, since it holds each state through a shared_ptr and drops none.
    // The recording is kept by reference and must outlive the judge.
    explicit Judge(const Recording& recording) : m_recording(recording) {
        for (const FrameEnd& end : recording.frameEnds) m_states.push_back(&StateOf(end.image));
    }

    const SavedState& StateOf(const DiskImage& image) {
        // Many steps leave the same disk, so each distinct image hash is read once, and m_launches
        // counts those reads rather than the images judged.
        auto& state = m_byImage[HashOf(image)];
        if (!state) {
            DiskImage copy = image;
            std::vector<std::string> warnings;
            state = std::make_shared<const SavedState>(ReadSaves(copy, warnings));
            ++m_launches;
            // The count rises only for launches with warnings, and the old value of 0 lets just
            // the first of them print.
            if (!warnings.empty() && m_launchesWithWarnings++ == 0)
                fmt::print("a launch logged: {}\n", warnings.front());
        }
        return *state;
    }

    /// The state at the end of the frame of step `number`, and at the end of the frame before.
    std::pair<const SavedState*, const SavedState*> AroundStep(std::int64_t number) const {
        // Needs a frame end from before the first step's frame, or the index below would wrap
        // around. With ends at frames 0, 7 and 12, a step in frame 12 gets the states of 7 and 12.
        const std::size_t after = LastEndBy(m_recording.frameOfStep[std::size_t(number)]);
        return {m_states[after - 1], m_states[after]};
    }

    const SavedState& AtFrame(std::int64_t frame) const { return *m_states[LastEndBy(frame)]; }

    /// `found` must equal one of `expected`.
    void Expect(std::int64_t number, std::string what, const SavedState& found,
                std::initializer_list<std::pair<std::string_view, const SavedState*>> expected) {
        std::vector<std::string> nearest;
        for (const auto& [name, state] : expected) {
            std::vector<std::string> lines = Differences(found, *state);
            // Equality with any one of the states is enough, and nothing is recorded then.
            if (lines.empty()) return;
            for (std::string& line : lines) line = fmt::format("against the state {}: {}", name, line);
            // An empty `nearest` can only mean that no state has been compared yet, since a state
            // without differences has already returned. The shortest list wins.
            if (nearest.empty() || lines.size() < nearest.size()) nearest = std::move(lines);
        }
        Add(number, std::move(what), std::move(nearest));
    }

    void Add(std::int64_t number, std::string what, std::vector<std::string> differences = {}) {
        // Cuts the line at its second ": " to leave out the values, so that equal entries add up:
        // "against the state X: entry: values" counts as "against the state X: entry". A line
        // without a second one is counted whole.
        for (const std::string& line : differences) ++m_differing[line.substr(0, line.find(": ", line.find(": ") + 2))];
        m_violations.push_back({number, std::move(what), std::move(differences)});
    }

    /// Prints the first of each frame's violations, and what differed how often.
    void Report() const {
        // The map puts the frames in order. Within a frame the violations keep the order in which
        // they were added, so one from the kill sweep is shown ahead of one from the power cuts.
        std::map<std::int64_t, std::vector<const Violation*>> byFrame;
        for (const Violation& violation : m_violations) {
            byFrame[m_recording.frameOfStep[std::size_t(violation.step)]].push_back(&violation);
        }
        int shown = 0;
        for (const auto& [frame, violations] : byFrame) {
            if (++shown > kFramesShown) break;
            const Violation& first = *violations.front();
            fmt::print("VIOLATION in frame {} at step {} ({}), {}; {} in this frame\n", frame, first.step,
                       Describe(m_recording.steps[std::size_t(first.step)]), first.what, violations.size());
            for (const std::string& line : first.differences) fmt::print("    {} (found / expected)\n", line);
        }
        if (byFrame.size() > std::size_t(kFramesShown))
            fmt::print("... and {} frames more\n", byFrame.size() - kFramesShown);
        for (const auto& [entry, count] : m_differing) fmt::print("  {} kills or failures differ {}\n", count, entry);
        std::fflush(stdout);
    }

    std::size_t Violations() const { return m_violations.size(); }
    int Launches() const { return m_launches; }
    int LaunchesWithWarnings() const { return m_launchesWithWarnings; }

private:
    std::size_t LastEndBy(std::int64_t frame) const {
        const auto& ends = m_recording.frameEnds;
        // Finds the first end later than `frame` and steps back by one: with ends at 0, 7 and 12,
        // frame 9 gives index 1. The ends must be sorted by frame, and the first must not be later
        // than `frame`.
        const auto next = std::upper_bound(ends.begin(), ends.end(), frame,
                                           [](std::int64_t f, const FrameEnd& end) { return f < end.frame; });
        return std::size_t(next - ends.begin()) - 1;
    }

    struct Violation {
        std::int64_t step;
        std::string what;
        std::vector<std::string> differences;  ///< from the nearer of the states expected
    };

    const Recording& m_recording;
    std::vector<Violation> m_violations;
    std::map<std::string, int> m_differing;   ///< by entry and by the state expected
    std::vector<const SavedState*> m_states;  ///< of each frame end
    std::unordered_map<std::uint64_t, std::shared_ptr<const SavedState>> m_byImage;
    int m_launches = 0, m_launchesWithWarnings = 0;
};

/// Kills the game at every chosen step: nothing from it on reaches the disk, and a write that it cuts short
/// leaves none or half of its bytes. Gives the number of kills.
int SweepKills(const Recording& recording, Judge& judge, const Options& options) {
    int kills = 0;
    // Starts as an empty disk, and at the top of each round holds what the steps before `number`
    // have made.
    DiskImage image;
    for (std::int64_t number = 0; number < std::int64_t(recording.steps.size()); ++number) {
        const DiskStep& step = recording.steps[std::size_t(number)];
        // The stride thins out the judging only. Each step is still applied below, or the later
        // images would be wrong.
        if (number % options.stride == 0) {
            const auto [before, after] = judge.AroundStep(number);
            const auto expect = [&](std::string_view what, const DiskImage& left) {
                ++kills;
                judge.Expect(number, std::string(what), judge.StateOf(left),
                             {{"before its frame", before}, {"after it", after}});
            };
            expect("killed before it", image);
            if (step.kind == DiskStep::Kind::Write) {
                // Length 0 stands for a file emptied but not yet filled. A write of 101 bytes is
                // tried with 0 and with 50, so a write counts as three kills and any other step as
                // one.
                for (const std::size_t length : {std::size_t(0), step.contents->size() / 2}) {
                    // Torn in a copy, so that the cut does not leak into the steps that follow.
                    DiskImage torn = image;
                    ApplyTorn(step, length, torn);
                    expect(length == 0 ? "killed as it began" : "killed half way", torn);
                }
            }
        }
        Apply(step, image);
    }
    // Guards the sweep itself: if the replay strays from the recorded disk, the images judged
    // above were not those of the play, and the verdicts mean nothing.
    if (HashOf(image) != HashOf(recording.frameEnds.back().image)) {
        throw std::logic_error("the steps replayed do not give the disk that the play left");
    }
    return kills;
}

/// Cuts the power before every step, on a disk that keeps no order among the folder's changes (see PowerCuts). Gives
/// the number of images judged, and adds to `partly` the cuts at which not every set of changes was tried.
int SweepPowerCuts(const Recording& recording, Judge& judge, int& partly) {
    int cuts = 0;
    PowerCuts disk;
    for (std::int64_t number = 0; number < std::int64_t(recording.steps.size()); ++number) {
        const auto [before, after] = judge.AroundStep(number);
        // Adds one when the unsynced changes exceed the limit. Like the images below, this must be
        // read before Take adds the current step.
        partly += disk.Unsynced() > PowerCuts::kEverySetUpTo;
        disk.ForEachImage([&](const DiskImage& image, std::string_view lost) {
            ++cuts;
            judge.Expect(number, fmt::format("the power cut before it, with {}", lost), judge.StateOf(image),
                         {{"before its frame", before}, {"after it", after}});
        });
        // Taken only after judging, since the power goes before this step. No stride applies here:
        // every step is cut.
        disk.Take(recording.steps[std::size_t(number)]);
    }
    return cuts;
}

void JudgeFailures(const Recording& recording, Judge& judge) {
    for (const FailedStep& failed : recording.failures) {
        // A crash is a violation in itself, whatever the disk holds, so no image is compared.
        if (!failed.crash.empty()) {
            judge.Add(failed.step, fmt::format("failed alone, and the game {}", failed.crash));
            continue;
        }
        const auto [before, after] = judge.AroundStep(failed.step);
        judge.Expect(failed.step, "failed alone, at the end of its frame", judge.StateOf(failed.atFrameEnd),
                     {{"before its frame", before}, {"after it", after}});
        // Right after the failure either state will do, as that save may be lost. Once a later
        // save has gone through, only the state of the uninterrupted play at that frame is
        // accepted, so the failure must leave no trace.
        if (failed.afterRetry) {
            judge.Expect(failed.step,
                         fmt::format("failed alone, after the next save at frame {}", failed.afterRetry->frame),
                         judge.StateOf(failed.afterRetry->image),
                         {{"of the uninterrupted play then", &judge.AtFrame(failed.afterRetry->frame)}});
        }
    }
}

/// Launches the game on what a kill at the step left, and has the bot play on until the stage is clear.
bool PlaysOnToTheClear(const Recording& recording, std::int64_t number, const Options& options) {
    DiskImage image;
    // Stops short of the step itself. If that is a write, half of it is added below; any other
    // kind is left undone.
    for (std::int64_t done = 0; done < number; ++done) Apply(recording.steps[std::size_t(done)], image);
    const DiskStep& step = recording.steps[std::size_t(number)];
    if (step.kind == DiskStep::Kind::Write) ApplyTorn(step, step.contents->size() / 2, image);

    const fs::path folder = MakeTemporaryFolder();
    Engine::FileSystem files;
    // The session works on a real folder, so the image is written out to files there.
    for (const auto& [name, contents] : image) files.Write(folder / name, *contents);

    // Thrown from the hand's frame callback to end the play at once, from however deep inside the
    // bot it was called.
    struct Cleared {};
    struct OutOfPatience {};
    bool isCleared = false;
    {
        // The block ends the session before its folder is deleted. Adding the step number gives
        // each point a seed of its own that a rerun repeats.
        Session session(options.seed + std::uint64_t(number), folder);
        // Empty until the stage starts, and handed to PlayTheStage by reference; the callback and
        // the report below both allow for it staying empty.
        std::optional<Referee> referee;
        std::int64_t frames = 0;
        Hand hand{[&] {
            session.Step();
            if (referee) referee->AfterFrame();
            if (IsInStage() && GameManager::Instance().IsStageClear()) throw Cleared{};
            // Counts from the launch, not from the start of the stage, so a game that never gets
            // that far runs out of patience too.
            if (++frames * Engine::Runtime::kHeadlessStep > kPlayOnPatience) throw OutOfPatience{};
        }};
        Bot bot{hand};
        try {
            PlayTheStage(session, bot, referee);
        } catch (Cleared) {
            // A clear with errors logged counts as a failure. So does a return from PlayTheStage
            // without either exception, which leaves the flag false.
            isCleared = session.Errors().empty();
        } catch (OutOfPatience) {
        }
        fmt::print("played on from step {} ({}): {}\n", number, Describe(step),
                   referee ? referee->Report(isCleared) : std::string("the stage did not start"));
    }
    // With an error code, a folder that cannot be deleted is left behind instead of ending the
    // sweep.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return isCleared;
}

void Run(const Options& options) {
    const Clock clock;
    const Recording recording = Record({.seed = options.seed, .zones = options.zones, .failEvery = options.stride});
    const double recorded = clock.Seconds();
    // One frame end is taken off the count: the one that AroundStep needs ahead of the first step.
    fmt::print("played {:.1f} minutes to zone {}{}: {} steps in {} frames that touched the disk, {} failed alone\n",
               recording.seconds / 60, recording.zones, recording.isCleared ? ", the stage clear" : "",
               recording.steps.size(), recording.frameEnds.size() - 1, recording.failures.size());
    // Shows the line before the long judging starts, even when the output goes to a pipe.
    std::fflush(stdout);

    Judge judge(recording);
    const int kills = SweepKills(recording, judge, options);
    int partlyCut = 0;
    const int powerCuts = SweepPowerCuts(recording, judge, partlyCut);
    JudgeFailures(recording, judge);
    const double judged = clock.Seconds();

    int playedOn = 0;
    for (int point = 1; point <= options.playOn && !recording.steps.empty(); ++point) {
        // Spreads the points evenly and stays below the number of steps: 1000 steps and 4 points
        // give 200, 400, 600 and 800. With very few steps a point can repeat: 3 steps give 0, 1, 1
        // and 2.
        const auto number = std::int64_t(recording.steps.size()) * point / (options.playOn + 1);
        if (!PlaysOnToTheClear(recording, number, options)) {
            judge.Add(number, "killed, and the stage could not be cleared from what was left");
        }
        ++playedOn;
    }

    // Comes after the playing on, whose violations belong in the report, and before the throws
    // below, which would otherwise lose the figures.
    judge.Report();
    fmt::print(R"({{"steps":{},"kills":{},"power_cuts":{},"power_cuts_not_every_set":{},"failures":{},"launches":{},)"
               R"("launches_logging":{},"played_on":{},"violations":{},)"
               R"("seconds":{{"play":{:.0f},"judging":{:.0f},"playing_on":{:.0f}}}}})"
               "\n",
               recording.steps.size(), kills, powerCuts, partlyCut, recording.failures.size(), judge.Launches(),
               judge.LaunchesWithWarnings(), playedOn, judge.Violations(), recorded, judged - recorded,
               clock.Seconds() - judged);
    if (judge.Violations() > 0) throw std::runtime_error(fmt::format("{} violations", judge.Violations()));
    // Only a play without a zone limit is meant to reach the clear; one that stops short has left
    // the later saves untested.
    if (options.zones == 0 && !recording.isCleared)
        throw std::runtime_error("the uninterrupted play did not clear the stage");
}

}  // namespace

void AddCrashSweep(CLI::App& app) {
    // The options and the callback are used when the command line is parsed, after this function
    // has returned. The callback's copy of the pointer keeps the fields alive until then.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand(
        "crash-sweep", "Play the first stage, then kill the game at each disk step, and fail each step alone");
    command.add_option("--seed", options->seed)->capture_default_str();
    command.add_option("--zones", options->zones, "Stop once this many zones are bought (0: at the clear)")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    command.add_option("--stride", options->stride, "Kill at, and fail, only every so many steps")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    command
        .add_option("--play-on", options->playOn, "Points spread over the play, from which the bot plays to the clear")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    command.callback([options] { Run(*options); });
}

}  // namespace Playtest
