#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Layer.h"

namespace Engine::Ui {

struct PaintedLayer {
    const Layer* layer = nullptr;  ///< its order and its object place a world layer among the sprites
    bool inWorld = false;
    std::vector<Quad> quads;  ///< from the back
};

/// All of the interface that is in sight, from the back: the world layers, then the overlays.
std::vector<PaintedLayer> PaintInterface();

/// What an object hands down to its children while a layer is painted.
struct PaintState {
    Color tint;
    std::optional<Rect> clip;
    // A screen position is drawn at `position * scale + shift`.
    float scale = 1;
    Vec2 shift;
    Sprite standIn;  ///< replaces the picture of the object's own Image; not handed down

    void Shade(Color color) { tint = {tint.r * color.r, tint.g * color.g, tint.b * color.b, tint.a * color.a}; }
};

/// Walks one layer and collects its widgets' quads.
class Painter {
public:
    static PaintedLayer Paint(const Layer& layer);

    /// A quad over the element, or none when that is out of sight. Where the element is mirrored, what the
    /// quad shows is not, unless `turnsWithLine`.
    std::optional<Quad> Cover(const Element& element, PaintState state, Color color, bool turnsWithLine = false) const;
    void Add(Quad quad) { m_painted.quads.push_back(std::move(quad)); }

private:
    void Walk(const Object& object, PaintState state);

    PaintedLayer m_painted;
};

}  // namespace Engine::Ui
