#include <gtest/gtest.h>

#include <system_error>

#include "playtest/sweep/MemoryDisk.h"
#include "support/EngineTest.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;
using Engine::FileSystem;

/// What a run of steps left: each step's error (0 for none), then the folder's files and what they hold.
std::vector<std::string> Outcome(FileSystem& files, const fs::path& folder) {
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
            outcome.push_back(std::make_error_condition(std::errc(error.code().value())).message());
        }
    }
    std::vector<std::string> listed;
    for (const fs::path& file : files.List(folder)) {
        listed.push_back(file.filename().string() + " holds " + files.Read(file));
    }
    std::ranges::sort(listed);
    outcome.insert(outcome.end(), listed.begin(), listed.end());
    outcome.push_back(files.Exists(folder / "a") && !files.Exists(folder / "b") ? "a alone" : "not a alone");
    return outcome;
}

// The sweep's verdicts are only as good as its disk's likeness to the real one.
TEST(MemoryDisk, EveryStepSucceedsAndFailsAsOnTheRealDisk) {
    const Testing::TempFolder folder;
    FileSystem real;
    auto disk = std::make_shared<MemoryDisk>();
    disk->root = folder.Path() / "saves";
    MemoryFileSystem memory(disk);

    const std::vector<std::string> expected = Outcome(real, folder.Path() / "saves");
    EXPECT_EQ(Outcome(memory, disk->root), expected);
}

TEST(MemoryDisk, AFailedWriteLeavesHalfOfItsBytesAndEveryStepIsCounted) {
    auto disk = std::make_shared<MemoryDisk>();
    disk->root = "/saves";
    disk->beforeStep = [](std::int64_t number, const DiskStep&) { return number != 1; };
    MemoryFileSystem memory(disk);

    memory.Write("/saves/a", "old");
    EXPECT_THROW(memory.Write("/saves/a", "new contents"), std::system_error);
    EXPECT_EQ(memory.Read("/saves/a"), "new co");
    memory.Rename("/saves/a", "/saves/b");
    EXPECT_EQ(disk->steps, 3);
    EXPECT_EQ(disk->image.size(), 1u);
}

}  // namespace
}  // namespace Playtest
