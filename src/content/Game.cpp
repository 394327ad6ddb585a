#include "content/Game.h"

#include <fmt/format.h>

#include "content/stage/Items.h"
#include "content/stage/Stage.h"
#include "content/start/StartScene.h"
#include "content/ui/StageInterface.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/CReferenceManager.h"

using namespace Engine;

void Content::InstallGame() {
    Game::CReferenceManager::Instance();
    RegisterPanels();
    RegisterParkTemplates();

    Scenes::Register(kFirstScene, BuildStartScene);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // Read now, so that a broken file stops the game before it has touched a save.
        Scenes::Register(fmt::format("Stage{}", stage),
                         [layout = LoadStageLayout(stage)](Object& scene) { BuildStage(layout, scene); });
    }
}
