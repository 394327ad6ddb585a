/*
 * Carries out the sound commands of the running game on SDL_mixer's channels. Commands arrive in
 * Obey, which starts and stops sounds; m_channels remembers the command behind each channel, for
 * volumes and for choosing one to replace. Looping sounds are also kept in m_loops, which outlives
 * the device, so that SetPaused can close it and start them again later.
 */
#include "desktop/Mixer.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"

using namespace Engine;

namespace Desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

}  // namespace

Mixer::Mixer() {
    if (!Open()) Log::Warning("there is no sound device, so the game is silent: {}", SDL_GetError());
    Audio::Commands().Add(this, &Mixer::Obey);
}

Mixer::~Mixer() {
    // Ends playback before the members go, since channels may still be reading the chunks in
    // m_clips.
    Close();
}

bool Mixer::Open() {
    // No change of format is allowed, so the loaded clips suit the device whenever it is opened.
    m_isOpen = m_audio && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
    if (m_isOpen) Mix_AllocateChannels(kChannels);
    return m_isOpen;
}

void Mixer::Close() {
    if (std::exchange(m_isOpen, false)) Mix_CloseAudio();
}

void Mixer::SetPaused(bool paused) {
    if (paused) return Close();
    if (m_isOpen || !Open()) return;
    for (const auto& [source, loop] : m_loops) Start(loop);
}

void Mixer::Obey(const SoundCommand& command) {
    switch (command.kind) {
        case SoundCommand::Kind::Play:
            // This also forgets the source's earlier loop, which would otherwise come back after a
            // pause.
            Stop(command.source);
            // Noted even while the device is closed: Start does nothing then, and SetPaused starts
            // the loop later.
            if (command.loops) m_loops[command.source] = command;
            return Start(command);
        case SoundCommand::Kind::OneShot: return Start(command);
        case SoundCommand::Kind::Stop: return Stop(command.source);
        case SoundCommand::Kind::SetVolume:
            for (int channel = 0; m_isOpen && channel < kChannels; ++channel) ApplyVolume(channel);
    }
}

void Mixer::Start(const SoundCommand& command) {
    Mix_Chunk* chunk = m_isOpen ? Load(command.clip) : nullptr;
    if (!chunk) return;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // In such a din nobody misses a one-shot, but a source's own sound may be the music.
        if (command.kind == SoundCommand::Kind::OneShot) return;
        // Takes the first channel whose sound does not loop. If all 32 loop, the search ends at
        // 32, and the remainder makes that channel 0.
        channel = int(std::ranges::find(m_channels, false, &SoundCommand::loops) - m_channels.begin()) % kChannels;
    }
    m_channels[channel] = command;
    ApplyVolume(channel);
    Mix_PlayChannel(channel, chunk, command.loops ? -1 : 0);
}

void Mixer::Stop(std::uint64_t source) {
    m_loops.erase(source);
    for (int channel = 0; m_isOpen && channel < kChannels; ++channel) {
        const SoundCommand& playing = m_channels[channel];
        // One-shots from the same source play on to their end.
        if (playing.source == source && playing.kind == SoundCommand::Kind::Play) Mix_HaltChannel(channel);
    }
}

void Mixer::ApplyVolume(int channel) {
    // A volume of 0.5 under a listener volume of 0.5 gives 32 of SDL_mixer's 128.
    Mix_Volume(channel, int(Clamp01(m_channels[channel].volume) * Audio::ListenerVolume() * MIX_MAX_VOLUME));
}

Mix_Chunk* Mixer::Load(const SoundClip& clip) {
    // A failed clip leaves its empty entry behind, so the file is not read or reported again.
    const auto [entry, isNew] = m_clips.try_emplace(clip.name);
    if (isNew) {
        if (const std::optional<std::string> wave = Resources::ReadFile(clip.Path()); wave && !wave->empty()) {
            entry->second.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave->data(), int(wave->size())), SDL_TRUE));
        }
        if (!entry->second) Log::Error("the sound {} is missing or broken", clip.Path());
    }
    return entry->second.get();
}

}  // namespace Desktop
