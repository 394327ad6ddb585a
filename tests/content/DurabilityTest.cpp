#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <regex>
#include <set>
#include <thread>

#include <grp.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/Json.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SaveFolderLock.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/services/ShopManager.h"
#include "support/ParkTest.h"
#include "visitors/guests/MarketingManager.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
using namespace Game;
using namespace Testing;
namespace fs = std::filesystem;

namespace {

/// What a player has paid for.
struct Progress {
    int zones = 0, penSizes = 0, workers = 0, passes = 0, keeperLevels = 0;

    bool operator==(const Progress&) const = default;
    bool Covers(const Progress& earlier) const {
        return zones >= earlier.zones && penSizes >= earlier.penSizes && workers >= earlier.workers &&
               passes >= earlier.passes && keeperLevels >= earlier.keeperLevels;
    }
    /// How many of the kinds differ.
    int KindsApart(const Progress& other) const {
        return (zones != other.zones) + (penSizes != other.penSizes) + (workers != other.workers) +
               (passes != other.passes) + (keeperLevels != other.keeperLevels);
    }

    static Progress Now() {
        const Define::PlayerInfo keeper = GameManager::Instance().PlayerInfo();
        Progress progress{.zones = UnlockZoneManager::Instance().UnlockZoneId(),
                          .workers = int(WorkerManager::Instance().WorkerList().size()),
                          .passes = ShopManager::Instance().IsStarpassPremium(),
                          .keeperLevels = keeper.speedLevel + keeper.capacityLevel + keeper.bonusLevel};
        for (const PenUnlock* lot : PenManager::Instance().pens) progress.penSizes += lot->CurrentPenSize();
        return progress;
    }
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << fmt::format("zones {}, pen sizes {}, workers {}, passes {}, keeper's levels {}", p.zones, p.penSizes,
                              p.workers, p.passes, p.keeperLevels);
}

class Durability : public ParkTest {
protected:
    Durability() {
        m_previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) m_log += std::string(line) + '\n';
        });
    }
    ~Durability() override { Log::SetSink(m_previousSink); }

    /// A zone, and now and then something else, as one commit: a purchase made in play is made inside one frame,
    /// and its star points with it.
    static void BuySomething() {
        const SaveFolder::Batch purchase;
        const CReferenceManager& tables = CReferenceManager::Instance();
        GameManager& game = GameManager::Instance();
        if (!UnlockZoneManager::Instance().IsUnlockComplete()) GrantNextZone();
        const int zone = UnlockZoneManager::Instance().UnlockZoneId();
        game.AddMoney(100);
        game.AddDiamond(1);
        // An office's panel only once the office stands: the first stage builds the keeper's with zone 6, the
        // workers' with zone 9 and marketing's with zone 13.
        constexpr int kKeepersOffice = 6, kWorkersOffice = 9, kMarketingOffice = 13;
        if (zone >= kWorkersOffice && (zone - kWorkersOffice) % 4 == 0)
            WorkerManager::Instance().UnlockWorker(tables.FindRefWorker((zone - kWorkersOffice) / 4 + 1));
        // With the star points that the panels give for them.
        const auto stars = [](const char* key) {
            StarPassManager::Instance().AddStarPoint(CReferenceManager::StaticGetCommonConfig<int>(key), false);
        };
        if (zone == kKeepersOffice) {
            game.PlayerSpeedLevelUp(Define::eCurrencyType::AD);
            stars("PlayerCompleteStar");
        }
        if (zone == kMarketingOffice) {
            MarketingManager::Instance().Upgrade(tables.GetRefMarketingList().begin()->first);
            stars("MarketingCompleteStar");
        }
        // A part payment into the zone that is offered next.
        if (zone == 8) UnlockZoneManager::Instance().SaveTrigger(zone + 1, 5);
        if (zone == 9) ShopManager::Instance().BuyPremium();
    }

    void Grow(int zones) {
        for (int i = 0; i < zones; ++i) {
            BuySomething();
            Step();
        }
    }

    std::string m_log;

