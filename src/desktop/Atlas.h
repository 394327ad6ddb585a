#pragma once

#include <memory>
#include <vector>

#include "desktop/Sdl.h"
#include "engine/render/Raster.h"

namespace Desktop {

/// How colours that are multiplied by their alpha blend. SDL's own software renderer cannot do it.
SDL_BlendMode PremultipliedBlend();

/// Packs rasters into a few large textures, so that many can be drawn by one call. Room is won back a page
/// at a time.
class Atlas {
    struct Page;

public:
    /// Where a raster lies, for as long as its page lasts.
    class Slot {
    public:
        bool IsLost() const { return m_page.expired(); }
        /// Counts as a use of the page. Not for a lost slot.
        SDL_Texture* Use() const;
        /// The texture coordinates of a share of the raster, y up.
        Engine::Vec2 Locate(Engine::Vec2 share) const { return m_bottomLeft + share * m_extent; }

    private:
        friend class Atlas;

        std::weak_ptr<Page> m_page;
        Engine::Vec2 m_bottomLeft, m_extent;
    };

    /// It adds pages of `pageSide` as it needs them, and keeps as many pixels as `pagesKept` of those have.
    Atlas(SDL_Renderer* renderer, int pageSide, int pagesKept);

    /// Adds pages of that side until `empty` of them hold nothing yet.
    void Grow(int side, int empty);

    /// Lost from the start when the raster is empty, or the device has no texture for it.
    Slot Add(const Engine::Raster& raster);
    /// Between frames: drops the pages beyond those kept, the longest unused first.
    void Trim();
    std::size_t PageCount() const { return m_pages.size(); }

private:
    std::shared_ptr<Page> MakePage(int side);

    SDL_Renderer* m_renderer;
    int m_pageSide;
    std::int64_t m_pixelsKept;
    std::vector<std::shared_ptr<Page>> m_pages;
};

}  // namespace Desktop
