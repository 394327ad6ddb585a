/*
 * Plays the whole game through its screen: taps, drags and waiting, with scripted services in
 * place of the network, ads and notifications. The ShellScreen fixture finds panels by name, opens
 * them and taps their buttons, and a tap that something covers comes back as false. Most tests
 * follow one pattern, which is to open a panel, act on it, and then check what shows and what the
 * managers hold. Those about saving go on through a restart, and the language tests also read the
 * list of quads that a frame draws.
 */
#include <regex>

#include "engine/audio/Audio.h"
#include "engine/core/Json.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "park/economy/StarPassManager.h"
#include "park/items/Inventory.h"
#include "park/items/Spawner.h"
#include "shell/scenes/UIPolicyAndTermsPopup.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/NetworkConditionChecker.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/UICommon.h"
#include "shell/ui/UIIngame.h"
#include "shell/ui/UINetworkConnectionPrompter.h"
#include "shell/ui/UIOffline.h"
#include "shell/ui/UISetting.h"
#include "shell/ui/UIStageClear.h"
#include "shell/ui/UITriggerGuideText.h"
#include "support/ParkTest.h"
#include "visitors/events/GuideManager.h"

using namespace Engine;
using namespace Game;
using namespace Testing;

namespace {

constexpr float kSettleTime = 0.4f;  ///< seconds in which a panel has popped in

class ShellScreen : public ParkTest {
protected:
    // Finds a panel whether or not it is open, so a test can prepare it before showing it.
    static Object& Panel(std::string_view name) { return *Ref(PanelTemplateManager::Instance().GetPopup(name)); }
    template <class T>
    static T& Panel(std::string_view name) {
        return *Ref(Panel(name).GetComponent<T>());
    }
    // Goes straight to the manager instead of through a button, then waits, so that later taps
    // meet the panel at its final place.
    void Open(std::string_view name) {
        PanelPopupManager::Instance().OpenPopup(name);
        RunFor(kSettleTime);
    }

    // A null button counts as a miss. Time runs on after a miss as well, so both outcomes leave
    // the screen settled.
    [[nodiscard]] bool TapOn(const Component* button) {
        const bool wasHit = button && Tap(button->GetObject());
        RunFor(kSettleTime);
        return wasHit;
    }
    [[nodiscard]] bool TapOn(std::string_view panel, std::string_view name) {
        for (const Ui::Button* button : Panel(panel).GetComponentsInChildren<Ui::Button>()) {
            // The first button of that name decides, even if it is covered. A name that is not
            // found gives false too, so a test that expects false should use a name that another
            // test taps with success.
            if (button->GetObject().Name() == name) return TapOn(button);
        }
        return false;
    }

    void GoOffline() {
        m_services.network->m_reachability = Network::Reachability::None;
        // The checker notices the change only after some time. A failed assertion here leaves just
        // this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return !NetworkConditionChecker::IsNetworkAvailable(); }));
    }

