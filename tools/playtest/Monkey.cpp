/*
 * Plays the game with seeded random input and fails when it breaks. Loose starts a Session, fresh
 * or with a bought-out stage, and lets a Monkey act on it for some minutes of game time. Each
 * action injects input and then steps frames through Wait, which counts them and relaunches the
 * game when it asks to quit. At the end the keeper must still be movable and the session's error
 * log empty.
 */
#include <random>

#include "content/Game.h"
#include "content/stage/StageLayout.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Element.h"
#include "park/economy/GameManager.h"
#include "park/player/PlayerController.h"
#include "playtest/Commands.h"
#include "playtest/Session.h"

using namespace Engine;
using Kind = InputEvent::Kind;

namespace Playtest {
namespace {

/// Does whatever a hand can, with no aim.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : m_session(session), m_dice(seed) {}

    void PlayFor(float minutes) {
        // Time is counted in stepped frames, not on the wall clock that JumpClock moves. Act steps
        // at least one frame, so the loop ends; the last action may run past the limit.
        while (float(m_frames) * Runtime::kHeadlessStep < minutes * 60) {
            Act();
            if (!IsInStage()) continue;
            const GameManager& game = GameManager::Instance();
            if (game.Money() < 0 || game.Diamond() < 0) throw std::runtime_error("a balance is negative");
        }
    }

    /// Whether, by closing what is open as a player would, the keeper can be made to move.
    bool CanSteer() {
        constexpr int kAttempts = 600;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (IsInStage()) {
                const Ref keeper = GameManager::Instance().PlayerController();
                const Vec3 before = keeper->Position();
                Drag(Screen::Size() * 0.5f, 20);
                // The drag steps frames and may even restart the session, so the keeper is tested
                // again before its position is read. The drag ends at a random point and may be
                // too short to move him, hence the many attempts.
                if (keeper && glm::distance(before, keeper->Position()) > 0.5f) return true;
            }
            TapSomeButton();
        }
        return false;
    }

private:
    // From 0 to 0.9999 in steps of 0.0001, so a position drawn from it stays short of the right
    // and bottom edges.
    float Share() { return float(m_dice() % 10'000) / 10'000; }
    // From 0 to count - 1. The count must be above zero, or the remainder divides by zero.
    int Below(int count) { return int(m_dice() % unsigned(count)); }
    Vec2 Anywhere() { return Screen::Size() * Vec2{Share(), Share()}; }

    void Wait(int frames) {
        for (; frames > 0; --frames, ++m_frames) {
            m_session.Step();
            // The frame count runs on across a restart, but pointers into the old scene do not
            // survive it.
            if (m_session.GetRuntime().IsQuitRequested()) m_session.Restart();
        }
    }

    void Act() {
        // Of 100 rolls, 35 drag, 40 tap a button, 12 tap anywhere, 6 turn the wheel, 2 press Back,
        // 3 jump the clock while paused and 2 jump it in play.
        const int roll = Below(100);
        if (roll < 35) {
            Drag(Anywhere(), Below(180));
        } else if (roll < 75) {
            TapSomeButton();
        } else if (roll < 87) {
            Tap(Anywhere());
        } else if (roll < 93) {
            Input::Inject({Kind::PointerMove, Anywhere()});
            Input::Inject({.kind = Kind::Wheel, .wheel = Share() * 12 - 6});
        } else if (roll < 95) {
            Input::Inject({.kind = Kind::KeyDown, .key = Key::Back});
        } else if (roll < 98) {
            m_session.GetRuntime().SetPaused(true);
            JumpClock();
            m_session.GetRuntime().SetPaused(false);
        } else {
            JumpClock();
        }
        Wait(1 + Below(30));
    }

    /// By a second or by months, and now and then backwards.
    void JumpClock() {
        // The exponent is spread evenly, so short and long jumps are equally likely: a share of 0
        // gives 1 second, 0.5 about 53 minutes, and 0.9999 nearly 116 days.
        const double seconds = std::pow(10.0, 7 * Share());
        m_session.GetRuntime().SkipWallClock(Below(4) == 0 ? -seconds : seconds);
    }

    void Drag(Vec2 from, int frames) {
        Input::Inject({Kind::PointerDown, from});
        // A frame passes between press and move, so the game sees the finger down at its start
        // before it travels.
        Wait(1);
        const Vec2 to = Anywhere();
        Input::Inject({Kind::PointerMove, to});
        Wait(frames);
        Input::Inject({Kind::PointerUp, to});
        Wait(1);
    }

    /// Some are over within one frame.
    void Tap(Vec2 position) {
        Input::Inject({Kind::PointerDown, position});
        Wait(Below(3));
        Input::Inject({Kind::PointerUp, position});
        Wait(1);
    }

    void TapSomeButton() {
        std::vector<Vec2> inReach;
        for (const Ui::Button* button : FindAll<Ui::Button>()) {
            const Vec2 center = button->GetElement().ScreenRect().Center();
            // Keeps the buttons that a tap at their centre would really hit, which leaves out
            // those covered by something else.
            if (Ui::TapTarget(center) == &button->GetObject()) inReach.push_back(center);
        }
        Tap(inReach.empty() ? Anywhere() : inReach[Below(int(inReach.size()))]);
    }

    Session& m_session;
    std::mt19937_64 m_dice;
    std::int64_t m_frames = 0;
};

void Loose(std::uint64_t seed, float minutes, bool isFullPark) {
    Session session(seed);
    if (isFullPark) {
        // The remainder keeps the stage between 1 and kStageCount, so consecutive seeds go through
        // the stages in turn.
        const int stage = int(seed % Content::kStageCount) + 1;
        session.LaunchInto(stage, int(Content::LoadStageLayout(stage).purchases.size()) + 1);
        HireEveryWorker();
        GameManager::Instance().AddMoney(100'000);
        GameManager::Instance().AddDiamond(200);
    } else {
        session.Launch();
    }

    Monkey monkey(session, seed);
    monkey.PlayFor(minutes);
    // Runs before the report, so errors logged while trying to steer count as well. The report is
    // printed before the throw, so a failed run still shows its seed.
    const bool canSteer = monkey.CanSteer();
    fmt::print(R"({{"park":"{}","seed":{},"minutes":{},"errors":{},"steerable":{}}})"
               "\n",
               isFullPark ? "full" : "fresh", seed, minutes, session.Errors().size(), canSteer);
    if (!canSteer || !session.Errors().empty()) throw std::runtime_error("the monkey broke the game");
}

}  // namespace

void AddMonkey(CLI::App& app) {
    struct Options {
        std::uint64_t seed = 1;
        float minutes = 10;
    };
    // The callback runs after this function has returned, so it shares ownership of the options.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("monkey", "Throw random input at a fresh park and at a full one");
    command.add_option("--seed", options->seed)->capture_default_str();
    command.add_option("--minutes", options->minutes, "Of play, in each park")->capture_default_str();
    command.callback([options] {
        for (bool isFullPark : {false, true}) Loose(options->seed, options->minutes, isFullPark);
    });
}

}  // namespace Playtest
