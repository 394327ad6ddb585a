/*
 * Registers a widget with the interface while it is enabled and queues it for arranging, with
 * m_dirty keeping a marked one from being queued again. A mark on a widget that is not live only
 * sets the flag, so enabling always queues it. RebuildLayout arranges one subtree at once instead.
 */
#include "engine/ui/Widget.h"

#include <ranges>

#include "engine/scene/Guarded.h"
#include "engine/ui/Interface.h"

namespace Engine::Ui {

Element& Widget::GetElement() const {
    if (!m_element) m_element = Element::Of(GetObject());
    return *m_element;
}

void Widget::MarkDirty() {
    if (!std::exchange(m_dirty, true) && IsLive()) GetSystem<Interface>().m_dirty.emplace_back(this);
}

void Widget::OnEnable() {
    GetElement();
    m_root = nullptr;
    Interface& interface = GetSystem<Interface>();
    interface.m_widgets.Add(*this, m_place);
    m_dirty = true;
    interface.m_dirty.emplace_back(this);
}

void Widget::OnDisable() {
    GetSystem<Interface>().m_widgets.Remove(m_place);
}

void Widget::ArrangeIfDirty() {
    // The flag is cleared before Arrange runs, so a mark made during it is kept for another round.
    if (std::exchange(m_dirty, false)) Guarded(this, [this] { Arrange(); });
}

const Layer* Widget::RootLayer() const {
    // The remembered root counts only while it is still this object or an ancestor; after a move
    // elsewhere it is looked up again.
    if (const Layer* root = m_root) {
        for (const Object* above = &GetObject(); above; above = above->Parent()) {
            if (above == &root->GetObject()) return root;
        }
    }
    return m_root = Layer::RootOf(GetObject());
}

void RebuildLayout(Object& root) {
    std::vector<Widget*> widgets = root.GetComponentsInChildren<Widget>();
    std::erase_if(widgets, [](const Widget* widget) { return !widget->IsEnabled(); });
    for (Widget* widget : widgets) widget->MarkDirty();
    // Arranging one widget may mark others, so passes repeat until none is dirty or the limit is
    // reached.
    for (int pass = 0; pass < Interface::kMaxLayoutPasses && std::ranges::any_of(widgets, &Widget::m_dirty); ++pass) {
        for (Widget* widget : widgets | std::views::reverse) widget->ArrangeIfDirty();
    }
}

}  // namespace Engine::Ui
