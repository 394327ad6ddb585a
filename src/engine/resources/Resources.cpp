/*
 * Reads assets from disk and keeps the registered templates and the settings. Every file access
 * goes through Locate, which turns a path into a file below the assets folder or into nothing. The
 * plain readers report failure by an empty result, while ReadJson and Setting throw a FatalError
 * that names the file.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace fs = std::filesystem;

namespace Engine::Resources {
namespace {

constexpr std::string_view kSettingsFile = "settings.json";

struct Library : System {
    std::map<std::string, Template, std::less<>> templates;
    std::optional<Json> settings;
};

std::optional<fs::path> Locate(std::string_view path, fs::file_type type = fs::file_type::regular) {
    // Folding the dots first leaves any climb at the front: "a/../b" becomes "b" and passes, while
    // "a/../../b" becomes "../b" and is refused.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    fs::path file = Runtime::Current().Options().assetsDir / relative;
    // With an error code, `status` does not throw. A missing file just has another type than the
    // one asked for.
    std::error_code ignored;
    if (fs::status(file, ignored).type() != type) return std::nullopt;
    return file;
}

}  // namespace

bool Exists(std::string_view path) {
    return Locate(path).has_value();
}

bool FolderExists(std::string_view path) {
    return Locate(path, fs::file_type::directory).has_value();
}

std::optional<std::string> ReadFile(std::string_view path) {
    const std::optional<fs::path> file = Locate(path);
    if (!file) return std::nullopt;
    // Binary, so that line ends arrive as they are in the file.
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    // An empty file gives an empty text, not nullopt.
    return std::move(contents).str();
}

Json ReadJson(std::string_view path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        throw FatalError(
            fmt::format("{}: cannot be read in {}", path, Runtime::Current().Options().assetsDir.string()));
    }
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        // The parser's message does not know the file, so its path is put in front.
        throw FatalError(fmt::format("{}: {}", path, error.what()));
    }
}

void RegisterTemplate(std::string path, Template recipe) {
    GetSystem<Library>().templates[std::move(path)] = std::move(recipe);
}

Template FindTemplate(std::string_view path) {
    const auto& templates = GetSystem<Library>().templates;
    const auto match = templates.find(path);
    return match == templates.end() ? Template() : match->second;
}

const std::string& Setting(std::string_view name) {
    std::optional<Json>& settings = GetSystem<Library>().settings;
    // Read at the first request and then kept, so later changes to the file go unnoticed. If
    // reading throws, nothing is kept and the next call tries again.
    if (!settings) settings = ReadJson(kSettingsFile);
    try {
        return settings->At(name).AsText();
    } catch (const JsonError& error) {
        throw FatalError(fmt::format("{}: {}", kSettingsFile, error.what()));
    }
}

}  // namespace Engine::Resources
