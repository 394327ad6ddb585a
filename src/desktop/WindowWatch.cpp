#include "desktop/WindowWatch.h"

#include <dlfcn.h>

#include <atomic>

#include <SDL_syswm.h>
#include <X11/Xlibint.h>

/// Mesa's software driver asks for the window's size before it draws, and when the answer is a failure, as it is once
/// the window or the connection is gone, it draws by whatever its variables held, past the end of its buffers. This
/// stands in front of X's own for every library, and answers a failure with a size of none.
extern "C" Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y, unsigned* width,
                               unsigned* height, unsigned* border, unsigned* depth) {
    static const auto ask = reinterpret_cast<decltype(&XGetGeometry)>(dlsym(RTLD_NEXT, "XGetGeometry"));
    const Status status = ask ? ask(display, drawable, root, x, y, width, height, border, depth) : 0;
    if (status == 0) {
        *root = 0;
        *x = *y = 0;
        *width = *height = *border = *depth = 0;
    }
    return status;
}

namespace Desktop {
namespace {

// X's handlers take no state of their own. They run on whichever thread speaks to X when the news arrives.
std::atomic<bool> g_isWindowGone = false, g_isConnectionLost = false;
std::atomic<Display*> g_display = nullptr;
std::atomic<::Window> g_window = 0;
XErrorHandler g_passError = nullptr;
XIOErrorHandler g_passConnectionLoss = nullptr;

/// Once the window is gone, whatever is still asked of it fails, and each failure is let pass.
int OnError(Display* display, XErrorEvent* error) {
    const bool namesWindow = error->resourceid != 0 && error->resourceid == g_window;
    if (namesWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) g_isWindowGone = true;
    return g_isWindowGone ? 0 : g_passError(display, error);
}

/// In place of X's message.
int OnConnectionLoss(Display* display) {
    if (display != g_display) return g_passConnectionLoss(display);
    g_isConnectionLost = true;
    return 0;
}

/// In place of X's exit. X calls it having let go of the display's lock and taken the one that XLockDisplay takes, as
/// it would at an exit; the locks go back as the call to which X returns expects them.
void OnConnectionLossExit(Display* display, void* /*data*/) {
    g_isConnectionLost = true;
    XUnlockDisplay(display);
    LockDisplay(display);
}

/// Another program that destroys the window says so first, while the game may not yet have asked anything of it.
int OnEvent(void* /*data*/, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = event->syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == g_window) g_isWindowGone = true;
    return 0;
}

}  // namespace

WindowWatch::WindowWatch() {
    g_isWindowGone = g_isConnectionLost = false;
    g_passError = XSetErrorHandler(OnError);
    g_passConnectionLoss = XSetIOErrorHandler(OnConnectionLoss);
}

WindowWatch::~WindowWatch() {
    SDL_DelEventWatch(OnEvent, nullptr);
    XSetIOErrorHandler(g_passConnectionLoss);
    XSetErrorHandler(g_passError);
    g_window = 0;
    g_display = nullptr;
}

void WindowWatch::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_display = info.info.x11.display;
    g_window = info.info.x11.window;
    XSetIOErrorExitHandler(info.info.x11.display, OnConnectionLossExit, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(OnEvent, nullptr);
}

WindowWatch::Loss WindowWatch::Lost() const {
    return g_isConnectionLost ? Loss::Connection : g_isWindowGone ? Loss::Window : Loss::Nothing;
}

}  // namespace Desktop
