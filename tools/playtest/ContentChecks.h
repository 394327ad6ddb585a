#pragma once

#include <set>
#include <string>

#include <fmt/format.h>

namespace Playtest {

class Session;

/// What is wrong with the game's content, each as "file: entry: what".
class Findings {
public:
    template <class... Args>
    void Add(std::string_view file, fmt::format_string<Args...> format, Args&&... args) {
        m_lines.insert(fmt::format("{}: {}", file, fmt::format(format, std::forward<Args>(args)...)));
    }
    /// Whatever the game itself has complained of, such as a picture, clip or term that it could not find.
    void AddLog(std::string_view file, const Session& session);

    const std::set<std::string>& Lines() const { return m_lines; }

private:
    std::set<std::string> m_lines;
};

// These three need a Session, which need not be launched.
/// Members, and the rows, terms and pictures that they name.
void CheckTables(Findings& findings);
/// Every term, with its placeholders and glyphs, in every language.
void CheckLanguages(Findings& findings);
/// Every picture can be read, and has the clips that it names.
void CheckArt(Findings& findings);

/// Grows the stage zone by zone. All along, whatever has to be walked to must be within reach.
void CheckStage(int stage, Findings& findings);
/// Shows every panel. Its labels must fit in every language, and the sounds that the scene names must exist.
void CheckInterface(Findings& findings);

}  // namespace Playtest
