/*
 * Checks the disk in memory on which power cuts are simulated, and then uses it to try the saving
 * code. First the same steps are run on the real disk and on the one in memory and their outcomes
 * compared. Then PowerCuts is fed a hand-written series of steps, and the images it yields are
 * compared with a full list. Last, the fixture records the steps of a real change to the saves,
 * has PowerCuts work out what a cut at each point may leave, and launches on each of those images.
 */
#include <gtest/gtest.h>

#include <set>
#include <system_error>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "playtest/sweep/MemoryDisk.h"
#include "playtest/sweep/PowerCuts.h"
#include "support/EngineTest.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;
using Engine::FileSystem;
namespace SaveFiles = Engine::SaveFiles;
namespace Preferences = Engine::Preferences;

/// What a run of steps left: each step's error (0 for none), then the folder's files and what they hold.
std::vector<std::string> Outcome(FileSystem& files, const fs::path& folder) {
    // Repeated steps and missing files are there on purpose, so that failures are compared as well
    // as successes. The order matters, as each step works on what the ones before it left behind.
    const std::function<void()> steps[] = {
        [&] { files.Write(folder / "a", "first"); },
        [&] { files.Write(folder / "a", "second"); },
        [&] { files.Flush(folder / "a"); },
        [&] { files.Flush(folder / "missing"); },
        [&] { files.Duplicate(folder / "a", folder / "b"); },
        [&] { files.Duplicate(folder / "a", folder / "b"); },
        [&] { files.Duplicate(folder / "missing", folder / "c"); },
        [&] { files.Rename(folder / "b", folder / "a"); },
        [&] { files.Rename(folder / "b", folder / "c"); },
        [&] { files.Write(folder / "b", "shared"); },
        [&] { files.Duplicate(folder / "b", folder / "d"); },
        [&] { files.Write(folder / "d", "third"); },
        [&] { files.Remove(folder / "b"); },
        [&] { files.Remove(folder / "b"); },
        [&] { files.SyncFolder(folder); },
    };
    std::vector<std::string> outcome;
    for (const auto& step : steps) {
        try {
            step();
            outcome.push_back("done");
        } catch (const std::system_error& error) {
            // Going by the error's number through std::errc gives the generic wording, so the same
            // error compares equal whichever category it was thrown with.
            outcome.push_back(std::make_error_condition(std::errc(error.code().value())).message());
        }
    }
    std::vector<std::string> listed;
    for (const fs::path& file : files.List(folder)) {
        listed.push_back(file.filename().string() + " holds " + files.Read(file));
    }
    // A folder may be listed in any order, so the lines are sorted before two disks are compared.
    std::ranges::sort(listed);
    outcome.insert(outcome.end(), listed.begin(), listed.end());
    outcome.push_back(files.Exists(folder / "a") && !files.Exists(folder / "b") ? "a alone" : "not a alone");
    outcome.push_back(files.IsFile(folder / "a") && !files.IsFile(folder / "b") ? "a a file" : "not a a file");
    return outcome;
}

// The sweep's verdicts are only as good as its disk's likeness to the real one.
TEST(MemoryDisk, EveryStepSucceedsAndFailsAsOnTheRealDisk) {
    const Testing::TempFolder folder;
    FileSystem real;
    auto disk = std::make_shared<MemoryDisk>();
    disk->root = folder.Path() / "saves";
    MemoryFileSystem memory(disk);

    // The real disk's outcome is the expected value, so nothing here states which steps ought to
    // fail. Both runs use the same path, which leaves the disk as the difference between them.
    const std::vector<std::string> expected = Outcome(real, folder.Path() / "saves");
    EXPECT_EQ(Outcome(memory, disk->root), expected);
}

TEST(MemoryDisk, AFailedWriteLeavesHalfOfItsBytesAndEveryStepIsCounted) {
    auto disk = std::make_shared<MemoryDisk>();
    disk->root = "/saves";
    // Steps are numbered from 0, and returning false makes a step fail; here that is the second
    // write.
    disk->beforeStep = [](std::int64_t number, const DiskStep&) { return number != 1; };
    MemoryFileSystem memory(disk);

    memory.Write("/saves/a", "old");
    EXPECT_THROW(memory.Write("/saves/a", "new contents"), std::system_error);
    // Six of the twelve characters of "new contents"; the old contents are gone already.
    EXPECT_EQ(memory.Read("/saves/a"), "new co");
    memory.Rename("/saves/a", "/saves/b");
    // Two writes and a rename: the failed write counts, and the read does not.
    EXPECT_EQ(disk->steps, 3);
    EXPECT_EQ(disk->image.size(), 1u);
}

/// The names and contents of an image, on one line.
std::string Text(const DiskImage& image) {
    // The strings expected of it below have their names in alphabetical order, and an empty file
    // shows as "c= ".
    std::string text;
    for (const auto& [name, contents] : image) text += fmt::format("{}={} ", name, *contents);
    return text;
}

