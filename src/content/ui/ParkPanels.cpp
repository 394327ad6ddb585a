/*
 * Pairs twelve canvas names with the functions that build them and registers a template for each
 * pair, handing the function over without calling it, so no panel is built here.
 */
#include "content/ui/ParkPanels.h"

#include "content/ui/OfferPopups.h"
#include "content/ui/ShopPanels.h"
#include "content/ui/StagePanels.h"
#include "content/ui/UpgradePanels.h"
#include "engine/resources/Resources.h"

namespace Content {

void RegisterParkPanels() {
    const std::pair<std::string, void (*)(Engine::Object&)> panels[] = {
        {"Canvas_PlayerLevelUp", BuildKeeperLevels},
        {"Canvas_Worker", BuildWorkers},
        {"Canvas_MKT", BuildMarketing},
        {"Canvas_CageUpgrade", BuildPremiumPen},
        {"Canvas_ZooKeeper", BuildZookeeper},
        {"Canvas_Shop", BuildShop},
        {"Canvas_Promotion", BuildPromotion},
        {"Canvas_StarPass", BuildStarPass},
        {"Canvas_Event", BuildEvent},
        {"Canvas_BustPopup", BuildBoost},
        {"Canvas_StageClear", BuildStageClear},
        {"Canvas_AllStageClear", BuildStageMap},
    };
    // The path carries the prefix and the template the bare name: "Canvas_Shop" is registered
    // under "Panels/Canvas_Shop".
    for (const auto& [name, build] : panels) Engine::Resources::RegisterTemplate("Panels/" + name, {name, build});
}

}  // namespace Content