    /// Holds the stick to one side for a moment; the next call goes back.
    bool CanWalk() {
        const Vec3 before = Keeper().Position();
        const Vec2 middle = Screen::Size() * 0.5f;
        // Turned before use, so the first call drags 200 pixels to the left and the second to the
        // right, which keeps the keeper near one spot over many calls.
        m_side = -m_side;
        Drag(middle, middle + Vec2(m_side * 200, 0), 20);
        return glm::distance(before, Keeper().Position()) > 0.2f;
    }

private:
    float m_side = 1;
};

TEST_F(ShellScreen, ConsentNeedsBothBoxesAndIsAskedForOnce) {
    const auto launch = [this] {
        InstallScriptedServices();
        Content::InstallGame();
        GetRuntime().Launch(Content::kFirstScene);
        RunFor(2);
    };
    launch();
    const Ref popup = FindFirst<UIPolicyAndTermsPopup>();
    // With one of the two boxes ticked, the agree button must leave the first scene in place.
    ASSERT_TRUE(TapOn(popup->togglePrivacyPolicy));
    ASSERT_TRUE(TapOn(popup->m_agreeButton));
    RunFor(2);
    ASSERT_EQ(Scenes::CurrentName(), Content::kFirstScene);

    ASSERT_TRUE(TapOn(popup->btnAllAgree));
    ASSERT_TRUE(TapOn(popup->m_agreeButton));
    RunFor(1);
    EXPECT_EQ(Scenes::CurrentName(), "Stage1");

    Restart();
    launch();
    // No button was tapped after the restart, so only the saved consent can have led here.
    EXPECT_EQ(Scenes::CurrentName(), "Stage1");
}

TEST_F(ShellScreen, APageThatCannotBeOpenedIsToldInTheMessageBox) {
    // A machine without a browser.
    Platform::PagesOpened().Add(&m_owner, [](const std::string& address) { Platform::ReportPageNotOpened(address); });
    InstallScriptedServices();
    Content::InstallGame();
    GetRuntime().Launch(Content::kFirstScene);
    RunFor(2);
    const Ref consent = FindFirst<UIPolicyAndTermsPopup>();
    // Before the park is loaded, the message box is found by its type in the scene; later it is a
    // panel with a name.
    for (const ButtonRef& link : {consent->btnPrivacyPolicyLink, consent->btnTermsOfServiceLink}) {
        ASSERT_TRUE(TapOn(link));
        const Ref box = FindFirst<UICommon>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->textMsg->Text(), Localization::Translate("PageNotOpened"));
        ASSERT_TRUE(TapOn(box->btnClose));
        EXPECT_FALSE(box->GetObject().IsActive());
    }
    ASSERT_TRUE(TapOn(consent->btnAllAgree));
    ASSERT_TRUE(TapOn(consent->m_agreeButton));
    ASSERT_TRUE(RunUntil([] { return GameManager::IsValid() && !Scenes::IsLoading(); }, 5));
    GuideManager::Instance().SetEnabled(false);
    Settle();

    for (const char* link : {"PrivacyPolicy", "TermsOfService"}) {
        Open("Canvas_SettingPopup");
        ASSERT_TRUE(TapOn("Canvas_SettingPopup", link));
        ASSERT_TRUE(IsOpen("Canvas_massage"));
        EXPECT_EQ(Panel<UICommon>("Canvas_massage").textMsg->Text(), Localization::Translate("PageNotOpened"));
        Settle();
    }
}

TEST_F(ShellScreen, APopupBlocksTheParkUntilItsButtonClosesIt) {
    Play();
    // Panels with two ways out are listed once for each. The name of the panel is what a failure
    // reports.
    const std::pair<const char*, const char*> popups[] = {
        {"Canvas_SettingPopup", "Close"},  {"Canvas_SettingPopup", "Escape"}, {"Canvas_Language", "Close"},
        {"Canvas_Level_Up", "Close"},      {"Canvas_GuidePopup", "Close"},    {"Canvas_GuidePopup", "GotIt"},
        {"Canvas_Review", "Close"},        {"Canvas_massage", "Close"},       {"Canvas_Rest", "Collect"},
        {"Canvas_OfflinePopup", "Collect"}};
    for (const auto& [panel, button] : popups) {
        SCOPED_TRACE(panel);
        Open(panel);
        // The button lies under the popup, so a hit would mean that the popup lets the pointer
        // through.
        EXPECT_FALSE(TapOn("Canvas_Ingame", "Options"));
        ASSERT_TRUE(TapOn(panel, button));
        EXPECT_FALSE(IsOpen(panel));
        // Walking again shows that nothing unseen was left behind to catch the pointer.
        EXPECT_TRUE(CanWalk());
    }
}

TEST_F(ShellScreen, FeverAndTheNetworkNoticesLetThePointerThrough) {
    Play();
    GoOffline();
    Open("Canvas_FeverTime");
    Open(UINetworkConnectionPrompter::kName);
    auto& notice = Panel<UINetworkConnectionPrompter>(UINetworkConnectionPrompter::kName);
    notice.ShowFloatingPrompter(3);
    // No element at the centre of the notice takes the pointer, though the notice itself is
    // showing.
    EXPECT_EQ(Ui::HitTest(ScreenCenter(*notice.m_floatingObject)), nullptr);
    notice.ShowFixedPrompter();
    EXPECT_EQ(Ui::HitTest(ScreenCenter(*notice.m_fixedObject)), nullptr);
    EXPECT_TRUE(CanWalk());
}