TEST(PowerCuts, LeaveAnySetOfTheFoldersChangesSinceItsSyncAndLoseWhatNoFlushKept) {
    const std::shared_ptr<const std::string> one = std::make_shared<const std::string>("1"),
                                             two = std::make_shared<const std::string>("2"),
                                             three = std::make_shared<const std::string>("3");
    using enum DiskStep::Kind;
    PowerCuts cuts;
    for (const DiskStep& step : std::initializer_list<DiskStep>{{Write, "a", {}, one},
                                                                {Flush, "a"},
                                                                {SyncFolder, "."},
                                                                {Write, "b", {}, two},
                                                                {Flush, "b"},
                                                                {Rename, "b", "a"},
                                                                {Write, "c", {}, three}}) {
        cuts.Take(step);
    }
    // The creation of b, its rename onto a, and the creation of c. What happened to a before the
    // sync is settled, so a is in each image.
    EXPECT_EQ(cuts.Unsynced(), 3u);
    std::set<std::string> images;
    cuts.ForEachImage([&](const DiskImage& image, std::string_view) { images.insert(Text(image)); });
    // The rename is whole or not at all, and c was never flushed.
    EXPECT_EQ(images, (std::set<std::string>{"a=1 ", "a=1 b=2 ", "a=2 ", "a=1 c= ", "a=1 b=2 c= ", "a=2 c= ",
                                             "a=1 c=3 ", "a=1 b=2 c=3 ", "a=2 c=3 "}));
}

using Levels = std::pair<std::optional<int>, std::optional<int>>;

class PowerCut : public Testing::EngineTest {
protected:
    /// Makes `change` after a level of 2 (its kept version 1) and gold of 10 were saved, and launches on whatever a
    /// power cut at any of its steps may leave on a disk that keeps no order among the folder's changes until they
    /// are synced: each launch must find the level and the gold as they were before, or as they are after.
    void ExpectAllOrNothing(const std::function<void()>& change) {
        auto disk = std::make_shared<MemoryDisk>();
        disk->root = SaveDir();
        std::vector<DiskStep> steps;
        // Notes the step and lets it go ahead.
        disk->beforeStep = [&](std::int64_t, const DiskStep& step) {
            steps.push_back(step);
            return true;
        };
        // Takes the image by value, because it is often handed the disk's own, which it then
        // replaces. The crash comes first, so that the running game is dropped before the disk
        // changes beneath it.
        const auto launch = [&](DiskImage image) {
            Crash();
            disk->image = std::move(image);
            Engine::SaveFolder::UseFileSystem(std::make_unique<MemoryFileSystem>(disk));
            return Levels{SaveFiles::Load<int>("level"), SaveFiles::Load<int>("gold")};
        };
        launch({});
        SaveFiles::Save("level", 1);
        SaveFiles::Save("level", 2);
        SaveFiles::Save("gold", 10);
        const Levels before = launch(disk->image);
        // Steps before this one belong to the setting up. They are still fed to the cuts below,
        // which start from an empty disk as the first launch did, but no launch is made on them.
        const std::size_t first = steps.size();
        change();
        // The launches from here on must not be recorded: they would lengthen `steps` while the
        // loop below runs up to its size.
        disk->beforeStep = {};
        const Levels after = launch(disk->image);
        // If the change made no difference, finding the one state or the other would prove
        // nothing.
        ASSERT_NE(after, before);

        PowerCuts cuts;
        std::size_t images = 0;
        // Runs one past the last step, so that a cut after the whole change is tried too. The
        // images are taken before the step of that number is fed in.
        for (std::size_t number = 0; number <= steps.size(); ++number) {
            if (number >= first) {
                cuts.ForEachImage([&](const DiskImage& image, std::string_view lost) {
                    ++images;
                    const Levels found = launch(image);
                    EXPECT_TRUE(found == before || found == after)
                        << "cut before step " << number << ", with " << lost << ": level " << found.first.value_or(-1)
                        << ", gold " << found.second.value_or(-1);
                });
            }
            if (number < steps.size()) cuts.Take(steps[number]);
        }
        // Guards against a sweep that hardly tried anything: a change of five steps needs more
        // than ten images.
        EXPECT_GT(images, 2 * (steps.size() - first));
    }
};

TEST_F(PowerCut, AtAnyStepOfAChangeOfOneFileLeavesItOldOrNew) {
    ExpectAllOrNothing([] { SaveFiles::Save("level", 3); });
}

// Left alone, the kept version would bring the level back as it was before the last save.
TEST_F(PowerCut, AtAnyStepOfADeletionLeavesTheFileOrNothingOfIt) {
    ExpectAllOrNothing([] { SaveFiles::Delete("level"); });
}

TEST_F(PowerCut, AtAnyStepOfACommitLeavesAllOfItOrNone) {
    ExpectAllOrNothing([] {
        // Has a name so that it lives to the end of the lambda; an unnamed one would be gone
        // before the first save. A launch that finds level 3 with gold still at 10 fails, as that
        // is neither the state before nor the one after.
        const Engine::SaveFolder::Batch batch;
        SaveFiles::Save("level", 3);
        SaveFiles::Delete("gold");
        Preferences::SetInt("coins", 4);
    });
}

}  // namespace
}  // namespace Playtest
