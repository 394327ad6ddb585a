#pragma once

#include "desktop/Sdl.h"
#include "engine/audio/Haptics.h"

namespace Desktop {

/// Plays the running game's haptics on every attached controller that has motors.
class Rumble : public Engine::Tracked {
public:
    Rumble();

    /// Follows the controllers as they come and go.
    void Handle(const SDL_Event& event);

private:
    void Play(const Engine::Vibration& vibration);

    Subsystem m_joysticks{SDL_INIT_JOYSTICK};
    std::vector<Engine::Owned<SDL_Joystick, SDL_JoystickClose>> m_controllers;
};

}  // namespace Desktop
