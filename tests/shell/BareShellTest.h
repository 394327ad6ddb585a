/*
 * Sets up the shell's services on two small stages, so that they can be tested without building a
 * park. Launch() registers the start scene and both stages, starts the runtime and waits for the
 * last played stage to load. Relaunch() does the same as a new session with fresh scripted
 * services. Panels are added one at a time by the tests that need them.
 */
#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layer.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/scenes/GameSceneManager.h"
#include "shell/services/AdManager.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/AppOpenAdController.h"
#include "shell/services/LocalPushManager.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/NetworkConditionChecker.h"
#include "shell/ui/PanelTemplateManager.h"
#include "support/EngineTest.h"
#include "support/ScriptedServices.h"

namespace Testing {

/// The shell's services over two stages that have a wallet and a star pass, but no park and no panels.
class BareShellTest : public EngineTest {
protected:
    void Launch() {
        using namespace Engine;
        Game::CReferenceManager::Instance();
        Scenes::Register("Start", [](Object& root) {
            root.AddChild("Scenes").AddComponent<Game::GameSceneManager>().stages = {{1, "Stage1"}, {2, "Stage2"}};
            root.AddChild("Shop").AddComponent<Game::ShopManager>();
            root.AddChild("Ads").AddComponent<AdManager>();
            root.AddChild("AppOpen").AddComponent<AppOpenAdController>();
            root.AddChild("Push").AddComponent<LocalPushManager>();
            root.AddChild("Analytics").AddComponent<AnalyticsManager>();
        });
        // These names must match the ones given to GameSceneManager above, which loads the stages
        // by them.
        for (int stage : {1, 2}) Scenes::Register(fmt::format("Stage{}", stage), std::bind_front(BuildStage, stage));
        GetRuntime().Launch("Start");
        Game::GameSceneManager::Instance().LoadLastPlayStage();
        FinishLoading();
    }

    void Relaunch() {
        Restart();
        // The services have to be replaced between the restart and the launch, because the
        // managers start using them as they come up.
        m_services = InstallScriptedServices();
        Launch();
    }

    void FinishLoading() {
        // A failed ASSERT leaves only this function, so the calling test carries on with a scene
        // that is still loading.
        ASSERT_TRUE(RunUntil([] { return !Engine::Scenes::IsLoading(); }));
    }

    void LeaveFor(double seconds) {
        // The clock jumps while the runtime is paused, as it does for an app in the background. No
        // frames are run for the time away.
        GetRuntime().SetPaused(true);
        GetRuntime().SkipWallClock(seconds);
        GetRuntime().SetPaused(false);
    }

    /// A panel of one component, which the test wires as far as it needs.
    template <class Panel>
    static Panel& AddPanel(const std::string& name) {
        // GetPopup finds a panel by its name, so the template must be registered under that name
        // first.
        Engine::Resources::RegisterTemplate("Panels/" + name,
                                            {name, [](Engine::Object& root) { root.AddComponent<Panel>(); }});
        return *PanelTemplateManager::Instance().GetPopup<Panel>(name);
    }

    // Initialized before the constructor body of any derived fixture runs, so the scripted
    // services are in place when that calls Launch().
    ScriptedServices m_services = InstallScriptedServices();

private:
    static void BuildStage(int stage, Engine::Object& root) {
        auto& game = root.AddComponent<GameManager>();
        game.m_stage = stage;
        game.SetEnabled(false);  // its start-up needs a park
        root.AddComponent<Game::StarPassManager>();
        root.AddComponent<NetworkConditionChecker>();
        Engine::Object& panels = root.AddChild("Panels");
        Engine::Ui::Layer::AddOverlay(panels);
        root.AddComponent<PanelTemplateManager>().popupParent = panels;
    }
};

}  // namespace Testing
