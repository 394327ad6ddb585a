/*
 * Opens a portrait window through SDL and answers for its size, refresh rate and icon. The
 * constructor chooses a video driver, starts the video, fits the window to the display and then
 * hands it to the watch, in that order, since each step needs the one before. Without a display, a
 * video driver or a window it throws a FatalError.
 */
#include "desktop/Window.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Svg.h"

using namespace Engine;

namespace Desktop {
namespace {

constexpr glm::ivec2 kShape{9, 16};
constexpr glm::ivec2 kSmallestSize = kShape * 24;
constexpr float kShareOfDisplay = 0.9f;  ///< leaves room for the title bar
constexpr float kIconSide = 128;         ///< pixels
constexpr int kUsualRefreshRate = 60;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

Subsystem StartVideo() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (!IsSet("SDL_VIDEODRIVER")) {
        const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland) throw FatalError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        // Drivers are tried from left to right. The override priority matters when SDL_VIDEODRIVER
        // exists but is empty: a plain hint would yield to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                x11 && wayland ? "x11,wayland"
                                : x11          ? "x11"
                                               : "wayland",
                                SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return Subsystem(SDL_INIT_VIDEO);
}

glm::ivec2 FittingSize() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return Screen::kReferenceSize / 2.0f;
    // Whole multiples of the shape keep the ratio exact. A usable area of 1920 by 1040 leaves 936
    // of height, 936 / 16 gives 58, and the window becomes 522 by 928. On a tiny display the
    // smallest size wins, even if it does not fit.
    const glm::ivec2 room = glm::ivec2(Vec2(display.w, display.h) * kShareOfDisplay) / kShape;
    return glm::max(kShape * std::min(room.x, room.y), kSmallestSize);
}

}  // namespace

Window::Window(const std::string& title) : m_video(StartVideo()) {
    if (!m_video) throw FatalError(fmt::format("the display cannot be opened: {}", SDL_GetError()));
    const glm::ivec2 size = FittingSize();
    const auto open = [&](Uint32 flags) {
        m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        return m_window != nullptr;
    };
    // The plain window is tried only when the one with OpenGL fails.
    if (!open(SDL_WINDOW_OPENGL) && !open(0)) {
        throw FatalError(fmt::format("the window cannot be opened: {}", SDL_GetError()));
    }
    m_watch.Watch(Handle());
    SDL_SetWindowMinimumSize(Handle(), kSmallestSize.x, kSmallestSize.y);
    SDL_StopTextInput();
}

// This body runs before the members end, so it is the last chance to keep the video's end from
// running.
Window::~Window() {
    // The video's end would speak over the lost connection once more, and X would end the program for it.
    if (m_watch.Lost() == WindowWatch::Loss::Connection) m_video.LeaveRunning();
}

void Window::SetIcon(const Sprite& icon) {
    if (!icon) return;
    Raster raster = Svg::RasteriseWhole(icon, kIconSide / icon.Size().x).raster.WithStraightAlpha();
    if (raster.pixels.empty()) return;
    // The surface borrows the raster's pixels without copying them, so the raster must outlive it.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(raster.pixels.data(), raster.width, raster.height, 32,
                                           raster.width * int(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(Handle(), surface.get());
}

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    // At least 1 each way, so that callers can divide by it.
    return glm::max(size, 1);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it does not know it, which counts as a failure here.
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Handle()), &mode) == 0;
    return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace Desktop