TEST_F(ShellScreen, TheDisplayLeadsToItsPanelsInAnyWindow) {
    Play();
    const auto& display = Panel<UIIngame>("Canvas_Ingame");
    for (Vec2 window : {Vec2(720, 1280), Vec2(1920, 1080), Vec2(540, 1400)}) {
        // No frame is asked for between the resize and the tap, so the buttons have to be found at
        // their places for the new size.
        Screen::Resize(window);
        for (const auto& [button, panel] :
             {std::pair(display.btnShop, "Canvas_Shop"), std::pair(display.btnStarPass, "Canvas_StarPass")}) {
            ASSERT_TRUE(TapOn(button));
            EXPECT_TRUE(IsOpen(panel));
            ASSERT_TRUE(TapOn(panel, "Close"));
        }
    }
}

TEST_F(ShellScreen, AnOfficeGetsItsButtonOnceItIsBuilt) {
    Play();
    // The counterpart of the loop below: before any office is built, its button cannot be hit.
    EXPECT_FALSE(TapOn(Panel<UIIngame>("Canvas_Ingame").btnWorker));

    // The count comes from the running game, hence the first Play. The restart then lets the park
    // load with all zones but the last.
    SaveZonesBought(int(UnlockZoneManager::Instance().unlockZoneEntries.size()) - 1);
    Restart();
    Play();
    Settle();
    // Fetched again, since the restart has replaced the panel seen before.
    const auto& display = Panel<UIIngame>("Canvas_Ingame");
    for (const auto& [button, panel] :
         {std::pair(display.btnPlayer, "Canvas_PlayerLevelUp"), std::pair(display.btnWorker, "Canvas_Worker"),
          std::pair(display.btnMarketing, "Canvas_MKT")}) {
        SCOPED_TRACE(panel);
        ASSERT_TRUE(TapOn(button));
        ASSERT_TRUE(TapOn(panel, "Close"));
    }
}

TEST_F(ShellScreen, TheSoundSwitchIsKeptOverARestart) {
    Play();
    ASSERT_TRUE(TapOn("Canvas_Ingame", "Options"));
    // Sound starts switched on, so a single tap turns it off.
    ASSERT_TRUE(TapOn("Canvas_SettingPopup", "Sound"));
    ASSERT_TRUE(TapOn("Canvas_SettingPopup", "Language"));
    ASSERT_TRUE(TapOn("Canvas_Language", "English"));
    EXPECT_FALSE(IsOpen("Canvas_Language"));

    Restart();
    Play();
    Open("Canvas_SettingPopup");
    // The term is compared rather than the text, so the check does not depend on the language
    // chosen above.
    EXPECT_EQ(Panel<UISetting>("Canvas_SettingPopup").m_soundToggle.m_text->Term(), "Off");
    EXPECT_EQ(Audio::ListenerVolume(), 0);
}

/// Without markup and spaces, as they are compared.
std::string PlainWords(const std::string& text) {
    // Turns "<b>Buy now</b>" into "Buynow". Dropping the spaces lets a text that was wrapped into
    // lines equal the same text in one piece.
    static const std::regex kMarkupOrSpace(R"(<[^>]*>|\s)");
    return std::regex_replace(text, kMarkupOrSpace, "");
}

std::string PlainWords(const TextBlock& block) {
    std::string words;
    for (const std::string& line : block.Lines()) words += PlainWords(line);
    return words;
}

/// What a language says for each term, English filling in.
std::map<std::string, std::string> WordsOf(std::string_view language) {
    std::map<std::string, std::string> words;
    // English is read first and the language second, so a translated term overwrites the English
    // one and an untranslated term keeps it.
    for (const std::string_view name : {std::string_view("English"), language}) {
        const Json file = Json::Parse(*Resources::ReadFile(fmt::format("languages/{}.json", name)));
        for (const auto& [term, text] : file.AsObject()) words[term] = PlainWords(text.AsText());
    }
    return words;
}

