#pragma once

#include "desktop/Sdl.h"

namespace Desktop {

/// Something for a Renderer to draw in where there is no display.
class HiddenWindow {
public:
    /// Throws a FatalError when there can be none.
    HiddenWindow(int width, int height);

    SDL_Window* Handle() const { return m_window.get(); }

private:
    Subsystem m_video;
    Engine::Owned<SDL_Window, SDL_DestroyWindow> m_window;
};

}  // namespace Desktop
