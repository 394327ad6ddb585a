#include "playtest/Showcase.h"

#include "playtest/Session.h"
#include "shell/ui/PanelPopupManager.h"
#include "shell/ui/PanelTemplateManager.h"

namespace Playtest {

void ShowEachPanel(Session& session, const std::function<void(std::string_view)>& look) {
    session.LaunchInto(1, 20);
    for (const auto& [name, panel] : PanelTemplateManager::Pool(PanelTemplateManager::Instance().GetTemplatePool())) {
        HidePanels();
        PanelPopupManager::Instance().OpenPopup(name);
        session.RunFor(0.5f);
        look(name);
    }
}

}  // namespace Playtest
