#include "engine/audio/Audio.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/System.h"

namespace Engine {
namespace {

struct Listener : System {
    Event<const SoundCommand&> commands;
    float volume = 1;
    std::uint64_t lastSource = 0;
};

}  // namespace

Event<const SoundCommand&>& Audio::Commands() {
    return GetSystem<Listener>().commands;
}

float Audio::ListenerVolume() {
    return GetSystem<Listener>().volume;
}

void Audio::SetListenerVolume(float volume) {
    GetSystem<Listener>().volume = Clamp01(volume);
    Commands().Raise({.kind = SoundCommand::Kind::SetVolume, .volume = ListenerVolume()});
}

SoundSource::SoundSource() : m_id(++GetSystem<Listener>().lastSource) {}

void SoundSource::Play() {
    if (!m_clip || !IsLive()) return;
    m_isStarted = true;
    Audio::Commands().Raise({SoundCommand::Kind::Play, m_id, m_clip, m_volume, m_loop});
}

void SoundSource::Stop() {
    if (std::exchange(m_isStarted, false)) Audio::Commands().Raise({SoundCommand::Kind::Stop, m_id});
}

void SoundSource::PlayOneShot(const SoundClip& clip) {
    if (clip && IsLive()) Audio::Commands().Raise({SoundCommand::Kind::OneShot, m_id, clip, m_volume});
}

}  // namespace Engine
