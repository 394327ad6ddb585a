/*
 * Turns SVG files into cropped rasters with librsvg. Each request opens its document once, paints
 * it or one of its layers on a canvas of the whole file's size, finds the ink and cuts it out. The
 * cut's place is then converted back to the file's pixels, so that a user can put it where it was.
 * Failures come back as flags or empty rasters.
 */
#include "engine/render/Svg.h"

#include <librsvg/rsvg.h>

#include "engine/core/Owned.h"
#include "engine/resources/Resources.h"

namespace Engine::Svg {
namespace {

using Document = Owned<RsvgHandle, g_object_unref>;

/// Columns and rows of a raster, without `end`.
struct PixelBox {
    glm::ivec2 begin, end;
};

const guint8* Bytes(std::string_view text) {
    return reinterpret_cast<const guint8*>(text.data());
}

Document Open(const Sprite& picture) {
    const std::optional<std::string> svg = Resources::ReadFile("art/" + picture.Path() + ".svg");
    return Document(svg ? rsvg_handle_new_from_data(Bytes(*svg), svg->size(), nullptr) : nullptr);
}

// Narrows each row from both ends and joins the results. Any pixel that is not zero counts as ink,
// however faint.
std::optional<PixelBox> FindInk(const Raster& raster) {
    const glm::ivec2 size(raster.width, raster.height);
    // Starts inside out, so that the first row with ink sets both corners. If `end.y` is still 0
    // afterwards, there was none.
    PixelBox ink{size, {}};
    for (int y = 0; y < size.y; ++y) {
        int first = 0, end = size.x;
        while (first < end && raster.At(first, y) == 0) ++first;
        while (first < end && raster.At(end - 1, y) == 0) --end;
        if (first < end) ink = {glm::min(ink.begin, {first, y}), glm::max(ink.end, {end, y + 1})};
    }
    if (ink.end.y == 0) return std::nullopt;
    return ink;
}

// The box may reach beyond the raster and is clipped first. An empty box counts as opaque.
bool IsOpaque(const Raster& raster, PixelBox box) {
    box = {glm::max(box.begin, 0), glm::min(box.end, {raster.width, raster.height})};
    for (int y = box.begin.y; y < box.end.y; ++y) {
        for (int x = box.begin.x; x < box.end.x; ++x) {
            if (raster.At(x, y) >> 24 != 0xff) return false;
        }
    }
    return true;
}

/// `fragment` is "#id", or empty for everything.
SpriteRaster Rasterise(RsvgHandle* document, const Sprite& picture, const std::string& fragment, float scale) {
    SpriteRaster result{.path = picture.Path() + fragment, .isBroken = !document};
    if (!document) return result;
    const Vec2 size = picture.Size();
    const Raster canvas = Raster::Paint(size, scale, [&](cairo_t* cairo) {
        const RsvgRectangle viewport{0, 0, size.x, size.y};
        const char* id = fragment.empty() ? nullptr : fragment.c_str();
        // A null id draws the whole document. A layer is drawn at its place in the file, so all
        // parts of a figure share one frame.
        result.isBroken = !rsvg_handle_render_layer(document, cairo, id, &viewport, nullptr);
    });
    const std::optional<PixelBox> ink = FindInk(canvas);
    if (!ink) return result;
    // With one clear pixel around it where the canvas has room, so that a turned edge stays smooth.
    const glm::ivec2 pixelCount(canvas.width, canvas.height);
    const PixelBox cut{glm::max(ink->begin - 1, 0), glm::min(ink->end + 1, pixelCount)};

    const Vec2 pixels(pixelCount);
    const auto inFile = [&](const PixelBox& box) {
        // Rows count down and the file's rects count up. In a file 64 high painted at 128 pixels,
        // rows 16 to 32 lie 8 to 16 from the top, which is 48 to 56 from the bottom.
        const Vec2 topLeft = Vec2(box.begin) / pixels * size, bottomRight = Vec2(box.end) / pixels * size;
        return Rect{{topLeft.x, size.y - bottomRight.y}, {bottomRight.x, size.y - topLeft.y}};
    };
    result.raster = canvas.Cut(cut.begin.x, cut.begin.y, cut.end.x - cut.begin.x, cut.end.y - cut.begin.y);
    result.covers = inFile(cut);
    result.ink = inFile(*ink);
    // Tests the cut with its clear margin, so it holds only when the ink reaches all four edges of
    // the canvas.
    result.isOpaque = IsOpaque(canvas, cut);

    const Sprite::Borders borders = picture.SliceBorders();
    const glm::ivec2 middleBegin(Vec2(borders.left, borders.top) / size * pixels);
    const glm::ivec2 middleEnd((size - Vec2(borders.right, borders.bottom)) / size * pixels);
    // Widened so that the pixels beside the middle count too. Borders of 10 in a width of 64,
    // painted at 80 pixels, give 12 and 67 after truncation, so columns 11 to 68 are tested.
    // Without borders this is the whole canvas.
    result.hasOpaqueMiddle = IsOpaque(canvas, {middleBegin - 1, middleEnd + 2});
    return result;
}

}  // namespace

SpriteRaster RasteriseWhole(const Sprite& picture, float scale) {
    const Document document = Open(picture);
    if (document && std::ranges::any_of(picture.Parts(), &Sprite::Part::hiddenAtRest)) {
        constexpr std::string_view kAtRest = R"([data-rest="hidden"] { display: none; })";
        // Hides the marked elements for this document only, which is opened anew for each call.
        rsvg_handle_set_stylesheet(document.get(), Bytes(kAtRest), kAtRest.size(), nullptr);
    }
    return Rasterise(document.get(), picture, "", scale);
}

// Entry i belongs to part i of the figure, so parts without ink or with errors keep their place.
// Parts hidden at rest are drawn here, as no stylesheet is set.
std::vector<SpriteRaster> RasteriseParts(const Sprite& figure, float scale) {
    const Document document = Open(figure);
    std::vector<SpriteRaster> parts;
    for (const Sprite::Part& part : figure.Parts()) {
        parts.push_back(Rasterise(document.get(), figure, '#' + part.id, scale));
    }
    return parts;
}

}  // namespace Engine::Svg
