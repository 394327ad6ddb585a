#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Template.h"

/// What the game loads by path: files among the assets, and templates that the content has registered.
/// A path that would lead out of the assets folder names nothing.
namespace Engine::Resources {

bool Exists(std::string_view path);
bool FolderExists(std::string_view path);
std::optional<std::string> ReadFile(std::string_view path);
/// Throws a FatalError that names the file when it is missing or is not JSON.
Json ReadJson(std::string_view path);

/// Replaces any template of that path.
void RegisterTemplate(std::string path, Template recipe);
/// Empty when there is none.
Template FindTemplate(std::string_view path);

/// A text of settings.json. Throws a FatalError when the file is broken or lacks it.
const std::string& Setting(std::string_view name);

}  // namespace Engine::Resources
