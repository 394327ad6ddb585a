/*
 * Turns an image into one quad for the painter: it takes the covered rectangle, picks the picture,
 * fits or slices it, then cuts it to the filled share.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace Engine::Ui {

void Image::Paint(Painter& painter, const PaintState& state) const {
    std::optional<Quad> quad = painter.Cover(GetElement(), state, m_color, m_turnsWithLine);
    // Written as a negation so that a NaN fill amount also draws nothing.
    if (!quad || !(m_fillAmount > 0) || quad->rect.Size().x <= 0 || quad->rect.Size().y <= 0) return;

    quad->sprite = state.standIn ? state.standIn : m_sprite;
    if (quad->sprite && m_mode == Mode::KeepAspect) {
        // A 50 by 50 picture in 200 by 100 has room for 4 and 2 times its size; the smaller wins,
        // giving 100 by 100.
        const Vec2 room = quad->rect.Size() / quad->sprite.Size();
        const Vec2 half = quad->sprite.Size() * (std::min(room.x, room.y) / 2);
        quad->rect = {quad->rect.Center() - half, quad->rect.Center() + half};
    } else if (quad->sprite.SliceBorders() != Sprite::Borders()) {
        quad->mode = Quad::Mode::Sliced;
    }
    const float amount = Clamp01(m_fillAmount);
    FillFrom from = m_fillFrom;
    if (from == FillFrom::Left || from == FillFrom::Right) {
        // A picture that turns with the line is mirrored itself, so swapping its side as well
        // would cancel out.
        const bool turned = Layer::IsMirrored(GetObject()) && !m_turnsWithLine;
        if (turned) from = from == FillFrom::Left ? FillFrom::Right : FillFrom::Left;
    }
    switch (from) {
        case FillFrom::Left: quad->shown.max.x = amount; break;
        case FillFrom::Right: quad->shown.min.x = 1 - amount; break;
        case FillFrom::Bottom: quad->shown.max.y = amount; break;
        case FillFrom::Top: quad->shown.min.y = 1 - amount; break;
    }
    painter.Add(std::move(*quad));
}

}  // namespace Engine::Ui
