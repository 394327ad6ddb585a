/*
 * Builds a frame's quads from back to front. The interface is painted first, then SceneSorter
 * walks the hierarchy, collects sprites, world layers and groups as pieces, sorts these, fades
 * what hides a piece to be kept in sight, and moves the quads out; overlays follow. Quads stay
 * where they were gathered until then, and sorting moves just the pieces, which point to them
 * through runs of indices. The storage in Gathering is shared and cleared by each new sorter, so
 * two sorters must not be in use at once.
 */
#include "engine/render/DrawList.h"

#include <cstdint>
#include <deque>
#include <span>
#include <typeinfo>

#include "engine/animation/ClipDriver.h"
#include "engine/camera/Camera.h"
#include "engine/core/System.h"
#include "engine/input/Screen.h"
#include "engine/render/InkMeasures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

/// What sorts as one thing: a sprite, a world layer or a group. Its quads are a stretch of Gathering::runs.
struct Piece {
    int order = 0;
    float screenY = 0;
    // A range in `runs`, not in `quads`. Positions stay good when the vectors grow, as pointers
    // would not.
    std::uint32_t first = 0, count = 0;
    bool keepInSight = false;
    bool givesWay = false;
};

/// The quads of one draw list, met in the order of the hierarchy, and the runs of them that the pieces show.
/// It is kept from frame to frame, so that sorting takes no memory once the scene has been seen.
struct Gathering : public System {
    std::span<const std::uint32_t> Of(const Piece& piece) const { return {runs.data() + piece.first, piece.count}; }

    std::vector<Quad> quads;
    std::vector<std::uint32_t> runs;  ///< indices into `quads`
    std::vector<Piece> outermost;
    // A deque, because Walk holds a reference to one list while deeper groups append others, and
    // growth at its end leaves such references valid.
    std::deque<std::vector<Piece>> members;  ///< one list for each depth of groups inside groups
};

/// What a component is to the sorter, known by its class. Asking once for each class spares a search of the
/// class hierarchy for every component in every frame.
class Kinds : public System {
public:
    enum Kind { kOther, kSprite, kLayer, kGroup };

    Kind Of(const Component& component) {
        const std::type_info* type = &typeid(component);
        // Compares addresses. Should a class have two type_info objects, it merely gets two
        // entries with the same kind.
        for (const auto& [known, kind] : m_known) {
            if (known == type) return kind;
        }
        // The casts accept derived classes too, and the static_casts in SceneSorter rely on this
        // answer.
        const Kind kind = dynamic_cast<const SpriteRenderer*>(&component) ? kSprite
                          : dynamic_cast<const Ui::Layer*>(&component)    ? kLayer
                          : dynamic_cast<const SortingGroup*>(&component) ? kGroup
                                                                          : kOther;
        m_known.emplace_back(type, kind);
        return kind;
    }

private:
    std::vector<std::pair<const std::type_info*, Kind>> m_known;
};

float Area(const Rect& rect) {
    // Rectangles that do not meet give an Overlap with negative sides. Unclamped, sides of -2 and
    // -3 would count as an area of 6.
    const Vec2 size = glm::max(rect.Size(), Vec2(0));
    return size.x * size.y;
}

Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// On the screen, around the ink of those of its quads that reach into `near`.
std::optional<Rect> InkAround(const Gathering& gathering, const Piece& piece,
                              const std::optional<Rect>& near = std::nullopt) {
    // Stays empty when no quad has ink or none reaches into `near`.
    std::optional<Rect> around;
    for (const std::uint32_t index : gathering.Of(piece)) {
        const Quad& quad = gathering.quads[index];
        // Keeps the far parts of a large group from stretching the box over a body that they do
        // not touch.
        if (near && !quad.plane.Around(quad.Covered()).Overlaps(*near)) continue;
        Rect ink = quad.Covered();
        // Sliced and tiled pictures are not measured and count with their whole rectangle.
        if (quad.sprite && quad.mode == Quad::Mode::Simple) {
            const std::optional<Rect> covers = GetSystem<InkMeasures>().Covers(quad.sprite);
            if (!covers) continue;
            ink = {quad.rect.min + covers->min, quad.rect.min + covers->max};
        }
        const Rect onScreen = quad.plane.Around(ink);
        around = around ? Rect{glm::min(around->min, onScreen.min), glm::max(around->max, onScreen.max)} : onScreen;
    }
    return around;
}

