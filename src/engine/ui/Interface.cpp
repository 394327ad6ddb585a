/*
 * Decides which widget lies under the pointer, sends presses, drags, taps and the wheel to
 * handlers, and keeps the layout up to date. Step drives it by phase: the input phase forgets the
 * cached pointer answer, the pointer phase delivers events and the layout phase arranges dirty
 * widgets. A press belongs to one handler, held in m_pressed, from BeginPress to EndPress, though
 * a drag may hand it to another on the way. Hit tests rely on settled rectangles, so Settle has to
 * run before them.
 */
#include "engine/ui/Interface.h"

#include <tuple>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Guarded.h"

namespace Engine::Ui {
namespace {

constexpr float kDragThreshold = 14;  ///< pixels that a press may wander and still be a tap

// Throws if the component is no handler, so pass only what FindHandler returned.
PointerHandler& AsHandler(Component& component) {
    return dynamic_cast<PointerHandler&>(component);
}

/// The nearest live handler at or above `object` that `accepts`.
template <class Predicate>
Component* FindHandler(const Object* object, Predicate accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->IsLive() && accepts(*handler)) return component.get();
        }
    }
    return nullptr;
}

Component* FindHandler(const Object* object) {
    return FindHandler(object, [](PointerHandler&) { return true; });
}

void Tell(Component& handler, void (PointerHandler::*notice)(const PointerEvent&), const PointerEvent& event) {
    Guarded(&handler, [&] { (AsHandler(handler).*notice)(event); });
}

/// Whether the groups and clips above a widget let the pointer reach it.
bool IsReachable(const Object& object, Vec2 position) {
    // Turns false above a layer that overrides sorting: clips further up no longer cut its content
    // off, while groups still count. A clip on the layer's own object is tested before that and
    // still applies.
    bool clipsApply = true;
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* group = above->GetComponent<Group>();
        if (group && group->IsLive() && !group->m_childrenBlockPointer) return false;
        const auto* clip = above->GetComponent<Clip>();
        if (clipsApply && clip && clip->IsLive() && !clip->GetElement().ScreenRect().Contains(position)) return false;
        if (const auto* layer = above->GetComponent<Layer>()) {
            if (!layer->IsLive()) return false;
            clipsApply = clipsApply && !layer->m_overrideSorting;
        }
    }
    return true;
}

/// Compares as the order of drawing within one layer.
std::vector<std::ptrdiff_t> PlaceInHierarchy(const Object& object) {
    const Object* parent = object.Parent();
    if (!parent) return {};
    std::vector<std::ptrdiff_t> place = PlaceInHierarchy(*parent);
    place.push_back(std::ranges::find(parent->Children(), &object) - parent->Children().begin());
    return place;
}

}  // namespace

void Interface::Step(Phase phase) {
    if (phase == Phase::Input) m_pointerOver.reset();
    if (phase == Phase::Pointer) AnswerPointer();
    if (phase == Phase::Layout) Settle();
}

void Interface::Settle() {
    const Surroundings now{Screen::Size(), Screen::SafeArea(), &Localization::CurrentLanguage()};
    // A new screen size, safe area or language can affect any widget, so all are arranged again.
    if (std::exchange(m_surroundings, now) != now) m_widgets.ForEach([](Widget& widget) { widget.MarkDirty(); });

    // Arranging one widget may dirty others, hence the repeated passes. The limit stops widgets
    // that keep dirtying each other; what is left waits for the next Settle.
    for (int pass = 0; pass < kMaxLayoutPasses && !m_dirty.empty(); ++pass) {
        // Takes the whole list out first, so that additions made during the loop go to the next
        // pass instead of changing the list being walked.
        for (Widget* widget : std::exchange(m_dirty, {})) {
            if (widget && widget->IsLive()) widget->ArrangeIfDirty();
        }
    }
}

std::vector<Layer*> Interface::SortedLayers() {
    // Each layer's place is worked out once, not at every comparison.
    using Place = std::tuple<bool, int, float>;
    std::vector<std::pair<Place, Layer*>> placed;
    m_layers.ForEach([&](Layer& layer) {
        if (!layer.SortsItself()) return;
        const bool inWorld = layer.IsInWorld();
        // Sorts back to front: world layers before overlays, then by sorting order, then world
        // layers by falling z, so z 10 comes before z 2. Equal places keep the order of m_layers.
        placed.emplace_back(Place(!inWorld, layer.m_sortingOrder, inWorld ? -layer.Position().z : 0.0f), &layer);
    });
    std::ranges::stable_sort(placed, {}, &std::pair<Place, Layer*>::first);
    std::vector<Layer*> layers;
    layers.reserve(placed.size());
    for (const auto& [place, layer] : placed) layers.push_back(layer);
    return layers;
}

