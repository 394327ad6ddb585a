/*
 * Checks that saved records and preferences outlast failed writes, kills, damaged files and odd
 * folder entries, and then tests the cipher, Base64 and GUID helpers. The typical storage test
 * puts a known state in the save folder, installs a file system that fails, stalls or counts,
 * makes a change, calls Crash to begin the next run, and compares what is loaded with the old and
 * the new state. The sweeps repeat this with the failure one step later in each round, until a
 * round gets through uncut. Commit builds on Storage and changes several values together, in a
 * batch or in a frame. SaveFiles, Preferences and SaveFolder are used as statics, so a round that
 * starts afresh empties the folder and calls Crash first.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <set>
#include <thread>

#include "engine/scene/Scenes.h"
#include "engine/storage/Aes.h"
#include "engine/storage/Base64.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Guid.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveFolderLock.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"

using namespace Engine;
using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class Storage : public EngineTest {
protected:
    // Steps count from 0, and the disk fails from the given one on; kNever lets everything
    // through. A plain failure is logged as an error, while with isKilled the cut is silent, as
    // nothing would be left running to report it.
    static FailingDisk& FailFrom(int step, bool isKilled = false) { return FailingDisk::Install(step, isKilled); }

    /// A fresh run on a record of 2 whose kept version is 1.
    void StartWithTwoVersions() {
        // The folder is emptied before Crash, so that the new run finds no files and keeps no
        // value of an earlier round.
        fs::remove_all(SaveDir());
        Crash();
        SaveFiles::Save("level", 1);
        SaveFiles::Save("level", 2);
        // Makes the next read come from the files, which lets a test damage them after this call
        // and see the damage found.
        Crash();
    }

    /// Drafts and unfinished lists that a commit left behind.
    std::vector<std::string> Leftovers() {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(SaveDir())) {
            // For ".journal" extension() gives an empty string, since a leading dot belongs to the
            // name, so the whole name is compared. ".journal.tmp" and "level.json.tmp" both give
            // ".tmp".
            if (file.path().extension() == ".tmp" || file.path().filename() == ".journal")
                names.push_back(file.path().filename());
        }
        return names;
    }

    std::multiset<std::string> SetAside() {
        // A multiset sorts the contents, because a folder is listed in no fixed order, and keeps
        // duplicates, so that a file set aside twice shows.
        std::multiset<std::string> contents;
        for (const auto& file : fs::directory_iterator(SaveDir())) {
            // Only the start of the extension is compared, which leaves room for a suffix that
            // tells several damaged files of one record apart.
            if (file.path().extension().string().starts_with(".damaged")) contents.insert(ReadFile(file));
        }
        return contents;
    }

    static std::optional<int> Level() { return SaveFiles::Load<int>("level"); }
    fs::path LevelFile() { return SaveDir() / "level.json"; }
};

TEST_F(Storage, AChangeCutOffAtAnyStepLeavesTheOldValueOrTheNew) {
    // The empty optional stands for a deletion. The new value is long on purpose: a write cut
    // short could leave 333, which still reads as a number but is neither 2 nor 333333.
    for (const std::optional<int> wanted : {std::optional(333333), std::optional<int>()}) {
        int step = 0;
        for (bool failed = true; failed; ++step) {
            StartWithTwoVersions();
            FailFrom(step);
            wanted ? SaveFiles::Save("level", *wanted) : SaveFiles::Delete("level");
            // The sweep is steered by the log: the first round without an error is the one in
            // which the change needed fewer steps than were allowed, and it is the last.
            failed = !TakeErrors().empty();
            Crash();
            // A failed sync of the folder comes after the rename, and is a failure all the same.
            EXPECT_THAT(Level(), AnyOf(Eq(failed ? std::optional(2) : wanted), Eq(wanted))) << "step " << step;
            EXPECT_THAT(SetAside(), IsEmpty());
            EXPECT_THAT(Leftovers(), IsEmpty());
        }
        // step is one more than the round that got through, so at least steps 0 and 1 must have
        // failed. Without this the test would pass on a disk that never fails.
        EXPECT_GT(step, 2);
    }
}

// A run that saves a record again and again writes each new version over one that is no longer kept.
TEST_F(Storage, ARecordSavedOftenKeepsOneVersionBeforeAndIsWholeAfterACutOffAtAnyStep) {
    // Long and short values alternate so that a leftover tail shows. When 5 is saved, the newest
    // version no longer kept is 22222; writing over it without cutting the rest would leave 52222.
    const std::vector<int> versions{1, 22222, 3, 444444, 5, 6};
    bool cutOff = true;
    for (int step = 0; cutOff; ++step) {
        SCOPED_TRACE(fmt::format("killed at step {}", step));
        fs::remove_all(SaveDir());
        Crash();
        for (std::size_t saved = 0; saved + 1 < versions.size(); ++saved) {
            SaveFiles::Save("level", versions[saved]);
            EXPECT_EQ(ReadFile(LevelFile()), std::to_string(versions[saved]));
            if (saved > 0) {
                EXPECT_EQ(ReadFile(LevelFile().string() + ".bak"), std::to_string(versions[saved - 1]));
            }
        }
        // The first five versions are saved on a working disk; only the sixth save meets the kill.
        const FailingDisk& disk = FailFrom(step, true);
        SaveFiles::Save("level", versions.back());
        cutOff = disk.IsCutOff();
        Crash();
        // end()[-2] is 5, the version before the last. It is accepted only while the disk was cut
        // off; the uncut round has to give 6.
        EXPECT_THAT(Level(), AnyOf(Eq(versions.back()), Eq(cutOff ? versions.end()[-2] : versions.back())));
        EXPECT_THAT(SetAside(), IsEmpty());
        EXPECT_THAT(Leftovers(), IsEmpty());
    }
}

// What the game did not put in the folder is never read or written through, and a read never waits.
TEST(FileSystemEntries, OnlyARegularFileOfASavesSizeIsReadAndNothingIsWrittenThrough) {
    const TempFolder folder;
    const fs::path outside = folder.Path() / "outside.json", saves = folder.Path() / "saves";
    // Each maker puts one kind of entry where the record should be. The pipe has no writer, so a
    // read that simply opened it would block.
    const std::pair<const char*, std::function<void(const fs::path&)>> entries[] = {
        {"a link", [&](const fs::path& entry) { fs::create_symlink(outside, entry); }},
        {"a link that leads nowhere", [&](const fs::path& entry) { fs::create_symlink(saves / "none", entry); }},
        {"a pipe", [](const fs::path& entry) { ASSERT_EQ(mkfifo(entry.c_str(), 0600), 0); }},
        {"an empty folder", [](const fs::path& entry) { fs::create_directory(entry); }},
        {"a file larger than any save", [](const fs::path& entry) {
             WriteFile(entry, "[");
             // One byte over the limit is the smallest size that must be refused. Growing the file
             // by resize_file spares writing that much content.
             fs::resize_file(entry, FileSystem::kLargestFile + 1);
         }}};
    FileSystem files;
    for (const auto& [kind, make] : entries) {
        SCOPED_TRACE(kind);
        // Removes a link itself and not the file it leads to, so the outside file is still there
        // for the next kind.
        fs::remove_all(saves);
        fs::create_directories(saves);
        WriteFile(outside, "the player's own");
        const fs::path entry = saves / "level.json";
        make(entry);
        // Exists has to look at the entry and not at its target: for the link that leads nowhere,
        // a check that follows links would answer no.
        EXPECT_TRUE(files.Exists(entry));
        EXPECT_THROW(files.Read(entry), ForeignEntryError);
        // The write must put a new regular file in the entry's place. Writing through the first
        // link would change the outside file, which is compared below.
        files.Write(entry, "2");
        EXPECT_TRUE(files.IsFile(entry));
        EXPECT_EQ(files.Read(entry), "2");
        EXPECT_EQ(ReadFile(outside), "the player's own");
    }
    // An empty folder gives way to a file, but one with something in it must make both calls fail
    // and keep its contents.
    fs::create_directories(saves / "full" / "inside");
    EXPECT_THROW(files.Write(saves / "full", "2"), std::system_error);
    EXPECT_THROW(files.Remove(saves / "full"), std::system_error);
    EXPECT_TRUE(fs::exists(saves / "full" / "inside"));
}

// A kill between making the kept version and putting the new one in place leaves two names of one file.
TEST_F(Storage, WritingOverAFileLeavesItsOtherNamesAsTheyWere) {
    FileSystem files;
    const fs::path file = SaveDir() / "twin.json", twin = SaveDir() / "twin.json.bak";
    files.Write(file, "the longer first version");
    files.Duplicate(file, twin);
    files.Write(file, "second");
    // Both names lead to one file after Duplicate, so writing in place would change the twin too.
    // The new contents have to go to a file of their own that then takes the name.
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(ReadFile(twin), "the longer first version");
}

/// Two records and a preference that change together.
struct Snapshot {
    std::optional<int> level, gold, badge;
    int coins = 0;

    bool operator==(const Snapshot&) const = default;
    // Printed by the test library when a comparison fails; -1 stands for an absent record.
    friend std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
        return out << "level " << s.level.value_or(-1) << ", gold " << s.gold.value_or(-1) << ", badge "
                   << s.badge.value_or(-1) << ", coins " << s.coins;
    }

    static Snapshot Load() {
        return {SaveFiles::Load<int>("level"), SaveFiles::Load<int>("gold"), SaveFiles::Load<int>("badge"),
                Preferences::GetInt("coins")};
    }
};

class Commit : public Storage {
protected:
    // The two states differ in every field: level 2 becomes 3, gold 10 goes, badge 1 comes, and
    // coins drop from 5 to 4. A mixture therefore equals neither, and a half-made commit cannot
    // pass for either.
    static constexpr Snapshot kOld{2, 10, std::nullopt, 5}, kNew{3, std::nullopt, 1, 4};

    void StartWithOldState() {
        StartWithTwoVersions();
        SaveFiles::Save("gold", 10);
        Preferences::SetInt("coins", 5);
        Preferences::Save();
        Crash();
    }

    /// One record replaced, one deleted, one made, and a preference changed, in a batch or in a frame.
    void ChangeAll(bool inFrame) {
        if (!inFrame) {
            // The return below ends this batch, so the commit has been tried by the time ChangeAll
            // returns. The inner batch ends earlier and must not write by itself.
            const SaveFolder::Batch batch;
            SaveFiles::Save("level", 3);
            {
                const SaveFolder::Batch inner;
                SaveFiles::Delete("gold");
            }
            SaveFiles::Save("badge", 1);
            // There is no Preferences::Save in this branch, unlike in the frame's; the batch is
            // expected to take the coins along.
            Preferences::SetInt("coins", 4);
            return;
        }
        Object::Create("saver").AddComponent<Saver>().m_onUpdate = [] {
            SaveFiles::Save("level", 3);
            SaveFiles::Delete("gold");
            SaveFiles::Save("badge", 1);
            Preferences::SetInt("coins", 4);
            Preferences::Save();
        };
        // The component does its work in this frame's update, and the end of the frame commits it
        // as one.
        Step();
    }

    struct Saver : Component {
        void OnUpdate() override {
            // The function is taken out before it is called, so it runs on one update only, even
            // if it throws. Later frames can then go by without saving again.
            if (m_onUpdate) std::exchange(m_onUpdate, {})();
        }
        std::function<void()> m_onUpdate;
    };
};

TEST_F(Commit, ABatchReachesTheDiskWhenTheOutermostEnds) {
    StartWithOldState();
    {
        const SaveFolder::Batch batch;
        {
            const SaveFolder::Batch inner;
            SaveFiles::Save("level", 3);
        }
        Preferences::SetInt("coins", 4);
        Preferences::Save();
        // Inside the batch a load sees the new value while the file still holds the old one.
        // Neither the end of the inner batch nor Preferences::Save may write early.
        EXPECT_EQ(Level(), 3);
        EXPECT_EQ(ReadFile(LevelFile()), "2");
        EXPECT_THAT(ReadFile(SaveDir() / "preferences.json"), HasSubstr("5"));
    }
    EXPECT_EQ(ReadFile(LevelFile()), "3");
    Crash();
    EXPECT_EQ(Snapshot::Load(), (Snapshot{3, 10, std::nullopt, 4}));
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(Commit, CutOffAtAnyStepTheNextRunSeesAllOfItOrNone) {
    // The last two carry out the frame's commit beside the frames that follow it.
    for (const auto& [isKilled, inFrame, isBeside] : {std::tuple(true, false, false),
                                                      {false, false, false},
                                                      {true, true, false},
                                                      {true, true, true},
                                                      {false, true, true}}) {
        // Collects whether a round ended in the new state, to show at the end that the sweep met
        // both sides of the commit.
        std::set<bool> outcomes;
        int step = 0;
        for (bool cutOff = true; cutOff; ++step) {
            SCOPED_TRACE(fmt::format("{} at step {}{}{}", isKilled ? "killed" : "failed", step,
                                     inFrame ? " of a frame" : "", isBeside ? ", beside" : ""));
            StartWithOldState();
            if (isBeside) SaveFolder::CommitFramesBeside();
            FailingDisk& disk = FailFrom(step, isKilled);
            ChangeAll(inFrame);
            if (isBeside) SaveFolder::RetryFailedWrites();  // waits for the commit, and hears how it went
            cutOff = disk.IsCutOff();
            // A failing disk gives one error for the whole commit, not one for each file. A kill
            // gives none.
            EXPECT_EQ(TakeErrors().size(), cutOff && !isKilled ? 1u : 0u);
            if (!isKilled) {
                // Had the game been killed instead, the disk would be as it is after a kill at this step.
                disk.failFrom = FailingDisk::kNever;
                SaveFolder::RetryFailedWrites();
            }
            Crash();
            const Snapshot after = Snapshot::Load();
            // Only a kill may leave the old state. After a mere failure the retry above has to
            // bring in the new one, whatever the step.
            EXPECT_THAT(after, AnyOf(Eq(cutOff && isKilled ? kOld : kNew), Eq(kNew)));
            outcomes.insert(after == kNew);
            EXPECT_THAT(Leftovers(), IsEmpty());
            EXPECT_THAT(SetAside(), IsEmpty());
        }
        // Kills must have produced both states, early ones the old and late ones the new. Failures
        // followed by a retry must have produced the new state alone.
        EXPECT_EQ(outcomes.size(), isKilled ? 2u : 1u);
        // At least steps 0 to 11 must have been cut off, so a commit that skipped part of its work
        // would be noticed.
        EXPECT_GT(step, 12);
    }
}

// A disk that holds every flush until it is let go, and then takes a while over each.
struct SlowDisk : UnflushedFileSystem {
    // Lets the test hold a commit at its first flush and release it at a chosen moment. The disk
    // keeps a reference, so a gate has to outlive the last flush.
    struct Gate {
        std::promise<void> opener;
        // Made from opener, so it must stay declared after it: members are initialised in the
        // order of their declaration.
        std::shared_future<void> opened = opener.get_future().share();
        // Atomic because a flush may set it on the save thread while the test reads it on its own.
        std::atomic<bool> isStuck = false;  ///< a flush was held up for good: the frame itself waited for it
    };
    explicit SlowDisk(Gate& gate) : m_gate(gate) {}
    void Flush(const Path&) override {
        // If the frame waited for its own commit, the test would never get to open the gate. The
        // limit of ten seconds turns that deadlock into a failure, and isStuck keeps later flushes
        // from waiting as long again.
        if (!m_gate.isStuck && m_gate.opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            m_gate.isStuck = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Gate& m_gate;
};

// A frame does not wait for its commit, and one that ends while it is under way leaves its changes for later; a
// pause or a quit waits for it and saves those too, and so does the end of the run, however it comes, but not what a
// frame cut short by it had begun to change.
TEST_F(Commit, AFrameLeavesItsCommitBesideItAndAPauseOrAQuitWaitsForIt) {
    // The first frame's state with the second frame's level on top. Level 6, from the frame that a
    // fatal error cuts short, must not appear.
    static constexpr Snapshot kLater{5, std::nullopt, 1, 4};
    const struct {
        const char* name;
        std::function<void()> occasion;
        bool isSavedAtOnce;
    } occasions[] = {{"pause", [&] { GetRuntime().SetPaused(true); }, true},
                     {"quit", [&] { GetRuntime().Quit(); }, true},
                     {"end of the run", [] {}, false},
                     {"fatal error in a frame",
                      [&] {
                          Object::Create("saver").AddComponent<Saver>().m_onUpdate = [] {
                              SaveFiles::Save("level", 6);
                              throw FatalError("the game cannot go on");
                          };
                          EXPECT_THROW(Step(), FatalError);
                      },
                      false}};
    for (const auto& [name, occasion, isSavedAtOnce] : occasions) {
        SCOPED_TRACE(name);
        StartWithOldState();
        SaveFolder::CommitFramesBeside();
        SlowDisk::Gate gate;
        // Installed after the old state is on the disk, since with the gate shut any flush would
        // be held up.
        SaveFolder::UseFileSystem(std::make_unique<SlowDisk>(gate));
        ChangeAll(true);
        Object::Create("saver").AddComponent<Saver>().m_onUpdate = [] { SaveFiles::Save("level", 5); };
        Step();
        // Two frames have ended and the file still holds the old value: the first commit is held
        // at the gate, and the second frame's change waits behind it.
        EXPECT_EQ(ReadFile(LevelFile()), "2");

        gate.opener.set_value();
        occasion();
        // Pause and quit return only when the second frame's change is on the disk too. In the
        // other two cases it is the Crash below that has to save it.
        if (isSavedAtOnce) {
            EXPECT_EQ(ReadFile(LevelFile()), "5");
        }
        Crash();
        EXPECT_FALSE(gate.isStuck);
        EXPECT_EQ(Snapshot::Load(), kLater);
        EXPECT_THAT(Leftovers(), IsEmpty());
    }
}

// The save thread is one of the threads that a fork ends first, so that the copy starts its own rather than wait for
// ever on one that it lacks.
TEST_F(Commit, ACopyMadeByForkWhileAFramesCommitIsUnderWaySavesAsTheProcessDoes) {
    struct SlowFlushes : UnflushedFileSystem {
        void Flush(const Path&) override { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }
    };
    StartWithOldState();
    SaveFolder::CommitFramesBeside();
    // At 50 milliseconds a flush, the commit is still under way when fork is called just after the
    // frame.
    SaveFolder::UseFileSystem(std::make_unique<SlowFlushes>());
    Object::Create("saver").AddComponent<Saver>().m_onUpdate = [] { SaveFiles::Save("level", 5); };
    Step();
    const pid_t copy = fork();
    // Only the forking thread exists in the child, so its commit depends on a save thread started
    // there.
    if (copy == 0) {
        Object::Create("saver").AddComponent<Saver>().m_onUpdate = [] { SaveFiles::Save("level", 7); };
        Step();
        // Waits for the child's commit, without which the file could be read before 7 is in it.
        SaveFolder::RetryFailedWrites();
        // _exit leaves without running the exit handlers and teardown that belong to the parent,
        // and the code carries the result back.
        _exit(ReadFile(LevelFile()) == "7" ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    ASSERT_GT(copy, 0);
    // The child saves to the same folder, so this read must stay right after the fork, while the
    // child's slow flushes still hold back its 7.
    EXPECT_EQ(ReadFile(LevelFile()), "5") << "the fork waits for the commit under way";
    EXPECT_TRUE(EndsWithSuccess(copy, std::chrono::seconds(30)));
}

// The end of the run saves what frames left while the save thread was busy, as they left it, but what the commit under
// way set aside meanwhile stays as it is.
TEST_F(Commit, WhatTheEndOfTheRunSavesSetsNothingAsideTwice) {
    struct FirstRenameFails : SlowDisk {
        using SlowDisk::SlowDisk;
        void Rename(const Path& from, const Path& to) override {
            // The flag is cleared as the first rename throws, so a second try goes through.
            if (std::exchange(m_isFirst, false)) throw std::system_error(std::make_error_code(std::errc::io_error));
            SlowDisk::Rename(from, to);
        }
        bool m_isFirst = true;
    };
    WriteFile(LevelFile(), "damaged");
    Crash();
    SaveFolder::CommitFramesBeside();
    SlowDisk::Gate gate;
    SaveFolder::UseFileSystem(std::make_unique<FirstRenameFails>(gate));
    for (const int level : {5, 6}) {
        Object::Create("saver").AddComponent<Saver>().m_onUpdate = [level] { SaveFiles::Save("level", level); };
        Step();
    }
    // The failure is logged while the gate is still shut. Its retry and the second frame's save
    // are left for after the opening.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("level.json")));
    gate.opener.set_value();
    Crash();
    EXPECT_EQ(Level(), 6);
    // Had the end of the run treated the file as damaged again, the 5 that the commit put there
    // would have been set aside too.
    EXPECT_THAT(SetAside(), ElementsAre("damaged"));
}

TEST_F(Commit, AListLeftBehindIsCarriedOutEvenIfThatIsCutOffToo) {
    int listsLeft = 0;
    for (int kill = 0;; ++kill) {
        StartWithOldState();
        const FailingDisk& disk = FailFrom(kill, true);
        ChangeAll(false);
        if (!disk.IsCutOff()) break;
        // No list means that the kill came before it was in place or after it had been carried
        // out, so there is nothing to recover from.
        if (!fs::exists(SaveDir() / ".journal")) continue;
        ++listsLeft;
        const TempFolder left;
        // Keeps the folder as the kill left it, because the inner sweep needs the same start for
        // each of its rounds.
        fs::copy(SaveDir(), left.Path());
        for (int again = 0;; ++again) {
            SCOPED_TRACE(fmt::format("killed at step {}, then at step {} of the next run", kill, again));
            fs::remove_all(SaveDir());
            // Copying makes the removed folder again and fills it with the saved files.
            fs::copy(left.Path(), SaveDir());
            Crash();
            const FailingDisk& recovery = FailFrom(again, true);
            SaveFiles::Exists("level");  // the first look at the folder
            const bool isRecovered = !recovery.IsCutOff();
            Crash();
            // Once the list exists the change is decided, so the old state is no longer accepted.
            // A recovery that was itself killed must be finished by this next look.
            EXPECT_EQ(Snapshot::Load(), kNew);
            EXPECT_THAT(Leftovers(), IsEmpty());
            if (isRecovered) break;
        }
    }
    // At least four different kills must have left a list, or the inner sweep would have proved
    // little.
    EXPECT_GT(listsLeft, 3);
}

TEST_F(Commit, AListThatIsUnfinishedOrLeadsOutOfTheFolderIsDropped) {
    // "../outside.json" in a list leads to this file from the save folder, and the fourth list
    // names it by its absolute path.
    const fs::path outside = SaveDir().parent_path() / "outside.json";
    // In turn: text that breaks off, bytes that are not JSON, a replacement and a deletion outside
    // the folder, and a complete list that still has its draft name. The last must not count,
    // since a list is valid only once it has been renamed.
    const std::pair<std::string, std::string> lists[] = {
        {".journal", R"({"replace": ["level.json", "gold.json"], "del)"},
        {".journal", "\xff\xfe"},
        {".journal", R"({"replace": ["../outside.json"], "delete": []})"},
        {".journal", R"({"replace": [], "delete": [")" + outside.string() + R"("]})"},
        {".journal.tmp", R"({"replace": ["level.json"], "delete": []})"},
    };
    for (const auto& [name, list] : lists) {
        SCOPED_TRACE(list);
        StartWithOldState();
        // The drafts are bait. A list that was followed would turn level into 3, or outside.json
        // from 8 into 7, and the checks below would show it.
        WriteFile(outside.string() + ".tmp", "7");
        WriteFile(outside, "8");
        WriteFile(SaveDir() / "level.json.tmp", "3");
        WriteFile(SaveDir() / name, list);
        Crash();
        EXPECT_EQ(Snapshot::Load(), kOld);
        EXPECT_THAT(Leftovers(), IsEmpty());
        EXPECT_EQ(ReadFile(outside), "8");
        EXPECT_EQ(ReadFile(outside.string() + ".tmp"), "7");
    }
}

// A file that can never be put in place, such as one under a folder of another user's that cannot be moved.
TEST_F(Commit, AFileWhoseOwnStepKeepsFailingKeepsNoOtherFromTheDisk) {
    struct StuckFile : UnflushedFileSystem {
        void Rename(const Path& from, const Path& to) override {
            // Only the last step of one record fails; its draft can still be written, and the
            // other files go through.
            if (isStuck && to.filename() == "gold.json") throw std::system_error(EACCES, std::generic_category());
            FileSystem::Rename(from, to);
        }
        bool isStuck = true;
    };
    StartWithOldState();
    auto installed = std::make_unique<StuckFile>();
    SaveFolder::UseFileSystem(std::move(installed));
    for (const int level : {3, 4, 5}) {
        // Ends with each turn of the loop, so this makes three commits, and the stuck record
        // belongs to every one.
        const SaveFolder::Batch purchase;
        SaveFiles::Save("level", level);
        SaveFiles::Save("gold", level * 10);
        Preferences::SetInt("coins", level);
    }
    // The same trouble in three commits is logged once.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gold.json")));
    Crash();
    // Level and coins come from the third batch, while gold keeps the 10 that was there before.
    EXPECT_EQ(Snapshot::Load(), (Snapshot{5, 10, std::nullopt, 5}));
    EXPECT_THAT(Leftovers(), IsEmpty());

    // Once its step can be taken, it goes in with the next save.
    installed = std::make_unique<StuckFile>();
    // The reference is taken before the move, after which the save folder owns the object and
    // installed is empty.
    StuckFile& again = *installed;
    SaveFolder::UseFileSystem(std::move(installed));
    SaveFiles::Save("gold", 60);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gold.json")));
    again.isStuck = false;
    // This saves another record altogether; the waiting 60 has to go in along with it.
    SaveFiles::Save("level", 6);
    Crash();
    EXPECT_EQ(Snapshot::Load(), (Snapshot{6, 60, std::nullopt, 5}));
}

TEST_F(Storage, AFolderThatCannotBeSyncedFailsTheSaveUntilItCan) {
    struct UnsyncedDisk : FileSystem {
        void SyncFolder(const Path& folder) override {
            // Counted before the throw, so that failed attempts are seen as well.
            ++syncs;
            if (isFailing) throw std::system_error(std::make_error_code(std::errc::io_error));
            FileSystem::SyncFolder(folder);
        }
        int syncs = 0;
        bool isFailing = true;
    };
    StartWithTwoVersions();
    auto installed = std::make_unique<UnsyncedDisk>();
    UnsyncedDisk& disk = *installed;
    SaveFolder::UseFileSystem(std::move(installed));
    SaveFiles::Save("level", 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("level.json"), HasSubstr("error"))));
    SaveFiles::Save("level", 4);
    // The folder still cannot be synced, but the trouble has been reported, so the second save
    // stays quiet.
    EXPECT_THAT(TakeErrors(), IsEmpty());

    disk.isFailing = false;
    SaveFolder::RetryFailedWrites();
    // The first retry had work to do and the second must have none: an equal count shows that a
    // success is remembered.
    const int syncs = disk.syncs;
    SaveFolder::RetryFailedWrites();
    EXPECT_EQ(disk.syncs, syncs);
    Crash();
    EXPECT_EQ(Level(), 4);
}

TEST_F(Storage, AFailedWriteIsLoggedOnceAndTriedAgain) {
    // Four things that must each set off another try: a save of a different record, a save of the
    // preferences, a pause and a quit.
    const std::function<void()> occasions[] = {[] { SaveFiles::Save("other", 1); }, [] { Preferences::Save(); },
                                               [&] { GetRuntime().SetPaused(true); }, [&] { GetRuntime().Quit(); }};
    for (const auto& occasion : occasions) {
        StartWithTwoVersions();
        FailingDisk& disk = FailFrom(0);
        SaveFiles::Save("level", 3);
        SaveFiles::Save("level", 4);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("level.json")));
        // The value is served from memory although neither save reached the disk.
        EXPECT_EQ(Level(), 4);

        disk.failFrom = FailingDisk::kNever;
        occasion();
        Crash();
        EXPECT_EQ(Level(), 4);
    }
}

TEST_F(Storage, ADamagedFileIsSetAsideAndTheKeptVersionTakesItsPlace) {
    // An empty file, broken JSON, bytes that are no text, a value of the wrong type, and a number
    // beyond the largest int, 2147483647. Each must count as damage and not as a value.
    for (const std::string damage : {"", "[1, 2", "\xff\xfe garbage", "\"a text\"", "99999999999"}) {
        StartWithTwoVersions();
        WriteFile(LevelFile(), damage);
        EXPECT_EQ(Level(), 1) << damage;
        EXPECT_EQ(ReadFile(LevelFile()), "1");
        EXPECT_THAT(SetAside(), ElementsAre(damage));
    }
}

TEST_F(Storage, WithNoGoodVersionTheRecordIsAbsentAndNothingIsLost) {
    StartWithTwoVersions();
    WriteFile(LevelFile(), "first");
    WriteFile(SaveDir() / "level.json.bak", "second");
    EXPECT_EQ(Level(), std::nullopt);
    // Both versions were bad, so nothing may be restored, and the two files are kept for a person
    // to look at.
    EXPECT_FALSE(SaveFiles::Exists("level"));

    Crash();
    WriteFile(LevelFile(), "third");
    // The save has to check what it is about to replace; otherwise "third" would be lost with
    // nobody having read it.
    SaveFiles::Save("level", 5);  // without a load before it
    EXPECT_THAT(SetAside(), ElementsAre("first", "second", "third"));
}

TEST_F(Storage, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
    StartWithTwoVersions();
    WriteFile(LevelFile(), "damaged");
    FailingDisk& disk = FailFrom(0);
    // Even when the damaged file cannot be moved away, the kept version is still read.
    EXPECT_EQ(Level(), 1);
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    disk.failFrom = FailingDisk::kNever;
    // With the disk working again, the save first sets the damaged file aside and only then takes
    // its place.
    SaveFiles::Save("level", 7);
    EXPECT_THAT(SetAside(), ElementsAre("damaged"));
    EXPECT_EQ(ReadFile(LevelFile()), "7");
}

TEST_F(Storage, DeletingTakesTheKeptVersionToo) {
    StartWithTwoVersions();
    SaveFiles::Save("level", 3);  // the first version waits to be written over
    EXPECT_TRUE(SaveFiles::Exists("level"));
    SaveFiles::Delete("level");
    // After three saves there may be more in the folder than the record and its kept version, and
    // nothing may stay behind.
    EXPECT_TRUE(fs::is_empty(SaveDir()));
}

TEST_F(Storage, SavingWhatIsAlreadyThereTouchesNothing) {
    StartWithTwoVersions();
    Preferences::SetInt("coins", 5);
    Restart();
    // With kNever the disk fails nothing and serves as a counter of the steps taken.
    const FailingDisk& disk = FailFrom(FailingDisk::kNever);
    SaveFiles::Save("level", 2);
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    EXPECT_EQ(disk.steps, 0);
}

TEST_F(Storage, WritesAreDroppedUntilTheBlockerIsGone) {
    StartWithTwoVersions();
    {
        const Tracked oldScene;
        SaveFolder::BlockWritesWhileAlive(oldScene);
        SaveFiles::Save("level", 3);
        SaveFiles::Delete("level");
        Preferences::SetInt("late", 1);
        // A pause would normally save, so the changes have had their occasion and are gone for
        // good, not put off until the blocker ends.
        GetRuntime().SetPaused(true);
    }
    Preferences::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Level(), 2);
    EXPECT_FALSE(Preferences::HasKey("late"));
    EXPECT_TRUE(Preferences::HasKey("fresh"));
}

TEST_F(Storage, ANameCannotLeadOutOfTheFolder) {
    // No name at all, the parent folder, a path through it, and an absolute path. Each must be
    // refused before anything is written.
    for (const char* name : {"", "..", "../escape", "/tmp/escape"}) {
        EXPECT_THROW(SaveFolder::Write(name, "x"), std::invalid_argument) << name;
    }
}

TEST_F(Storage, PreferencesSurviveARestartAndADamagedFile) {
    Preferences::SetString("name", "공룡 \"Rex\"");
    Preferences::SetFloat("x", 0.1f);
    // JSON has no way to write NaN, so this one is given up and the default of 2 is read back.
    Preferences::SetFloat("lost", NAN);
    Preferences::SetInt("count", -3);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();
    // Makes a second version: the file now holds 4, and the kept one before it -3.
    Preferences::SetInt("count", 4);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 4);

    Crash();
    // Valid JSON, but a list and not an object, so it counts as damaged. The kept version takes
    // over, which is why count is -3 below.
    WriteFile(SaveDir() / "preferences.json", "[]");
    EXPECT_EQ(Preferences::GetString("name"), "공룡 \"Rex\"");
    EXPECT_EQ(Preferences::GetFloat("x"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("lost", 2), 2);
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    // The key exists but holds a text, so the default is returned.
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(Storage, OnlyOneGameHoldsTheFolder) {
    {
        const SaveFolderLock first(SaveDir());
        EXPECT_THAT([&] { SaveFolderLock second(SaveDir()); }, ThrowsMessage<FatalError>(HasSubstr("already running")));
        // The lock must leave no file of its own in the folder it guards.
        EXPECT_TRUE(fs::is_empty(SaveDir()));
    }
    EXPECT_NO_THROW(SaveFolderLock{SaveDir()});
    WriteFile(LevelFile(), "1");
    // Here the path is that of a file, so the message must differ from the one for a folder in
    // use.
    EXPECT_THAT([&] { SaveFolderLock lock(LevelFile()); }, ThrowsMessage<FatalError>(HasSubstr("cannot be used")));
}

// Turns each pair of digits into one byte: "2b" gives 43. The length has to be even, as a single
// last digit would be read as a byte of its own.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

TEST(Cipher, AgreesWithNistSp80038aCbcAes256) {
    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::string encrypted = Aes::Encrypt(plain, key, iv);
    // The published vector covers two blocks of 16 bytes without padding, so only the first 32
    // bytes are compared.
    EXPECT_EQ(encrypted.substr(0, 32), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
    EXPECT_EQ(Aes::Decrypt(encrypted, key, iv), plain);
    // 47 bytes are not a whole number of blocks and must be refused.
    EXPECT_THROW(Aes::Decrypt(encrypted.substr(0, 47), key, iv), Aes::Error);
}

TEST(Base64Text, ReadsOnlyWhatItWrites) {
    // Covers no padding, one and two signs of it, and both symbols outside letters and digits. The
    // last entry states its length because the text would otherwise end at its first zero byte.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0\0", 4}, "+/8AAA=="}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Padding left out, a foreign character, padding alone, a leading space, and text that goes on
    // after its padding.
    for (const char* text : {"Zg", "Z!==", "====", "=", " Zg==", "Zg==Zg=="})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Guid, IsRandomAndInTheUsualForm) {
    // The 4 that opens the third group marks a GUID made from random bits.
    EXPECT_THAT(NewGuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
