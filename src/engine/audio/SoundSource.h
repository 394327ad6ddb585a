#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays sounds while it is live, and stops when it is disabled.
class SoundSource : public Component {
public:
    SoundSource();

    SoundClip m_clip;
    float m_volume = 1;
    bool m_loop = false;

    /// From the start, also when it is playing.
    void Play();
    void Stop();
    /// Overlaps freely, and always plays to its end.
    void PlayOneShot(const SoundClip& clip);

private:
    void OnDisable() override { Stop(); }

    std::uint64_t m_id;
    bool m_isStarted = false;
};

}  // namespace Engine
