/*
 * Steps through a pattern of vibrations by counting down the current one in the Services phase.
 * Play and PlayConstant both hand their pattern to the shared Player, which replaces whatever was
 * playing. Losing the focus or being switched off ends the pattern, and coming back does not
 * resume it.
 */
#include "engine/audio/Haptics.h"

#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace Engine::Haptics {
namespace {

struct Player : System {
    // An empty pattern is ignored and does not end the one that is playing. The parameter is a
    // copy, so the loaded clip can be played again.
    void Start(HapticClip pattern, bool repeats) {
        if (!enabled || !focused || pattern.empty()) return;
        playing = std::move(pattern);
        playingLoops = repeats;
        Begin(0);
    }

    void Begin(std::size_t index) {
        current = index;
        remaining = playing[index].seconds;
        vibrations.Raise(playing[index]);
    }

    void Step(Phase phase) override {
        if (phase != Phase::Services || playing.empty()) return;
        remaining -= Time::UnscaledDeltaTime();
        if (remaining > 0) return;
        // A pattern that runs out raises no closing vibration, as Stop does.
        if (current + 1 == playing.size() && !playingLoops) return playing.clear();
        Begin((current + 1) % playing.size());
    }

    Event<const Vibration&> vibrations;
    HapticClip loaded, playing;
    std::size_t current = 0;
    float remaining = 0;
    bool loadedLoops = false, playingLoops = false;
    bool enabled = true, focused = true;
};

Player& Get() {
    return GetSystem<Player>();
}

}  // namespace

Event<const Vibration&>& Vibrations() {
    return Get().vibrations;
}

void Init() {
    Get();
}

bool IsEnabled() {
    return Get().enabled;
}

void SetEnabled(bool enabled) {
    Get().enabled = enabled;
    if (!enabled) Stop();
}

void OnFocus(bool focused) {
    Get().focused = focused;
    if (!focused) Stop();
}

void PlayConstant(float amplitude, float frequency, float seconds) {
    Get().Start({{amplitude, frequency, seconds}}, false);
}

void Load(HapticClip clip) {
    Get().loaded = std::move(clip);
}

void SetLoop(bool loops) {
    Get().loadedLoops = loops;
}

void Play() {
    Get().Start(Get().loaded, Get().loadedLoops);
}

void Stop() {
    // Empties the pattern first, and raises the zero vibration only if something was playing.
    if (!std::exchange(Get().playing, {}).empty()) Get().vibrations.Raise({});
}

}  // namespace Engine::Haptics