/// Fades what stands in front of a piece that is to be kept in sight, by how much of it that covers.
void Unveil(Gathering& gathering) {
    std::vector<Piece>& sorted = gathering.outermost;
    constexpr float kLeastShare = 0.05f, kFullShare = 0.3f;  ///< of its area, from no fading to the most
    constexpr float kFadedAlpha = 0.4f;
    // Relies on the pieces being sorted already: whatever comes later in the list is drawn in
    // front.
    for (auto kept = sorted.begin(); kept != sorted.end(); ++kept) {
        if (!kept->keepInSight) continue;
        const std::optional<Rect> body = InkAround(gathering, *kept);
        // A body without ink cannot be covered, and the share below divides by its area.
        if (!body || Area(*body) <= 0) continue;
        for (auto front = kept + 1; front != sorted.end(); ++front) {
            // Pieces of the same order fade by themselves; those of a higher order do so only if
            // they are marked to give way.
            if (front->order != kept->order && !front->givesWay) continue;
            const std::optional<Rect> cover = InkAround(gathering, *front, body);
            if (!cover) continue;
            const float share = Area(Overlap(*cover, *body)) / Area(*body);
            // A cover of 0.175 of the body gives (0.175 - 0.05) / 0.25 = 0.5, and the alpha is
            // multiplied by 1 - 0.6 * 0.5 = 0.7. From a share of 0.3 on it is multiplied by 0.4. A
            // piece in front of two kept ones is faded for both, down to 0.16.
            const float strength = std::clamp((share - kLeastShare) / (kFullShare - kLeastShare), 0.0f, 1.0f);
            for (const std::uint32_t index : gathering.Of(*front))
                gathering.quads[index].tint.a *= 1 - (1 - kFadedAlpha) * strength;
        }
    }
}

Quad QuadOf(const SpriteRenderer& renderer) {
    const Affine& toWorld = renderer.GetObject().ToWorld();
    const Sprite& sprite = renderer.m_sprite;
    const bool simple = renderer.m_mode == SpriteRenderer::Mode::Simple;
    // In pixels, as the plane's units are; m_size is in world units.
    const Vec2 size = simple ? sprite.Size() : renderer.m_size * Sprite::kPixelsPerUnit;
    // The pivot grows with the drawn size. A sprite 100 wide with its pivot at 50, drawn 200 wide,
    // has it at 100, and the rectangle runs from -100 to 100 around the object's origin.
    const Vec2 pivot = sprite.Pivot() * (size / sprite.Size());
    return {
        .plane = ScreenPlane::InWorld(toWorld.origin, toWorld.basis[0] / Sprite::kPixelsPerUnit,
                                      toWorld.basis[2] / Sprite::kPixelsPerUnit),
        .rect = {-pivot, size - pivot},
        .tint = renderer.m_color,
        .sprite = sprite,
        .mode = simple                                            ? Quad::Mode::Simple
                : renderer.m_mode == SpriteRenderer::Mode::Sliced ? Quad::Mode::Sliced
                                                                  : Quad::Mode::Tiled,
    };
}

class SceneSorter {
public:
    SceneSorter(const Camera& camera, std::vector<Ui::PaintedLayer>& layers)
        : m_camera(camera), m_layers(layers), m_gathering(GetSystem<Gathering>()) {
        // Clearing keeps the memory for the next frame.
        m_gathering.quads.clear();
        m_gathering.runs.clear();
        m_gathering.outermost.clear();
    }

    void AppendTo(std::vector<Quad>& quads) {
        for (const Object* root : GetSystem<World>().Roots()) Walk(*root, m_gathering.outermost);
        // Lower orders come first, and within an order whatever is higher on the screen, so the
        // lower piece is drawn in front. Ties keep the order of the hierarchy, which is why the
        // sort must be stable.
        std::ranges::stable_sort(m_gathering.outermost, {},
                                 [](const Piece& piece) { return std::pair(piece.order, -piece.screenY); });
        Unveil(m_gathering);
        quads.reserve(quads.size() + m_gathering.quads.size());
        for (const Piece& piece : m_gathering.outermost) {
            // Moving is sound because an index appears in just one outermost piece: a group's
            // members are not in this list, and a group sorted at the root is not in its parent's
            // run.
            for (const std::uint32_t index : m_gathering.Of(piece))
                quads.push_back(std::move(m_gathering.quads[index]));
        }
        m_gathering.quads.clear();
    }

private:
    void Walk(const Object& object, std::vector<Piece>& pieces) {
        // Leaves out the children as well.
        if (!object.IsActive()) return;
        const SortingGroup* group = nullptr;
        for (const auto& component : object.Components()) {
            if (m_kinds.Of(*component) != Kinds::kGroup) continue;
            group = static_cast<const SortingGroup*>(component.get());
            break;
        }
        // Without a live group the object's pieces mix with those around it and sort among them.
        if (!group || !group->IsLive()) return Collect(object, pieces);

        // Siblings at one depth take turns with the same list, so it is cleared for each. The
        // depth is raised before Collect so that a group further in gets another list.
        if (m_gathering.members.size() <= m_depth) m_gathering.members.emplace_back();
        std::vector<Piece>& members = m_gathering.members[m_depth];
        members.clear();
        ++m_depth;
        Collect(object, members);
        --m_depth;
        // Also the case when all that the group held was out of sight or went to the root.
        if (members.empty()) return;
        // Inside a group the height on the screen does not count, just the order and then the
        // hierarchy.
        std::ranges::stable_sort(members, {}, &Piece::order);

        // The members' runs, one after another in their order, make the group's.
        std::vector<std::uint32_t>& runs = m_gathering.runs;
        // The members' runs are copied to the end in sorted order. With runs {0, 1, 2}, where the
        // first member has 0 and 1 and the second has 2 but a lower order, runs becomes {0, 1, 2,
        // 2, 0, 1} and the group gets first 3, count 3. The old entries stay behind unused.
        const auto first = std::uint32_t(runs.size());
        for (const Piece& member : members) {
            for (std::uint32_t i = member.first; i < member.first + member.count; ++i) {
                const std::uint32_t index = runs[i];
                runs.push_back(index);
            }
        }
        // The group takes its height from its own object, wherever its members are. One that sorts
        // at the root leaves the enclosing group altogether.
        Piece& whole = Add(group->m_sortAtRoot ? m_gathering.outermost : pieces, object, group->m_sortingOrder);
        whole.first = first;
        whole.count = std::uint32_t(runs.size()) - first;
        whole.keepInSight = group->m_keepInSight;
        whole.givesWay = group->m_givesWay;
    }

