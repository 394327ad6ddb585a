#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"

/// A stage's panels by name. One that it does not hold is made, hidden, from the template "Panels/<name>".
class PanelTemplateManager : public Singleton<PanelTemplateManager> {
public:
    using Pool = std::map<std::string, Engine::Ref<Engine::Object>, std::less<>>;

    Engine::Ref<Engine::Object> popupParent;  ///< set by the scene: an overlay layer's object

    /// Registers and hides each: the child of popupParent of that name, or else a copy of the template.
    void Initialize(const std::vector<std::string>& names);

    /// Null when it is neither registered nor a template.
    Engine::Object* GetPopup(std::string_view name);
    template <class T>
    T* GetPopup(std::string_view name) {
        const Engine::Object* panel = GetPopup(name);
        return panel ? panel->GetComponent<T>() : nullptr;
    }
    /// Loads nothing.
    Engine::Object* FindRegistered(std::string_view name) const;
    const Pool& GetTemplatePool() const { return templatePool; }

private:
    void OnFirstFrame() override;

    Engine::Object* Register(std::string_view name, Engine::Object& panel);

    Pool templatePool;
};
