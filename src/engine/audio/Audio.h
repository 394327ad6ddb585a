#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

/// A sound among the assets, by its name: `coin` is sound/coin.wav. The default one is silence.
struct SoundClip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    std::string Path() const { return "sound/" + name + ".wav"; }
};

/// What the game asks of whoever makes its sound.
struct SoundCommand {
    enum class Kind {
        Play,       ///< in place of what the source was playing
        OneShot,    ///< beside whatever is playing
        Stop,       ///< what the source began with Play
        SetVolume,  ///< of the listener
    };

    Kind kind;
    std::uint64_t source = 0;
    SoundClip clip;
    float volume = 1;
    bool loops = false;
};

namespace Audio {

/// Carries only clips that are playable.
Event<const SoundCommand&>& Commands();
/// Whether the clip's file is there and is a wave with samples. One that is not is logged once, and
/// plays as silence, so that whoever makes the sound, or nobody, the game reports it alike.
bool IsPlayable(const SoundClip& clip);

/// Scales every sound, 0..1.
float ListenerVolume();
void SetListenerVolume(float volume);

}  // namespace Audio
}  // namespace Engine