    // Takes the object's own components before its children. The stable sorts fall back on this
    // order.
    void Collect(const Object& object, std::vector<Piece>& pieces) {
        for (const auto& component : object.Components()) {
            if (!component->IsLive()) continue;
            const Kinds::Kind kind = m_kinds.Of(*component);
            if (kind == Kinds::kSprite) {
                const auto* renderer = static_cast<const SpriteRenderer*>(component.get());
                if (!renderer->m_sprite) continue;
                Quad quad = QuadOf(*renderer);
                if (!quad.IsInSight()) continue;
                // The sprite lies on its object, so its plane's origin is where the object is on the screen.
                Piece& piece = pieces.emplace_back(Piece{renderer->m_sortingOrder, quad.plane.origin.y});
                Gather(piece, std::span(&quad, 1));
            } else if (kind == Kinds::kLayer) {
                const auto* layer = static_cast<const Ui::Layer*>(component.get());
                const auto painted = std::ranges::find(m_layers, layer, &Ui::PaintedLayer::layer);
                // Overlays are left for DrawList::Build to append.
                if (painted == m_layers.end() || !painted->inWorld) continue;
                Piece& piece = Add(pieces, object, layer->m_sortingOrder);
                Gather(piece, painted->quads);
                // The quads have been moved from, so what remains are empty shells.
                painted->quads.clear();
            }
        }
        for (const Object* child : object.Children()) Walk(*child, pieces);
    }

    Piece& Add(std::vector<Piece>& pieces, const Object& object, int order) const {
        return pieces.emplace_back(Piece{order, m_camera.WorldToScreen(object.Position()).y});
    }

    /// Moves the quads into the gathering, as the piece's run.
    void Gather(Piece& piece, std::span<Quad> quads) {
        // A run has to be one unbroken stretch, so a piece gets all its quads in a single call,
        // with no other gathering in between.
        piece.first = std::uint32_t(m_gathering.runs.size());
        piece.count = std::uint32_t(quads.size());
        for (Quad& quad : quads) {
            m_gathering.runs.push_back(std::uint32_t(m_gathering.quads.size()));
            m_gathering.quads.push_back(std::move(quad));
        }
    }

    const Camera& m_camera;
    std::vector<Ui::PaintedLayer>& m_layers;
    Gathering& m_gathering;
    Kinds& m_kinds = GetSystem<Kinds>();
    std::size_t m_depth = 0;  ///< of groups inside groups
};

}  // namespace

bool Quad::IsInSight() const {
    const Rect onScreen = plane.Around(rect);
    // A plane whose ToLocal finds no point for the screen's origin counts as flat, and nothing on
    // it is drawn.
    const bool hasArea = plane.ToLocal({}).has_value();
    return tint.a > 0 && hasArea && onScreen.Overlaps({{}, Screen::Size()}) && (!clip || onScreen.Overlaps(*clip));
}

Rect Quad::Covered() const {
    if (!text) return rect;
    const Rect ink = text->InkBounds();
    // The ink is measured from the box's corner: a corner at (10, 20) and ink from (2, 3) to (50,
    // 15) cover (12, 23) to (60, 35).
    return {rect.min + ink.min, rect.min + ink.max};
}

DrawList DrawList::Build() {
    DrawList list;
    std::vector<Ui::PaintedLayer> layers = Ui::PaintInterface();
    // Without a main camera the background stays opaque black and just the overlays are drawn.
    if (const Camera* camera = Camera::Main()) {
        // Has to come before the sorter, which reads transforms and sprites as they stand when it
        // walks.
        ClipDriver::PoseWhatIsSeen(camera->VisibleGround());
        list.background = camera->m_background;
        SceneSorter(*camera, layers).AppendTo(list.quads);
    }
    // Appended after the scene, so overlays lie in front of it, in the order in which they were
    // painted. World layers that the sorter did not reach are dropped.
    for (Ui::PaintedLayer& layer : layers) {
        if (!layer.inWorld)
            list.quads.insert(list.quads.end(), std::make_move_iterator(layer.quads.begin()),
                              std::make_move_iterator(layer.quads.end()));
    }
    return list;
}

}  // namespace Engine
