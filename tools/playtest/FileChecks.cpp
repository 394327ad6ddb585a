/*
 * Checks tables, languages and pictures as files, without playing a stage, and adds each fault to
 * Findings. CheckTables compares the JSON of the tables with the fields of their row types, asks
 * References whether the values name something that exists, and then tries the rows that are found
 * by stage and level. CheckLanguages measures each language against the first one, and CheckArt
 * loads each SVG and looks for the clips that its path calls for. They read the tables, terms and
 * resources of the current session, so one has to exist before they are called.
 */
#include <map>

#include "content/Game.h"
#include "engine/animation/ClipSet.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Record.h"
#include "engine/text/TextBlock.h"
#include "foundation/data/CReferenceManager.h"
#include "playtest/ContentChecks.h"

using namespace Engine;
using namespace Game;
namespace fs = std::filesystem;

namespace Playtest {
namespace {

/// What the value of a member, in whichever table, must name.
class References {
public:
    References() {
        const CReferenceManager& tables = CReferenceManager::Instance();
        NamesRow("MovingLvUpID", tables.GetRefMovingLvUp());
        NamesRow("LoadingLvUpID", tables.GetRefLoadingLvUp());
        NamesRow("ZooKeeperSkillSetID", tables.GetRefZooKeeperSkillSet());
        NamesRow("ConditionID", tables.GetRefEventCondition());
        NamesRow("MarketingSkillInfoID", tables.GetRefMarketingSkillInfo());
        NamesPicture("DinoAssetID", "dinos/");
        NamesPicture("ProfileAssetID", "UI/WorkerProfile/");
        NamesPicture("ModelAssetID", "figures/");
        NamesPicture("IconAssetID", "UI/IconKMT/");
        // A picture under either stem will do: the name "Rex" passes as UI/Guide/Rex or as
        // dinos/Rex.
        NamesPicture("GuideAssetID", "UI/Guide/", "dinos/");
        NamesPicture("BuffIconAssetID", "UI/Boost/");
        NamesPicture("EventIconAssetID", "UI/Event/Event_");
        // A stem may end in the beginning of a file name, so "3" looks for items/Event_3.
        NamesPicture("EventAssetID", "items/Event_");
    }

    bool Resolves(const std::string& member, const Json& value) const {
        // An empty text names nothing and passes. This must come first, or the tests below would
        // look for a term, row or picture without a name.
        if (value == Json("")) return true;
        if (member.ends_with("LocalKey")) return Localization::HasTerm(value.AsText());
        const auto test = m_tests.find(member);
        // A member without a test passes, so a new kind of reference goes unchecked until the
        // constructor registers it.
        return test == m_tests.end() || test->second(value);
    }

private:
    template <class AnyTable>
    void NamesRow(const char* member, const AnyTable& table) {
        // Keeps a reference to the table, which must therefore outlive this object; the tables
        // passed in belong to the CReferenceManager instance.
        m_tests[member] = [&table](const Json& id) { return table.Find(id.AsInt()) != nullptr; };
    }
    void NamesPicture(const char* member, auto... stems) {
        // Tries the stems in turn and stops at the first that leads to a picture. Only the
        // pointers to the stems are copied, so they have to be literals or live as long.
        m_tests[member] = [=](const Json& name) { return (bool(Sprite::Find(stems + name.AsText())) || ...); };
    }

    std::map<std::string, std::function<bool(const Json&)>> m_tests;
};

void CheckRow(const std::string& file, const std::string& id, const Json& row,
              const std::vector<std::string_view>& columns, const References& references, Findings& findings) {
    // Compares both ways: first for columns that the row lacks, then for members that the row type
    // does not have. An unknown member is reported once and its value is not looked at.
    for (std::string_view column : columns) {
        if (!row.Find(column)) findings.Add(file, "{}: {} is missing", id, column);
    }
    for (const auto& [member, value] : row.AsObject()) {
        if (std::ranges::count(columns, member) == 0) {
            findings.Add(file, "{}: {} is unknown", id, member);
        } else if (!references.Resolves(member, value)) {
            findings.Add(file, "{}: {} names {}, which is absent", id, member, value.Dump());
        }
    }
}

/// The rows that the game finds by an id made of a stage and a level. The pens' and zones' are tried by CheckStage.
void CheckStageRows(int stage, Findings& findings) {
    using Define::ePlayerSkill, Define::eStarPassType;
    constexpr int kDepotLevels = 3, kKeeperLevels = 5;
    const CReferenceManager& tables = CReferenceManager::Instance();
    // Takes the row as a plain pointer because only its presence matters, which lets one function
    // serve all the row types.
    const auto need = [&](const void* row, std::string_view table, int level) {
        if (!row)
            findings.Add(fmt::format("tables/{}.json", table), "stage {}: a row of level {} is absent", stage, level);
    };

    for (int level = 1; level <= kDepotLevels; ++level) {
        need(tables.GetRefWindmill(stage, level), "RefWindmill", level);
        need(tables.GetRefButcherShop(stage, level), "RefButcherShop", level);
    }
    for (ePlayerSkill skill : {ePlayerSkill::SPEED, ePlayerSkill::CAPACITY, ePlayerSkill::BONUS}) {
        // The keeper's skills start at level 0, so each needs six rows, while the depots above
        // start at level 1.
        for (int level = 0; level <= kKeeperLevels; ++level)
            need(tables.GetRefPlayerLvUp(stage, skill, level), "RefPlayerLvUp", level);
    }
    // The free track sets the length: if it has levels 1 to 30, the other two must have them as
    // well. Level 1 is asked for in any case, so a stage without a single row is still reported.
    for (int level = 1; level == 1 || tables.GetRefStarPass(stage, eStarPassType::FREE, level); ++level) {
        for (eStarPassType track : {eStarPassType::FREE, eStarPassType::PREMIUM, eStarPassType::VIP}) {
            need(tables.GetRefStarPass(stage, track, level), "RefStarPass", level);
        }
    }
}

std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    // Takes three characters from each opening brace, so "{1} of {0}" gives "{0}" and "{1}". Being
    // a set, the result ignores order and repetition, and a translation may rearrange its
    // placeholders.
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, 3));
    return found;
}

