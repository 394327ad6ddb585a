/*
 * Plays a real stage in a hidden window and reports the frame times of its loading, its growth,
 * its finished state and its panels. The measure helper applies a change inside the first of a run
 * of frames and appends the times to a list, and Hitches then searches the end of that list for
 * the worst frame. The pass uses up the stage's zones, so it is meant for a single iteration.
 */
#include <benchmark/benchmark.h>

#include "Hitches.h"
#include "Measures.h"
#include "content/Game.h"
#include "desktop/HiddenWindow.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveFolder.h"
#include "park/economy/GameManager.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockZone.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "playtest/Session.h"
#include "shell/scenes/GameSceneManager.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/PanelTemplateManager.h"

using namespace Engine;
using Desktop::Patience;

namespace {

/// A real stage, drawn: it loads, grows zone by zone with the camera touring it, and shows each of its panels.
/// Loading should take less than 500 ms, a typical frame less than 16 and the worst less than 33.
void StageInPlay(benchmark::State& state) {
    const int stage = int(state.range(0));
    Playtest::Session session;
    SaveFolder::CommitFramesBeside();  // as the game does
    Screen::Resize(kWindow);
    const Desktop::HiddenWindow window(kWindow.x, kWindow.y);
    Desktop::Renderer renderer(window.Handle());
    const auto runFrame = [&](Patience patience) {
        session.Step();
        // Warming follows the step, which may have brought in new pictures, and precedes the draw
        // that needs them.
        if (patience == Patience::NewScene) {
            renderer.WarmScene();
        } else {
            renderer.WarmNew();
        }
        renderer.Draw(DrawList::Build(), patience);
        FinishDrawing(renderer.Handle());
    };
    const auto measure = [&](const std::function<void()>& change, int frames, std::vector<double>& times) {
        for (int frame = 0; frame < frames; ++frame) {
            times.push_back(MillisecondsOf([&] {
                // Made inside the timed frame, so that the cost of the change itself counts.
                if (frame == 0) change();
                runFrame(Patience::InPlay);
            }));
        }
    };

    // Starts in another stage, so that the load below is a real change of stage: 1 starts in 2,
    // and 5 % 5 + 1 starts in 1.
    session.LaunchInto(stage % Content::kStageCount + 1, 0);
    state.counters["load_ms"] = MillisecondsOf([&] {
        Game::GameSceneManager::Instance().LoadStage(stage);
        while (Scenes::IsLoading()) session.Step();
        runFrame(Patience::NewScene);
    });

    std::vector<double> growing, panels, full;
    Hitches hitches;
    for (auto _ : state) {
        // Ends when no zone is active any more, which relies on GrantZone completing the one it is
        // given.
        while (UnlockZone* zone = UnlockZoneManager::Instance().GetActiveUnlockZone()) {
            Playtest::HidePanels();
            GameManager::Instance().PlayerController()->SetPosition(zone->Position());
            // Twenty frames at the new place come first, so that the move there is not blamed on
            // the purchase.
            measure([] {}, 20, growing);
            measure([zone] { Playtest::GrantZone(*zone); }, 40, growing);
            // Must match the count measured just before, or frames of an earlier step would slip
            // in.
            hitches.AfterPurchase(zone->ID, std::span(growing).last(40));
        }
        Playtest::HireEveryWorker();
        // Two minutes for the staffed stage to get busy; they enter none of the lists.
        session.RunFor(120);
        measure(Playtest::HidePanels, 300, full);

        for (const auto& [name, panel] :
             PanelTemplateManager::Pool(PanelTemplateManager::Instance().GetTemplatePool())) {
            Playtest::HidePanels();
            measure([&name = name] { PanelPopupManager::Instance().OpenPopup(name); }, 20, panels);
            hitches.AfterOpening(name, std::span(panels).last(20));
        }
    }
    state.counters["full_ms"] = Median(full);
    state.counters["full_worst_ms"] = std::ranges::max(full);
    state.counters["zone_worst_ms"] = std::ranges::max(growing);
    state.counters["panel_ms"] = Median(panels);
    state.counters["panel_worst_ms"] = std::ranges::max(panels);
    // The common yardstick for the hitches: the frames of all three phases, without the loading.
    std::vector<double> all = growing;
    all.insert(all.end(), full.begin(), full.end());
    all.insert(all.end(), panels.begin(), panels.end());
    hitches.Report(state, Median(all));
}

BENCHMARK(StageInPlay)->DenseRange(1, Content::kStageCount)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
