/*
 * Keeps a pool of panels by name, filled from the scene's own children or from templates. GetPopup
 * looks in the pool first and makes a panel only when the name is not there. Both sources end in
 * Register, so a panel enters the pool hidden.
 */
#include "shell/ui/PanelTemplateManager.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

using namespace Engine;

void PanelTemplateManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    Initialize({"Canvas_ProgressBar", "Canvas_massage"});
}

void PanelTemplateManager::Initialize(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A name that already has a panel keeps it, so calling again makes no second copy.
        if (FindRegistered(name)) continue;
        if (Object* child = popupParent ? popupParent->FindChild(name) : nullptr) {
            Register(name, *child);
        } else {
            GetPopup(name);
        }
    }
}

Object* PanelTemplateManager::GetPopup(std::string_view name) {
    if (Object* panel = FindRegistered(name)) return panel;
    const Template recipe = Resources::FindTemplate("Panels/" + std::string(name));
    // An unknown template registers nothing, so a later call searches for it again.
    return recipe ? Register(name, recipe.Instantiate(popupParent)) : nullptr;
}

Object* PanelTemplateManager::FindRegistered(std::string_view name) const {
    const auto entry = templatePool.find(name);
    return entry == templatePool.end() ? nullptr : entry->second.Get();
}

Object* PanelTemplateManager::Register(std::string_view name, Object& panel) {
    // Also hides a scene child that was left visible.
    panel.SetActive(false);
    return templatePool[std::string(name)] = panel;
}
