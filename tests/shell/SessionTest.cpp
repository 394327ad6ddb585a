/*
 * Takes the game through launches, absences, relaunches and crashes, and checks what carries over
 * from one session to the next. Saves, notifications and analytics are read back through the
 * managers or the scripted services. The wipe test is the most involved: it repeats one replay of
 * a stage, cutting the disk off one step later each time, until the replay gets through
 * undisturbed.
 */
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "foundation/storage/SaveManager.h"
#include "shell/BareShellTest.h"
#include "shell/ui/UIStageClear.h"
#include "support/FailingDisk.h"

using namespace Engine;
using namespace Game;
using namespace Testing;

namespace {

using SessionTest = BareShellTest;

// Asks for the instance at each call, because the tests relaunch the game between calls.
GameSceneManager& Stages() {
    return GameSceneManager::Instance();
}

TEST_F(SessionTest, TheLaunchLoadsTheLastStageOrElseTheFirst) {
    EncryptedPreferences::SaveInt("LastPlayStage", 99);
    Launch();
    EXPECT_EQ(Scenes::CurrentName(), "Stage1");

    Stages().LoadStage(2);
    // Asked for before the first load has had a frame to finish, this stage must not become the
    // last one played.
    Stages().LoadStage(3);
    Relaunch();
    EXPECT_EQ(Scenes::CurrentName(), "Stage2");
}

TEST_F(SessionTest, ThePermissionDialogDoesNotEndTheFirstSession) {
    m_services.notifications->m_systemVersion = 33;
    m_services.notifications->m_hasPermission = false;
    Launch();
    EXPECT_EQ(m_services.notifications->m_permissionRequests, 1);
    // The first absence stands for the permission dialog and leaves the first session open; the
    // second one ends it.
    LeaveFor(1);
    EXPECT_TRUE(Stages().IsFirstSession());
    LeaveFor(1);
    EXPECT_FALSE(Stages().IsFirstSession());
    Relaunch();
    // One launch, two absences and one relaunch make four, so the dialog's absence is counted even
    // though it did not end the first session.
    EXPECT_EQ(Stages().SessionCount(), 4);
}

TEST_F(SessionTest, AReplayedStageStaysWipedWhateverItsOldSceneSaves) {
    Launch();
    Stages().SaveStageClear(2);
    EXPECT_FALSE(Stages().IsAllStageClear());
    Stages().SaveStageClear(1);
    GameManager::Instance().AddMoney(500);
    StarPassManager::Instance().AddStarPoint(1, false);

    auto& map = AddPanel<UIAllStageClear>("Canvas_AllStageClear");
    map.SelectStage(1);
    map.OnNext();
    // The new scene is not loaded yet, so these gains and the absence give the old scene every
    // chance to save over the wipe.
    GameManager::Instance().AddMoney(5);
    StarPassManager::Instance().AddStarPoint(1, false);
    LeaveFor(1);
    FinishLoading();

    EXPECT_EQ(SaveManager::Instance().LoadMoney(1), SaveManager::kNeverSaved);
    EXPECT_EQ(SaveManager::Instance().LoadStarPass(1)->starPoint, 0);
    EXPECT_FALSE(Stages().IsStageClear(1));
    // The replay clears the mark of stage 1 alone; that all stages were once finished stays known.
    EXPECT_TRUE(Stages().IsAllStageClear());
    GameManager::Instance().AddMoney(7);
    EXPECT_EQ(SaveManager::Instance().LoadMoney(1), 7) << "the new scene saves again";
}

TEST_F(SessionTest, AWipeKilledAtAnyWriteHappensWholeOrNotAtAll) {
    const auto launchAfresh = [this](bool wipesSaves) {
        if (wipesSaves) std::filesystem::remove_all(SaveDir());
        Crash();
        m_services = InstallScriptedServices();
        Launch();
    };
    const auto playStageOne = [&] {
        launchAfresh(true);
        Stages().SaveStageClear(2);
        Stages().SaveStageClear(1);
        GameManager::Instance().AddMoney(500);
        // The first zone, with its star point.
        StarPassManager::Instance().AddStarPoint(1, false);
        SaveManager::Instance().SaveUnlockInfo(1, {1});
        SaveManager::Instance().SaveWorker(1, {{.ID = 1, .Order = 1, .Level = 1}});
    };
    // Puts all that is saved of stage 1 into one line, so that a half-done wipe, such as money
    // gone but workers kept, equals neither of the two texts below.
    const auto describe = [] {
        SaveManager& saves = SaveManager::Instance();
        return fmt::format("money {} stars {} clear {} zones {} workers {}", saves.LoadMoney(1),
                           saves.LoadStarPass(1).value_or(StarPassInfo()).starPoint, Stages().IsStageClear(1),
                           saves.LoadUnlockInfo(1).has_value(), saves.LoadWorker(1).has_value());
    };
    const auto wipe = [&] {
        auto& map = AddPanel<UIAllStageClear>("Canvas_AllStageClear");
        map.SelectStage(1);
        map.OnNext();
        FinishLoading();
    };
    const std::string played = "money 500 stars 1 clear true zones true workers true";
    const std::string wiped = "money -1 stars 0 clear false zones false workers false";

    int kill = 0;
    // Each pass lets the disk take one more step before it fails. The loop ends with the first
    // pass in which the wipe was not cut off.
    for (bool cutOff = true; cutOff; ++kill) {
        SCOPED_TRACE(fmt::format("killed at step {}", kill));
        playStageOne();
        ASSERT_EQ(describe(), played);
        const FailingDisk& disk = FailingDisk::Install(kill, true);
        wipe();
        // Read before the relaunch, while the answer still concerns the wipe alone.
        cutOff = disk.IsCutOff();
        launchAfresh(false);
        // After a cut either state will do, but an undisturbed wipe must leave the wiped one.
        EXPECT_THAT(describe(), testing::AnyOf(cutOff ? played : wiped, wiped));
    }
    // At least 20 passes must have been cut off; otherwise the loop could end at once and prove
    // nothing.
    EXPECT_GT(kill, 20);
}

TEST_F(SessionTest, NotificationsAreScheduledOncePerAbsenceAndCancelledOnReturn) {
    const DateTime start = Time::Now();
    Launch();
    const auto& scheduled = m_services.notifications->m_scheduled;
    LeaveFor(600);
    EXPECT_TRUE(scheduled.empty());
    EXPECT_TRUE(Platform::IsScreenKeptAwake());

    // Pausing and quitting are both ways of leaving, yet together they must leave one set of
    // three.
    GetRuntime().SetPaused(true);
    GetRuntime().Quit();
    std::vector<DateTime> times;
    for (const auto& [number, notification] : scheduled) times.push_back(notification.fireTime);
    // The first counts from the moment of leaving, the others from the start, which lies at least
    // 600 seconds earlier.
    EXPECT_THAT(times, testing::ElementsAre(Time::Now().AddMinutes(60), start.AddDays(1), start.AddDays(3)));
    EXPECT_FALSE(Platform::IsScreenKeptAwake());
}

TEST_F(SessionTest, ADailyReminderFirstFiresAtItsNextHour) {
    // At noon the hour of the morning reminder has passed and that of the evening one has not, so
    // the first moves to the 13th and the second stays on the 12th.
    GetRuntime().SkipWallClock(DateTime::FromLocal({2027, 1, 12, 12}).SecondsSince(Time::Now()));
    LocalPushManager::Instance().ScheduleMorningReminder("");
    LocalPushManager::Instance().ScheduleEveningReminder("");
    auto& scheduled = m_services.notifications->m_scheduled;
    EXPECT_EQ(scheduled[1].fireTime.ToText(), "2027-01-13 09:00:00");
    EXPECT_EQ(scheduled[2].fireTime.ToText(), "2027-01-12 19:00:00");

    LocalPushManager::Instance().CancelPushNotification("morning_reminder");
    EXPECT_THAT(scheduled, testing::ElementsAre(testing::Key(2)));
}

TEST_F(SessionTest, AnalyticsStartOnlyWhenAvailableAndKeepTheirId) {
    m_services.analytics->m_isAvailable = false;
    Launch();
    AnalyticsManager::Instance().LogEvent("ignored", {});
    EXPECT_TRUE(m_services.analytics->m_events.empty());
    EXPECT_FALSE(m_services.analytics->m_isCollecting);

    Relaunch();
    const std::string id = m_services.analytics->m_userId;
    EXPECT_EQ(id.size(), 36u);
    Relaunch();
    EXPECT_EQ(m_services.analytics->m_userId, id);
}

}  // namespace
