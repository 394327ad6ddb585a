#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include <unistd.h>

#include "engine/core/KeptThreads.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/navigation/Surface.h"
#include "engine/text/TextBlock.h"
#include "support/EngineTest.h"

using namespace Engine;
using Navigation::Footprint;

namespace {

/// A ground of several tiles, with obstacles that `shift` moves along.
std::vector<Footprint> Park(float shift) {
    const auto square = [](Vec2 center, Vec2 size, bool isObstacle) {
        return Footprint{{center.x, 0, center.y}, {size.x / 2, 0}, {0, size.y / 2}, isObstacle};
    };
    std::vector<Footprint> park{square({}, {40, 40}, false)};
    for (int i = 0; i < 12; ++i) {
        const float along = float(i % 4) * 9 - 13 + shift, across = float(i / 4) * 11 - 11;
        park.push_back(square({along, across}, {2 + float(i % 3), 1.5f}, true));
    }
    return park;
}

/// Whether two surfaces find the same nearest points all over the ground.
bool AreSame(const Navigation::Surface& a, const Navigation::Surface& b) {
    for (float x = -21; x < 21; x += 0.7f) {
        for (float z = -21; z < 21; z += 0.7f) {
            if (a.NearestPoint({x, 0, z}, 1) != b.NearestPoint({x, 0, z}, 1)) return false;
        }
    }
    return true;
}

/// Texts that keep the text threads busy for a while.
std::vector<std::shared_ptr<const TextBlock>> ShapeMany(std::string_view what, const char* locale = "en") {
    const Localization::Language& language = Localization::LanguageOfLocale(locale);
    std::vector<std::shared_ptr<const TextBlock>> blocks;
    for (int i = 0; i < 40; ++i) {
        blocks.push_back(
            TextBlock::SharedAhead(fmt::format("{} {}", i, what), {.outlineWidth = 3}, {160, 40}, language, 2));
    }
    return blocks;
}

bool AreReady(const std::vector<std::shared_ptr<const TextBlock>>& blocks) {
    return std::ranges::all_of(blocks, [](const auto& block) { return block->IsReady(); });
}

long ThreadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

/// Whether the process comes down to `count` threads. A thread that has been joined can still be listed for a moment,
/// until the system has finished with it.
bool ComesDownTo(long count) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ThreadCount() != count) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(Threads, ACopyMadeByForkBuildsTilesAndShapesTextsAsTheProcessDoes) {
    Navigation::Surface surface;
    surface.Update(Park(0));
    surface.Foresee(Park(1));  // and the tiles foreseen may still be being built at the fork
    const auto queued = ShapeMany("coins");

    const pid_t copy = fork();
    if (copy == 0) {
        surface.Update(Park(2));
        Navigation::Surface afresh;
        afresh.Update(Park(2));
        const auto late = ShapeMany("eggs");
        const TextBlock atOnce("39 eggs", {.outlineWidth = 3}, {160, 40}, Localization::LanguageOfLocale("en"));
        const bool isSound = AreSame(surface, afresh) && AreReady(queued) &&
                             late.back()->Rasterise(2).pixels == atOnce.Rasterise(2).pixels;
        _exit(isSound ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    ASSERT_GT(copy, 0);
    EXPECT_TRUE(Testing::EndsWithSuccess(copy, std::chrono::seconds(60)));

    // The process goes on as before.
    EXPECT_TRUE(AreReady(queued));
    surface.Update(Park(3));
    Navigation::Surface afresh;
    afresh.Update(Park(3));
    EXPECT_TRUE(AreSame(surface, afresh));
}

/// Gives the kept threads work, ends them as main does on its way out, and tells whether all went as it should. The
/// statics go after it, which the race checker watches.
bool EndsEveryKeptThreadWithItsWork() {
    std::thread([] {}).join();  // so that a thread that a checker starts along with the first is already counted
    const long before = ThreadCount();
    Navigation::Surface surface;
    surface.Update(Park(0));
    surface.Foresee(Park(1));
    // The first texts of the process, so that the faces are looked up beside too, and fonts that nobody waits for.
    const auto queued = ShapeMany("ไดโนเสาร์", "th");
    (void)TextBlock::PrepareSizes({.size = 40, .minSize = 12}, Localization::LanguageOfLocale("ja"));
    const bool hadThreads = ThreadCount() > before;

    KeptThreads::EndAll();
    const bool isEnded = ComesDownTo(before);
    const bool isDone = AreReady(queued);
    // Whatever comes later is done on the calling thread.
    const auto late = ShapeMany("eggs");
    surface.Update(Park(1));
    Navigation::Surface afresh;
    afresh.Update(Park(1));
    const bool isLateDone = AreReady(late) && AreSame(surface, afresh) && ComesDownTo(before);
    fmt::print(stderr, "threads {}, ended {}, done {}, later done {}\n", hadThreads, isEnded, isDone, isLateDone);
    return hadThreads && isEnded && isDone && isLateDone;
}

TEST(Threads, EveryKeptThreadHasEndedWithTheWorkGivenItBeforeTheProgramEnds) {
    // In a fresh process, which no other test has given threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(EndsEveryKeptThreadWithItsWork() ? EXIT_SUCCESS : EXIT_FAILURE),
                testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(Threads, TheLogTakesLinesFromAnyThreadOneAtATime) {
    constexpr int kWriters = 4, kLines = 2000, kSinks = 200;
    struct Sink {
        std::vector<std::string> lines;
        bool isReplaced = false;
        bool isReachedLate = false;
    };
    std::vector<std::unique_ptr<Sink>> sinks;
    const auto listen = [&] {
        Sink& sink = *sinks.emplace_back(std::make_unique<Sink>());
        return [&sink](Log::Level, std::string_view line) {
            sink.isReachedLate |= sink.isReplaced;
            sink.lines.emplace_back(line);
        };
    };
    const Log::Sink previous = Log::SetSink(listen());
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < kWriters; ++i) {
            writers.emplace_back([i] {
                for (int line = 0; line < kLines; ++line) Log::Info("{} {}", i, line);
            });
        }
        for (int i = 1; i < kSinks; ++i) {
            Sink& replaced = *sinks.back();
            Log::SetSink(listen());
            replaced.isReplaced = true;
        }
    }
    Log::SetSink(previous);

    std::set<std::string> heard;
    for (const auto& sink : sinks) {
        EXPECT_FALSE(sink->isReachedLate);
        heard.insert(sink->lines.begin(), sink->lines.end());
    }
    std::size_t total = 0;
    for (const auto& sink : sinks) total += sink->lines.size();
    EXPECT_EQ(total, std::size_t(kWriters * kLines));
    EXPECT_EQ(heard.size(), std::size_t(kWriters * kLines));
}

}  // namespace