/// No label, and no text of the frame, shows words of the language before.
TEST_F(ShellScreen, EveryTextOnTheScreenFollowsAChangeOfLanguageAtOnce) {
    Play();
    GuideManager::Instance().SetEnabled(false);
    const Ui::Label& banner = *Panel<UIIngame>("Canvas_Ingame").m_uiTriggerGuideText->m_text;

    for (const char* language : {"Thai", "Arabic", "English"}) {
        SCOPED_TRACE(language);
        // The words of the language before, less those that the new one says alike.
        std::set<std::string> oldWords;
        const std::map<std::string, std::string> newWords = WordsOf(language);
        for (const auto& [term, words] : WordsOf(Localization::CurrentLanguage().name)) {
            // Words that stay the same cannot show whether a text has changed, so they are left
            // out. The lookup throws if a term exists only in the file of the old language.
            if (!words.empty() && words != newWords.at(term)) oldWords.insert(words);
        }
        const auto expectNew = [&](const TextBlock& block, const std::string& where) {
            const std::string words = PlainWords(block);
            // Whole texts are compared, so a block fails only when all its words together equal an
            // old entry.
            EXPECT_FALSE(oldWords.contains(words)) << where << " still reads " << words;
        };
        NextZone().TriggerGuideText();
        Step();
        ASSERT_TRUE(banner.IsLive());
        // Makes sure that the guide line really shows old words before the change, or its check
        // afterwards would prove nothing.
        ASSERT_TRUE(oldWords.contains(PlainWords(*banner.Block())));

        // The guide line, the message box, the shop and the settings are up when the language changes.
        PanelPopupManager::Instance().OpenCommonPopup("AdEmpty");
        Open("Canvas_Shop");
        Open("Canvas_SettingPopup");
        ASSERT_TRUE(TapOn("Canvas_SettingPopup", "Language"));
        const auto buttons = Panel("Canvas_Language").GetComponentsInChildren<Ui::Button>();
        const auto button =
            std::ranges::find(buttons, language, [](const Ui::Button* one) { return one->GetObject().Name(); });
        ASSERT_NE(button, buttons.end());
        // A bare tap, without the settling time of TapOn, so that the checks below see the texts
        // as they are right after the change.
        ASSERT_TRUE(Tap((*button)->GetObject()));
        ASSERT_EQ(Localization::CurrentLanguage().name, language);
        ASSERT_TRUE(banner.IsLive());

        for (const Ui::Label* label : FindAll<Ui::Label>()) {
            if (!label->IsLive()) continue;
            // A label with a term must read exactly as its translation; one without can only be
            // checked against the old words.
            if (!label->Term().empty()) {
                EXPECT_EQ(label->Text(), Localization::Translate(label->Term()));
            }
            expectNew(*label->Block(), label->GetObject().Path());
        }
        int texts = 0;
        // Covers what is drawn apart from the labels, in case a quad still carries a text from
        // before.
        for (const Quad& quad : DrawList::Build().quads) {
            if (!quad.text) continue;
            ++texts;
            expectNew(*quad.text,
                      fmt::format("a text drawn at {:.0f}, {:.0f}", quad.plane.origin.x, quad.plane.origin.y));
        }
        // Guards against an empty frame, in which the loop would pass without comparing anything.
        EXPECT_GT(texts, 20);
        // The old words stand in only until the pictures of the new are done.
        EXPECT_TRUE(RunUntil(
            [] {
                return std::ranges::none_of(DrawList::Build().quads,
                                            [](const Quad& quad) { return !!quad.textBefore; });
            },
            1));
        Settle();
    }
}

