/*
 * Draws the current frame into a texture and reads its pixels back into a Raster. The hidden
 * window merely gives the renderer something to belong to, so its 16 by 16 pixels do not limit a
 * picture's size.
 */
#include "desktop/Screenshots.h"

#include "desktop/HiddenWindow.h"
#include "desktop/Renderer.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"

using namespace Engine;

namespace Desktop {

struct Screenshots::Device {
    HiddenWindow window{16, 16};
    // Declared after the window it draws in, so that it is destroyed first.
    Renderer renderer{window.Handle()};
};

Screenshots::Screenshots() : m_device(std::make_unique<Device>()) {}

// Defined here because unique_ptr needs the complete Device to delete it.
Screenshots::~Screenshots() = default;

Raster Screenshots::Take() {
    const auto require = [](bool succeeded) {
        if (!succeeded) throw std::runtime_error(fmt::format("no picture can be taken: {}", SDL_GetError()));
    };
    SDL_Renderer* renderer = m_device->renderer.Handle();
    const glm::ivec2 size(glm::round(Screen::Size() * Screen::Scale()));
    const Owned<SDL_Texture, SDL_DestroyTexture> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    require(target && SDL_SetRenderTarget(renderer, target.get()) == 0);
    m_device->renderer.Draw(DrawList::Build(), Patience::Unlimited);

    Raster picture{size.x, size.y, std::vector<std::uint32_t>(std::size_t(size.x * size.y))};
    // Bytes in a row: 2880 for a width of 720.
    const int pitch = size.x * int(sizeof(std::uint32_t));
    require(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), pitch) == 0);
    return picture;
}

}  // namespace Desktop
