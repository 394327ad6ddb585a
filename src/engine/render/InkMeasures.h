#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/System.h"
#include "engine/render/Svg.h"

namespace Engine {

/// Where each picture has ink, as the sorter judges what stands in front of what: a box on the grid of a coarse
/// raster of its file. It learns the box from any raster of the picture that is made, at any scale, and rasterises
/// coarsely itself only what has never been rasterised. For the game's thread.
class InkMeasures : public System {
public:
    static constexpr float kScale = 0.25f;  ///< the grid's cells to one of the file's pixels

    /// In the file's pixels from its bottom-left corner; none when it has no ink. A figure's part is measured with
    /// the other parts of its file.
    std::optional<Rect> Covers(const Sprite& sprite);
    /// Whether Covers knows it without rasterising.
    bool Knows(std::string_view path) const { return m_covers.contains(path); }
    /// Learns where `raster`, made of `file` at `scale`, has ink, unless that is known already. A raster made at
    /// another scale than the grid's may find a box one cell larger or smaller at each side.
    void Remember(const Sprite& file, const SpriteRaster& raster, float scale);

private:
    std::map<std::string, std::optional<Rect>, std::less<>> m_covers;
};

}  // namespace Engine