TEST_F(ShellScreen, APriceStaysClearOfItsIconInEveryLanguage) {
    constexpr float kSmoothedEdge = 1;  ///< pixels of a text's picture around its ink
    constexpr float kApart = 4;         ///< pixels, at the least, between the ink of a price and its icon
    Play();
    GuideManager::Instance().SetEnabled(false);
    Panel("Canvas_Ingame").SetActive(false);  // whose counters lie below the panels' titles
    for (const Localization::Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.name);
        for (const char* panel : {"Canvas_PlayerLevelUp", "Canvas_Worker", "Canvas_MKT"}) {
            SCOPED_TRACE(fmt::format("{} in {}", panel, language.name));
            Settle();
            Open(panel);
            // Icons and texts are taken from the same frame, so both are measured in one layout.
            const DrawList frame = DrawList::Build();
            std::vector<Rect> icons;
            for (const Quad& quad : frame.quads) {
                const std::string picture = quad.sprite ? quad.sprite.Path() : std::string();
                if (picture == "UI/Icon/ad" || picture == "UI/Icon/coin" || picture == "UI/Icon/diamond") {
                    const Rect icon = quad.plane.Around(quad.rect);
                    // Grown by the gap on each side: an icon from 100 to 140 now claims 96 to 144.
                    icons.push_back({icon.min - kApart, icon.max + kApart});
                }
            }
            // If the icons had other paths, nothing would be compared and the test would pass for
            // no reason.
            ASSERT_FALSE(icons.empty());
            for (const Quad& quad : frame.quads) {
                if (!quad.text) continue;
                const Rect ink = quad.plane.Around(quad.Covered());
                // Shrunk to the ink: a picture that begins at 142 has ink from 143 and touches the
                // icon claiming up to 144, while one that begins at 144 stays clear.
                const Rect inked{ink.min + kSmoothedEdge, ink.max - kSmoothedEdge};
                for (const Rect& icon : icons) {
                    EXPECT_FALSE(inked.Overlaps(icon)) << PlainWords(*quad.text) << " touches an icon";
                }
            }
        }
    }
}

TEST_F(ShellScreen, NothingOfTheOldSceneIsSavedOverAWipe) {
    Play();
    const Vec3 start = Keeper().Position();
    GameManager::Instance().AddMoney(500);
    // The walk covers more than 0.2, well over the 0.05 allowed at the end, so a position saved by
    // the old scene would be noticed.
    ASSERT_TRUE(CanWalk());
    Open("Canvas_AllStageClear");
    const auto& map = Panel<UIAllStageClear>("Canvas_AllStageClear");
    ASSERT_TRUE(TapOn(map.m_btnStage1));
    // Keeps hold of the old game, because the instance may be another one once the next scene
    // loads.
    const Ref oldGame = GameManager::Instance();
    // Tapped without settling, so that the old scene is still there for the lines below.
    ASSERT_TRUE(Tap(map.m_btnNext->GetObject()));

    // Money, the keeper's stop and the pause each give the old scene an occasion to save after the
    // wipe.
    oldGame->AddMoney(70);
    oldGame->PlayerController()->Stop();
    GetRuntime().SetPaused(true);
    Restart();
    Play();
    EXPECT_EQ(GameManager::Instance().Money(), 0);
    EXPECT_THAT(Keeper().Position(), Near(start, 0.05f));
}

TEST_F(ShellScreen, AnAdBreakComesEveryThreeMinutesWhenTheKeepersHandsAreFree) {
    constexpr float kInterval = 180;  // seconds
    SaveZonesBought(4);
    Play();
    GuideManager::Instance().SetEnabled(false);
    // A reference, so the later checks read the running count without asking again.
    const int& breaks = m_services.ads->m_showings[Advertisements::Kind::Interstitial];
    // At 180 seconds the break is still due; two seconds more must bring it.
    RunFor(kInterval);
    EXPECT_EQ(breaks, 0);
    RunFor(2);
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(IsOpen("Canvas_ProgressBar"));
    const std::int64_t before = GameManager::Instance().Money();
    ASSERT_TRUE(TapOn("Canvas_Rest", "Collect"));
    EXPECT_GE(GameManager::Instance().Money(), before + 100);

    const Vec3 start = Keeper().Position();
    WalkTo(FindFirst<Spawner>()->Inventory()->Position());
    ASSERT_TRUE(RunUntil([] { return !Keeper().IsInventoryEmpty(); }));
    WalkTo(start);
    // A full interval passes, but with a load in hand no break may come.
    RunFor(kInterval + 5);
    EXPECT_EQ(breaks, 1);
    // Takes the items out one by one until none is left, which frees the hands without walking to
    // a shelf.
    for (Inventory& load = *Keeper().m_inventory; !load.IsEmpty();) load.Remove(*load.GetItem());
    // The overdue break waits a little after the hands are free: it must come later than 0.4
    // seconds but within 0.7.
    RunFor(0.4f);
    EXPECT_EQ(breaks, 1);
    RunFor(0.3f);
    EXPECT_EQ(breaks, 2);

    Settle();
    ShopManager::Instance().GetItem("no_ads");
    // Once the item is owned, a further interval brings neither a break nor the rest panel that
    // followed the first one.
    RunFor(kInterval + 5);
    EXPECT_EQ(breaks, 2);
    EXPECT_FALSE(IsOpen("Canvas_Rest"));
}

