/*
 * Places layers on the screen or in the world, and finds by walking up from an object which layer
 * it belongs to, which one sorts it and whether it is mirrored. Enabling a layer enters it in the
 * Interface's list of live layers and arranges it at once; disabling takes it out again. PlaneOf
 * turns an object's transform into the plane it is drawn on, while Group and Clip change the state
 * that is passed down as a layer is painted.
 */
#include "engine/ui/Layer.h"

#include <utility>

#include "engine/input/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Painter.h"

namespace Engine::Ui {
namespace {

constexpr float kSameSize = 0.01f;  ///< pixels

}  // namespace

Layer& Layer::AddOverlay(Object& object, int sortingOrder) {
    Layer& layer = object.AddComponent<Layer>(Space::Overlay, sortingOrder);
    layer.Arrange();
    return layer;
}

Layer& Layer::AddWorld(Object& object, Vec2 size, int sortingOrder) {
    object.SetLocalRotation(Euler({90, 0, 0}));
    object.SetLocalScale(Vec3(1 / Sprite::kPixelsPerUnit));
    Element::Of(object).SetSize(size);
    return object.AddComponent<Layer>(Space::World, sortingOrder);
}

// The walk goes on to the top, so a layer further out replaces one found before. SortingOf stops
// at the first that sorts itself: below an overriding layer inside a root, this gives the root and
// SortingOf the overriding one.
Layer* Layer::RootOf(const Object& object) {
    Layer* root = nullptr;
    for (const Object* above = &object; above; above = above->Parent()) {
        if (Layer* layer = above->GetComponent<Layer>()) root = layer;
    }
    return root;
}

Layer* Layer::SortingOf(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        Layer* layer = above->GetComponent<Layer>();
        if (layer && layer->SortsItself()) return layer;
    }
    return nullptr;
}

ScreenPlane Layer::PlaneOf(const Object& object) {
    const Layer* root = RootOf(object);
    return PlaneOf(object, root ? root->m_space : Space::Overlay);
}

bool Layer::IsMirrored(const Object& object) {
    if (!Localization::CurrentLanguage().rightToLeft) return false;
    const Layer* root = nullptr;
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* element = above->GetComponent<Element>();
        // One such element anywhere up the line is enough, even above the outermost layer.
        if (element && element->m_keepsSides) return false;
        if (Layer* layer = above->GetComponent<Layer>()) root = layer;
    }
    return root && root->m_space == Space::Overlay;
}

ScreenPlane Layer::PlaneOf(const Object& object, Space space) {
    const auto& [basis, origin] = object.ToWorld();
    if (space == Space::World) return ScreenPlane::InWorld(origin, basis[0], basis[1]);
    const ScreenPlane plane{origin, basis[0], basis[1]};
    if (!IsMirrored(object)) return plane;
    // Across the middle of the screen, which an outermost overlay covers.
    const auto across = [](Vec2 step) { return Vec2(-step.x, step.y); };
    // On a screen 1000 wide, an origin at x 200 moves to 800 and a right of (1, 0) becomes (-1,
    // 0), so the point 50 along it goes from 250 to 750.
    return {{Screen::Size().x - plane.origin.x, plane.origin.y}, across(plane.right), across(plane.up)};
}

bool Layer::IsInWorld() const {
    // The walk starts at this layer's own object, so there is always a root to read.
    return RootOf(GetObject())->m_space == Space::World;
}

bool Layer::SortsItself() const {
    return m_overrideSorting || RootOf(GetObject()) == this;
}

void Layer::OnEnable() {
    if (!GetComponent<Element>() && RootOf(GetObject()) != this) GetElement().Stretch();
    Widget::OnEnable();
    GetSystem<Interface>().m_layers.Add(*this, m_placeAmongLayers);
    Arrange();
}

void Layer::OnDisable() {
    Widget::OnDisable();
    GetSystem<Interface>().m_layers.Remove(m_placeAmongLayers);
}

void Layer::Arrange() {
    Element& element = GetElement();
    // The exchange stores the new state and yields the old, so the branches below can tell a layer
    // that has just become outermost, or has just ceased to be, from one that stays as it was.
    const bool wasOutermost =
        std::exchange(m_isOutermostOverlay, m_space == Space::Overlay && RootOf(GetObject()) == this);
    if (!m_isOutermostOverlay) {
        // Now inside another layer, it gives up the fixed screen size and follows its parent.
        if (wasOutermost && m_space == Space::Overlay) element.Stretch();
    } else if (!wasOutermost || glm::distance(element.Size(), Screen::Size()) > kSameSize) {
        element.SetSize(Screen::Size());
        // The position is that of the pivot: a central one on a 1920 by 1080 screen goes to (960,
        // 540).
        GetObject().SetPosition({Screen::Size() * element.Pivot(), 0});
    }
}

void Group::Affect(PaintState& state) const {
    // Multiplied, so nested groups add up: 0.5 inside 0.5 leaves 0.25.
    state.tint.a *= Clamp01(m_alpha);
}

void Clip::Affect(PaintState& state) const {
    const Rect own = GetElement().ScreenRect();
    // Clips only ever narrow: 0 to 100 inside 60 to 200 leaves 60 to 100.
    state.clip = state.clip ? Rect{glm::max(own.min, state.clip->min), glm::min(own.max, state.clip->max)} : own;
}

void SafeArea::Arrange() {
    const Rect area = Screen::SafeArea();
    const Vec2 beyond = Screen::Size() - area.max;
    Insets insets{.left = area.min.x, .top = beyond.y, .right = beyond.x, .bottom = area.min.y};
    // A mirrored overlay would put the left margin on the right.
    if (Layer::IsMirrored(GetObject())) std::swap(insets.left, insets.right);
    GetElement().Stretch(insets);
}

}  // namespace Engine::Ui
