#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

struct _cairo;

namespace Engine {

struct Raster {
    static constexpr int kMaxSide = 4000;

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  ///< 0xAARRGGBB multiplied by the alpha, top row first

    /// What `paint` draws on a canvas of `size`, y down. The pixels cover the canvas exactly, at about `scale`
    /// of them to one of its units.
    static Raster Paint(Vec2 size, float scale, const std::function<void(_cairo*)>& paint);

    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
    /// Where the cut reaches beyond an edge, the edge is repeated.
    Raster Cut(int left, int top, int cutWidth, int cutHeight) const;
    /// The pixels as they are before the multiplication by their alpha.
    Raster WithStraightAlpha() const;
    /// Throws when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;
};

}  // namespace Engine