using Ending = ScriptedAdvertisements::Ending;

// One way a rewarded ad can go, with the conditions set up beforehand and the result expected
// after it.
struct AdOutcome {
    // Also the ending of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Ending ending;
    bool isUnloaded, isOffline;
    // Counted before the popup is closed by hand: 2 for a watched ad, 0 where the plain reward is
    // still to be collected.
    int timesPaid;        ///< of the offline reward
    const char* message;  ///< the term in the message box, if it opens
};

class RewardedAd : public ShellScreen, public ::testing::WithParamInterface<AdOutcome> {};

TEST_P(RewardedAd, IsAnsweredOnceAndNeverLeavesTheScreenBlocked) {
    const AdOutcome& outcome = GetParam();
    Play();
    m_services.ads->m_ending = outcome.ending;
    // Drops the loaded ad, so the tap finds none to show whatever ending is scripted.
    if (outcome.isUnloaded) m_services.ads->Discard(Advertisements::Kind::Rewarded);
    if (outcome.isOffline) GoOffline();

    constexpr int kSecondsAway = 600;
    const std::int64_t reward = StarPassManager::Instance().CalculateOfflineReward(kSecondsAway);
    // With a reward of zero, paid and unpaid outcomes would look the same.
    ASSERT_GT(reward, 0);
    auto& popup = Panel<UIOffline>("Canvas_OfflinePopup");
    popup.CalculateOfflineReward(kSecondsAway);
    Open("Canvas_OfflinePopup");
    ASSERT_TRUE(TapOn(popup.m_btnAd));
    EXPECT_EQ(IsOpen(UINetworkConnectionPrompter::kName), outcome.isOffline);
    // Long enough for the late reward to arrive and for the progress bar to go.
    RunFor(4);

    EXPECT_FALSE(IsOpen("Canvas_ProgressBar"));
    EXPECT_EQ(GameManager::Instance().Money(), reward * outcome.timesPaid);
    // A null message means that the box must stay shut, as with no network, where the prompter
    // speaks instead.
    ASSERT_EQ(IsOpen("Canvas_massage"), outcome.message != nullptr);
    if (outcome.message) {
        EXPECT_EQ(Panel<UICommon>("Canvas_massage").textMsg->Text(), Localization::Translate(outcome.message));
        ASSERT_TRUE(TapOn("Canvas_massage", "Close"));
    }
    // Without the ad's pay the popup must still be open and its close button must give the reward
    // once. In the paid cases it has to have closed by itself.
    if (outcome.timesPaid == 0) {
        ASSERT_TRUE(TapOn(popup.m_btnClose));
        EXPECT_EQ(GameManager::Instance().Money(), reward);
    }
    EXPECT_FALSE(IsOpen("Canvas_OfflinePopup"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedAd,
                         ::testing::Values(AdOutcome{"Rewarded", Ending::Watched, false, false, 2, nullptr},
                                           AdOutcome{"RewardedLate", Ending::RewardedLate, false, false, 2, nullptr},
                                           AdOutcome{"ClosedEarly", Ending::ClosedEarly, false, false, 0,
                                                     "AdNotComplete"},
                                           AdOutcome{"DisplayFails", Ending::DisplayFails, false, false, 0, "AdEmpty"},
                                           AdOutcome{"NotAvailable", Ending::Watched, true, false, 0, "AdEmpty"},
                                           AdOutcome{"NoNetwork", Ending::Watched, false, true, 0, nullptr}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
