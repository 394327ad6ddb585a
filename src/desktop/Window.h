#pragma once

#include "desktop/Sdl.h"
#include "desktop/WindowWatch.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Desktop {

/// A resizable portrait window that fits the display.
class Window {
public:
    /// Throws a FatalError when there is no display.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(const Engine::Sprite& icon);
    /// In the units of the mouse's positions, which on a dense display are not its pixels.
    Engine::Vec2 Size() const;
    /// Frames a second.
    int RefreshRate() const;
    SDL_Window* Handle() const { return m_window.get(); }
    /// Whether it was taken away from outside. The game can still quit as usual.
    WindowWatch::Loss Lost() const { return m_watch.Lost(); }

private:
    WindowWatch m_watch;
    Subsystem m_video;
    Engine::Owned<SDL_Window, SDL_DestroyWindow> m_window;
};

}  // namespace Desktop
