#pragma once

#include "engine/scene/Component.h"

/// Puts its object's sorting group at order 0, where things sort by how low they stand on the screen.
class SpriteZSortGroupOrder : public Engine::Component {
public:
    float sortFactor = 100;
    int m_additionalSortingOrder = 0;

    void SetAdditionalSortingOrder(int order) { m_additionalSortingOrder = order; }

protected:
    void OnCreate() override;
};
