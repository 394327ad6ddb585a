/*
 * Keeps open the controllers that can rumble and sends them the game's vibrations. Handle must be
 * given SDL's joystick events, for Play reaches just the controllers it has gathered.
 */
#include "desktop/Rumble.h"

#include "engine/core/Math.h"

using namespace Engine;

namespace Desktop {

Rumble::Rumble() {
    Haptics::Vibrations().Add(this, &Rumble::Play);
}

void Rumble::Handle(const SDL_Event& event) {
    if (event.type == SDL_JOYDEVICEADDED) {
        Owned<SDL_Joystick, SDL_JoystickClose> controller(SDL_JoystickOpen(event.jdevice.which));
        // One that cannot rumble is closed again on leaving this block.
        if (controller && SDL_JoystickHasRumble(controller.get())) m_controllers.push_back(std::move(controller));
    } else if (event.type == SDL_JOYDEVICEREMOVED) {
        std::erase_if(m_controllers, [](const auto& controller) { return !SDL_JoystickGetAttached(controller.get()); });
    }
}

void Rumble::Play(const Vibration& vibration) {
    // The frequency shares the strength between the heavy motor and the light one.
    const float strength = Clamp01(vibration.amplitude) * SDL_MAX_UINT16, light = Clamp01(vibration.frequency);
    const auto milliseconds = Uint32(std::max(vibration.seconds * 1000, 1.0f));
    for (const auto& controller : m_controllers) {
        // Full amplitude at a frequency of 0.25 gives the heavy motor 49151 and the light one
        // 16383.
        SDL_JoystickRumble(controller.get(), Uint16(strength * (1 - light)), Uint16(strength * light), milliseconds);
    }
}

}  // namespace Desktop
