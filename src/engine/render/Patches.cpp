/*
 * Cuts a quad into the patches worth drawing. CutIntoPatches picks a way of cutting by the quad's
 * mode, and that way proposes pairs of spans, one span for each axis. Every pair goes through
 * Trim, which drops it or cuts it down to the raster's ink and the shown part of the quad. Only
 * what is left reaches the caller's vector.
 */
#include "engine/render/Patches.h"

#include <array>

#include "engine/input/Screen.h"

namespace Engine {
namespace {

/// A patch along one axis.
struct Span {
    float from, to;            ///< in the plane
    float shareFrom, shareTo;  ///< of the canvas
};

class Cutter {
public:
    Cutter(const Quad& quad, const Rect& covers, std::vector<Patch>& patches)
        : m_quad(quad), m_covers(covers), m_patches(patches) {}

    void Stretch() {
        const Rect& rect = m_quad.rect;
        Add({Span{rect.min.x, rect.max.x, 0, 1}, Span{rect.min.y, rect.max.y, 0, 1}});
    }

    void Slice() {
        const Sprite::Borders borders = m_quad.sprite.SliceBorders();
        const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top);
        const Rect& rect = m_quad.rect;
        // Borders without room shrink alike on both axes, which keeps the corners round.
        const Vec2 room = rect.Size() / glm::max(low + high, 1e-3f);
        // With borders of 16 on both sides and a rect 20 wide, room.x is 20 / 32 = 0.625. If the
        // height has more room, each side border becomes 10 and the middle column has no width, so
        // Trim drops it. Without borders the floor of 1e-3 keeps the division finite, and 1 wins.
        const float shrink = std::min({1.0f, room.x, room.y});
        const std::array places{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
        // The shares ignore `shrink`, so a squeezed corner still shows its whole border. Borders
        // of 16 in a picture of 64 give 0, 0.25, 0.75 and 1.
        const std::array shares{Vec2(0), low / m_quad.sprite.Size(), 1.0f - high / m_quad.sprite.Size(), Vec2(1)};
        const auto span = [&](int axis, int i) {
            return Span{places[i][axis], places[i + 1][axis], shares[i][axis], shares[i + 1][axis]};
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) Add({span(0, column), span(1, row)}, row == 1 && column == 1);
        }
    }

    void Tile() {
        const Rect& rect = m_quad.rect;
        // Starts inside out, so that the first corner sets both ends.
        Rect seen{rect.max, rect.min};
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            // An edge-on plane gives rect.min for all four corners, which leaves the range of
            // tiles empty.
            const Vec2 local = m_quad.plane.ToLocal(corner * Screen::Size()).value_or(rect.min);
            const Vec2 inside = glm::clamp(local, rect.min, glm::max(rect.min, rect.max));
            seen = {glm::min(seen.min, inside), glm::max(seen.max, inside)};
        }
        const Vec2 tile = m_quad.sprite.Size();
        // `end` is exclusive. With tiles of 32 and a seen stretch from 40 to 100, the tiles are 1,
        // 2 and 3.
        const glm::ivec2 first(glm::floor((seen.min - rect.min) / tile)), end(glm::ceil((seen.max - rect.min) / tile));
        const auto span = [&](int axis, int i) {
            return Span{rect.min[axis] + tile[axis] * float(i), rect.min[axis] + tile[axis] * float(i + 1), 0, 1};
        };
        for (int row = first.y; row < end.y; ++row) {
            for (int column = first.x; column < end.x; ++column) Add({span(0, column), span(1, row)});
        }
    }

private:
    void Add(std::array<Span, 2> spans, bool isMiddle = false) {
        Patch patch{.isMiddle = isMiddle};
        if (Trim(spans[0], 0, patch) && Trim(spans[1], 1, patch)) m_patches.push_back(patch);
    }

    /// Keeps what has ink and is shown. An end that is not trimmed keeps its exact value, so neighbours meet.
    bool Trim(Span span, int axis, Patch& patch) const {
        const float inkFrom = m_covers.min[axis], inkTo = m_covers.max[axis];
        // Empty spans must go before the division by their length below.
        if (span.to <= span.from || span.shareTo < inkFrom || span.shareFrom > inkTo) return false;
        const float slope = (span.shareTo - span.shareFrom) / (span.to - span.from);
        const auto shown = [&](Vec2 share) {
            return std::lerp(m_quad.rect.min[axis], m_quad.rect.max[axis], share[axis]);
        };

        float from = span.from, to = span.to;
        // A span from 0 to 100 with shares 0 to 1 has a slope of 0.01. Ink from 0.2 to 0.9 then
        // trims it to 20 and 90.
        if (span.shareFrom < inkFrom) from += (inkFrom - span.shareFrom) / slope;
        if (span.shareTo > inkTo) to -= (span.shareTo - inkTo) / slope;
        from = std::max(from, shown(m_quad.shown.min));
        to = std::min(to, shown(m_quad.shown.max));

        // Turns a place into a share of the raster, not of the canvas: in that example 20 gives 0,
        // 55 gives 0.5 and 90 gives 1.
        const auto share = [&](float at) {
            return (span.shareFrom + (at - span.from) * slope - inkFrom) / (inkTo - inkFrom);
        };
        patch.place.min[axis] = from;
        patch.place.max[axis] = to;
        patch.share.min[axis] = share(from);
        patch.share.max[axis] = share(to);
        return from < to;
    }

    const Quad& m_quad;
    const Rect& m_covers;
    std::vector<Patch>& m_patches;
};

}  // namespace

void CutIntoPatches(const Quad& quad, const Rect& covers, std::vector<Patch>& patches) {
    patches.clear();
    Cutter cutter(quad, covers, patches);
    // An empty sprite has no size, and the other two modes divide by it.
    switch (quad.sprite ? quad.mode : Quad::Mode::Simple) {
        case Quad::Mode::Simple: return cutter.Stretch();
        case Quad::Mode::Sliced: return cutter.Slice();
        case Quad::Mode::Tiled: return cutter.Tile();
    }
}

}  // namespace Engine
