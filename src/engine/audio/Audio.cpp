/*
 * Keeps the game's sound state and turns requests into commands for whoever makes the sound. One
 * shared system holds the command event, the listener's volume, the last id given to a source and
 * the verdict on clips already checked. A SoundSource makes sure that it is live and its clip
 * playable before it raises a play, tagged with its own id so that a later stop can name it.
 */
#include "engine/audio/Audio.h"

#include <map>

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

struct Listener : System {
    Event<const SoundCommand&> commands;
    float volume = 1;
    std::uint64_t lastSource = 0;
    std::map<std::string, bool, std::less<>> playable;  ///< by clip name
};

/// Whether a file is a wave that holds sound: a format and some samples, with no chunk cut short.
bool IsWave(std::string_view file) {
    // Reads a little-endian number: the bytes 10 02 in hex give 0x0210. The caller makes sure that
    // they lie inside the file.
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | std::uint8_t(file[at + i]);
        return value;
    };
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return false;
    bool hasFormat = false;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::string_view id = file.substr(at, 4);
        const std::size_t size = number(at + 4, 4), body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap around.
        if (size > file.size() - body) return false;
        if (id == "fmt ") {
            // The size is tested first, because the last field read ends 16 bytes into the chunk.
            const bool hasChannels = size >= 16 && number(body + 2, 2) > 0;
            hasFormat = hasChannels && number(body + 4, 4) > 0 && number(body + 14, 2) > 0;
        }
        if (id == "data") return hasFormat && size > 0;
        // Chunks are padded to an even length: after 5 bytes at 20 the next chunk starts at 26.
        at = body + size + size % 2;
    }
    return false;
}

}  // namespace

bool Audio::IsPlayable(const SoundClip& clip) {
    auto& known = GetSystem<Listener>().playable;
    if (const auto match = known.find(clip.name); match != known.end()) return match->second;

    const std::optional<std::string> file = Resources::ReadFile(clip.Path());
    const bool isPlayable = file && IsWave(*file);
    if (!isPlayable) Log::Error("the sound {} is missing or broken", clip.Path());
    known.emplace(clip.name, isPlayable);
    return isPlayable;
}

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
    if (!m_clip || !IsLive() || !Audio::IsPlayable(m_clip)) return;
    // Stays set when a clip runs out by itself, so a later Stop is still sent.
    m_isStarted = true;
    Audio::Commands().Raise({SoundCommand::Kind::Play, m_id, m_clip, m_volume, m_loop});
}

void SoundSource::Stop() {
    if (std::exchange(m_isStarted, false)) Audio::Commands().Raise({SoundCommand::Kind::Stop, m_id});
}

void SoundSource::PlayOneShot(const SoundClip& clip) {
    if (clip && IsLive() && Audio::IsPlayable(clip))
        Audio::Commands().Raise({SoundCommand::Kind::OneShot, m_id, clip, m_volume});
}

}  // namespace Engine
