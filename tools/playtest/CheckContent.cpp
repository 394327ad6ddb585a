/*
 * Adds the command that runs all content checks, collects their faults in one Findings, prints
 * them and fails if there are any.
 */
#include "content/Game.h"
#include "playtest/Commands.h"
#include "playtest/ContentChecks.h"
#include "playtest/Session.h"

namespace Playtest {

void Findings::AddLog(std::string_view file, const Session& session) {
    // Passed as an argument, not as the format, so braces in a logged line stay plain text.
    for (const std::string& line : session.Errors()) Add(file, "{}", line);
    for (const std::string& line : session.Warnings()) Add(file, "{}", line);
}

void AddCheckContent(CLI::App& app) {
    app.add_subcommand("check-content", "Check the tables, languages, pictures, sounds and stages")->callback([] {
        Findings findings;
        {
            const Session session;
            CheckTables(findings);
            CheckLanguages(findings);
            CheckArt(findings);
            // Read last, while the session still exists, so that it includes complaints caused by
            // the three checks above.
            findings.AddLog("assets", session);
        }
        for (int stage = 1; stage <= Content::kStageCount; ++stage) CheckStage(stage, findings);
        CheckInterface(findings);

        for (const std::string& line : findings.Lines()) fmt::print("{}\n", line);
        if (!findings.Lines().empty())
            throw std::runtime_error(fmt::format("{} faults in the content", findings.Lines().size()));
        fmt::print("The content is sound.\n");
    });
}

}  // namespace Playtest
