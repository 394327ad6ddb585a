/*
 * Tests the desktop game from outside, with real X events and real signals. The first test runs
 * the game's loop on the test's own thread while a second thread plays it through xdotool; what
 * the game has seen comes back through atomics. The ProgramTest cases start the built program as a
 * process of its own and judge it by its exit status, its error output and the files in its save
 * folder. Clicks and saves take effect at no known moment, so the steps that depend on them poll
 * until the expected state shows.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include "desktop/FrameLoop.h"
#include "desktop/InputEvents.h"
#include "desktop/VirtualDisplay.h"
#include "engine/core/Json.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layer.h"

using namespace Engine;
using namespace Testing;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Optional;

namespace {

/// What the game has seen, for the thread that plays it.
struct Seen {
    std::atomic<int> frames, clicks, backs, quits;
    std::atomic<float> wheel, screenWidth;
    std::atomic<bool> isPaused;
};

// Copies what the engine reports in each frame into Seen. It runs on the game's thread, while the
// player's thread reads the totals.
class Witness : public Component {
public:
    explicit Witness(Seen& seen) : m_seen(seen) {}

private:
    void OnUpdate() override {
        ++m_seen.frames;
        // The bool adds 0 or 1, so a press seen in two frames would count twice and fail the test.
        m_seen.backs += Input::WasBackPressed();
        m_seen.wheel += Input::Wheel();
        m_seen.screenWidth = Screen::Size().x;
    }
    void OnPause(bool paused) override { m_seen.isPaused = paused; }
    void OnQuit() override { ++m_seen.quits; }

    Seen& m_seen;
};

using WindowTest = EngineTest;

TEST_F(WindowTest, RealEventsReachTheGameAtAnySizeAndAHiddenWindowIsPaused) {
    Seen seen{};
    Scenes::Register("Probe", [&](Object& root) {
        root.AddComponent<Witness>(seen);
        Ui::Layer::AddOverlay(root);
        Object& corner = Ui::Element::Create(root, "Corner").Place(Ui::Anchor::kTopRight, {}, {80, 80}).GetObject();
        corner.AddComponent<Ui::Button>().onClick.Add(&m_owner, [&] { ++seen.clicks; });
    });

    // The display is made before the thread and so outlives it: the jthread joins first when the
    // test returns, and its body uses the display to the end.
    VirtualDisplay display;
    const std::jthread player([&] {
        // A first frame shows that the loop runs; the search for the window begins after it.
        EXPECT_TRUE(Eventually([&] { return seen.frames > 0; }));
        display.FindWindow();
        // Just one of these clicks may reach the button. The first is near the bottom of the
        // window, button 3 is the right one, and button 4 is a step of the wheel, which gives
        // wheel 1 beside clicks 1.
        display.Do(
            "mousemove --window WINDOW 510 930 click 1 mousemove --window WINDOW 510 30 click 3 click 1 click 4");
        display.Do("key Escape");
        EXPECT_TRUE(Eventually([&] { return seen.backs == 1 && seen.wheel == 1 && seen.clicks == 1; }));

        display.Do("windowsize WINDOW 960 640");
        // The screen stays 1280 units high whatever the window. At 640 pixels that is two units to
        // a pixel, so 960 pixels are 1920 units wide.
        EXPECT_TRUE(Eventually([&] { return seen.screenWidth == 1920; }));
        // The button hangs on the top right corner, so it is now looked for 20 pixels from both
        // edges of the wider window.
        display.Do("mousemove --window WINDOW 940 20 click 1");
        EXPECT_TRUE(Eventually([&] { return seen.clicks == 2; }));

        display.Do("windowunmap WINDOW");
        EXPECT_TRUE(Eventually([&] { return seen.isPaused.load(); }));
        // The count is taken after the pause was reported. A loop that still drew would raise it
        // during the 0.2 seconds that follow.
        const int frames = seen.frames;
        display.Do("sleep 0.2");
        EXPECT_EQ(seen.frames, frames);
        display.Do("windowmap WINDOW");
        EXPECT_TRUE(Eventually([&] { return seen.frames > frames; }));

        display.Do("windowunmap WINDOW");
        EXPECT_TRUE(Eventually([&] { return seen.isPaused.load(); }));
        // This ends RunInWindow on the other thread. It is sent while the window is hidden, so
        // that the loop has to wake from its wait to notice it.
        kill(getpid(), SIGTERM);
    });
    // The system may hand the signal to any thread; here it cannot be the game's, which the hidden window keeps
    // waiting for events.
    sigset_t terminate;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    // The mask holds for the calling thread alone. The player was started before it and inherited
    // none of it, so one thread is left that can take the signal.
    pthread_sigmask(SIG_BLOCK, &terminate, nullptr);
    Desktop::RunInWindow({"Fernhollow", "app_icon", "Probe"});
    pthread_sigmask(SIG_UNBLOCK, &terminate, nullptr);
    EXPECT_EQ(seen.quits, 1);
}

TEST_F(WindowTest, FingersKeepTheirIdsAndAHeldKeyIsOnePress) {
    // At 540 by 960 the screen is 720 by 1280 units. SDL counts y from the top and the game from
    // the bottom: 0.25 * 720 = 180, and (1 - 0.25) * 1280 = 960.
    SDL_Event event{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.25f}};
    const std::optional<InputEvent> touch = Desktop::ToInputEvent(event, {540, 960});
    ASSERT_TRUE(touch);
    EXPECT_EQ(std::tuple(touch->kind, touch->fingerId, touch->position),
              std::tuple(InputEvent::Kind::TouchDown, 7, Vec2(180, 960)));

    // A held key repeats its key-down with repeat set; such an event yields nothing, or each
    // repeat would be another press of back.
    event = {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}};
    EXPECT_FALSE(Desktop::ToInputEvent(event, {540, 960}));
}

class ProgramTest : public ::testing::Test {
protected:
    std::string Saves() const { return m_folder.Path() / "saves"; }

    /// The time at which the game was left, "" once the park has counted the time away, none before the first.
    static std::optional<std::string> LeaveTime(const std::string& saves) {
        try {
            const Json preferences = Json::Parse(ReadFile(saves + "/preferences.json"));
            const Json* entry = preferences.Find("OFFLINE");
            return entry ? std::optional(entry->AsText()) : std::nullopt;
        } catch (const JsonError&) {
            // A file that does not parse counts as no leave time, so a caller that polls simply
            // tries again.
            return std::nullopt;
        }
    }

    /// Agrees to the terms of a first launch, and waits until the park has counted the time away.
    static void EnterThePark(VirtualDisplay& display, const Process& game, const std::string& saves) {
        display.FindWindow();
        // The clicks are repeated in each round, as those made before the pop-up shows are lost. A
        // failed ASSERT leaves just this function, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Eventually([&] {
            display.Do("mousemove --window WINDOW 200 652 click 1 mousemove --window WINDOW 360 750 click 1 sleep 0.3");
            return LeaveTime(saves) == "";
        })) << game.Errors();
    }

    // Runs the command to its end and expects a plain failure with a single line of errors that
    // holds the reason. A crash by a signal would give -1 instead.
    static void ExpectRefusal(const std::vector<std::string>& command, const char* reason) {
        Process game(command);
        EXPECT_EQ(game.Wait(), EXIT_FAILURE) << reason;
        EXPECT_THAT(game.Errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }

    TempFolder m_folder;
};

TEST_F(ProgramTest, ItIsPlayedWithTheMouseHoldsItsSavesAndQuitsOnASignal) {
    VirtualDisplay display;
    Process game({FERNHOLLOW_PROGRAM, "--save-dir", Saves()});
    display.FindWindow();
    EXPECT_THAT(display.Do("getwindowgeometry WINDOW"), HasSubstr("540x960"));

    // The game saves where the keeper stands whenever it is paused.
    const auto keeperNorth = [&]() -> std::optional<float> {
        // Hiding the window makes the game write its file, and showing it again lets play go on
        // before the file is read.
        display.Do("windowunmap WINDOW sleep 0.2 windowmap --sync WINDOW");
        const std::string preferences = ReadFile(Saves() + "/preferences.json");
        const std::string_view key = "\"PPZ_1\":";
        const std::size_t at = preferences.find(key);
        // The number is read from just behind the key up to the first character that cannot belong
        // to it: "PPZ_1":3.5, gives 3.5. Without the key there is no value.
        return at == std::string::npos ? std::nullopt : std::optional(std::stof(preferences.substr(at + key.size())));
    };
    std::optional<float> start;
    ASSERT_TRUE(Eventually([&] {
        const std::string agreeToBoth = "mousemove --window WINDOW 200 652 click 1";
        display.Do(agreeToBoth + " mousemove --window WINDOW 360 750 click 1 sleep 0.5");
        return (start = keeperNorth()).has_value();
    })) << "the consent pop-up did not lead to the park";
    EXPECT_TRUE(Eventually([&] {
        // A return from a pause may bring up an advertisement.
        display.Do("sleep 0.3 mousemove --window WINDOW 452 82 click 1");
        // The button goes down, the pointer moves 80 pixels up and rests there for half a second
        // before the release. The -- keeps -80 from being taken for an option.
        display.Do(
            "mousemove --window WINDOW 270 600 mousedown 1 sleep 0.1 mousemove_relative -- 0 -80 sleep 0.5 mouseup 1");
        // A missing value compares as less than any number, so the polling goes on. The start
        // stays fixed, so the way made by several drags adds up.
        return keeperNorth() > *start + 2;
    })) << "a drag did not move the keeper";

    // The first game still runs and holds the folder, so both programs have to be turned away from
    // it.
    ExpectRefusal({FERNHOLLOW_PROGRAM, "--save-dir", Saves()}, "already running");
    ExpectRefusal({PLAYTEST_PROGRAM, "campaign", "--save-dir", Saves()}, "already running");

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), EXIT_SUCCESS);
    EXPECT_THAT(game.Errors(), ::testing::Not(HasSubstr("error")));
}

TEST_F(ProgramTest, AHangUpAnInterruptOrATerminationQuitsWithTheLeaveTimeStored) {
    VirtualDisplay display;
    // The last is started with hang-ups ignored, as by nohup, and goes on ignoring them.
    for (const auto& [stop, isHangUpIgnored] :
         {std::pair(SIGHUP, false), std::pair(SIGINT, false), std::pair(SIGTERM, false), std::pair(SIGTERM, true)}) {
        const std::string name = std::string(sigabbrev_np(stop)) + (isHangUpIgnored ? " with hang-ups ignored" : "");
        SCOPED_TRACE(name);
        const std::string saves = Saves() + name;
        // An ignored signal stays ignored in a spawned program, and Process resets only SIGINT and
        // SIGQUIT. Setting the default in the other rounds keeps the result from depending on how
        // the tests were started.
        const auto previous = signal(SIGHUP, isHangUpIgnored ? SIG_IGN : SIG_DFL);
        Process game({FERNHOLLOW_PROGRAM, "--save-dir", saves});
        // The program is already running here, so the test's own handling can be put back.
        signal(SIGHUP, previous);
        ASSERT_NO_FATAL_FAILURE(EnterThePark(display, game, saves));
        if (isHangUpIgnored) {
            game.Signal(SIGHUP);
            // It plays on: the pause after the hang-up stores the leave time, and the return counts the time away.
            display.Do("windowunmap --sync WINDOW");
            EXPECT_TRUE(Eventually([&] { return LeaveTime(saves).value_or("") != ""; })) << "it stopped on a hang-up";
            display.Do("windowmap --sync WINDOW");
            EXPECT_TRUE(Eventually([&] { return LeaveTime(saves) == ""; })) << "it quit on a hang-up";
        }
        game.Signal(stop);
        EXPECT_EQ(game.Wait(), EXIT_SUCCESS);
        // EnterThePark returned with the entry empty, so a text here was stored after that.
        EXPECT_THAT(LeaveTime(saves), Optional(Not(IsEmpty())));
    }
}

TEST_F(ProgramTest, AWindowTakenAwayFromOutsideQuitsWithTheLeaveTimeStored) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        bool isHidden;         ///< and the game paused, asking nothing of its window
        const char* takeAway;  ///< xdotool's words; none ends the display
    } cases[] = {{"destroyed by another program", false, "windowclose WINDOW"},
                 {"destroyed while hidden", true, "windowclose WINDOW"},
                 {"cut off from the display", false, "windowkill WINDOW"},
                 {"left by a display that ends", false, nullptr}};
    for (const auto& [name, isHidden, takeAway] : cases) {
        SCOPED_TRACE(name);
        const std::string saves = Saves() + name;
        // Each case gets its own display, as one of them ends it.
        VirtualDisplay display;
        Process game({FERNHOLLOW_PROGRAM, "--save-dir", saves});
        ASSERT_NO_FATAL_FAILURE(EnterThePark(display, game, saves));
        if (isHidden) {
            display.Do("windowunmap WINDOW");
            // The window may go only after the pause has stored its time; otherwise this case
            // would be no different from the first.
            ASSERT_TRUE(Eventually([&] { return LeaveTime(saves).value_or("") != ""; })) << "it did not pause";
        }
        // windowclose destroys the window but leaves the game connected, while windowkill has the
        // server cut the game's connection. Both branches must be void, hence the cast.
        takeAway ? (void)display.Do(takeAway) : display.End();
        EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << game.Errors();
        EXPECT_THAT(LeaveTime(saves), Optional(Not(IsEmpty())));
        // The reminders are scheduled as the game leaves.
        EXPECT_TRUE(fs::exists(saves + "/notifications.json") && fs::exists(saves + "/notifications.json.bak"));
        EXPECT_THAT(game.Errors(), Not(HasSubstr("error")));
    }
}

TEST_F(ProgramTest, AStartThatFailsLeavesNoFolderThatItMade) {
    namespace fs = std::filesystem;
    const fs::path assets = m_folder.Path() / "assets", made = m_folder.Path() / "made", saves = made / "saves";
    LinkFolder(DefaultAssetsDir(), assets);
    fs::remove(assets / "Reference/Data/Release/EncRefCage");
    ExpectRefusal({FERNHOLLOW_PROGRAM, "--save-dir", saves, "--assets-dir", assets}, "EncRefCage is missing");
    // The parent is checked, not only the save folder, since the program had to make both.
    EXPECT_FALSE(fs::exists(made));

    // One that was there stays, empty.
    fs::create_directories(saves);
    ExpectRefusal({FERNHOLLOW_PROGRAM, "--save-dir", saves, "--assets-dir", assets}, "EncRefCage is missing");
    // is_empty throws for a path that does not exist, so this also shows that the folder is still
    // there.
    EXPECT_TRUE(fs::is_empty(saves));
}

TEST_F(ProgramTest, BadSurroundingsGiveOneLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    ExpectRefusal({FERNHOLLOW_PROGRAM, "--save-dir", Saves()}, "no display");
    // env changes the variable for this one program; no server is expected at that number.
    ExpectRefusal({"env", "DISPLAY=:31999", FERNHOLLOW_PROGRAM, "--save-dir", Saves()}, "display cannot be opened");
    // /dev/null is no folder, so none can be made beneath it. DISPLAY is still unset, yet the one
    // line is about the path: the folders are looked at before the display.
    ExpectRefusal({FERNHOLLOW_PROGRAM, "--save-dir", "/dev/null/saves"}, "/dev/null/saves");
    ExpectRefusal({FERNHOLLOW_PROGRAM, "--save-dir", Saves(), "--assets-dir", m_folder.Path()},
                  m_folder.Path().c_str());

    Process puzzled({FERNHOLLOW_PROGRAM, "--frobnicate"});
    // A wrong command line has its own status, apart from the EXIT_FAILURE of a refused start.
    EXPECT_EQ(puzzled.Wait(), 2);
    EXPECT_THAT(puzzled.Errors(), HasSubstr("Usage"));
}

TEST_F(ProgramTest, APlaytestHoldsItsSavesAsTheGameDoes) {
    Process playtest({PLAYTEST_PROGRAM, "campaign", "--save-dir", Saves()});
    // It writes nothing there before it has the lock.
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(Saves() + "/preferences.json"); }))
        << playtest.Errors();
    ExpectRefusal({PLAYTEST_PROGRAM, "campaign", "--save-dir", Saves()}, "already running");
    ExpectRefusal({FERNHOLLOW_PROGRAM, "--save-dir", Saves()}, "already running");
    playtest.Signal(SIGTERM);
    playtest.Wait();
}

TEST_F(ProgramTest, AStageOfNoKnownThemeStopsTheGameBeforeASaveIsTouched) {
    namespace fs = std::filesystem;
    const fs::path assets = m_folder.Path() / "assets", stage = assets / "stages/Stage2.json";
    LinkFolder(DefaultAssetsDir(), assets);
    std::string layout = ReadFile(stage);
    // The 10 is the length of the searched text, so the index points at the first letter of the
    // theme's name. The replacement runs up to the closing quote.
    const std::size_t theme = layout.find("\"theme\": \"") + 10;
    layout.replace(theme, layout.find('"', theme) - theme, "moon");
    // Writing through a link would change the file it leads to, so the entry is removed and a new
    // file takes its place.
    fs::remove(stage);
    WriteFile(stage, layout);
    const std::string preferences = R"({"LastPlayStage": "2"})";
    WriteFile(Saves() + "/preferences.json", preferences);

    ExpectRefusal({FERNHOLLOW_PROGRAM, "--save-dir", Saves(), "--assets-dir", assets}, "Stage2.json: theme");
    EXPECT_EQ(ReadFile(Saves() + "/preferences.json"), preferences);
    // The file written above is the only entry, so the refused start has left neither a lock nor a
    // backup behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Saves()), {}), 1);
}

}  // namespace
