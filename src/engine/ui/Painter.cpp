/*
 * Turns the live layers into lists of quads, from the back. Each layer that sorts itself is walked
 * on its own: an object's widgets first adjust the state, then paint with it, and the children get
 * a copy. Widgets call Cover for a quad in screen terms and Add to keep it.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Interface.h"

namespace Engine::Ui {

std::vector<PaintedLayer> PaintInterface() {
    Interface& interface = GetSystem<Interface>();
    // Quads are built from the elements' sizes and positions, so the layout has to be settled
    // first.
    interface.Settle();
    std::vector<PaintedLayer> painted;
    for (const Layer* layer : interface.SortedLayers()) {
        PaintedLayer next = Painter::Paint(*layer);
        if (!next.quads.empty()) painted.push_back(std::move(next));
    }
    return painted;
}

PaintedLayer Painter::Paint(const Layer& layer) {
    Painter painter;
    painter.m_painted = {&layer, layer.IsInWorld()};

    // A layer that sorts itself escapes the clips around it, but fades with the groups.
    PaintState state;
    // Starts at the parent, because Walk lets the layer's own object affect the state; a group
    // there would otherwise fade it twice.
    for (const Object* above = layer.GetObject().Parent(); above; above = above->Parent()) {
        const Widget* outer = above->GetComponent<Layer>();
        if (outer && !outer->IsLive()) return {};
        const Widget* group = above->GetComponent<Group>();
        if (group && group->IsLive()) group->Affect(state);
    }
    painter.Walk(layer.GetObject(), state);
    return std::move(painter.m_painted);
}

std::optional<Quad> Painter::Cover(const Element& element, PaintState state, Color color, bool turnsWithLine) const {
    state.Shade(color);
    const Rect rect = element.LocalRect();
    ScreenPlane own =
        Layer::PlaneOf(element.GetObject(), m_painted.inWorld ? Layer::Space::World : Layer::Space::Overlay);
    if (!m_painted.inWorld && !turnsWithLine && Layer::IsMirrored(element.GetObject())) {
        // Turned about the rectangle's own middle, which puts the picture back the right way round in its place.
        own = {own.origin + own.right * (rect.min.x + rect.max.x), -own.right, own.up};
    }
    const ScreenPlane plane{own.origin * state.scale + state.shift, own.right * state.scale, own.up * state.scale};
    Quad quad{plane, rect, state.tint, state.clip};
    return quad.IsInSight() ? std::optional(std::move(quad)) : std::nullopt;
}

void Painter::Walk(const Object& object, PaintState state) {
    std::vector<const Widget*> widgets;
    for (const auto& component : object.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (!widget) continue;
        const auto* layer = dynamic_cast<const Layer*>(widget);
        // Leaves out the whole branch. An overriding layer is painted in its own turn, and one
        // that is not live hides all below it.
        if (layer && layer != m_painted.layer && (layer->m_overrideSorting || !layer->IsLive())) return;
        if (widget->IsLive()) widgets.push_back(widget);
    }

    // Every widget affects the state before the first one paints, so a Group fades an Image on its
    // object whichever was added first.
    for (const Widget* widget : widgets) widget->Affect(state);
    if (state.tint.a <= 0) return;
    for (const Widget* widget : widgets) widget->Paint(*this, state);
    state.standIn = {};
    for (const Object* child : object.Children()) {
        if (child->IsActive()) Walk(*child, state);
    }
}

}  // namespace Engine::Ui
