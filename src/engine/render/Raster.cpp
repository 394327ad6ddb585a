/*
 * Makes and reworks blocks of pixels, with cairo doing the drawing and the PNG output. Cairo works
 * straight on a raster's own vector through SurfaceOver, so nothing is copied between the two. The
 * other methods leave their raster as it is and work on a new one.
 */
#include "engine/render/Raster.h"

#include <cairo.h>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"

namespace Engine {
namespace {

// The surface borrows the pixels: `raster` must outlive it, and its vector must not be resized
// meanwhile.
Owned<cairo_surface_t, cairo_surface_destroy> SurfaceOver(Raster& raster) {
    return Owned<cairo_surface_t, cairo_surface_destroy>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * int(sizeof(std::uint32_t))));
}

Raster Blank(int width, int height) {
    return {width, height, std::vector<std::uint32_t>(std::size_t(width * height))};
}

}  // namespace

Raster Raster::Paint(Vec2 size, float scale, const std::function<void(cairo_t*)>& paint) {
    const Vec2 pixels = glm::clamp(glm::round(size * scale), 1.0f, float(kMaxSide));
    Raster raster = Blank(int(pixels.x), int(pixels.y));
    const auto surface = SurfaceOver(raster);
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // Each axis gets its own scale to make up for the rounding. A width of 10.3 at scale 1 becomes
    // 10 pixels, so x is scaled by 10 / 10.3.
    cairo_scale(cairo.get(), double(pixels.x) / size.x, double(pixels.y) / size.y);
    paint(cairo.get());
    // Cairo may hold back drawing until the flush, so it comes before anyone reads the pixels.
    cairo_surface_flush(surface.get());
    return raster;
}

// The raster needs at least one pixel, since there must be an edge to repeat. With `left` at -1,
// the first two columns of the cut both show column 0.
Raster Raster::Cut(int left, int top, int cutWidth, int cutHeight) const {
    Raster cut = Blank(cutWidth, cutHeight);
    auto next = cut.pixels.begin();
    for (int y = top; y < top + cutHeight; ++y) {
        const int row = std::clamp(y, 0, height - 1);
        for (int x = left; x < left + cutWidth; ++x) *next++ = At(std::clamp(x, 0, width - 1), row);
    }
    return cut;
}

Raster Raster::WithStraightAlpha() const {
    Raster straight = *this;
    for (std::uint32_t& pixel : straight.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 0xff) continue;
        // For 0x80400000 red is 0x40 * 255 / 128 = 127, rounded down. A channel is at most its
        // alpha, so the result fits in eight bits and does not spill into its neighbour.
        const auto channel = [&](int shift) { return (pixel >> shift & 0xff) * 0xff / alpha << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    return straight;
}

void Raster::WritePng(const std::filesystem::path& file) const {
    // Cairo wants pixels it may write to, which a const raster cannot give.
    Raster copy = *this;
    const cairo_status_t status = cairo_surface_write_to_png(SurfaceOver(copy).get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(
            fmt::format("{} cannot be written: {}", file.string(), cairo_status_to_string(status)));
    }
}

}  // namespace Engine
