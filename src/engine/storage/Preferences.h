#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Json;
}

/// Small values by key, in `preferences.json`. Changes reach the disk at Save, at a pause and at the quit.
/// A missing entry, or one of another kind, reads as the fallback.
namespace Engine::Preferences {

/// For a layer above that keeps entries of its own in the file, and so can tell a file that is damaged as a whole:
/// it refuses the entries by throwing a std::runtime_error, and the file is then set aside as a damaged save file
/// is, and the kept version serves.
using Judge = void (*)(const Json& entries);
/// For every run of the program from then on, in place of the judge before. Hand it over before anything reads the
/// file, as at static initialisation.
void JudgeFileWith(Judge judge);

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

/// The text entry as the version of the file before the latest held it at launch: where to look when an entry
/// holds what the game cannot have written. None when that version has no such text.
std::optional<std::string> GetKeptString(std::string_view key);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Costs next to nothing when nothing has changed.
void Save();

}  // namespace Engine::Preferences
