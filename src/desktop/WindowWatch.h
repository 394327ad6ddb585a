#pragma once

#include "desktop/Sdl.h"

namespace Desktop {

/// Notices a window taken away from outside under X: destroyed by another program, or gone with the display's
/// connection (the server ended, or the game cut off from it, as xkill does). X's own answer to either is to end the
/// program with status 1 from inside its error handlers, before the game could save. While a watch lives, either is
/// noted instead, and what is asked of the lost window is let fail quietly, so that the game can quit as on a hang-up.
///
/// One watch at a time. It is made before the video starts, so that the handler that SDL sets passes X's errors on
/// to it, and ends after the video, whose own end still speaks to the lost window.
class WindowWatch {
public:
    WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
    ~WindowWatch();

    enum class Loss {
        Nothing,
        Window,      ///< the window alone, destroyed by another program
        Connection,  ///< the display's connection, and the window with it, whatever went first
    };

    /// Watches `window` from now on. A window that is not under X is never lost.
    void Watch(SDL_Window* window);
    Loss Lost() const;
};

}  // namespace Desktop
