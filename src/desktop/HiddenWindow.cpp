/*
 * Starts SDL's video on its offscreen driver and makes a hidden window there, throwing with SDL's
 * error text if either step fails.
 */
#include "desktop/HiddenWindow.h"

#include "engine/core/Log.h"

namespace Desktop {
namespace {

Subsystem StartUnseenVideo() {
    // Override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Subsystem(SDL_INIT_VIDEO);
}

}  // namespace

HiddenWindow::HiddenWindow(int width, int height) : m_video(StartUnseenVideo()) {
    if (m_video) m_window.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN));
    if (!m_window) throw Engine::FatalError(fmt::format("there is nothing to draw with: {}", SDL_GetError()));
}

}  // namespace Desktop
