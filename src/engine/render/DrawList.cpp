#include "engine/render/DrawList.h"

#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

/// What sorts as one thing: a sprite, a world layer or a group.
struct Piece {
    int order = 0;
    float screenY = 0;
    std::vector<Quad> quads;
};

void Append(std::vector<Quad>& to, std::vector<Quad>& quads) {
    to.insert(to.end(), std::make_move_iterator(quads.begin()), std::make_move_iterator(quads.end()));
}

Quad QuadOf(const SpriteRenderer& renderer) {
    const Affine& toWorld = renderer.GetObject().ToWorld();
    const Sprite& sprite = renderer.m_sprite;
    const bool simple = renderer.m_mode == SpriteRenderer::Mode::Simple;
    const Vec2 size = simple ? sprite.Size() : renderer.m_size * Sprite::kPixelsPerUnit;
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
    SceneSorter(const Camera& camera, std::vector<Ui::PaintedLayer>& layers) : m_camera(camera), m_layers(layers) {}

    void AppendTo(std::vector<Quad>& quads) {
        for (const Object* root : GetSystem<World>().Roots()) Walk(*root, m_outermost);
        std::ranges::stable_sort(m_outermost, {},
                                 [](const Piece& piece) { return std::pair(piece.order, -piece.screenY); });
        for (Piece& piece : m_outermost) Append(quads, piece.quads);
    }

private:
    void Walk(const Object& object, std::vector<Piece>& pieces) {
        if (!object.IsActive()) return;
        const auto* group = object.GetComponent<SortingGroup>();
        if (!group || !group->IsLive()) return Collect(object, pieces);

        std::vector<Piece> members;
        Collect(object, members);
        if (members.empty()) return;
        std::ranges::stable_sort(members, {}, &Piece::order);
        Piece& whole = Add(group->m_sortAtRoot ? m_outermost : pieces, object, group->m_sortingOrder);
        for (Piece& member : members) Append(whole.quads, member.quads);
    }

    void Collect(const Object& object, std::vector<Piece>& pieces) {
        for (const auto& component : object.Components()) {
            if (!component->IsLive()) continue;
            if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get())) {
                if (!renderer->m_sprite) continue;
                Quad quad = QuadOf(*renderer);
                if (quad.IsInSight()) Add(pieces, object, renderer->m_sortingOrder).quads.push_back(std::move(quad));
            } else if (const auto* layer = dynamic_cast<const Ui::Layer*>(component.get())) {
                const auto painted = std::ranges::find(m_layers, layer, &Ui::PaintedLayer::layer);
                if (painted == m_layers.end() || !painted->inWorld) continue;
                Add(pieces, object, layer->m_sortingOrder).quads = std::move(painted->quads);
            }
        }
        for (const Object* child : object.Children()) Walk(*child, pieces);
    }

    Piece& Add(std::vector<Piece>& pieces, const Object& object, int order) const {
        return pieces.emplace_back(Piece{order, m_camera.WorldToScreen(object.Position()).y});
    }

    const Camera& m_camera;
    std::vector<Ui::PaintedLayer>& m_layers;
    std::vector<Piece> m_outermost;
};

}  // namespace

bool Quad::IsInSight() const {
    const Rect onScreen = plane.Around(rect);
    const bool hasArea = plane.ToLocal({}).has_value();
    return tint.a > 0 && hasArea && onScreen.Overlaps({{}, Screen::Size()}) && (!clip || onScreen.Overlaps(*clip));
}

DrawList DrawList::Build() {
    DrawList list;
    std::vector<Ui::PaintedLayer> layers = Ui::PaintInterface();
    if (const Camera* camera = Camera::Main()) {
        list.background = camera->m_background;
        SceneSorter(*camera, layers).AppendTo(list.quads);
    }
    for (Ui::PaintedLayer& layer : layers) {
        if (!layer.inWorld) Append(list.quads, layer.quads);
    }
    return list;
}

}  // namespace Engine
