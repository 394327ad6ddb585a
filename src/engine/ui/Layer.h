#pragma once

#include "engine/render/ScreenPlane.h"
#include "engine/ui/Widget.h"

namespace Engine::Ui {

/// The root of a piece of interface. What is below it is drawn in the order of the hierarchy.
///
/// An outermost overlay keeps its element covering the screen, and lies over the park and over the
/// overlays of lower orders. While the language is read from the right, what lies in an overlay is
/// mirrored: each element takes the place of its mirror image, left for right, but its picture and its
/// text are drawn as they are (see Element::m_keepsSides and Image::m_turnsWithLine). A world layer lies in its
/// object's x-y plane and sorts among the sprites as one thing. A layer inside another is in that one's space, and is
/// simply a part of it unless it overrides the sorting.
class Layer final : public Widget {
public:
    enum class Space { Overlay, World };

    explicit Layer(Space space = Space::Overlay, int sortingOrder = 0) : m_space(space), m_sortingOrder(sortingOrder) {}

    static Layer& AddOverlay(Object& object, int sortingOrder = 0);
    /// Also turns the object to lie flat, and scales it so that 32 of its pixels are one unit.
    static Layer& AddWorld(Object& object, Vec2 size, int sortingOrder = 0);

    /// The outermost layer at or above `object`, or null.
    static Layer* RootOf(const Object& object);
    /// The layer by whose order `object` is drawn, or null.
    static Layer* SortingOf(const Object& object);

    /// Whether `object` lies in an overlay that is mirrored now.
    static bool IsMirrored(const Object& object);
    /// How the x-y plane of an object of the interface lies on the screen, mirrored or not.
    static ScreenPlane PlaneOf(const Object& object);
    static ScreenPlane PlaneOf(const Object& object, Space space);

    bool IsInWorld() const;
    /// Whether it is outermost or overrides the sorting.
    bool SortsItself() const;

    Space m_space;
    int m_sortingOrder;
    bool m_overrideSorting = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Arrange() override;

    LiveList<Layer>::Place m_placeAmongLayers;
    bool m_isOutermostOverlay = false;  ///< when it was last arranged
};

/// Fades its object and all below it, and can let the pointer through them.
class Group final : public Widget {
public:
    float m_alpha = 1;
    bool m_childrenBlockPointer = true;  ///< when false nothing at or below the object is hit

private:
    void Affect(PaintState& state) const override;
};

/// Hides, from the eye and from the pointer, whatever of its object and its children is outside its element.
class Clip : public Widget {
private:
    void Affect(PaintState& state) const override;
};

/// Keeps its element on the screen's safe area. The parent must cover the screen.
class SafeArea final : public Widget {
private:
    void Arrange() override;
};

}  // namespace Engine::Ui
