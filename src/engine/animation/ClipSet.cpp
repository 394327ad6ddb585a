/*
 * Reads clip sets from JSON and samples their curves. Names of clips and parts become indexes
 * while reading, so a mistyped clip name fails there and not during play. Load keeps each set by
 * name, and FromJson fills it in an order in which each step can look up what the earlier ones
 * entered. Errors travel as JsonError up to Load, which logs them.
 */
#include "engine/animation/ClipSet.h"

#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

// In the order of Clip::Channel, because ReadTrack uses the position found here as the channel's
// index.
constexpr std::array<std::string_view, Clip::kChannelCount> kChannelNames{"x",      "y",     "rotate", "scaleX",
                                                                          "scaleY", "alpha", "visible"};

struct ClipLibrary : System {
    std::map<std::string, std::shared_ptr<const ClipSet>, std::less<>> sets;
};

bool Flag(const Json& json, std::string_view name) {
    const Json* flag = json.Find(name);
    return flag && flag->AsBool();
}

int ClipNamed(const ClipSet& set, const Json& name) {
    const int index = set.Find(name.AsText());
    if (index < 0) name.Fail("there is no such clip");
    return index;
}

Clip::Track ReadTrack(ClipSet& set, const std::string& part, const Json& json) {
    // A part not yet known gets the index one past the end, which is where the next line appends
    // it: after "body" and "arm", "leg" becomes 2. Clips of one set share the list, so a part has
    // the same index in each.
    Clip::Track track{int(std::ranges::find(set.parts, part) - set.parts.begin())};
    if (track.part == std::ssize(set.parts)) set.parts.push_back(part);

    for (const auto& [name, keys] : json.AsObject()) {
        const auto channel = std::ranges::find(kChannelNames, name);
        if (channel == kChannelNames.end()) keys.Fail("there is no such channel");
        std::vector<Clip::Key>& curve = track.channels[channel - kChannelNames.begin()];
        for (const Json& key : keys.AsArray()) curve.push_back({key.At(0).AsFloat(), key.At(1).AsFloat()});
        // Sample relies on this order. Two keys may share a time, which makes the curve jump
        // there.
        if (!std::ranges::is_sorted(curve, {}, &Clip::Key::time)) keys.Fail("the keys are out of order");
    }
    return track;
}

Clip ReadClip(ClipSet& set, const std::string& name, const Json& json) {
    Clip clip{name, json.At("length").AsFloat(), Flag(json, "loop"), Flag(json, "linear")};
    // A loop with no length would pass its end in each frame.
    if (clip.length < 0.001f) json.At("length").Fail("too short");
    // May name a clip that is read later, since FromJson enters the names of all clips first.
    if (const Json* next = json.Find("next")) clip.next = ClipNamed(set, *next);
    if (const Json* tracks = json.Find("tracks")) {
        for (const auto& [part, track] : tracks->AsObject()) clip.tracks.push_back(ReadTrack(set, part, track));
    }
    if (const Json* events = json.Find("events")) {
        for (const Json& event : events->AsArray())
            clip.events.push_back({event.At(0).AsFloat(), event.At(1).AsText()});
    }
    return clip;
}

ClipSet::Transition ReadTransition(const ClipSet& set, const Json& json) {
    constexpr float kUnbounded = std::numeric_limits<float>::max();
    const Json *from = json.Find("from"), *trigger = json.Find("trigger");
    const Json *min = json.Find("min"), *max = json.Find("max");
    // Without a `from` the rule holds for any clip, and a missing bound leaves that side open: a
    // `min` of 0.1 alone means 0.1 or more. A trigger takes precedence over a parameter, which is
    // required only without one.
    return {from ? ClipNamed(set, *from) : -1,
            ClipNamed(set, json.At("to")),
            (trigger ? *trigger : json.At("parameter")).AsText(),
            trigger != nullptr,
            min ? min->AsFloat() : -kUnbounded,
            max ? max->AsFloat() : kUnbounded};
}

}  // namespace

float Clip::Sample(const Track& track, Channel channel, float time, float rest) const {
    const std::vector<Key>& keys = track.channels[channel];
    if (keys.empty()) return rest;
    // Outside its keys a curve holds the nearest value; a loop does not blend from the last key
    // back to the first.
    if (time < keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The time now lies before the last key and not before the first, so there are at least two
    // keys and the search ends within them. Of keys that share a time it passes all, which keeps
    // the divisor below above zero.
    const Key* after = &keys[1];
    while (after->time <= time) ++after;
    const Key* before = after - 1;
    // Visibility switches at its keys and is never blended.
    if (channel == kVisible) return before->value;
    const float t = (time - before->time) / (after->time - before->time);
    // Eased unless linear: a quarter of the way from 0 to 10 gives 1.5625 instead of 2.5.
    return Lerp(before->value, after->value, isLinear ? t : t * t * (3 - 2 * t));
}

std::shared_ptr<const ClipSet> ClipSet::Load(std::string_view name) {
    auto& sets = GetSystem<ClipLibrary>().sets;
    if (const auto known = sets.find(name); known != sets.end()) return known->second;

    // The entry exists before the file is read, so a failure leaves a null that later calls find,
    // without another read or log.
    std::shared_ptr<const ClipSet>& set = sets[std::string(name)];
    const std::string path = fmt::format("animations/{}.json", name);
    try {
        const std::optional<std::string> text = Resources::ReadFile(path);
        if (!text) throw JsonError("the file is missing");
        set = FromJson(Json::Parse(*text));
    } catch (const JsonError& error) {
        Log::Error("{}: {}", path, error.what());
    }
    return set;
}

std::shared_ptr<const ClipSet> ClipSet::FromJson(const Json& json) {
    auto set = std::make_shared<ClipSet>();
    const Json::Members& clips = json.At("clips").AsObject();
    // The indexes are handed out ahead of the clips. The loop that reads them goes through the
    // same members in the same order, so the two agree.
    for (const auto& [name, clip] : clips) set->names.emplace_back(name, int(set->names.size()));
    if (const Json* aliases = json.Find("aliases")) {
        for (const auto& [alias, name] : aliases->AsObject()) set->names.emplace_back(alias, ClipNamed(*set, name));
    }
    for (const auto& [name, clip] : clips) set->clips.push_back(ReadClip(*set, name, clip));
    if (const Json* name = json.Find("default")) set->defaultClip = ClipNamed(*set, *name);
    if (const Json* transitions = json.Find("transitions")) {
        for (const Json& rule : transitions->AsArray()) set->transitions.push_back(ReadTransition(*set, rule));
    }
    return set;
}

int ClipSet::Find(NameHash name) const {
    // Clip names come before aliases, so an alias that repeats a clip's name has no effect.
    for (const auto& [known, index] : names) {
        if (known == name) return index;
    }
    return -1;
}

}  // namespace Engine
