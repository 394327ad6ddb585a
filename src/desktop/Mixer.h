#pragma once

#include <array>
#include <map>

#include <SDL_mixer.h>

#include "desktop/Sdl.h"
#include "engine/audio/Audio.h"

namespace Desktop {

/// Makes the sounds that the running game asks for. Without a sound device it stays silent.
class Mixer : public Engine::Tracked {
public:
    Mixer();
    ~Mixer() override;

    /// A paused mixer lets go of the device, whose thread would keep running. Afterwards the loops begin again.
    void SetPaused(bool paused);

private:
    static constexpr int kChannels = 32;

    bool Open();
    void Close();
    void Obey(const Engine::SoundCommand& command);
    void Start(const Engine::SoundCommand& command);
    void Stop(std::uint64_t source);
    void ApplyVolume(int channel);
    /// Null, and logged once, when it is missing or broken.
    Mix_Chunk* Load(const Engine::SoundClip& clip);

    Subsystem m_audio{SDL_INIT_AUDIO};
    bool m_isOpen = false;
    std::map<std::string, Engine::Owned<Mix_Chunk, Mix_FreeChunk>> m_clips;
    std::array<Engine::SoundCommand, kChannels> m_channels{};  ///< what each was last given
    std::map<std::uint64_t, Engine::SoundCommand> m_loops;     ///< by source
};

}  // namespace Desktop
