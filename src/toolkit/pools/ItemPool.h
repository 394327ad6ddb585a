#pragma once

#include "toolkit/items/Item.h"
#include "toolkit/pools/ObjectPool.h"

namespace Wrenfield::StackyardEngine::Pools {

class ItemPool : public ObjectPool<Items::Item> {
public:
    const Items::ItemDefinition& ItemDefinition() const { return _template.Prototype().Definition(); }

    /// The same as Get, put at a place in the world.
    Items::Item& GetAt(Engine::Vec3 position) {
        Items::Item& item = Get();
        item.GetObject().SetPosition(position);
        return item;
    }
};

}  // namespace Wrenfield::StackyardEngine::Pools
