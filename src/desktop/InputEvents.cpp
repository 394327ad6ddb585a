/*
 * Turns an SDL event into the game's own input event, or into nothing when it has no meaning
 * there. Mouse positions are divided by the window's size, while SDL gives finger positions as
 * shares already; both then pass through OnScreen.
 */
#include "desktop/InputEvents.h"

#include "engine/input/Screen.h"

using namespace Engine;

namespace Desktop {
namespace {

constexpr SDL_Keycode kLastAscii = 127;

/// From a share of the window, measured from its top-left corner.
Vec2 OnScreen(Vec2 share) {
    // SDL's y grows downwards and the screen's upwards, so a share of (0.25, 0.25) on a 720 by
    // 1280 screen becomes (180, 960).
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

InputEvent FromFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& finger) {
    return {kind, OnScreen({finger.x, finger.y}), int(finger.fingerId)};
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 windowSize) {
    using enum InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return InputEvent{PointerMove, OnScreen(Vec2(event.motion.x, event.motion.y) / windowSize)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp,
                              OnScreen(Vec2(event.button.x, event.button.y) / windowSize)};
        case SDL_MOUSEWHEEL: return InputEvent{.kind = Wheel, .wheel = event.wheel.preciseY};
        case SDL_FINGERDOWN: return FromFinger(TouchDown, event.tfinger);
        case SDL_FINGERMOTION: return FromFinger(TouchMove, event.tfinger);
        case SDL_FINGERUP: return FromFinger(TouchUp, event.tfinger);
        case SDL_KEYDOWN:
            // A key that is held down counts once, at its first press.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_AC_BACK) return InputEvent{.kind = KeyDown, .key = Key::Back};
            // SDL gives keys without a character, such as the arrows, codes far above this.
            if (event.key.keysym.sym > kLastAscii) break;
            return InputEvent{.kind = KeyDown, .key = Key(event.key.keysym.sym)};
    }
    return std::nullopt;
}

}  // namespace Desktop
