/*
 * Packs rasters into square textures by filling horizontal shelves, and hands back slots that hold
 * only a weak reference to their page. Adding a raster tries the existing pages in order and makes
 * a new one when none has room. Use resets a page's idle count and Trim raises it, so when the
 * pixel budget is exceeded the page longest unused goes, and every slot on it becomes lost.
 */
#include "desktop/Atlas.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

using namespace Engine;

namespace Desktop {
namespace {

/// Pixels of a raster's own edge around it, so that filtering never reaches a neighbour.
constexpr int kGutter = 1;

/// The raster with its edge repeated kGutter times around it, copied a row at a time.
Raster WithGutter(const Raster& raster) {
    Raster padded{raster.width + 2 * kGutter, raster.height + 2 * kGutter, {}};
    padded.pixels.resize(std::size_t(padded.width) * std::size_t(padded.height));
    for (int y = 0; y < padded.height; ++y) {
        // Clamping repeats the outer rows: for a raster 10 high, y = 0 and 1 both read row 0, and
        // y = 10 and 11 both read row 9.
        const auto from = raster.pixels.begin() + std::clamp(y - kGutter, 0, raster.height - 1) * raster.width;
        const auto to = padded.pixels.begin() + y * padded.width;
        std::fill(to, to + kGutter, *from);
        std::copy(from, from + raster.width, to + kGutter);
        std::fill(to + kGutter + raster.width, to + padded.width, *(from + raster.width - 1));
    }
    return padded;
}

}  // namespace

struct Atlas::Page {
    struct Shelf {
        int top, height, filled;
    };

    // First fit: a shelf takes a raster no taller than itself and at least about two thirds of its
    // height, so a height of 20 goes on shelves of 20 to 30. This bounds the height wasted.
    // Otherwise a new shelf opens under the last; nothing is returned when the page lacks the
    // room.
    std::optional<SDL_Rect> Reserve(int width, int height) {
        if (width > side) return std::nullopt;
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
            return row.height >= height && row.height <= height * 3 / 2 && row.filled + width <= side;
        });
        if (shelf == shelves.end()) {
            const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
            if (top + height > side) return std::nullopt;
            shelf = shelves.insert(shelf, {top, height, 0});
        }
        return SDL_Rect{std::exchange(shelf->filled, shelf->filled + width), shelf->top, width, height};
    }

    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    int side = 0;
    bool isPremultiplied = true;
    int idleFrames = 0;
    std::vector<Shelf> shelves;
};

SDL_BlendMode PremultipliedBlend() {
    // The result is source + destination * (1 - source alpha). The source is not scaled again, as
    // its colours already carry their alpha.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* Atlas::Slot::Use() const {
    // The lock lasts only for this call; the atlas keeps the page alive, so the returned pointer
    // is good until Trim drops it.
    const std::shared_ptr<Page> page = m_page.lock();
    page->idleFrames = 0;
    return page->texture.get();
}

Atlas::Atlas(SDL_Renderer* renderer, int pageSide, int pagesKept)
    : m_renderer(renderer), m_pageSide(pageSide), m_pixelsKept(std::int64_t(pageSide) * pageSide * pagesKept) {}

void Atlas::Grow(int side, int empty) {
    const auto isEmpty = [&](const std::shared_ptr<Page>& page) { return page->side == side && page->shelves.empty(); };
    for (auto count = std::ranges::count_if(m_pages, isEmpty); count < empty; ++count) {
        if (!MakePage(side)) return;
    }
}

Atlas::Slot Atlas::Add(const Raster& raster) {
    if (raster.pixels.empty()) return {};
    Raster padded = WithGutter(raster);
    std::shared_ptr<Page> page;
    std::optional<SDL_Rect> room;
    for (std::size_t i = 0; !room; ++i) {
        // Rounded up to a power of two: with pages of 1024, a padded width of 1102 asks for 2048.
        // A page made here is empty and large enough, so Reserve succeeds and the loop ends.
        const int sideNeeded = int(std::bit_ceil(unsigned(std::max({m_pageSide, padded.width, padded.height}))));
        page = i < m_pages.size() ? m_pages[i] : MakePage(sideNeeded);
        if (!page) return {};
        room = page->Reserve(padded.width, padded.height);
    }
    if (!page->isPremultiplied) padded = padded.WithStraightAlpha();
    SDL_UpdateTexture(page->texture.get(), &*room, padded.pixels.data(), padded.width * int(sizeof(std::uint32_t)));
    page->idleFrames = 0;

    Slot slot;
    slot.m_page = page;
    // Texture rows run downwards, so the origin is the raster's lower edge and the extent's height
    // is negative, which makes shares count upwards. The gutter is left out.
    slot.m_bottomLeft = Vec2(room->x + kGutter, room->y + kGutter + raster.height) / float(page->side);
    slot.m_extent = Vec2(raster.width, -raster.height) / float(page->side);
    return slot;
}

std::shared_ptr<Atlas::Page> Atlas::MakePage(int side) {
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!texture) {
        Log::Warning("no texture of {0} by {0} pixels can be made: {1}", side, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const auto page = m_pages.emplace_back(std::make_shared<Page>());
    page->texture.reset(texture);
    page->side = side;
    // A renderer that refuses the blend mode gets a page whose rasters Add converts to straight
    // alpha.
    page->isPremultiplied = SDL_SetTextureBlendMode(texture, PremultipliedBlend()) == 0;
    return page;
}

void Atlas::Trim() {
    std::int64_t pixels = 0;
    for (const auto& page : m_pages) {
        pixels += page->side * page->side;
        ++page->idleFrames;
    }
    // The budget counts pixels, not pages: a page of 2048 weighs as much as four of 1024.
    while (pixels > m_pixelsKept) {
        const auto idlest = std::ranges::max_element(m_pages, {}, &Page::idleFrames);
        pixels -= (*idlest)->side * (*idlest)->side;
        m_pages.erase(idlest);
    }
}

}  // namespace Desktop
