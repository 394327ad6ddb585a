#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws a sprite lying flat in its object's x-z plane, with the picture's top toward +z and its pivot on
/// the object. A negative x scale mirrors it. Higher orders are drawn in front, and within one order
/// whatever stands lower on the screen.
class SpriteRenderer : public Component {
public:
    enum class Mode { Simple, Sliced, Tiled };

    Sprite m_sprite;
    Color m_color;
    int m_sortingOrder = 0;
    Mode m_mode = Mode::Simple;
    Vec2 m_size{1, 1};  ///< units covered when sliced or tiled; the pivot keeps its share of them
};

/// Makes everything below its object sort as one thing, by this order and the object's position.
/// Inside the group things are drawn by their own order and then in the order of the hierarchy.
class SortingGroup : public Component {
public:
    int m_sortingOrder = 0;
    bool m_sortAtRoot = false;  ///< sorts against the whole scene even inside another group
    /// Whatever of its own order stands in front of it and covers it is faded, the more the more it covers. Only
    /// among the things that sort against the whole scene.
    bool m_keepInSight = false;
    /// Fades like what stands in front when it covers a thing kept in sight, though it sorts above it (a sign over
    /// someone's head). Only among the things that sort against the whole scene.
    bool m_givesWay = false;
};

}  // namespace Engine
