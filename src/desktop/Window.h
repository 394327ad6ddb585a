#pragma once

#include "desktop/Sdl.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Desktop {

/// A resizable portrait window that fits the display.
class Window {
public:
    /// Throws a FatalError when there is no display.
    explicit Window(const std::string& title);

    void SetIcon(const Engine::Sprite& icon);
    /// In the units of the mouse's positions, which on a dense display are not its pixels.
    Engine::Vec2 Size() const;
    /// Frames a second.
    int RefreshRate() const;
    SDL_Window* Handle() const { return m_window.get(); }

private:
    Subsystem m_video;
    Engine::Owned<SDL_Window, SDL_DestroyWindow> m_window;
};

}  // namespace Desktop
