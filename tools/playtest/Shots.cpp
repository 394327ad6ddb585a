/*
 * Opens the showcase panels in one language and writes a picture of each, named after the panel.
 */
#include <fmt/format.h>

#include "desktop/Screenshots.h"
#include "engine/localization/Localization.h"
#include "playtest/Commands.h"
#include "playtest/Session.h"
#include "playtest/Showcase.h"

using namespace Engine;

namespace Playtest {
namespace {

void WriteShots(const std::string& language, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Session session;
    // Must follow the session's construction, which sets the first language.
    Localization::SetLanguage(language);
    Desktop::Screenshots screenshots;
    ShowEachPanel(session, [&](std::string_view name) { screenshots.Write(folder / fmt::format("{}.png", name)); });
    // Tested after the pictures are written, so they are there to look at even when the command
    // fails.
    if (!session.Errors().empty()) throw std::runtime_error("errors were logged");
}

}  // namespace

void AddShots(CLI::App& app) {
    std::vector<std::string> names;
    for (const Localization::Language& language : Localization::Languages()) names.emplace_back(language.name);

    CLI::App* command = app.add_subcommand("shots", "Writes a picture of the park and of every panel");
    const CLI::Option* language =
        command->add_option("--language")->type_name("NAME")->default_val(names.front())->check(CLI::IsMember(names));
    const CLI::Option* out = command->add_option("--out", "The folder for the pictures")->type_name("DIR")->required();
    // Copies the two option pointers, which the app owns, and reads their values when the callback
    // runs, after the command line has been parsed.
    command->callback([=] { WriteShots(language->as<std::string>(), out->as<std::string>()); });
}

}  // namespace Playtest
