/*
 * Makes sure the object has a sorting group, resets it once at creation, then switches itself off.
 */
#include "foundation/core/SpriteZSortGroupOrder.h"

#include "engine/render/SpriteRenderer.h"
#include "foundation/core/Util.h"

void SpriteZSortGroupOrder::OnCreate() {
    auto& group = Util::GetOrAddComponent<Engine::SortingGroup>(GetObject());
    group.m_sortAtRoot = false;
    group.m_sortingOrder = 0;
    SetEnabled(false);
}
