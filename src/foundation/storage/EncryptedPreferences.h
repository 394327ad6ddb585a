#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// Flags, counters and currency in the engine's preferences, their names and values scrambled with the
/// setting `preference_key`. That keeps casual edits out; it is no place for secrets. Every change is on
/// the disk when the call returns.
///
/// An entry that holds what the game cannot have written is damaged: one that is not scrambled text, a
/// number that is not a whole decimal one of the kind asked for, or one outside the range that the caller
/// gives. The entry of the kept version of the preferences (as it was at launch) takes its place when it is
/// sound, and mends the store: it is at most one commit behind the rest. Otherwise the entry is logged and reads
/// as missing, or, for a number out of range, as the nearest end of the range. The other entries of the file are
/// not affected. A file whose scrambled entries all fail, not one deciphering to a name and a value of the kind that
/// the game writes (as when another key scrambled them), is damaged as a whole: it is set aside with one line, and
/// the kept version serves.
namespace EncryptedPreferences {

void SaveInt(std::string_view name, int value);
int LoadInt(std::string_view name, int defaultValue = 0, int least = std::numeric_limits<int>::min(),
            int most = std::numeric_limits<int>::max());
void SaveLong(std::string_view name, std::int64_t value);
std::int64_t LoadLong(std::string_view name, std::int64_t defaultValue = 0,
                      std::int64_t least = std::numeric_limits<std::int64_t>::min(),
                      std::int64_t most = std::numeric_limits<std::int64_t>::max());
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
