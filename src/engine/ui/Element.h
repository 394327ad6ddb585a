#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine::Ui {

/// Points of a rectangle as shares of its size, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

/// A rectangle of the interface, in its object's x-y plane with its pivot on the object. It hangs from
/// anchors in the element of the parent object, and follows them when that changes size.
///
/// The object's position is the only record of where it is, so the object's setters and ordinary tweens
/// move, turn and scale it. In an overlay, Object::Position is its position on the screen.
class Element final : public Component {
public:
    /// The object's element, added now if it has none: 100 by 100, at the middle of its parent.
    static Element& Of(Object& object);
    /// A new child object with an element.
    static Element& Create(Object& parent, std::string name);

    /// Hangs it from one point of the parent, with the pivot at the same point of itself.
    Element& Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size);
    /// Makes it cover the parent, less the insets.
    Element& Stretch(Insets insets = {});

    // These two keep the anchored position and the size delta, so the rectangle moves.
    Element& SetAnchors(Vec2 min, Vec2 max);
    Element& SetPivot(Vec2 pivot);
    Vec2 Pivot() const { return m_pivot; }

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    Element& SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    Element& SetSize(Vec2 size);
    /// How much larger it is than the space between its anchors.
    Element& SetSizeDelta(Vec2 delta);

    /// In the object's own space.
    Rect LocalRect() const;
    /// The box around it on the screen; in a world layer, as the camera sees it.
    Rect ScreenRect() const;
    /// The point of its own plane that lies under a screen position.
    Vec2 ScreenToLocal(Vec2 screenPosition) const;

    /// Null when the parent object has none.
    Element* ParentElement() const;

    bool m_ignoreLayout = false;  ///< a Layout on the parent leaves it where it is
    /// Keeps it, and all below it, where its position puts it on the screen when the interface is mirrored
    /// for a language read from the right: for a map, and for what is placed by screen positions, as a thumb
    /// or a flight is.
    bool m_keepsSides = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Rect ParentRect() const;
    Rect RectWithin(const Rect& parent) const;
    Vec2 AnchorPoint(const Rect& parent) const;
    template <class Change>
    Element& Reshape(Change change);
    void SpreadChange(const Rect& before, const Rect& after);

    Vec2 m_anchorMin = Anchor::kCenter;
    Vec2 m_anchorMax = Anchor::kCenter;
    Vec2 m_pivot = Anchor::kCenter;
    Vec2 m_sizeDelta{100, 100};
    mutable Ref<Element> m_parent;  ///< as last looked up
};

}  // namespace Engine::Ui
