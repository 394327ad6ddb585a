#include "foundation/storage/EncryptedPreferences.h"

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

}  // namespace

void SaveInt(std::string_view name, int value) {
    SaveLong(name, value);
}

int LoadInt(std::string_view name, int defaultValue) {
    return ParseNumber<int>(LoadString(name)).value_or(defaultValue);
}

void SaveLong(std::string_view name, std::int64_t value) {
    SaveString(name, std::to_string(value));
}

std::int64_t LoadLong(std::string_view name, std::int64_t defaultValue) {
    return ParseNumber<std::int64_t>(LoadString(name)).value_or(defaultValue);
}

void SaveString(std::string_view name, std::string_view value) {
    Preferences::SetString(EncryptString(name), EncryptString(value));
    Preferences::Save();
}

std::string LoadString(std::string_view name, std::string_view defaultValue) {
    constexpr std::string_view kNotBase64 = "?";
    return DecryptString(Preferences::GetString(EncryptString(name), kNotBase64)).value_or(std::string(defaultValue));
}

void SaveEncryptedDateTime(std::string_view name, DateTime value) {
    SaveString(name, value.ToRoundTripText());
}

DateTime LoadEncryptedDateTime(std::string_view name) {
    return DateTime::Parse(LoadString(name)).value_or(DateTime());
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
