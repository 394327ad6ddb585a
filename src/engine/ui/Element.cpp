/*
 * Works out rectangles from anchors, pivot and size delta, and keeps them right when any of these
 * change. The object's local position is the stored place, so a changed anchor point has to be
 * answered by moving the object. Reshape does that for the element itself and SpreadChange for the
 * elements below it, which also marks the affected widgets dirty. A mere move through
 * SetAnchoredPosition does neither, as children move along with their parent object.
 */
#include "engine/ui/Element.h"

#include "engine/ui/Layer.h"

namespace Engine::Ui {
namespace {

constexpr float kNoChange = 1e-3f;  ///< pixels

void MarkWidgetsDirty(const Object* object) {
    if (!object) return;
    for (const auto& component : object->Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->MarkDirty();
    }
}

bool Differ(const Rect& a, const Rect& b) {
    return glm::distance(a.min, b.min) > kNoChange || glm::distance(a.max, b.max) > kNoChange;
}

}  // namespace

Element& Element::Of(Object& object) {
    Element* element = object.GetComponent<Element>();
    return element ? *element : object.AddComponent<Element>();
}

Element& Element::Create(Object& parent, std::string name) {
    return Of(parent.AddChild(std::move(name))).SetAnchoredPosition({});
}

// Applies a change to anchors, pivot or size while keeping the anchored position. The old
// rectangle and anchor point must be taken before `change` runs, since they are computed from the
// fields it writes.
template <class Change>
Element& Element::Reshape(Change change) {
    const Rect parent = ParentRect();
    const Rect before = RectWithin(parent);
    const Vec2 anchorBefore = AnchorPoint(parent);
    change();
    Object& object = GetObject();
    // In a parent from -50 to 50, going from the centre anchor to the right one moves the anchor
    // point from 0 to 50, so the object moves by 50 too.
    const Vec2 shift = AnchorPoint(parent) - anchorBefore;
    if (shift != Vec2()) object.SetLocalPosition(object.LocalPosition() + Vec3(shift, 0));
    SpreadChange(before, RectWithin(parent));
    return *this;
}

// Carries a changed rectangle down the tree, each child's old and new rectangles being worked out
// from its parent's. A branch ends where a rectangle stays the same or a child has no element.
void Element::SpreadChange(const Rect& before, const Rect& after) {
    if (before == after) return;
    for (Object* object : GetObject().Children()) {
        Element* child = object->GetComponent<Element>();
        if (!child) continue;
        const Vec2 shift = child->AnchorPoint(after) - child->AnchorPoint(before);
        object->SetLocalPosition(object->LocalPosition() + Vec3(shift, 0));
        child->SpreadChange(child->RectWithin(before), child->RectWithin(after));
    }
    // Children have followed even the smallest change by now, so that none adds up to an error;
    // only arranging the widgets again is spared.
    if (!Differ(before, after)) return;
    MarkWidgetsDirty(&GetObject());
    MarkWidgetsDirty(GetObject().Parent());
}

Element& Element::Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size) {
    Reshape([&] {
        m_anchorMin = m_anchorMax = m_pivot = anchor;
        m_sizeDelta = size;
    });
    // Must follow the reshaping, because the position counts from the new anchors.
    return SetAnchoredPosition(anchoredPosition);
}

Element& Element::Stretch(Insets insets) {
    Reshape([&] {
        m_anchorMin = Anchor::kBottomLeft;
        m_anchorMax = Anchor::kTopRight;
        m_sizeDelta = -Vec2(insets.left + insets.right, insets.bottom + insets.top);
    });
    // Puts the edges at the insets whatever the pivot: with 10 left, 30 right, a centred pivot and
    // a parent 200 wide, the pivot goes to 100 - 10 = 90 and the width is 160, so it spans 10 to
    // 170.
    return SetAnchoredPosition(Vec2(insets.left, insets.bottom) + m_sizeDelta * m_pivot);
}

Element& Element::SetAnchors(Vec2 min, Vec2 max) {
    return Reshape([&] {
        m_anchorMin = min;
        m_anchorMax = max;
    });
}

Element& Element::SetPivot(Vec2 pivot) {
    return Reshape([&] { m_pivot = pivot; });
}

Vec2 Element::AnchoredPosition() const {
    return Vec2(GetObject().LocalPosition()) - AnchorPoint(ParentRect());
}

Element& Element::SetAnchoredPosition(Vec2 position) {
    Object& object = GetObject();
    object.SetLocalPosition({AnchorPoint(ParentRect()) + position, object.LocalPosition().z});
    return *this;
}

Vec2 Element::Size() const {
    return LocalRect().Size();
}

Element& Element::SetSize(Vec2 size) {
    return SetSizeDelta(size - (m_anchorMax - m_anchorMin) * ParentRect().Size());
}

Element& Element::SetSizeDelta(Vec2 delta) {
    return Reshape([&] { m_sizeDelta = delta; });
}

Rect Element::LocalRect() const {
    // With both anchors at one point the parent's size has no effect, so the climb through the
    // parents ends here.
    return RectWithin(m_anchorMin == m_anchorMax ? Rect() : ParentRect());
}

Rect Element::ScreenRect() const {
    return Layer::PlaneOf(GetObject()).Around(LocalRect());
}

Vec2 Element::ScreenToLocal(Vec2 screenPosition) const {
    return Layer::PlaneOf(GetObject()).ToLocal(screenPosition).value_or(Vec2());
}

Element* Element::ParentElement() const {
    const Object* parent = GetObject().Parent();
    if (!parent) return nullptr;
    // Looks it up again once the object has another parent. A parent without an element is not
    // remembered, so one added later is found.
    if (!m_parent || &m_parent->GetObject() != parent) m_parent = parent->GetComponent<Element>();
    return m_parent;
}

void Element::OnEnable() {
    MarkWidgetsDirty(GetObject().Parent());
}

void Element::OnDisable() {
    MarkWidgetsDirty(GetObject().Parent());
}

Rect Element::ParentRect() const {
    const Element* parent = ParentElement();
    return parent ? parent->LocalRect() : Rect();
}

Rect Element::RectWithin(const Rect& parent) const {
    const Vec2 size = m_sizeDelta + (m_anchorMax - m_anchorMin) * parent.Size();
    return {-size * m_pivot, size * (1.0f - m_pivot)};
}

// The point between the anchors at the pivot's share, from which the anchored position is
// measured.
Vec2 Element::AnchorPoint(const Rect& parent) const {
    return parent.min + parent.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

}  // namespace Engine::Ui
