#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// Flags, counters and currency in the engine's preferences, their names and values scrambled with the
/// setting `preference_key`. That keeps casual edits out; it is no place for secrets. Every change is on
/// the disk when the call returns. An entry that is damaged, or of another kind, loads as a missing one.
namespace EncryptedPreferences {

void SaveInt(std::string_view name, int value);
int LoadInt(std::string_view name, int defaultValue = 0);
void SaveLong(std::string_view name, std::int64_t value);
std::int64_t LoadLong(std::string_view name, std::int64_t defaultValue = 0);
void SaveString(std::string_view name, std::string_view value);
std::string LoadString(std::string_view name, std::string_view defaultValue = {});

void SaveEncryptedDateTime(std::string_view name, Engine::DateTime value);
/// The smallest date when missing.
Engine::DateTime LoadEncryptedDateTime(std::string_view name);
void DeleteEncryptedDateTime(std::string_view name);

bool HasKey(std::string_view name);
void DeleteKey(std::string_view name);

std::string EncryptString(std::string_view text);
/// None when the text is not Base64.
std::optional<std::string> DecryptString(std::string_view text);

}  // namespace EncryptedPreferences