Object* Interface::HitTest(Vec2 position) {
    std::vector<Object*> hits;
    m_widgets.ForEach([&](const Widget& widget) {
        const Layer* root = widget.m_blocksPointer ? widget.RootLayer() : nullptr;
        if (!root) return;
        // Tests in the widget's own plane, so a turned or scaled element is hit by its true shape
        // and not by its box on the screen.
        const std::optional<Vec2> local = Layer::PlaneOf(widget.GetObject(), root->m_space).ToLocal(position);
        if (local && widget.GetElement().LocalRect().Contains(*local)) hits.push_back(&widget.GetObject());
    });
    std::erase_if(hits, [&](const Object* hit) { return !IsReachable(*hit, position); });
    // Sorting the layers is only worth it when several widgets compete.
    if (hits.size() < 2) return hits.empty() ? nullptr : hits.front();

    const std::vector<Layer*> layers = SortedLayers();
    return std::ranges::max(hits, {}, [&](const Object* hit) {
        // The hit drawn last wins: first by its layer's place, then by its place in the hierarchy.
        return std::pair(std::ranges::find(layers, Layer::SortingOf(*hit)), PlaceInHierarchy(*hit));
    });
}

bool Interface::IsPointerOver() {
    if (!m_pointerOver) m_pointerOver = HitTest(Input::PointerPosition()) != nullptr;
    return *m_pointerOver;
}

void Interface::AnswerPointer() {
    const Vec2 position = Input::PointerPosition();
    const bool pressed = Input::WasPointerPressed(), released = Input::WasPointerReleased();
    if (pressed || released) {
        Settle();
        // Fixes the answer before any handler runs. A tap that hides its own button thus still
        // counts as over the interface until the next input phase.
        IsPointerOver();
    }

    // A handler that went dead during the press gets its OnPointerUp but no click.
    if (m_pressed && !m_pressed->IsLive()) EndPress(position);
    // Starts from where the press happened, not from where the pointer is now, so movement within
    // the same step still arrives as a drag below.
    if (pressed) BeginPress(FindHandler(HitTest(Input::PressPosition())), Input::PressPosition());
    if (m_pressed && position != m_lastPosition) ContinuePress(position);
    if (released && m_pressed) {
        // Has to be asked before EndPress, which clears m_pressed and runs code that may change
        // what is under the pointer. Releasing over a child without a handler of its own still
        // counts.
        const bool over = FindHandler(HitTest(position)) == m_pressed;
        Component* handler = EndPress(position);
        // OnPointerUp may have switched the handler off.
        if (over && handler->IsLive()) Tell(*handler, &PointerHandler::OnPointerClick, {position});
    }

    if (const float steps = Input::Wheel(); steps != 0) {
        Object* hit = HitTest(position);
        // Uses the search as a loop: the wheel is offered to each live handler upwards until one
        // returns true.
        Guarded(hit, [&] { FindHandler(hit, [&](PointerHandler& handler) { return handler.OnWheel(steps); }); });
    }
}

void Interface::BeginPress(Component* handler, Vec2 position) {
    m_pressed = handler;
    m_lastPosition = position;
    if (handler) Tell(*handler, &PointerHandler::OnPointerDown, {position});
}

void Interface::ContinuePress(Vec2 position) {
    // Measured from the start of the press, so slow wandering adds up: two moves of 8 pixels the
    // same way make 16 and pass the threshold. Without a taker above, the handler keeps the press.
    if (AsHandler(*m_pressed).YieldsDrag() && glm::distance(position, Input::PressPosition()) > kDragThreshold) {
        const auto keepsDrag = [](PointerHandler& handler) { return !handler.YieldsDrag(); };
        if (Component* taker = FindHandler(&m_pressed->GetObject(), keepsDrag)) {
            EndPress(position);
            // Starts the taker at the last position, so the delta below covers this step's
            // movement. The first handler has had its OnPointerUp and gets no click, since the
            // release now goes to the taker.
            BeginPress(taker, m_lastPosition);
        }
    }
    const Vec2 delta = position - std::exchange(m_lastPosition, position);
    Tell(*m_pressed, &PointerHandler::OnPointerDrag, {position, delta});
}

Component* Interface::EndPress(Vec2 position) {
    // Cleared before the notice, so no press is on record while OnPointerUp runs.
    Component* handler = std::exchange(m_pressed, nullptr);
    Tell(*handler, &PointerHandler::OnPointerUp, {position});
    return handler;
}

bool IsPointerOverInterface() {
    return GetSystem<Interface>().IsPointerOver();
}

Object* HitTest(Vec2 screenPosition) {
    Interface& interface = GetSystem<Interface>();
    // May be called between layout phases, when rectangles could be out of date.
    interface.Settle();
    return interface.HitTest(screenPosition);
}

// Gives the object whose handler would take the tap, which may be an ancestor of the widget that
// was hit.
Object* TapTarget(Vec2 screenPosition) {
    const Component* handler = FindHandler(HitTest(screenPosition));
    return handler ? &handler->GetObject() : nullptr;
}

}  // namespace Engine::Ui
