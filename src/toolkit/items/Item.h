#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "toolkit/data/variables/Variables.h"

namespace Wrenfield::StackyardEngine::Pools {
class ItemPool;
}

namespace Wrenfield::StackyardEngine::Items {

class ItemDefinition : public Data::DataAsset {
public:
    std::shared_ptr<Pools::ItemPool> Pool;
    std::shared_ptr<Data::Variables::IntVariable> Variable;  ///< counts those that the player has; optional
    bool Visible = false;                                    ///< which part of a stack it goes to
    bool Sellable = false;                                   ///< a note only: sellers list what they take
    int SellValue = 0;
    bool HasSprite = false;  ///< a note only
    Engine::Sprite Sprite;   ///< for monitors
};

struct ItemDefinitionCountPair {
    std::shared_ptr<Items::ItemDefinition> ItemDefinition;
    int Count = 0;
};

class Item : public Engine::Component {
public:
    Engine::Ref<const ItemDefinition> _definition;

    const ItemDefinition& Definition() const { return *_definition; }
    /// At its first size again, and still.
    void ReleaseToPool();

private:
    void OnCreate() override { _defaultLocalScale = GetObject().LocalScale(); }

    Engine::Vec3 _defaultLocalScale{1};
};

}  // namespace Wrenfield::StackyardEngine::Items
