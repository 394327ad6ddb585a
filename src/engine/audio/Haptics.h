#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace Engine {

/// One steady vibration. Amplitude and frequency go from 0 to 1; an amplitude of 0 stops the motor.
struct Vibration {
    float amplitude = 0;
    float frequency = 0;
    float seconds = 0;
};

using HapticClip = std::vector<Vibration>;

/// Plays one pattern at a time, and only while it is switched on and the game has the focus.
namespace Haptics {

/// Raised for each vibration as it begins, for whoever has a motor.
Event<const Vibration&>& Vibrations();

void Init();
bool IsEnabled();
void SetEnabled(bool enabled);
void OnFocus(bool focused);

void PlayConstant(float amplitude, float frequency, float seconds);
void Load(HapticClip clip);
void SetLoop(bool loops);
/// The loaded clip.
void Play();
void Stop();

}  // namespace Haptics
}  // namespace Engine
