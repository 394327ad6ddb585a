/*
 * Writes saves and preferences, ends the run with Crash() or Restart(), and checks what the next
 * run loads from disk. The first half covers sound data: one file for each record and stage, the
 * stage wipe, scrambled preferences and settings. The second half plants bad values in the files
 * and follows the repair, which prefers the kept .bak version and otherwise brings the value into
 * range. Those tests also compare the warnings and the bytes left on disk, so the wording and the
 * JSON layout matter as much as the loaded values.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "foundation/storage/RecordRepair.h"
#include "foundation/storage/SaveManager.h"
#include "foundation/storage/SettingManager.h"
#include "support/EngineTest.h"

using namespace Game;
using namespace testing;
using Define::eBoostType;
using Engine::DateTime;
using Engine::Json;
namespace Secret = EncryptedPreferences;

namespace {

using Saves = Testing::EngineTest;

// The instance is asked for at each call, so no reference to it is carried across a Crash().
SaveManager& Manager() {
    return SaveManager::Instance();
}

// Stores one record of each kind with values that match kEverything, so the two have to be changed
// together. The money doesn't fit into 32 bits, which would expose a narrower type on the way to
// disk or back.
void SaveEverything(int stage) {
    Manager().SaveWorker(stage, {{1, 2, 3, 4, 5, 1, 1}});
    Manager().SaveWorkerUnlockInfo(stage, {{5, 2}});
    Manager().SavePen(stage, {{1, 3, true, false, 4}});
    Manager().SaveUnlockInfo(stage, {12});
    Manager().SaveTriggerSaveData(stage, {{{13, 500}}});
    Manager().SaveMarketing(stage, {{1, 2}, {3, 4}});
    Manager().SavePlayerInfo(stage, {1, 2, 3});
    Manager().SaveBoost({{3, eBoostType::SPEED, 1.5f}}, stage);
    Manager().SaveStarPass(stage, StarPassInfo{2, 9, {{1, true, true, false}}});
    Manager().SaveMoney(stage, 5'000'000'000);
}

/// What loads for a stage, by key.
std::map<std::string, std::string> LoadEverything(int stage) {
    std::map<std::string, std::string> found;
    // A record that doesn't load leaves its key out of the map, so a test can tell "nothing
    // stored" from "stored but empty".
    const auto note = [&](const char* key, const auto& record) {
        if (record) found[key] = Engine::Record::ToJson(*record).Dump();
    };
    note("workerinfo", Manager().LoadWorker(stage));
    note("workerunlockinfo", Manager().LoadWorkerUnlockInfo(stage));
    note("peninfo", Manager().LoadPen(stage));
    note("unlockinfo", Manager().LoadUnlockInfo(stage));
    note("triggersavedata", Manager().LoadTriggerSaveData(stage));
    note("marketinginfo", Manager().LoadMarketing(stage));
    // The player levels load as a plain record with zeros when nothing is stored, so this key
    // appears for every stage. Wrapping the record lets the same helper take it.
    note("playerinfo", std::optional(Manager().LoadPlayerInfo(stage)));
    note("boostinfo", Manager().LoadBoost(stage));
    note("starpass", Manager().LoadStarPass(stage));
    return found;
}

// These texts are compared with the loaded records and also, byte for byte, with the files, so the
// order of the fields counts.
const std::map<std::string, std::string> kEverything = {
    {"workerinfo",
     R"([{"ID":1,"Order":2,"Level":3,"MovingLvUpID":4,"LoadingLvUpID":5,"MovingSpeedLevel":1,"LoadingLevel":1}])"},
    {"workerunlockinfo", R"([{"ID":5,"viewAdCount":2}])"},
    {"peninfo", R"([{"ID":1,"Size":3,"MediumPremium":true,"LargPremium":false,"ZooKeeperLevel":4}])"},
    {"unlockinfo", R"({"ID":12})"},
    {"triggersavedata", R"({"SaveData":{"13":500}})"},
    {"marketinginfo", R"([{"ID":1,"SkillLevel":2},{"ID":3,"SkillLevel":4}])"},
    {"playerinfo", R"({"speedLevel":1,"capacityLevel":2,"bonusLevel":3})"},
    {"boostinfo", R"([{"boostRefId":3,"boostType":3,"remainTime":1.5}])"},
    {"starpass", R"({"level":2,"starPoint":9,"listRewardConfirm":[{"level":1,"isFreeConfirmed":true,)"
                 R"("isPremiumConfirmed":true,"isVipConfirmed":false}]})"},
};
const std::string kNoLevels = R"({"speedLevel":0,"capacityLevel":0,"bonusLevel":0})";

TEST_F(Saves, EveryRecordSurvivesACrashInItsOwnFile) {
    // -1 stands for "never saved" and has to differ from a saved 0, which the same test checks
    // after the crash.
    EXPECT_EQ(Manager().LoadDiamond(), -1);
    SaveEverything(2);
    // Saving no star pass must leave the stored one alone: the comparison below still expects the
    // pass from SaveEverything.
    Manager().SaveStarPass(2, std::nullopt);
    Manager().SaveDiamond(0);
    Crash();
    EXPECT_EQ(LoadEverything(2), kEverything);
    for (const auto& [key, text] : kEverything) EXPECT_EQ(Testing::ReadFile(SaveDir() / (key + "2.json")), text);
    EXPECT_EQ(Manager().LoadMoney(2), 5'000'000'000);
    EXPECT_EQ(Manager().LoadDiamond(), 0);
    // Stage 3 was never saved. Finding only the default player levels shows that the files of
    // stage 2 don't leak into another stage.
    EXPECT_THAT(LoadEverything(3), ElementsAre(Pair("playerinfo", kNoLevels)));
    EXPECT_EQ(Manager().LoadMoney(3), -1);
}

TEST_F(Saves, TheWipeRemovesOneStagesProgressAndNothingElse) {
    // These names carry no stage number, yet the wipe of a stage removes them too.
    const char* oldBoosts[] = {"SPEED",
                               "PICKUP",
                               "CURRENCY",
                               "DIAMOND",
                               "WorkerBoost_SPEED_WORKER",
                               "WorkerBoost_PICKUP_WORKER",
                               "WorkerBoost_SPEED_GUEST",
                               "WorkerBoost_ADD_GUEST"};
    for (const char* name : oldBoosts) Secret::SaveEncryptedDateTime(name, Engine::Time::Now());
    // Stage 1 is filled with the same data so that a wipe reaching too far would show there.
    SaveEverything(1);
    SaveEverything(2);
    Manager().SaveDiamond(40);
    Manager().SaveSetting({false, true});
    // Carries the number of the wiped stage but must survive, so the wipe can't simply remove
    // whatever ends in that number.
    Secret::SaveInt("StageClear_2", 1);

    Manager().DeleteStageAllInfo(2);
    Crash();
    // Level, points and the premium claim stay after the wipe, and only the free claim is cleared,
    // so the free reward can be claimed again while the premium one can't.
    const std::string paidClaims =
        R"({"level":2,"starPoint":9,"listRewardConfirm":[{"level":1,"isFreeConfirmed":false,)"
        R"("isPremiumConfirmed":true,"isVipConfirmed":false}]})";
    EXPECT_THAT(LoadEverything(2), ElementsAre(Pair("boostinfo", kEverything.at("boostinfo")),
                                               Pair("playerinfo", kNoLevels), Pair("starpass", paidClaims)));
    EXPECT_EQ(Manager().LoadMoney(2), -1);
    for (const char* name : oldBoosts) EXPECT_FALSE(Secret::HasKey(name)) << name;

    EXPECT_EQ(LoadEverything(1), kEverything);
    EXPECT_EQ(Manager().LoadMoney(1), 5'000'000'000);
    EXPECT_EQ(Manager().LoadDiamond(), 40);
    EXPECT_TRUE(Manager().LoadSetting());
    EXPECT_TRUE(Secret::HasKey("StageClear_2"));
}

TEST_F(Saves, ARecordOfTheWrongShapeFallsBackToTheVersionBefore) {
    // All four are valid JSON, so it is the shape that must be refused: no SaveData, an array for
    // an object, a key that is no number and a number given as a string.
    for (const char* damage : {"{}", "[]", R"({"SaveData":{"x":1}})", R"({"SaveData":{"1":"1"}})"}) {
        Manager().SaveTriggerSaveData(1, {{{4, 30}}});
        // The second save turns the first into the kept version. Damaging the newest file must
        // then bring back 30; a 20 would mean that the damage went unnoticed.
        Manager().SaveTriggerSaveData(1, {{{4, 20}}});
        Crash();
        Testing::WriteFile(SaveDir() / "triggersavedata1.json", damage);
        EXPECT_THAT(Manager().LoadTriggerSaveData(1).value().SaveData, ElementsAre(Pair(4, 30))) << damage;
    }
}

TEST_F(Saves, AWorkerBoostIsForgottenOnceItHasPassed) {
    Manager().SaveWorkerBoost(eBoostType::ADD_GUEST, 30);
    // The two times are compared exactly, so the clock must give the same moment for the save and
    // for this line.
    EXPECT_EQ(Manager().LoadWorkerBoost(eBoostType::ADD_GUEST), Engine::Time::Now().AddSeconds(30));
    // One second more than the 30 that were saved, so the boost is over. The load then gives an
    // empty DateTime and leaves no key behind.
    GetRuntime().SkipWallClock(31);
    EXPECT_EQ(Manager().LoadWorkerBoost(eBoostType::ADD_GUEST), DateTime());
    EXPECT_FALSE(Secret::HasKey("WorkerBoost_ADD_GUEST"));
}

TEST_F(Saves, PreferencesAreScrambledWithTheKeyFromTheSettings) {
    OverrideAsset("settings.json", R"({"preference_key": "\u0001\u0002"})");
    Secret::SaveInt("abc", 12);
    // Each byte is XORed with the key, repeated as needed, and the result is put into Base64. With
    // key bytes 1 and 2, "abc" becomes "``b" and then YGBi, while "12" becomes "00" and then MDA=.
    // Names are scrambled like values.
    EXPECT_EQ(Json::Parse(Testing::ReadFile(SaveDir() / "preferences.json")).Dump(), R"({"YGBi":"MDA="})");
}

TEST_F(Saves, APreferenceThatIsDamagedOrTooLargeLoadsAsMissing) {
    Secret::SaveLong("debt", -5'000'000'000);
    Secret::SaveString("공룡", "트리케라톱스는 풀을 먹고 티라노사우루스는 고기를 먹는다");
    Secret::SaveString("blank", "");
    // Goes past Secret for the value but scrambles the name, so the entry is found and its text
    // fails to decode.
    Engine::Preferences::SetString(Secret::EncryptString("edited"), "not Base64!");
    Restart();
    EXPECT_EQ(Secret::LoadLong("debt", 7), -5'000'000'000);
    // The stored number is sound but too large for an int, so the default is given instead of its
    // lower 32 bits. The same entry read as a time gives an empty DateTime.
    EXPECT_EQ(Secret::LoadInt("debt", 7), 7);
    EXPECT_EQ(Secret::LoadEncryptedDateTime("debt"), DateTime());
    EXPECT_EQ(Secret::LoadString("공룡"), "트리케라톱스는 풀을 먹고 티라노사우루스는 고기를 먹는다");
    // An empty text that was saved is a value of its own and must not turn into the default.
    EXPECT_EQ(Secret::LoadString("blank", "none"), "");
    EXPECT_EQ(Secret::LoadString("edited", "none"), "none");
    EXPECT_EQ(Secret::LoadString("absent", "none"), "none");
}

TEST_F(Saves, SettingsAreStoredFromTheFirstChangeAndAppliedAtTheNextLaunch) {
    SettingManager& settings = SettingManager::Instance();
    Step();
    // A frame has run without any change, and still no file may exist.
    EXPECT_FALSE(Engine::SaveFiles::Exists("setting"));
    std::vector<bool> heard;
    const Engine::Callback<bool> listen{&m_owner, [&](bool on) { heard.push_back(on); }};
    settings.ChangeSound(listen);
    EXPECT_EQ(Engine::Audio::ListenerVolume(), 0);
    settings.ChangeHaptic(listen);
    settings.ChangeHaptic(listen);
    // No listener is passed, so the third switch changes the state without adding to what was
    // heard. The haptics end up off, which is what the next launch must find.
    settings.ChangeHaptic();
    EXPECT_THAT(heard, ElementsAre(false, false, true));

    Crash();
    // Asking for the instance brings the settings manager up in the new run, and the Step() after
    // it gives it a frame to apply what was stored.
    SettingManager::Instance();
    Step();
    EXPECT_EQ(Engine::Audio::ListenerVolume(), 0);
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
}

/// Saves whose warnings are kept, for the lines that a repair must log.
class StoredValues : public Saves {
protected:
    // The new sink copies the warnings and passes each line on to the one before, if there is one,
    // so the usual log output is kept.
    StoredValues() {
        m_previous = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Warning) m_warnings.emplace_back(line);
            if (m_previous) m_previous(level, line);
        });
    }
    // The sink holds a pointer to this fixture, so it has to be replaced before the fixture is
    // gone.
    ~StoredValues() override { Engine::Log::SetSink(m_previous); }

    // Taking the warnings also empties the list, so each check sees only what was logged since the
    // one before.
    std::vector<std::string> TakeWarnings() { return std::exchange(m_warnings, {}); }
    std::string File(std::string_view name) const { return Testing::ReadFile(SaveDir() / name); }

private:
    Engine::Log::Sink m_previous;
    std::vector<std::string> m_warnings;
};

/// A record with one value that the game cannot have written, and how it loads when nothing sound is kept.
struct BadRecord {
    // The stage 1 file, the text planted in it, the text it must turn into, and the words a
    // warning must contain to show that it names the bad value.
    std::string file, bad, repaired, named;
    std::function<std::string()> load;
};

template <class T>
std::function<std::string()> Dumped(std::optional<T> (SaveManager::*load)(int)) {
    // The manager is looked up when the loader runs, not when it is made, because the tests crash
    // the game between the two.
    return [load] {
        const std::optional<T> record = (Manager().*load)(1);
        return record ? Engine::Record::ToJson(*record).Dump() : "none";
    };
}

// Builds the cases shared by the two tests below. The helpers write the fields in the order the
// game stores them, since the repaired text is also compared with the bytes of the file.
std::vector<BadRecord> BadRecords() {
    const auto stars = [](int level, int points) {
        return fmt::format(R"({{"level":{},"starPoint":{},"listRewardConfirm":[]}})", level, points);
    };
    const auto claim = [](int level, bool isFree) {
        return fmt::format(R"({{"level":{},"isFreeConfirmed":{},"isPremiumConfirmed":false,"isVipConfirmed":false}})",
                           level, isFree);
    };
    const auto claims = [](const std::string& list) {
        return fmt::format(R"({{"level":2,"starPoint":3,"listRewardConfirm":[{}]}})", list);
    };
    const auto pen = [](int id, int size, int keeper) {
        return fmt::format(R"({{"ID":{},"Size":{},"MediumPremium":false,"LargPremium":false,"ZooKeeperLevel":{}}})", id,
                           size, keeper);
    };
    const auto worker = [](int id, int level, int speed) {
        return fmt::format(R"({{"ID":{},"Order":1,"Level":{},"MovingLvUpID":1,"LoadingLvUpID":1,"MovingSpeedLevel":{},)"
                           R"("LoadingLevel":0}})",
                           id, level, speed);
    };
    // The limits and the price come from the tables, so the cases for one above the limit move
    // with the data. The row for 4 must exist in stage 1, because its cost is read without a
    // check.
    const int top = Game::RecordRepair::TopStarPassLevel(1), lastZone = Game::RecordRepair::TopZone(1);
    const int price4 = CReferenceManager::Instance().GetRefTriggerGuide(1, 4)->Cost;
    const auto starPass = Dumped(&SaveManager::LoadStarPass);
    const auto pens = Dumped(&SaveManager::LoadPen);
    const auto workers = Dumped(&SaveManager::LoadWorker);
    const auto zone = Dumped(&SaveManager::LoadUnlockInfo);
    const auto dues = Dumped(&SaveManager::LoadTriggerSaveData);
    const auto skills = Dumped(&SaveManager::LoadMarketing);
    const auto boosts = Dumped(&SaveManager::LoadBoost);
    const auto unlocks = Dumped(&SaveManager::LoadWorkerUnlockInfo);
    // The player levels come back as a plain record and not as an optional, so they can't go
    // through Dumped.
    const auto levels = [] { return Engine::Record::ToJson(Manager().LoadPlayerInfo(1)).Dump(); };
    // Three rules decide the repaired text. A number outside its range goes to the nearest bound,
    // so pen size 4 becomes 3 and worker level 0 becomes 1. An entry that matches nothing in the
    // game is dropped, such as worker 99, or boost 3 with type 4. Of entries that repeat, the
    // first stays: star level 1 keeps the claim with true. When a text holds two faults, only one
    // of them is looked for in the warning. The remaining time 5 comes back as 5.0 because it is
    // stored as a float.
    return {
        {"starpass1.json", stars(-1, 3), stars(0, 3), "star level -1", starPass},
        {"starpass1.json", stars(top + 1, 3), stars(top, 3), fmt::format("star level {}", top + 1), starPass},
        {"starpass1.json", stars(2, -7), stars(2, 0), "star points -7", starPass},
        {"starpass1.json", claims(claim(1, true) + "," + claim(2, false) + "," + claim(1, false)),
         claims(claim(1, true) + "," + claim(2, false)), "star level 1 comes 2 times", starPass},
        {"peninfo1.json", "[" + pen(-2, 1, 0) + "," + pen(1, 1, 0) + "]", "[" + pen(1, 1, 0) + "]", "pen -2", pens},
        {"peninfo1.json", "[" + pen(1, 4, 0) + "]", "[" + pen(1, 3, 0) + "]", "size 4", pens},
        {"peninfo1.json", "[" + pen(1, 2, 9) + "]", "[" + pen(1, 2, 8) + "]", "zookeeper level 9", pens},
        {"peninfo1.json", "[" + pen(1, 2, 0) + "," + pen(2, 1, 0) + "," + pen(1, 3, 0) + "," + pen(1, 2, 0) + "]",
         "[" + pen(1, 2, 0) + "," + pen(2, 1, 0) + "]", "pen 1 comes 3 times", pens},
        {"workerinfo1.json", "[" + worker(99, 1, 0) + "]", "[]", "worker 99", workers},
        {"workerinfo1.json", "[" + worker(1, 1, 4) + "]", "[" + worker(1, 1, 3) + "]", "speed level 4", workers},
        {"workerinfo1.json", "[" + worker(1, 0, 0) + "]", "[" + worker(1, 1, 0) + "]", "level 0", workers},
        {"workerunlockinfo1.json", R"([{"ID":5,"viewAdCount":-1}])", R"([{"ID":5,"viewAdCount":0}])",
         "advertisements watched -1", unlocks},
        {"unlockinfo1.json", R"({"ID":-1})", R"({"ID":0})", "highest zone -1", zone},
        {"unlockinfo1.json", fmt::format(R"({{"ID":{}}})", lastZone + 1), fmt::format(R"({{"ID":{}}})", lastZone),
         fmt::format("highest zone {}", lastZone + 1), zone},
        {"triggersavedata1.json", R"({"SaveData":{"4":-3,"99":5}})", R"({"SaveData":{"4":0}})", "zone 99", dues},
        {"triggersavedata1.json", fmt::format(R"({{"SaveData":{{"4":{}}}}})", price4 + 1),
         fmt::format(R"({{"SaveData":{{"4":{}}}}})", price4), fmt::format("pay {}", price4 + 1), dues},
        {"marketinginfo1.json", R"([{"ID":-4,"SkillLevel":1},{"ID":1,"SkillLevel":6}])", R"([{"ID":1,"SkillLevel":5}])",
         "marketing skill -4", skills},
        {"playerinfo1.json", R"({"speedLevel":16,"capacityLevel":-1,"bonusLevel":2})",
         R"({"speedLevel":15,"capacityLevel":0,"bonusLevel":2})", "speed level 16", levels},
        {"boostinfo1.json", R"([{"boostRefId":3,"boostType":4,"remainTime":5}])", "[]", "boost 3", boosts},
        {"boostinfo1.json",
         R"([{"boostRefId":3,"boostType":3,"remainTime":5},{"boostRefId":3,"boostType":3,"remainTime":9}])",
         R"([{"boostRefId":3,"boostType":3,"remainTime":5.0}])", "type 3 comes 2 times", boosts},
        {"marketinginfo1.json", R"([{"ID":1,"SkillLevel":2},{"ID":1,"SkillLevel":5}])", R"([{"ID":1,"SkillLevel":2}])",
         "marketing skill 1 comes 2 times", skills},
    };
}

TEST_F(StoredValues, AValueTheGameCannotHaveWrittenMakesTheKeptVersionServe) {
    for (const BadRecord& record : BadRecords()) {
        SCOPED_TRACE(record.file + " " + record.bad);
        // The version before is sound, and so it is what loads.
        Crash();
        // Each case starts from an empty folder, which is also why the file set aside below gets
        // the number 1.
        std::filesystem::remove_all(SaveDir());
        Testing::WriteFile(SaveDir() / (record.file + ".bak"), record.repaired);
        Testing::WriteFile(SaveDir() / record.file, record.bad);
        // Ends the run once more after the files are planted, so that the load has to read them
        // from disk.
        Crash();
        EXPECT_EQ(record.load(), record.repaired);
        EXPECT_THAT(TakeWarnings(),
                    ElementsAre(AllOf(HasSubstr(record.file), HasSubstr("cannot be read"), HasSubstr(record.named))));
        // The bad text is kept word for word under a new name, and the kept version isn't changed
        // by having served.
        EXPECT_EQ(File(record.file + ".damaged-1"), record.bad);
        EXPECT_EQ(File(record.file + ".bak"), record.repaired);
    }
}

TEST_F(StoredValues, WithNoSoundVersionTheValueIsBroughtIntoRangeAndLogged) {
    for (const BadRecord& record : BadRecords()) {
        // The result must be the same whether no kept version exists or it is cut off in the
        // middle of its JSON.
        for (const bool isKeptBad : {false, true}) {
            SCOPED_TRACE(record.file + " " + record.bad + (isKeptBad ? " with a damaged kept version" : ""));
            Crash();
            std::filesystem::remove_all(SaveDir());
            if (isKeptBad) Testing::WriteFile(SaveDir() / (record.file + ".bak"), "[{");
            Testing::WriteFile(SaveDir() / record.file, record.bad);
            Crash();
            EXPECT_EQ(record.load(), record.repaired);
            const std::vector<std::string> warnings = TakeWarnings();
            // The last warning is read next, and back() on an empty vector is undefined, so this
            // has to stop the test.
            ASSERT_FALSE(warnings.empty());
            // Only the last line is compared, as a damaged kept version may add warnings of its
            // own before it.
            EXPECT_THAT(warnings.back(),
                        AllOf(HasSubstr(record.file), HasSubstr(record.named), HasSubstr("brought into range")));
            // Repaired once, it is sound from then on.
            EXPECT_EQ(File(record.file), record.repaired);
            // The load has already written the repaired text back, so a second run must read the
            // same record and log nothing.
            Crash();
            EXPECT_EQ(record.load(), record.repaired);
            EXPECT_THAT(TakeWarnings(), IsEmpty());
        }
    }
}

TEST_F(StoredValues, ASaveNeverKeepsADamagedVersionInPlaceOfASoundOne) {
    Manager().SaveStarPass(1, StarPassInfo{3, 1, {}});
    // A second save makes the first one the kept version, so a sound .bak is there before the
    // newest file is damaged.
    Manager().SaveStarPass(1, StarPassInfo{3, 2, {}});
    Crash();
    Testing::WriteFile(SaveDir() / "starpass1.json", R"({"level":-1,"starPoint":1,"listRewardConfirm":[]})");
    // A save would normally move the current file into .bak. Here that file is bad, so the .bak
    // must still hold level 3 afterwards, and the refusal is logged once.
    Manager().SaveStarPass(1, StarPassInfo{4, 0, {}});
    EXPECT_THAT(File("starpass1.json.bak"), HasSubstr(R"("level":3)"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("star level -1")));
}

TEST_F(StoredValues, APreferenceTheGameCannotHaveWrittenIsTakenFromTheKeptVersion) {
    using Entries = std::map<std::string, std::string>;
    // Names and values are scrambled as the game does it, so each entry reads well and only the
    // planted value is wrong.
    const auto write = [this](const char* file, const Entries& entries) {
        Json::Members members;
        for (const auto& [name, value] : entries)
            members.emplace_back(Secret::EncryptString(name), Secret::EncryptString(value));
        Testing::WriteFile(SaveDir() / file, Json(std::move(members)).Dump());
    };
    // The gold and the diamonds too: their kept version is at most a commit older, which gives back one purchase.
    const struct {
        const char* name;
        // A text that isn't a whole number can't be repaired and reads as missing when no kept
        // value serves, as with "350976x" and "12.5". A negative amount is still a number, so with
        // nothing kept it is brought to 0.
        std::string bad;
        // Without a value no .bak is written at all. A kept value must pass the same test as the
        // newest one: "-2" for the gold is refused, and the gold reads as never saved.
        std::optional<std::string> kept;
        // Diamonds have a smaller range than gold: 5,000,000,000 is refused for them, though the
        // gold is saved with that amount in the tests above.
        std::int64_t loaded;
        const char* logged;
    } cases[] = {
        {"SessionCount", "350976x", "350976", 350976, "kept version's \"350976\""},
        {"SessionCount", "350976x", std::nullopt, 0, "reads as missing"},
        {"money1", "350976x", "350976", 350976, "kept version's \"350976\""},
        {"money1", "350976x", std::nullopt, SaveManager::kNeverSaved, "reads as missing"},
        {"money1", "350976x", "-2", SaveManager::kNeverSaved, "reads as missing"},
        {"money1", "-5", "1200", 1200, "kept version's \"1200\""},
        {"money1", "-5", std::nullopt, 0, "brought to 0"},
        {"money1", "12.5", std::nullopt, SaveManager::kNeverSaved, "reads as missing"},
        {"diamond", "-1", "40", 40, "kept version's \"40\""},
        {"diamond", "5000000000", "40", 40, "kept version's \"40\""},
        {"diamond", "-30", std::nullopt, 0, "brought to 0"},
    };
    for (const auto& [name, bad, kept, loaded, logged] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", name, bad, kept.value_or("-")));
        Crash();
        std::filesystem::remove_all(SaveDir());
        // The second entry is 0 in the kept file and 1 in the newest, which shows whether the
        // repair takes one entry or the whole file.
        if (kept) write("preferences.json.bak", {{name, *kept}, {"StageClear_1", "0"}});
        write("preferences.json", {{name, bad}, {"StageClear_1", "1"}});
        Crash();
        const auto load = [&]() -> std::int64_t {
            // The name is a char pointer, so it is compared as a string; comparing two pointers
            // would test addresses.
            if (name == std::string("diamond")) return Manager().LoadDiamond();
            if (name == std::string("money1")) return Manager().LoadMoney(1);
            // An ordinary number falls back to 0 when it reads as missing, while the gold falls
            // back to kNeverSaved.
            return Secret::LoadInt(name);
        };
        EXPECT_EQ(load(), loaded);
        // Exactly one warning is expected, and it has to give the file, the entry, the bad text
        // and what was done about it.
        EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr("preferences.json"), HasSubstr(name),
                                                      HasSubstr("\"" + bad + "\""), HasSubstr(logged))));
        // The other entries are the newest, and a sound value from the kept version stays through the saves.
        EXPECT_EQ(Secret::LoadInt("StageClear_1"), 1);
        // Two saves are needed because the first still leaves the planted file as a candidate for
        // the kept version. After the second, the recovered value must stand in what the game
        // wrote itself.
        Secret::SaveInt("StageClear_2", 1);
        Secret::SaveInt("StageClear_2", 2);
        Crash();
        // Holds only when the kept value was the one that loaded. The "-2" is left out this way,
        // since kNeverSaved was given in its place.
        if (kept && loaded == std::stoll(*kept)) {
            EXPECT_EQ(load(), loaded);
            EXPECT_THAT(TakeWarnings(), IsEmpty());
        }
        // The other cases may have logged again, and the next round expects exactly one warning.
        TakeWarnings();
    }
}

TEST_F(StoredValues, PreferencesOfWhichNoScrambledEntryReadsAreSetAsideAndTheKeptOnesServe) {
    // Scrambled as the game does it, with its own key or with another.
    const auto scrambling = [](std::string key) {
        // The key is captured by value, because the returned function is used after the argument
        // is gone.
        return [key](std::string_view name, std::string_view value) {
            const auto scramble = [&](std::string_view text) {
                std::string bytes(text);
                for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
                return Engine::Base64::Encode(bytes);
            };
            return Json::Members::value_type(scramble(name), scramble(value));
        };
    };
    // The reversed key has the same length and gives valid Base64, so such entries can be told
    // apart only by what they unscramble to.
    const std::string key = Engine::Resources::Setting("preference_key");
    const auto ours = scrambling(key), another = scrambling(std::string(key.rbegin(), key.rend()));
    // What a campaign leaves, the engine's plain entries among the scrambled ones.
    const auto played = [](const auto& scramble, const char* money, double place) {
        // Five entries are scrambled and four are plain. The warning below counts only the five,
        // so plain entries must not be taken for unreadable ones.
        return Json::Members{{"Language", "English"},
                             scramble("SessionCount", "3"),
                             scramble("IsPolicyAndTermsAgreed", "Agreed"),
                             {"PPX_1", place},
                             scramble("money1", money),
                             scramble("diamond", "50"),
                             scramble("unlock_1_ZooKeeperButton_medium_Pen1", "unlocked"),
                             {"OFFLINE", ""},
                             {"Guide_1_PEN_1_OPEN", 1}};
    };
    // Adds one entry in the game's own key to a file that is otherwise unreadable. One that reads
    // is enough to keep the file in use, and its gold of 900 then loads.
    Json::Members oneOfOurs = played(another, "900", 2);
    oneOfOurs.push_back(ours("money1", "900"));
    // The place is a plain entry that differs between the two files, 1 in the kept one and 2 in
    // the newest, so it shows which file served as a whole.
    const struct {
        const char* what;
        Json::Members newest;
        bool isSetAside;
        std::int64_t money;
        float place;
    } cases[] = {
        // The kept version is sound, and what serves when the newest is set aside.
        {"masked with another key", played(another, "900", 2), true, 1200, 1},
        {"masked but for one entry", oneOfOurs, false, 900, 2},
        {"only plain entries",
         {{"Language", "Thai"}, {"PPX_1", 2}, {"OFFLINE", ""}},
         false,
         SaveManager::kNeverSaved,
         2},
        {"no entries", {}, false, SaveManager::kNeverSaved, 0},
    };
    for (const auto& [what, newest, isSetAside, money, place] : cases) {
        SCOPED_TRACE(what);
        Crash();
        std::filesystem::remove_all(SaveDir());
        Testing::WriteFile(SaveDir() / "preferences.json.bak", Json(played(ours, "1200", 1)).Dump());
        Testing::WriteFile(SaveDir() / "preferences.json", Json(newest).Dump());
        Crash();
        // Without a scrambled entry there is no sign of another key, so the newest file stays in
        // use and the gold reads as never saved instead of coming from the kept 1200.
        EXPECT_EQ(Manager().LoadMoney(1), money);
        EXPECT_EQ(Engine::Preferences::GetFloat("PPX_1"), place);
        if (isSetAside) {
            EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr("preferences.json cannot be read"),
                                                          HasSubstr("not one of its 5 scrambled entries"))));
            EXPECT_EQ(File("preferences.json.damaged-1"), Json(newest).Dump());
        } else {
            EXPECT_THAT(TakeWarnings(), IsEmpty());
            // A file that is kept in use must not be copied aside either.
            EXPECT_FALSE(std::filesystem::exists(SaveDir() / "preferences.json.damaged-1"));
        }
        // Once set aside, the file is sound again.
        Manager().SaveDiamond(7);
        // The diamonds saved just before make the game write the file again, so this run reads
        // what it wrote and has nothing left to warn about.
        Crash();
        EXPECT_EQ(Manager().LoadMoney(1), money);
        EXPECT_THAT(TakeWarnings(), IsEmpty());
    }
}

}  // namespace