private:
    Log::Sink m_previousSink;
};

/// Runs a task once, inside the next frame, as a purchase made in play is.
struct InFrame : Component {
    void OnUpdate() override {
        if (m_task) std::exchange(m_task, {})();
    }
    std::function<void()> m_task;
};

// For a long run: --gtest_filter='*Killed*' --gtest_repeat=25 --gtest_shuffle, which also varies the moments.
TEST_F(Durability, BeingKilledAtAnyMomentLosesNothingThatWasSaved) {
    constexpr int kKills = 8;
    struct Shared {
        Progress saved;
        std::atomic<bool> isPlaying;
    };
    auto& shared =
        *new (mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Shared{};
    std::mt19937 dice(testing::UnitTest::GetInstance()->random_seed());

    // The second pass saves as the game does, beside the frames. Its purchases are made inside frames, some frames
    // end while the last save is still being written, and what was bought counts as saved once a pause has waited.
    for (const bool isBeside : {false, true}) {
        SCOPED_TRACE(isBeside ? "saved beside the frames" : "saved at each frame's end");
        // From a new player's start.
        fs::remove_all(SaveDir());
        shared.saved = {};
        // This process never touches the saves, so each child starts as a new launch does.
        for (int kills = 0; kills <= kKills; ++kills) {
            shared.isPlaying = false;
            const pid_t child = fork();
            if (child == 0) {
                SaveFolder::UseFileSystem(std::make_unique<FileSystem>());
                Play();
                fmt::print(stderr, "{}", m_log);
                if (!m_log.empty() || !Progress::Now().Covers(shared.saved)) _exit(EXIT_FAILURE);
                if (!isBeside) {
                    for (shared.isPlaying = true;; shared.saved = Progress::Now()) Grow(1);
                }
                SaveFolder::CommitFramesBeside();
                for (int frame = 0;; ++frame) {
                    Object::Create("buyer").AddComponent<InFrame>().m_task = [] { BuySomething(); };
                    Step();
                    if (frame % 3 != 2) continue;
                    GetRuntime().SetPaused(true);
                    GetRuntime().SetPaused(false);
                    shared.saved = Progress::Now();
                    shared.isPlaying = true;
                }
            }
            while (!shared.isPlaying) {
                ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "progress was lost by kill " << kills;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(dice() % 30'000));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    munmap(&shared, sizeof(Shared));
}

TEST_F(Durability, ADamagedSaveFileIsReportedAndCostsNoOtherProgress) {
    Play();
    Grow(13);
    Restart();
    Play();
    const Progress whole = Progress::Now();
    Crash();
    const TempFolder sound;
    fs::copy(SaveDir(), sound.Path());

    const auto withNumbers = [](const char* number) {
        return [number](const std::string& text) {
            return std::regex_replace(text, std::regex(R"((: *)\d+)"), std::string("$01") + number);
        };
    };
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> damage;
        bool isReported;  ///< when it changes the file
    } cases[] = {
        {"emptied", [](const std::string&) { return ""; }, true},
        {"cut short", [](const std::string& text) { return text.substr(0, text.size() / 2); }, true},
        {"garbage", [](const std::string&) { return std::string("\0\xff{[\x80 garbage", 13); }, true},
        // No record holds only values that may be as large or as small as these. The numbers of the
        // preferences are their plain entries (places, counters, times), which are read as they stand.
        {"huge numbers", withNumbers("2147483647"), true},
        {"negative numbers", withNumbers("-2147483648"), true},
    };
    for (const fs::directory_entry& file : fs::directory_iterator(sound.Path())) {
        // Kept versions are read only in place of a damaged file, and drafts and spares are removed at launch.
        if (file.path().extension() == ".bak" || file.path().extension() == ".tmp") continue;
        const std::string name = file.path().filename(), contents = ReadFile(file.path());
        for (const auto& [kind, damage, isReported] : cases) {
            SCOPED_TRACE(name + ", " + kind);
            Crash();
            fs::remove_all(SaveDir());
            fs::copy(sound.Path(), SaveDir());
            const std::string damaged = damage(contents);
            WriteFile(SaveDir() / name, damaged);
            m_log.clear();
            Play();
            RunFor(1);

            const Progress left = Progress::Now();
            const int kindsChanged =
                (left.zones != whole.zones) + (left.workers != whole.workers) + (left.passes != whole.passes);
            EXPECT_LE(kindsChanged, 1);
            EXPECT_GE(left.penSizes, whole.penSizes);
            EXPECT_GE(GameManager::Instance().Money(), 0);
            if (isReported && damaged != contents && name != "preferences.json") {
                EXPECT_THAT(m_log, testing::HasSubstr(name));
            }
        }
    }
}

/// Every entry below the folder as text: its name, its kind and what it holds or leads to.
std::map<std::string, std::string> Entries(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (entry.is_symlink()) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            entries[name] = ReadFile(entry.path());
        } else {
            entries[name] = entry.is_directory() ? "folder" : "other";
        }
    }
    return entries;
}

/// A disk that fails the reads of the files under some names with `error`, the first `failures` times: the
/// files themselves, which take their fault along when they are renamed, and leave their names sound.
struct FaultyDisk : FileSystem {
    FaultyDisk(std::set<std::string> names, int failures, int error = EIO)
        : m_names(std::move(names)), m_failures(failures), m_error(error) {}
    std::string Read(const Path& file) override {
        if (m_names.contains(file.filename()) && m_failures-- > 0)
            throw std::system_error(m_error, std::generic_category());
        return FileSystem::Read(file);
    }
    void Rename(const Path& from, const Path& to) override {
        FileSystem::Rename(from, to);
        if (m_names.erase(from.filename()))
            m_names.insert(to.filename());
        else
            m_names.erase(to.filename());
    }
    std::set<std::string> m_names;
    int m_failures, m_error;
};

TEST_F(Durability, WhatIsPlantedInTheFolderIsNamedOnceAndThePlayOnIsSaved) {
    // Long enough for a launch on a slow machine; a launch that hangs ends the program with SIGALRM.
    constexpr unsigned kPatience = 120;  ///< seconds
    constexpr int kZonesPlayed = 2;
    Play();
    Grow(13);
    GameManager::Instance().PlayerSpeedLevelUp(Define::eCurrencyType::AD);
    Restart();
    Play();
    const Progress sound = Progress::Now();
    const Define::PlayerInfo soundLevels = GameManager::Instance().PlayerInfo();
    const std::int64_t soundMoney = GameManager::Instance().Money();
    Crash();
    const TempFolder soundSaves, outside;
    fs::copy(SaveDir(), soundSaves.Path());
    ASSERT_TRUE(fs::exists(SaveDir() / "preferences.json.bak"));
    ASSERT_TRUE(fs::exists(SaveDir() / "unlockinfo1.json.bak"));
    const std::string victim = (outside.Path() / "victim.json").string();

    // Each in place of what the folder holds under the name.
    const auto link = [](std::string target, std::string name) {
        return [=](const fs::path& saves) {
            fs::remove(saves / name);
            fs::create_symlink(target, saves / name);
        };
    };
    const auto pipe = [](std::string name) {
        return [=](const fs::path& saves) {
            fs::remove(saves / name);
            ASSERT_EQ(mkfifo((saves / name).c_str(), 0600), 0);
        };
    };
    const auto file = [](std::string name, std::string contents) {
        return [=](const fs::path& saves) { WriteFile(saves / name, contents); };
    };
    const auto folder = [](std::string name) {
        return [=](const fs::path& saves) {
            fs::remove(saves / name);
            WriteFile(saves / name / "notes.txt", "the player's own");
        };
    };
    const auto nested = [](int depth) {
        return R"({"a": )" + std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']') +
               R"(, "b": 1})";
    };
    const auto both = [](auto first, auto second) {
        return [=](const fs::path& saves) { first(saves), second(saves); };
    };
    const auto preference = [](std::string file, std::string name, std::string value) {
        return [=](const fs::path& saves) {
            Json entries = Json::Parse(ReadFile(saves / file));
            entries.Set(EncryptedPreferences::EncryptString(name), EncryptedPreferences::EncryptString(value));
            WriteFile(saves / file, entries.Dump());
        };
    };
    const auto copies = [](std::string name, int count) {
        return [=](const fs::path& saves) {
            const Json first = Json::Parse(ReadFile(saves / name)).AsArray().at(0);
            WriteFile(saves / name, Json(Json::Array(std::size_t(count), first)).Dump());
        };
    };
    // The gold that the keeper's next level costs: what the kept preferences held before he paid for it.
    const std::int64_t price = CReferenceManager::Instance()
                                   .GetRefPlayerLvUp(1, Define::ePlayerSkill::SPEED, soundLevels.speedLevel)
                                   ->GoldCost;
    const int lastZone = int(CReferenceManager::Instance().FindRefTriggerGuide(1)->size());
    const std::string farZone = fmt::format(R"({{"ID": {}}})", lastZone - 1);

    // A row plants something in a copy of a sound save folder, beside a folder outside it that holds `victim.json`,
    // a record of two zones and a list that would delete records. Then the game is launched and a stage is played, and:
    // - nothing outside the folder has changed, and the launch has neither hung nor crashed;
    // - the launch and its play log one line, which holds `named` (none when `named` is empty); the next launch
    //   logs nothing else;
    // - the launch finds the sound progress, or one commit less of it when `isSetAside` (the kept version of the
    //   entry took its place); and the stage's progress is on the disk afterwards.
    // `disk`, when given, is what the first launch reads through; `check` looks further at what it made of the entry.
    // A row that plants progress of its own (`isProgressPlanted`) leaves that to `check`.
    struct Planting {
        std::string what;
        std::function<void(const fs::path& saves)> plant;
        std::string named;
        bool isSetAside = false;
        std::function<std::unique_ptr<FileSystem>()> disk = {};
        std::function<void()> check = {};
        bool isProgressPlanted = false;
        int lines = 1;  ///< that hold `named`
        bool isNamedAgain = false;
    };
    const auto nothing = [](const fs::path&) {};
    const int soundKeeperLevels = sound.keeperLevels;
    // The record that the disk cannot read is kept as it was, the version that serves in its place is the one that
    // the run shows, and a level bought again is saved: the next launch must see it.
    const auto unreadableSetAside = [&](int levelsServed) {
        return [&, levelsServed] {
            EXPECT_EQ(ReadFile(SaveDir() / "playerinfo1.json.damaged-1"),
                      ReadFile(soundSaves.Path() / "playerinfo1.json"));
            EXPECT_EQ(Progress::Now().keeperLevels, levelsServed);
            GameManager::Instance().PlayerSpeedLevelUp(Define::eCurrencyType::AD);
        };
    };
    const Planting rows[] = {
        {"the preferences' kept version, a link out", link(victim, "preferences.json.bak"), "preferences.json.bak"},
        {"a record's kept version, a link out", link(victim, "unlockinfo1.json.bak"), "unlockinfo1.json.bak"},
        {"a record, a link to one outside", link((outside.Path() / "unlockinfo1.json").string(), "unlockinfo1.json"),
         "unlockinfo1.json cannot", true},
        {"a draft that the list names, a link out",
         both(file(".journal", R"({"replace": ["unlockinfo1.json"], "delete": []})"),
              link(victim, "unlockinfo1.json.tmp")),
         "unlockinfo1.json.tmp"},
        {"the list, a link out", link((outside.Path() / "list").string(), ".journal"), ".journal"},
        {"a draft, a folder with a file in it", folder("junk.tmp"), "junk.tmp", false, {}, {}, false, 1, true},
        {"the list, a folder with a file in it", folder(".journal"), ".journal"},
        {"the list's draft, a folder with a file in it", folder(".journal.tmp"), ".journal.tmp"},
        {"a record's draft, a folder with a file in it", folder("unlockinfo1.json.tmp"), "unlockinfo1.json.tmp"},
        {"a record, a pipe", pipe("peninfo1.json"), "peninfo1.json cannot", true},
        {"the list, a pipe", pipe(".journal"), ".journal"},
        {"a record, a link to an endless device", link("/dev/zero", "unlockinfo1.json"), "unlockinfo1.json cannot",
         true},
        {"a record nested 100,000 deep", file("unlockinfo1.json", nested(100'000)), "unlockinfo1.json cannot", true},
        {"a record of a gigabyte",
         [](const fs::path& saves) {
             WriteFile(saves / "unlockinfo1.json", "[");
             fs::resize_file(saves / "unlockinfo1.json", std::uintmax_t(1) << 30);
         },
         "unlockinfo1.json cannot", true},
        {"a read that the disk fails once", nothing, "", false,
         [] { return std::make_unique<FaultyDisk>(std::set<std::string>{"playerinfo1.json"}, 1); }},
        {"a record that the disk fails to read every time", nothing, "playerinfo1.json", true,
         [] { return std::make_unique<FaultyDisk>(std::set<std::string>{"playerinfo1.json"}, 1'000); },
         unreadableSetAside(soundKeeperLevels - 1)},
        {"a record that may not be read", nothing, "playerinfo1.json", true,
         [] { return std::make_unique<FaultyDisk>(std::set<std::string>{"playerinfo1.json"}, 1'000, EACCES); },
         unreadableSetAside(soundKeeperLevels - 1)},
        {"both versions of a record that the disk fails to read", nothing, "playerinfo1.json", true,
         [] {
             return std::make_unique<FaultyDisk>(std::set<std::string>{"playerinfo1.json", "playerinfo1.json.bak"},
                                                 1'000);
         },
         unreadableSetAside(0), false, 2},
        {"a folder with a file in it as the kept version of a record of a stage that is wiped unread",
         folder("peninfo2.json.bak"),
         "peninfo2.json.bak",
         false,
         {},
         [this] {
             SaveManager::Instance().DeleteStageAllInfo(2);
             EXPECT_EQ(ReadFile(SaveDir() / "peninfo2.json.damaged-1" / "notes.txt"), "the player's own");
         }},
        {"a list that deletes a folder with a file in it",
         both(file(".journal", R"({"replace": [], "delete": ["foo.json"]})"), folder("foo.json")),
         "foo.json",
         false,
         {},
         [this] { EXPECT_EQ(ReadFile(SaveDir() / "foo.json.damaged-1" / "notes.txt"), "the player's own"); }},
        {"a list that names a file of 250 characters",
         file(".journal", fmt::format(R"({{"replace": [], "delete": ["{}.json"]}})", std::string(245, 'a'))),
         ".journal",
         false,
         {},
         [this] { EXPECT_TRUE(fs::exists(SaveDir() / ".journal.damaged-1")); }},
        // Under the size that any save may have, so that the copies are what gives it away.
        {"a pen record of 50,000 copies of one pen",
         copies("peninfo1.json", 50'000),
         "comes 50000 times",
         true,
         {},
         [&] {
             EXPECT_TRUE(fs::exists(SaveDir() / "peninfo1.json.damaged-1"));
             EXPECT_LT(SaveManager::Instance().LoadPen(1)->size(), 10u);
         }},
        {"the wallet damaged right after a level-up, the kept one from before it was paid",
         both(preference("preferences.json", "money1", "garbage"),
              preference("preferences.json.bak", "money1", std::to_string(soundMoney + price))),
         "money1",
         false,
         {},
         [&] {
             // The kept gold serves: one purchase given back is far less than a wallet.
             EXPECT_EQ(GameManager::Instance().Money(), soundMoney + price);
             EXPECT_EQ(GameManager::Instance().PlayerInfo().speedLevel, soundLevels.speedLevel);
         }},
        {"a highest zone far beyond every other record, in both versions",
         both(file("unlockinfo1.json", farZone), file("unlockinfo1.json.bak", farZone)),
         "starpass1.json",
         false,
         {},
         [&] {
             // The stage can still be cleared: the last zone, and the keeper's levels with the stars that his
             // panel gives for them.
             GrantNextZone();
             GameManager& game = GameManager::Instance();
             const int stars = CReferenceManager::StaticGetCommonConfig<int>("PlayerCompleteStar");
             const auto levels = [&] {
                 const Define::PlayerInfo keeper = game.PlayerInfo();
                 return keeper.speedLevel + keeper.capacityLevel + keeper.bonusLevel;
             };
             for (int level = 0; level < Define::PlayerInfo::MAX_SKILL_LEVEL; ++level) {
                 const int before = levels();
                 game.PlayerSpeedLevelUp(Define::eCurrencyType::AD);
                 game.PlayerPickupLevelUp(Define::eCurrencyType::AD);
                 game.PlayerRevenueLevelUp(Define::eCurrencyType::AD);
                 StarPassManager::Instance().AddStarPoint((levels() - before) * stars, false);
             }
             EXPECT_TRUE(game.IsStageClear());
         },
         true},
    };
    for (const Planting& row : rows) {
        SCOPED_TRACE(row.what);
        Crash();
        fs::remove_all(SaveDir());
        fs::copy(soundSaves.Path(), SaveDir());
        fs::remove_all(outside.Path());
        WriteFile(victim, "the player's own");
        WriteFile(outside.Path() / "list", R"({"replace": [], "delete": ["unlockinfo1.json", "peninfo1.json"]})");
        WriteFile(outside.Path() / "unlockinfo1.json", R"({"ID": 2})");
        const auto outsideBefore = Entries(outside.Path());
        row.plant(SaveDir());
        if (row.disk) SaveFolder::UseFileSystem(row.disk());
        m_log.clear();

        alarm(kPatience);
        Play();
        const Progress launched = Progress::Now();
        if (row.check) row.check();
        Grow(kZonesPlayed);
        const Progress played = Progress::Now();
        Restart();
        alarm(0);

        const auto lines = [this] {
            std::vector<std::string> lines;
            for (const auto& line : std::views::split(m_log, '\n')) {
                if (!line.empty()) lines.emplace_back(line.begin(), line.end());
            }
            return lines;
        };
        const auto named = [&row](int count) {
            return testing::AllOf(testing::SizeIs(row.named.empty() ? 0 : count),
                                  testing::Each(testing::HasSubstr(row.named)));
        };
        EXPECT_THAT(lines(), named(row.lines));
        EXPECT_EQ(Entries(outside.Path()), outsideBefore);
        if (row.isProgressPlanted) {
            EXPECT_TRUE(launched.Covers(sound)) << launched;
        } else if (row.isSetAside) {
            EXPECT_GE(launched.zones, sound.zones - 1);
            EXPECT_LE(launched.KindsApart(sound), 1) << launched;
        } else {
            EXPECT_EQ(launched, sound);
        }
        m_log.clear();
        Play();
        EXPECT_EQ(Progress::Now(), played);
        // What was left as it is is named again.
        EXPECT_THAT(lines(), named(row.isNamedAgain ? 1 : 0));
    }
}

/// Plays `session` in a copy of this process as a player who is not root: as `nobody` when the test runs as root, since
/// for root no mode bites. False when anything in it failed, which the copy prints.
bool AsAPlayerWhoIsNotRoot(const std::function<void()>& session) {
    const passwd* nobody = getpwnam("nobody");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 &&
            (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) {
            _exit(2);
        }
        try {
            session();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Gives all in the folder to `user`, and the folder too when `isFolderGiven`.
void GiveTo(const fs::path& folder, uid_t user, gid_t group, bool isFolderGiven = true) {
    if (isFolderGiven) {
        ASSERT_EQ(lchown(folder.c_str(), user, group), 0);
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        ASSERT_EQ(lchown(entry.path().c_str(), user, group), 0);
}

// As after one run with sudo, which leaves root's files in the player's folder, or after a copy that kept no writing.
TEST_F(Durability, AFileThatThePlayerMayNotWriteCostsNoSave) {
    Play();
    Grow(13);
    GameManager::Instance().PlayerSpeedLevelUp(Define::eCurrencyType::AD);
    Restart();
    Play();
    Crash();
    const TempFolder sound;
    fs::copy(SaveDir(), sound.Path() / "saves");
    const bool isRoot = geteuid() == 0;
    const passwd* nobody = getpwnam("nobody");
    ASSERT_TRUE(!isRoot || nobody);
    const uid_t player = isRoot ? nobody->pw_uid : geteuid();
    const gid_t players = isRoot ? nobody->pw_gid : getegid();
    // The place above the saves is the player's too, where the game makes them for a new player.
    ASSERT_EQ(lchown(SaveDir().parent_path().c_str(), player, players), 0);

    struct Case {
        std::string what;
        std::function<void(const fs::path& saves)> make;
        bool isNewPlayer = false;  ///< the folder is made by the game, under a mask that leaves no writing
    };
    std::vector<Case> cases;
    std::vector<std::string> names;
    for (const fs::directory_entry& file : fs::directory_iterator(sound.Path() / "saves")) {
        names.push_back(file.path().filename());
    }
    std::ranges::sort(names);
    for (const std::string& name : names) {
        cases.push_back(
            {name + ", read-only", [name](const fs::path& saves) { fs::permissions(saves / name, fs::perms(0444)); }});
        if (isRoot) {
            cases.push_back({name + ", root's",
                             [name](const fs::path& saves) { ASSERT_EQ(lchown((saves / name).c_str(), 0, 0), 0); }});
        }
    }
    if (isRoot) cases.push_back({"every file root's", [](const fs::path& saves) { GiveTo(saves, 0, 0, false); }});
    cases.push_back({"a new player", [](const fs::path& saves) { fs::remove_all(saves); }, true});

    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        fs::remove_all(SaveDir());
        fs::copy(sound.Path() / "saves", SaveDir());
        GiveTo(SaveDir(), player, players);
        row.make(SaveDir());
        const auto session = [&] {
            if (row.isNewPlayer) umask(0222);
            // As the game does: the lock makes the folder.
            std::optional<SaveFolderLock> lock(std::in_place, SaveDir());
            m_log.clear();
            Play();
            Grow(3);
            const Progress played = Progress::Now();
            Restart();
            Play();
            EXPECT_EQ(Progress::Now(), played);
            EXPECT_THAT(m_log, testing::IsEmpty());
        };
        EXPECT_TRUE(AsAPlayerWhoIsNotRoot(session));
    }
}

TEST_F(Durability, AFolderMovedDuringPlayTakesItsSessionAndLockAlongAndOneRemovedLeavesNothingBehind) {
    const fs::path saves = SaveDir();
    const TempFolder elsewhere;
    const fs::path moved = elsewhere.Path() / "moved";
    for (const bool isRemoved : {false, true}) {
        SCOPED_TRACE(isRemoved ? "removed" : "moved");
        Crash();
        fs::remove_all(saves);
        fs::remove_all(moved);
        std::optional<SaveFolderLock> lock(std::in_place, saves);
        Play();
        Grow(3);
        isRemoved ? void(fs::remove_all(saves)) : fs::rename(saves, moved);
        m_log.clear();
        Grow(3);
        GetRuntime().SetPaused(true);
        GetRuntime().SetPaused(false);
        const Progress played = Progress::Now();
        Restart();
        EXPECT_FALSE(fs::exists(saves)) << "made again behind the player's back";
        if (isRemoved) {
            EXPECT_THAT(m_log, testing::MatchesRegex("[^\n]*was removed[^\n]*\n"));
        } else {
            EXPECT_THAT(m_log, testing::IsEmpty());
            EXPECT_THAT([&] { SaveFolderLock second(moved); },
                        testing::ThrowsMessage<FatalError>(testing::HasSubstr("already running")));
        }
        lock.reset();
        if (isRemoved) continue;
        m_options.saveDir = moved;
        Crash();
        Play();
        EXPECT_EQ(Progress::Now(), played);
        m_options.saveDir = saves;
    }
}

TEST_F(Durability, AFullDiskIsReportedAndWhatItRefusedIsSavedOnceThereIsRoom) {
    struct FullDisk : UnflushedFileSystem {
        void Write(const Path& file, std::string_view contents) override {
            FileSystem::Write(file, contents.substr(0, contents.size() / 2));
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        }
    };
    Play();
    Grow(5);
    const Progress beforeItFilled = Progress::Now();
    for (bool getsRoom : {false, true}) {
        SaveFolder::UseFileSystem(std::make_unique<FullDisk>());
        m_log.clear();
        Grow(5);
        EXPECT_THAT(m_log, testing::HasSubstr("No space"));
        const Progress played = Progress::Now();

        if (getsRoom) SaveFolder::UseFileSystem(std::make_unique<UnflushedFileSystem>());
        Restart();
        Play();
        EXPECT_EQ(Progress::Now(), getsRoom ? played : beforeItFilled);
    }
}

TEST_F(Durability, AMissingOrBrokenGameFileIsNamedAndLeavesTheSavesAlone) {
    Play();
    Grow(3);
    Crash();
    const auto saves = [this] {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& file : fs::directory_iterator(SaveDir())) {
            files[file.path().filename()] = ReadFile(file.path());
        }
        return files;
    };
    const auto before = saves();
    ASSERT_TRUE(before.contains("starpass1.json"));

    const std::string stage = ReadFile(m_options.assetsDir / "stages/Stage3.json");
    const struct {
        std::string path;
        std::optional<std::string> contents;  ///< none removes the file
        std::string named;
    } cases[] = {
        // In the reverse of the order of reading, since the earlier ones stay broken.
        {"stages/Stage3.json", std::regex_replace(stage, std::regex("\"dock\""), "\"quay\": 1, \"dock\""),
         "Stage3.json: quay"},
        {"stages/Stage2.json", "[1, 2", "Stage2.json"},
        {CReferenceManager::FilePath("RefStarPass"), std::nullopt,
         "the table Reference/Data/Release/EncRefStarPass is missing"},
        {CReferenceManager::FilePath("RefTriggerGuide"), std::nullopt,
         "the table Reference/Data/Release/EncRefTriggerGuide is missing"},
        {CReferenceManager::FilePath("RefCage"), "not a table", "RefCage"},
        {"settings.json", "{", "settings.json"},
    };
    for (const auto& [path, contents, named] : cases) {
        OverrideAsset(path, contents.value_or(""));
        if (!contents) fs::remove(m_options.assetsDir / path);
        EXPECT_THAT(Content::InstallGame, testing::ThrowsMessage<FatalError>(testing::HasSubstr(named)));
        EXPECT_EQ(saves(), before) << path;
    }
}

}  // namespace
