#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Engine {

/// The name of a state or a parameter, hashed so that it can be kept and compared cheaply.
class NameHash {
public:
    constexpr NameHash() = default;
    constexpr NameHash(std::string_view name) : m_value(2166136261u) {
        for (char letter : name) m_value = (m_value ^ std::uint8_t(letter)) * 16777619u;
    }
    constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
    NameHash(const std::string& name) : NameHash(std::string_view(name)) {}

    bool operator==(const NameHash&) const = default;

private:
    std::uint32_t m_value = 0;
};

/// Keyframed motion for the named parts of a figure. docs/art.md describes the file.
struct Clip {
    enum Channel { kX, kY, kRotate, kScaleX, kScaleY, kAlpha, kVisible, kChannelCount };

    struct Key {
        float time;
        float value;
    };

    struct Track {
        int part;  ///< index into ClipSet::parts
        std::array<std::vector<Key>, kChannelCount> channels;
    };

    struct Event {
        float time;
        std::string message;
    };

    /// `rest` when the track leaves the channel alone.
    float Sample(const Track& track, Channel channel, float time, float rest) const;

    std::string name;
    float length = 1;  ///< seconds
    bool loops = false;
    bool isLinear = false;
    int next = -1;  ///< the clip that follows one that does not loop
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// Clips that belong together, and the rules by which an Animator's parameters choose among them.
struct ClipSet {
    /// Leads to a clip when its trigger is set, or while its number lies within the range.
    struct Transition {
        int from = -1;  ///< any other clip when negative
        int to = 0;
        NameHash parameter;
        bool isTrigger = false;
        float min = 0, max = 0;
    };

    /// animations/<name>.json among the assets, read once. Null, and logged, when it is missing or broken.
    static std::shared_ptr<const ClipSet> Load(std::string_view name);
    /// Throws a JsonError.
    static std::shared_ptr<const ClipSet> FromJson(const Json& json);

    /// By name or alias; negative when there is none.
    int Find(NameHash name) const;

    std::vector<std::string> parts;  ///< every part that some clip moves; "." is the figure itself
    std::vector<Clip> clips;
    std::vector<std::pair<NameHash, int>> names;
    std::vector<Transition> transitions;
    int defaultClip = -1;
};

}  // namespace Engine
