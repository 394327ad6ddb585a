#include "desktop/services/DesktopServices.h"
#include "desktop/services/PlaceholderAdvertisements.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

using namespace Engine;
using namespace Testing;
using Kind = Advertisements::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class DesktopServicesTest : public EngineTest {
protected:
    DesktopServicesTest() { Desktop::InstallServices(); }

    static Advertisements& Ads() { return GetService<Advertisements>(); }

    // Null when no root has the name, which is how the tests tell that a card or banner is gone.
    static Object* Root(std::string_view name) {
        const auto root = std::ranges::find(Scenes::Roots(), name, &Object::Name);
        return root == Scenes::Roots().end() ? nullptr : *root;
    }

    void Load(Kind kind) {
        Ads().Load(kind, "");
        Step();
    }
};

TEST_F(DesktopServicesTest, ACardRewardsOnlyAfterItsCountdown) {
    const struct {
        Kind kind;
        // How long the card is up before it is closed. 4.5 s is too early for the reward and 5.1 s
        // is enough, while an interstitial gives none even after 6.
        float seconds;
        std::string notices;
    } cases[] = {{Kind::Rewarded, 4.5f, "closed"},
                 {Kind::Rewarded, 5.1f, "rewarded closed"},
                 {Kind::Interstitial, 6, "closed"},
                 {Kind::AppOpen, 0.1f, "closed"}};

    for (const auto& [kind, seconds, expected] : cases) {
        SCOPED_TRACE(seconds);
        const Tracked listener;
        std::string notices;
        // Both notices write to one string, so their order is checked too: the reward has to come
        // before the closing.
        Ads().NoticesOf(kind).rewarded.Add(&listener, [&] { notices += "rewarded "; });
        Ads().NoticesOf(kind).closed.Add(&listener, [&] { notices += "closed"; });
        Load(kind);
        Ads().Show(kind);
        RunFor(seconds);
        EXPECT_FALSE(Ads().IsReady(kind));
        // The card covers even the corner of the screen, so touches can't reach what lies behind
        // it.
        EXPECT_NE(Ui::HitTest({10, 10}), nullptr);

        ASSERT_TRUE(Tap(*Root("Advertisement")->FindChild("Close")));
        Step(2);
        EXPECT_EQ(notices, expected);
        EXPECT_EQ(Root("Advertisement"), nullptr);
    }
}

/// The game behind the cards, which asks for keys late in the frame, as its quit question does.
class Behind final : public Component {
public:
    int backs = 0;
    float wheel = 0;

private:
    void OnLateUpdate() override {
        // Added up over all frames, so that a key let through in a single frame still shows at the
        // end.
        backs += Input::WasBackPressed();
        wheel += Input::Wheel();
    }
};

TEST_F(DesktopServicesTest, WhatACardIsGivenStaysWithIt) {
    const Behind& game = Object::Create("Game").AddComponent<Behind>();
    Load(Kind::Interstitial);
    Ads().Show(Kind::Interstitial);
    Step();
    PressKey(Key::Back);
    Scroll({270, 480}, 2);
    // A key in the frame of the tap that closes it is the card's too.
    Input::Inject({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
    ASSERT_TRUE(Tap(*Root("Advertisement")->FindChild("Close")));
    Step(2);
    ASSERT_EQ(Root("Advertisement"), nullptr);
    EXPECT_EQ(game.backs, 0);
    EXPECT_EQ(game.wheel, 0);

    // With the card gone the same input arrives, which proves that the zeros above were the card's
    // doing.
    PressKey(Key::Back);
    Scroll({270, 480}, 1);
    EXPECT_EQ(game.backs, 1);
    EXPECT_EQ(game.wheel, 1);
}

TEST_F(DesktopServicesTest, ASecondCardFailsToShowOnALaterFrame) {
    int failures = 0;
    Ads().NoticesOf(Kind::Interstitial).displayFailed.Add(&m_owner, [&] { ++failures; });
    Load(Kind::AppOpen);
    Load(Kind::Interstitial);
    Ads().Show(Kind::AppOpen);
    Ads().Show(Kind::Interstitial);
    // The failure must not be reported from within Show, but by the next frame.
    EXPECT_EQ(failures, 0);
    Step();
    EXPECT_EQ(failures, 1);
}

TEST_F(DesktopServicesTest, TheBannerTakesItsStripFromTheSafeAreaUntilItIsHidden) {
    const Rect whole = Screen::SafeArea();
    Load(Kind::Banner);
    // Loaded a second time, the banner must still take only one strip: the check below wants it to
    // reach from the bottom of the whole area to the bottom of what is left.
    Load(Kind::Banner);
    const Rect strip = Ui::Element::Of(*Root("Banner")->FindChild("Strip")).ScreenRect();
    EXPECT_EQ(strip, (Rect{whole.min, {whole.max.x, Screen::SafeArea().min.y}}));
    EXPECT_EQ(strip.Size().y, Desktop::PlaceholderAdvertisements::kBannerHeight);

    // Called directly, without the frame that the fixture's Load adds, so the banner is hidden
    // right after a new request, which must not bring it back.
    Ads().Load(Kind::Banner, "");
    Ads().HideBanner();
    Step(2);
    EXPECT_EQ(Root("Banner"), nullptr);
    EXPECT_EQ(Screen::SafeArea(), whole);
}

TEST_F(DesktopServicesTest, ProductsAndTheScheduleOutlastTheRun) {
    // The repeated product is to be listed once, in the place where it was first remembered.
    for (const char* product : {"pass", "no_ads", "pass"}) GetService<Store>().Remember(product);
    GetService<Notifications>().Send({.title = "kept"});
    GetService<Notifications>().Cancel(GetService<Notifications>().Send({.title = "cancelled"}));
    Crash();
    // Installed anew after the crash, so the products are read back from what was saved.
    Desktop::InstallServices();

    EXPECT_THAT(GetService<Store>().OwnedProducts(), ElementsAre("pass", "no_ads"));
    const auto schedule = SaveDir() / "notifications.json";
    EXPECT_THAT(ReadFile(schedule), AllOf(HasSubstr("kept"), Not(HasSubstr("cancelled"))));
    GetService<Notifications>().CancelAll();
    EXPECT_FALSE(std::filesystem::exists(schedule));
}

}  // namespace
