#include "engine/render/InkMeasures.h"

namespace Engine {
namespace {

/// Cells of the grid, from the top-left corner, around a box of the file's pixels from its bottom-left corner.
/// With one cell more at each side where the canvas has room, as a raster's ink has one clear pixel around it.
Rect OnGrid(const Rect& ink, Vec2 size) {
    // Rounding as a raster of the file's size does, so that a box from the grid's own scale stays as it is.
    const Vec2 cells = glm::clamp(glm::round(size * InkMeasures::kScale), 1.0f, float(Raster::kMaxSide));
    const Vec2 cell = size / cells;
    constexpr float kSlack = 1e-3f;  ///< of a cell
    const Vec2 topLeft(ink.min.x, size.y - ink.max.y), bottomRight(ink.max.x, size.y - ink.min.y);
    const Vec2 begin = glm::max(glm::floor(topLeft / cell + kSlack) - 1.0f, Vec2(0));
    const Vec2 end = glm::min(glm::ceil(bottomRight / cell - kSlack) + 1.0f, cells);
    return {{begin.x * cell.x, size.y - end.y * cell.y}, {end.x * cell.x, size.y - begin.y * cell.y}};
}

}  // namespace

std::optional<Rect> InkMeasures::Covers(const Sprite& sprite) {
    const std::string& path = sprite.Path();
    if (const auto known = m_covers.find(path); known != m_covers.end()) return known->second;
    const std::size_t hash = path.find('#');
    if (hash == std::string::npos) {
        Remember(sprite, Svg::RasteriseWhole(sprite, kScale), kScale);
    } else {
        const Sprite file = Sprite::Find(std::string_view(path).substr(0, hash));
        for (const SpriteRaster& part : Svg::RasteriseParts(file, kScale)) Remember(file, part, kScale);
    }
    return m_covers[path];
}

void InkMeasures::Remember(const Sprite& file, const SpriteRaster& raster, float scale) {
    if (m_covers.contains(raster.path)) return;
    const bool hasInk = !raster.raster.pixels.empty();
    m_covers[raster.path] = !hasInk           ? std::nullopt
                            : scale == kScale ? std::optional(raster.covers)
                                              : std::optional(OnGrid(raster.ink, file.Size()));
}

}  // namespace Engine