std::string LanguageFile(const Localization::Language& language) {
    return fmt::format("languages/{}.json", language.name);
}

}  // namespace

void CheckTables(Findings& findings) {
    const CReferenceManager& tables = CReferenceManager::Instance();
    const References references;
    tables.ForEachTable([&]<class AnyTable>(std::string_view name, const AnyTable&) {
        const std::string file = fmt::format("tables/{}.json", name);
        // The columns come from the fields of the row type, so a field added there is demanded of
        // each row in the JSON.
        const auto& columns = Record::FieldNames<typename AnyTable::Row>();
        // A table that cannot be loaded is treated as an empty one and is reported below as having
        // no rows.
        const Json document = Json::Parse(tables.LoadRef(CReferenceManager::FilePath(name)).value_or("{}"));
        if (document.AsObject().empty()) findings.Add(file, "it has no rows");
        for (const auto& [id, entry] : document.AsObject()) {
            // An id may lead to one row or to an array of rows. A single row is wrapped in an
            // array so that both go the same way.
            for (const Json& row : entry.IsArray() ? entry.AsArray() : Json::Array{entry}) {
                CheckRow(file, id, row, columns, references, findings);
            }
        }
    });
    for (int stage = 1; stage <= Content::kStageCount; ++stage) CheckStageRows(stage, findings);
}

void CheckLanguages(Findings& findings) {
    // The first language listed serves as the English original, so its place in the list matters.
    const Json english = Resources::ReadJson(LanguageFile(Localization::Languages().front()));
    for (const Localization::Language& language : Localization::Languages()) {
        const std::string file = LanguageFile(language);
        // Asks before reading, so that an absent language makes one finding and the others are
        // still checked.
        if (!Resources::Exists(file)) {
            findings.Add(file, "it is absent");
            continue;
        }
        const Json terms = Resources::ReadJson(file);
        for (const auto& [term, source] : english.AsObject()) {
            if (!terms.Find(term)) findings.Add(file, "{}: it is missing", term);
        }
        for (const auto& [term, translation] : terms.AsObject()) {
            const std::string& text = translation.AsText();
            const Json* source = english.Find(term);
            if (!source) {
                findings.Add(file, "{}: English has no such term", term);
            } else if (Placeholders(text) != Placeholders(source->AsText())) {
                findings.Add(file, "{}: its placeholders differ from the English", term);
            }
            // Laid out without bounds, since only the glyphs matter here and not the space that
            // the text takes.
            if (TextBlock(text, {}, Vec2(TextBlock::kUnbounded), language).MissingGlyphs() > 0) {
                findings.Add(file, "{}: no font has one of its glyphs", term);
            }
        }
    }
}

void CheckArt(Findings& findings) {
    const fs::path folder = Runtime::Current().Options().assetsDir / "art";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        // Resources are named relative to the art folder and without extension: art/dinos/rex.svg
        // becomes "dinos/rex", which the stems below are compared with.
        const std::string path = entry.path().lexically_relative(folder).replace_extension();
        const std::string file = "art/" + path + ".svg";
        const Sprite picture = Sprite::Load(path);
        if (!picture) {
            findings.Add(file, "it cannot be read");
            continue;
        }

        // A picture that names no clip set gets null here, and each clip demanded of it is then
        // reported as absent.
        const auto clips = picture.ClipSet().empty() ? nullptr : ClipSet::Load(picture.ClipSet());
        const auto need = [&](std::string_view stem, std::initializer_list<const char*> names) {
            for (const char* name : names) {
                // Pictures outside the stem are passed over, so all the calls below can be made
                // for each picture. Demands add up: "figures/worker1" needs Idle and Move as a
                // figure, and HoldIdle and HoldMove as a worker.
                if (path.starts_with(stem) && (!clips || clips->Find(name) < 0))
                    findings.Add(file, "the clip {} is absent", name);
            }
        };
        need("dinos/", {"Idle", "Move", "Eat", "Starving"});
        need("figures/", {"Idle", "Move"});
        need("figures/keeper", {"PickupIdle", "PickupMove"});
        need("figures/worker", {"HoldIdle", "HoldMove"});
        for (const char* guests : {"figures/guest", "figures/vip"})
            need(guests, {"Walking", "Pickup_idle", "Pickup_Walking"});
        need("park/feeder", {"RobotArm_Working"});
        need("park/trash_can", {"Trash_Open"});
    }
}

}  // namespace Playtest
