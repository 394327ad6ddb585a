#include "foundation/storage/EncryptedPreferences.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Preferences.h"
#include "foundation/core/ParseNumber.h"

using namespace Engine;

namespace EncryptedPreferences {
namespace {

std::string XorWithKey(std::string bytes) {
    const std::string& key = Resources::Setting("preference_key");
    if (key.empty()) throw FatalError("settings.json: preference_key is empty");
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

/// For the log: the text with what is not printable ASCII escaped.
std::string Shown(std::string_view text) {
    std::string shown = "\"";
    for (const char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        shown += byte >= 0x20 && byte < 0x7f && each != '"' && each != '\\' ? std::string(1, each)
                                                                            : fmt::format("\\x{:02x}", byte);
    }
    return shown + '"';
}

bool IsLetterOrDigit(char each) {
    return (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z') || (each >= '0' && each <= '9');
}

/// Whether the text is of the kind that the game keeps here, in a name or in a value: names, whole numbers, flags
/// and times are ASCII letters and digits, and ` _.:+-`.
bool IsTheGames(std::string_view text) {
    constexpr std::string_view kMarks = " _.:+-";
    return std::ranges::all_of(text,
                               [&](char each) { return IsLetterOrDigit(each) || kMarks.find(each) != kMarks.npos; });
}

/// Refuses preferences whose entries are scrambled but not one deciphers to a name and a value of the game's, as when
/// they were scrambled with another key: they would all read as missing, and the wallet start from nothing without a
/// word. An entry is scrambled when its name and its text are Base64; unless its name holds a `+`, `/` or `=`, it may
/// also be one of the engine's plain entries, whose names are words, and then its failing proves nothing. Only some of
/// the entries failing is a matter for each entry, when it is read.
void JudgeFile(const Json& entries) {
    int refused = 0;
    bool isSurelyScrambled = false;
    for (const auto& [name, value] : entries.AsObject()) {
        if (!value.IsText()) continue;
        const std::optional<std::string> plainName = DecryptString(name), plainValue = DecryptString(value.AsText());
        if (!plainName || !plainValue) continue;
        if (IsTheGames(*plainName) && IsTheGames(*plainValue)) return;
        ++refused;
        isSurelyScrambled = isSurelyScrambled || !std::ranges::all_of(name, IsLetterOrDigit);
    }
    if (isSurelyScrambled) {
        throw std::runtime_error(fmt::format(
            "not one of its {} scrambled entries deciphers to a name and a value that the game writes", refused));
    }
}

/// Whatever reads the scrambled entries has the whole file judged by them, from before the first read of any run.
[[maybe_unused]] const bool kIsFileJudged = (Preferences::JudgeFileWith(JudgeFile), true);

/// An entry read as `read` takes a deciphered text: to a value, or to none when it refuses it.
template <class T>
struct Loaded {
    std::optional<T> value;             ///< none when missing or damaged
    std::optional<std::string> damage;  ///< the refused text, when no sound version was found
};

/// The entry as `read` takes it. One that it refuses is replaced by the kept version's, when that is sound.
template <class T, class Read>
Loaded<T> Load(std::string_view name, Read read) {
    const std::string key = EncryptString(name);
    if (!Preferences::HasKey(key)) return {};
    const auto take = [&](const std::optional<std::string>& stored) -> std::optional<T> {
        const std::optional<std::string> text = stored ? DecryptString(*stored) : std::nullopt;
        return text ? std::optional<T>(read(*text)) : std::nullopt;
    };
    constexpr std::string_view kNotText = "?";  // not Base64 either
    const std::string stored = Preferences::GetString(key, kNotText);
    if (std::optional<T> value = take(stored)) return {value};

    const std::string refused = DecryptString(stored).value_or(stored);
    const std::optional<std::string> kept = Preferences::GetKeptString(key);
    if (std::optional<T> value = take(kept)) {
        Log::Warning(
            "preferences.json: {} holds {}, which the game cannot have written; the kept version's {} "
            "takes its place",
            name, Shown(refused), Shown(*DecryptString(*kept)));
        Preferences::SetString(key, *kept);
        return {value};
    }
    return {std::nullopt, refused};
}

void LogMissing(std::string_view name, const std::optional<std::string>& damage) {
    if (!damage) return;
    Log::Warning("preferences.json: {} holds {}, which the game cannot have written; it reads as missing", name,
                 Shown(*damage));
}

template <class T>
T LoadNumber(std::string_view name, T defaultValue, T least, T most) {
    const Loaded<T> loaded = Load<T>(name, [&](const std::string& text) -> std::optional<T> {
        const std::optional<T> number = ParseNumber<T>(text);
        return number && *number >= least && *number <= most ? number : std::nullopt;
    });
    if (loaded.value || !loaded.damage) return loaded.value.value_or(defaultValue);

    const std::optional<T> number = ParseNumber<T>(*loaded.damage);
    if (!number) {
        LogMissing(name, loaded.damage);
        return defaultValue;
    }
    const T value = std::clamp(*number, least, most);
    Log::Warning("preferences.json: {} holds {}, which the game cannot have written; it is brought to {}", name,
                 Shown(*loaded.damage), value);
    return value;
}

}  // namespace

void SaveInt(std::string_view name, int value) {
    SaveLong(name, value);
}

int LoadInt(std::string_view name, int defaultValue, int least, int most) {
    return LoadNumber(name, defaultValue, least, most);
}

void SaveLong(std::string_view name, std::int64_t value) {
    SaveString(name, std::to_string(value));
}

std::int64_t LoadLong(std::string_view name, std::int64_t defaultValue, std::int64_t least, std::int64_t most) {
    return LoadNumber(name, defaultValue, least, most);
}

void SaveString(std::string_view name, std::string_view value) {
    Preferences::SetString(EncryptString(name), EncryptString(value));
    Preferences::Save();
}

std::string LoadString(std::string_view name, std::string_view defaultValue) {
    const Loaded<std::string> loaded = Load<std::string>(name, [](const std::string& text) { return text; });
    LogMissing(name, loaded.damage);
    return loaded.value.value_or(std::string(defaultValue));
}

void SaveEncryptedDateTime(std::string_view name, DateTime value) {
    SaveString(name, value.ToRoundTripText());
}

DateTime LoadEncryptedDateTime(std::string_view name) {
    const Loaded<DateTime> loaded = Load<DateTime>(name, [](const std::string& text) { return DateTime::Parse(text); });
    LogMissing(name, loaded.damage);
    return loaded.value.value_or(DateTime());
}

void DeleteEncryptedDateTime(std::string_view name) {
    if (HasKey(name)) DeleteKey(name);
}

bool HasKey(std::string_view name) {
    return Preferences::HasKey(EncryptString(name));
}

void DeleteKey(std::string_view name) {
    Preferences::DeleteKey(EncryptString(name));
    Preferences::Save();
}

std::string EncryptString(std::string_view text) {
    return Base64::Encode(XorWithKey(std::string(text)));
}

std::optional<std::string> DecryptString(std::string_view text) {
    std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes) return std::nullopt;
    return XorWithKey(std::move(*bytes));
}

}  // namespace EncryptedPreferences
