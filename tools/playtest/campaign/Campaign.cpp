/*
 * Adds a command that plays the game from launch to the last stage asked for, and throws when a
 * stage is not cleared, an error was logged or the referee found fault. Take runs one turn of the
 * bot, whose hand calls back RunFrame for each frame it needs, and RunFrame steps the session and
 * lets the referee look. A restart that is due travels the other way: RunFrame throws it, and it
 * unwinds hand and bot up to Take.
 */
#include "content/Game.h"
#include "park/economy/GameManager.h"
#include "playtest/Commands.h"
#include "playtest/Session.h"
#include "playtest/campaign/Bot.h"
#include "playtest/campaign/Referee.h"

namespace Playtest {
namespace {

struct Options {
    std::uint64_t seed = 1;
    int stages = Content::kStageCount;
    std::filesystem::path saveDir;
    double restartEvery = std::numeric_limits<double>::infinity();  ///< seconds
    bool logsPurchases = false;
    bool isDurable = false;
};

/// The stage that is running; 0 between stages.
int CurrentStage() {
    return IsInStage() ? GameManager::Instance().Stage() : 0;
}

bool IsStageClear() {
    return IsInStage() && GameManager::Instance().IsStageClear();
}

/// Has the bot play stage after stage under a referee's eye.
class Campaign {
public:
    explicit Campaign(const Options& options)
        : m_options(options),
          m_session(options.seed, options.saveDir, {},
                    options.isDurable ? Session::Saving::AsTheGameDoes : Session::Saving::Quick) {}

    void Run() {
        BeginSitting();
        m_session.Launch();
        Reach("a stage", IsInStage, [this] { m_bot.Play(m_quittingTime); });
        PlayStage();
        while (CurrentStage() < m_options.stages) {
            TravelTo(CurrentStage() + 1);
            PlayStage();
        }
        if (m_options.stages == Content::kStageCount) {
            // Seed 1 gives stage 1, and seed 0 the last stage, since (0 + n - 1) % n + 1 is n.
            TravelTo(int((m_options.seed + Content::kStageCount - 1) % Content::kStageCount) + 1);
            PlayStage();
        }
        if (!m_isClean || !m_session.Errors().empty())
            throw std::runtime_error("somebody was stuck, or an error logged");
    }

private:
    /// Breaks off the bot's turn, wherever it is.
    struct TimeToRestart {};

    void BeginSitting() { m_quittingTime = m_hand.Now() + m_options.restartEvery; }

    void RunFrame() {
        m_session.Step();
        if (m_referee) m_referee->AfterFrame();
        // Comes last, so that the referee has judged the frame before the turn is broken off.
        if (m_hand.Now() >= m_quittingTime) throw TimeToRestart{};
    }

    void Take(const std::function<void()>& turn) {
        try {
            turn();
        } catch (TimeToRestart) {
            // The new deadline must be set first: LetGo may run one more frame, and with the old
            // deadline still past, RunFrame would throw again from inside this handler, out of
            // reach of its own try block.
            BeginSitting();
            m_hand.LetGo();
            m_session.Restart();
        }
    }

    void Reach(std::string_view goal, const std::function<bool()>& isThere, const std::function<void()>& turn) {
        constexpr double kPatience = 300;  ///< seconds
        for (const double start = m_hand.Now(); !isThere(); Take(turn)) {
            // Checked between turns, by a clock that runs on across restarts, so a restart does
            // not renew the patience.
            if (m_hand.Now() - start > kPatience) throw std::runtime_error(fmt::format("cannot get to {}", goal));
        }
    }

    void TravelTo(int stage) {
        // A cleared stage does not count as reached. When the stage to play again is the one just
        // cleared, its number already matches, and without the second test the bot would not set
        // off.
        Reach(
            fmt::format("stage {}", stage), [stage] { return CurrentStage() == stage && !IsStageClear(); },
            [this, stage] { m_bot.Travel(stage); });
    }

    void PlayStage() {
        m_referee.emplace(m_session, m_options.logsPurchases);
        while (!IsStageClear() && !m_referee->HasGivenUp()) Take([this] { m_bot.Play(m_quittingTime); });

        // Printed and flushed before the check that throws, so that a failed stage still leaves
        // its report.
        fmt::print("{}\n", m_referee->Report(IsStageClear()));
        std::fflush(stdout);
        if (!IsStageClear()) throw std::runtime_error("the stage was not cleared");
        m_isClean &= m_referee->IsClean();
        m_referee.reset();
    }

    Options m_options;
    Session m_session;
    Hand m_hand{[this] { RunFrame(); }};
    Bot m_bot{m_hand};
    std::optional<Referee> m_referee;  ///< while a stage is being played
    double m_quittingTime = 0;         ///< by the hand's clock
    bool m_isClean = true;
};

}  // namespace

void AddCampaign(CLI::App& app) {
    // The parser keeps references to these fields, and the callback runs after this function has
    // returned; the pointer copied into the callback keeps them alive until then.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("campaign", "Play every stage through the pointer, then one of them again");
    command.add_option("--seed", options->seed, "Also picks the stage that is played again")->capture_default_str();
    command.add_option("--stages", options->stages, "Stop after this stage")
        ->check(CLI::Range(1, Content::kStageCount));
    command.add_option("--save-dir", options->saveDir, "Keep the saves here, and go on from them")->type_name("DIR");
    command.add_option("--restart-every", options->restartEvery, "Quit and launch again this often")
        ->type_name("SECONDS")
        ->check(CLI::Range(1.0, 1e9));
    command.add_flag("--log-purchases", options->logsPurchases, "Print a line for each purchase");
    command.add_flag("--durable", options->isDurable,
                     "Save as the game does: every version flushed and the folder synced, on the save thread");
    command.callback([options] { Campaign(*options).Run(); });
}

}  // namespace Playtest
