#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/storage/Inventory.h"

namespace Wrenfield::StackyardEngine::Interactables {

/// An icon and a count.
class MonitorEntrySpriteText : public Engine::Component {
public:
    Engine::Ref<Engine::Ui::Image> _image;
    Engine::Ref<Engine::Ui::Label> _text;

    void Initialize(const Engine::Sprite& sprite, std::string startingValue);
    void SetText(std::string text) { _text->SetText(std::move(text)); }
};

/// While enabled, shows how many items of each definition a stack holds.
class InventoryMonitor : public Engine::Component {
public:
    Engine::Ref<Storage::Inventory> _inventory;
    std::vector<Engine::Ref<MonitorEntrySpriteText>> _monitorEntry;  ///< one for each definition
    std::vector<std::shared_ptr<Items::ItemDefinition>> _itemDefinitions;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemMoved(Items::Item& item, int partCount);
};

}  // namespace Wrenfield::StackyardEngine::Interactables
