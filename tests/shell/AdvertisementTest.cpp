/*
 * Drives the shell's advertisements with a scripted service and checks what the player gets and
 * sees for each ending. The fixture launches the bare shell and adds the four panels involved
 * before it starts AdManager. A test then picks an ending through Request() and lets time run.
 * Rewards, the message box, the touch blocker and the service's counts of loads and showings give
 * the result.
 */
#include "shell/BareShellTest.h"
#include "shell/services/AdInterstitialHandler.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/Payment.h"
#include "shell/ui/UICommon.h"
#include "shell/ui/UINetworkConnectionPrompter.h"
#include "shell/ui/UIRest.h"

using namespace Engine;
using namespace Testing;
using Kind = Advertisements::Kind;
using Ending = ScriptedAdvertisements::Ending;

namespace {

class AdvertisementTest : public BareShellTest {
protected:
    AdvertisementTest() {
        Launch();
        m_blocker = AddPanel<UILodingTouchDefence>("Canvas_ProgressBar").GetObject();
        m_offlineNotice = AddPanel<UINetworkConnectionPrompter>("Canvas_NetConnectPrompter").GetObject();
        m_rest = AddPanel<UIRest>("Canvas_Rest").GetObject();
        m_box = AddPanel<UICommon>("Canvas_massage");
        // The bare panel has no label of its own, so one is added for the messages to go to.
        m_box->textMsg = m_box->GetObject().AddComponent<Ui::Label>();
        AdManager::Instance().OnInit();
        Step(2);
    }

    // The ending is set before the request, as the scripted service plays it for the showing that
    // follows.
    void Request(Ending ending) {
        m_services.ads->m_ending = ending;
        Shell::RequestRewardedAd({&m_owner, [this] { ++m_rewards; }});
    }

    std::string Message() const { return m_box->IsLive() ? m_box->textMsg->Text() : ""; }

    Ref<Object> m_blocker, m_offlineNotice, m_rest;
    Ref<UICommon> m_box;
    int m_rewards = 0;
};

TEST_F(AdvertisementTest, EachEndingGivesOneAnswerAndFreesTheScreen) {
    const struct {
        Ending ending;
        bool isLoaded;
        int rewards;
        const char* message;
    } cases[] = {
        {Ending::Watched, true, 1, nullptr},
        {Ending::RewardedLate, true, 1, nullptr},
        {Ending::ClosedEarly, true, 0, "AdNotComplete"},
        {Ending::DisplayFails, true, 0, "AdEmpty"},
        {Ending::Watched, false, 0, "AdEmpty"},
    };
    for (const auto& [ending, isLoaded, rewards, message] : cases) {
        SCOPED_TRACE(int(ending));
        m_rewards = 0;
        m_box->Hide();
        // With the loaded advertisement thrown away the request finds none, so the blocker must
        // not appear at all.
        if (!isLoaded) m_services.ads->Discard(Kind::Rewarded);
        Request(ending);
        EXPECT_EQ(m_blocker->IsActive(), isLoaded);
        RunFor(2);
        EXPECT_EQ(m_rewards, rewards);
        EXPECT_EQ(Message(), message ? Localization::Translate(message) : "");
        EXPECT_FALSE(m_blocker->IsActive());
    }
}

TEST_F(AdvertisementTest, WithoutANetworkOnlyANoticeShowsForThreeSeconds) {
    m_services.network->m_reachability = Network::Reachability::None;
    RunFor(5.1f);
    Request(Ending::Watched);
    // The two runs enclose the three seconds: the notice is there after 2.9 and gone after 3.1.
    RunFor(2.9f);
    EXPECT_TRUE(m_offlineNotice->IsActive());
    EXPECT_FALSE(m_blocker->IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(m_offlineNotice->IsActive());
    EXPECT_EQ(m_rewards, 0);
    EXPECT_EQ(Message(), "");
}

TEST_F(AdvertisementTest, NothingElseEndsTheRequestOfAnAdvertisementThatIsBeingWatched) {
    // The wait for this one's reward would run out during the next.
    Request(Ending::RewardedLate);
    ASSERT_TRUE(RunUntil([&] { return m_rewards == 1; }));
    Request(Ending::StaysOpen);
    // An interstitial that comes due now must neither be shown nor take over the answer that the
    // open advertisement still owes.
    Object::Create("Interstitials").AddComponent<AdInterstitialHandler>().ShowInterstitialAd();
    RunFor(2);
    m_services.ads->Finish(Kind::Rewarded, Ending::Watched);
    Step();
    EXPECT_EQ(m_rewards, 2);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(m_services.ads->m_showings[Kind::Interstitial], 0);
}

TEST_F(AdvertisementTest, TheScreenIsFreedEvenWhenNobodyWaitsForTheAnswer) {
    {
        // The caller dies at the end of this block, before the answer comes. Its reward is
        // dropped, but the blocker must go all the same.
        const Tracked caller;
        Shell::RequestRewardedAd({&caller, [this] { ++m_rewards; }});
    }
    Step(2);
    EXPECT_EQ(m_rewards, 0);
    EXPECT_FALSE(m_blocker->IsActive());

    AdManager::Instance().ShowInterstitialAd();
    Step(2);
    EXPECT_FALSE(m_blocker->IsActive());
    EXPECT_TRUE(m_rest->IsActive());
}

TEST_F(AdvertisementTest, AFailingLoadIsRetriedEverMoreSlowlyUntilItSucceeds) {
    m_services.ads->m_loadsFail = true;
    Request(Ending::Watched);
    RunFor(60);
    // Fewer than 12 loads in a minute means that the pauses grow. The wait of 31 seconds below
    // bounds the longest of them.
    EXPECT_LT(m_services.ads->m_loads[Kind::Rewarded], 12);
    m_services.ads->m_loadsFail = false;
    EXPECT_TRUE(RunUntil([&] { return m_services.ads->IsReady(Kind::Rewarded); }, 31));
}

TEST_F(AdvertisementTest, TheAppOpenOneSparesTheFirstSessionShortBreaksAndStaleLoads) {
    // The result is the total of showings since the launch, so an unchanged number means that the
    // attempt showed nothing.
    const auto showingsAfter = [this](auto attempt) {
        std::invoke(attempt, AppOpenAdController::Instance());
        RunFor(0.5f);
        return m_services.ads->m_showings[Kind::AppOpen];
    };
    EXPECT_EQ(showingsAfter(&AppOpenAdController::LaunchShowAd), 0);

    Relaunch();
    EXPECT_EQ(showingsAfter(&AppOpenAdController::CheckShowAd), 0);
    EXPECT_EQ(showingsAfter(&AppOpenAdController::LaunchShowAd), 1);
    EXPECT_EQ(showingsAfter(&AppOpenAdController::LaunchShowAd), 1);

    const double coolTime = Game::CReferenceManager::StaticGetCommonConfig<float>("OpenADCoolTime");
    // One second short of the cool time the total stays 1, one second past it becomes 2. After
    // TIMEOUT the loaded advertisement is too old, so it stays 2 although the break was long
    // enough.
    for (const auto& [away, showings] :
         {std::pair(coolTime - 1, 1), {coolTime + 1, 2}, {AppOpenAdController::TIMEOUT, 2}}) {
        LeaveFor(away);
        EXPECT_EQ(showingsAfter(&AppOpenAdController::CheckShowAd), showings) << away;
    }
}

}  // namespace
