#include "engine/audio/Audio.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/storage/EncryptedPreferences.h"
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

SaveManager& Manager() {
    return SaveManager::Instance();
}

void SaveEverything(int stage) {
    Manager().SaveWorker(stage, {{1, 2, 3, 4, 5, 6, 7}});
    Manager().SaveWorkerUnlockInfo(stage, {{1, 2}});
    Manager().SavePen(stage, {{1, 3, true, false, 4}});
    Manager().SaveUnlockInfo(stage, {12});
    Manager().SaveTriggerSaveData(stage, {{{13, 9'007'199'254'740'993}}});
    Manager().SaveMarketing(stage, {{1, 2}, {3, 4}});
    Manager().SavePlayerInfo(stage, {1, 2, 3});
    Manager().SaveBoost({{5, eBoostType::SPEED, 1.5f}}, stage);
    Manager().SaveStarPass(stage, StarPassInfo{2, 9, {{1, true, true, false}}});
    Manager().SaveMoney(stage, 5'000'000'000);
}

/// What loads for a stage, by key.
std::map<std::string, std::string> LoadEverything(int stage) {
    std::map<std::string, std::string> found;
    const auto note = [&](const char* key, const auto& record) {
        if (record) found[key] = Engine::Record::ToJson(*record).Dump();
    };
    note("workerinfo", Manager().LoadWorker(stage));
    note("workerunlockinfo", Manager().LoadWorkerUnlockInfo(stage));
    note("peninfo", Manager().LoadPen(stage));
    note("unlockinfo", Manager().LoadUnlockInfo(stage));
    note("triggersavedata", Manager().LoadTriggerSaveData(stage));
    note("marketinginfo", Manager().LoadMarketing(stage));
    note("playerinfo", std::optional(Manager().LoadPlayerInfo(stage)));
    note("boostinfo", Manager().LoadBoost(stage));
    note("starpass", Manager().LoadStarPass(stage));
    return found;
}

const std::map<std::string, std::string> kEverything = {
    {"workerinfo",
     R"([{"ID":1,"Order":2,"Level":3,"MovingLvUpID":4,"LoadingLvUpID":5,"MovingSpeedLevel":6,"LoadingLevel":7}])"},
    {"workerunlockinfo", R"([{"ID":1,"viewAdCount":2}])"},
    {"peninfo", R"([{"ID":1,"Size":3,"MediumPremium":true,"LargPremium":false,"ZooKeeperLevel":4}])"},
    {"unlockinfo", R"({"ID":12})"},
    {"triggersavedata", R"({"SaveData":{"13":9007199254740993}})"},
    {"marketinginfo", R"([{"ID":1,"SkillLevel":2},{"ID":3,"SkillLevel":4}])"},
    {"playerinfo", R"({"speedLevel":1,"capacityLevel":2,"bonusLevel":3})"},
    {"boostinfo", R"([{"boostRefId":5,"boostType":3,"remainTime":1.5}])"},
    {"starpass", R"({"level":2,"starPoint":9,"listRewardConfirm":[{"level":1,"isFreeConfirmed":true,)"
                 R"("isPremiumConfirmed":true,"isVipConfirmed":false}]})"},
};
const std::string kNoLevels = R"({"speedLevel":0,"capacityLevel":0,"bonusLevel":0})";

TEST_F(Saves, EveryRecordSurvivesACrashInItsOwnFile) {
    EXPECT_EQ(Manager().LoadDiamond(), -1);
    SaveEverything(2);
    Manager().SaveStarPass(2, std::nullopt);
    Manager().SaveDiamond(0);
    Crash();
    EXPECT_EQ(LoadEverything(2), kEverything);
    for (const auto& [key, text] : kEverything) EXPECT_EQ(Testing::ReadFile(SaveDir() / (key + "2.json")), text);
    EXPECT_EQ(Manager().LoadMoney(2), 5'000'000'000);
    EXPECT_EQ(Manager().LoadDiamond(), 0);
    EXPECT_THAT(LoadEverything(3), ElementsAre(Pair("playerinfo", kNoLevels)));
    EXPECT_EQ(Manager().LoadMoney(3), -1);
}

TEST_F(Saves, TheWipeRemovesOneStagesProgressAndNothingElse) {
    const char* oldBoosts[] = {"SPEED",
                               "PICKUP",
                               "CURRENCY",
                               "DIAMOND",
                               "WorkerBoost_SPEED_WORKER",
                               "WorkerBoost_PICKUP_WORKER",
                               "WorkerBoost_SPEED_GUEST",
                               "WorkerBoost_ADD_GUEST"};
    for (const char* name : oldBoosts) Secret::SaveEncryptedDateTime(name, Engine::Time::Now());
    SaveEverything(1);
    SaveEverything(2);
    Manager().SaveDiamond(40);
    Manager().SaveSetting({false, true});
    Secret::SaveInt("StageClear_2", 1);

    Manager().DeleteStageAllInfo(2);
    Crash();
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
    for (const char* damage : {"{}", "[]", R"({"SaveData":{"x":1}})", R"({"SaveData":{"1":"1"}})"}) {
        Manager().SaveTriggerSaveData(1, {{{4, 50}}});
        Manager().SaveTriggerSaveData(1, {{{4, 20}}});
        Crash();
        Testing::WriteFile(SaveDir() / "triggersavedata1.json", damage);
        EXPECT_THAT(Manager().LoadTriggerSaveData(1).value().SaveData, ElementsAre(Pair(4, 50))) << damage;
    }
}

TEST_F(Saves, AWorkerBoostIsForgottenOnceItHasPassed) {
    Manager().SaveWorkerBoost(eBoostType::ADD_GUEST, 30);
    EXPECT_EQ(Manager().LoadWorkerBoost(eBoostType::ADD_GUEST), Engine::Time::Now().AddSeconds(30));
    GetRuntime().SkipWallClock(31);
    EXPECT_EQ(Manager().LoadWorkerBoost(eBoostType::ADD_GUEST), DateTime());
    EXPECT_FALSE(Secret::HasKey("WorkerBoost_ADD_GUEST"));
}

TEST_F(Saves, PreferencesAreScrambledWithTheKeyFromTheSettings) {
    OverrideAsset("settings.json", R"({"preference_key": "\u0001\u0002"})");
    Secret::SaveInt("abc", 12);
    EXPECT_EQ(Json::Parse(Testing::ReadFile(SaveDir() / "preferences.json")).Dump(), R"({"YGBi":"MDA="})");
}

TEST_F(Saves, APreferenceThatIsDamagedOrTooLargeLoadsAsMissing) {
    Secret::SaveLong("debt", -5'000'000'000);
    Secret::SaveString("공룡", "트리케라톱스는 풀을 먹고 티라노사우루스는 고기를 먹는다");
    Secret::SaveString("blank", "");
    Engine::Preferences::SetString(Secret::EncryptString("edited"), "not Base64!");
    Restart();
    EXPECT_EQ(Secret::LoadLong("debt", 7), -5'000'000'000);
    EXPECT_EQ(Secret::LoadInt("debt", 7), 7);
    EXPECT_EQ(Secret::LoadEncryptedDateTime("debt"), DateTime());
    EXPECT_EQ(Secret::LoadString("공룡"), "트리케라톱스는 풀을 먹고 티라노사우루스는 고기를 먹는다");
    EXPECT_EQ(Secret::LoadString("blank", "none"), "");
    EXPECT_EQ(Secret::LoadString("edited", "none"), "none");
    EXPECT_EQ(Secret::LoadString("absent", "none"), "none");
}

TEST_F(Saves, SettingsAreStoredFromTheFirstChangeAndAppliedAtTheNextLaunch) {
    SettingManager& settings = SettingManager::Instance();
    Step();
    EXPECT_FALSE(Engine::SaveFiles::Exists("setting"));
    std::vector<bool> heard;
    const Engine::Callback<bool> listen{&m_owner, [&](bool on) { heard.push_back(on); }};
    settings.ChangeSound(listen);
    EXPECT_EQ(Engine::Audio::ListenerVolume(), 0);
    settings.ChangeHaptic(listen);
    settings.ChangeHaptic(listen);
    settings.ChangeHaptic();
    EXPECT_THAT(heard, ElementsAre(false, false, true));

    Crash();
    SettingManager::Instance();
    Step();
    EXPECT_EQ(Engine::Audio::ListenerVolume(), 0);
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
}

}  // namespace
