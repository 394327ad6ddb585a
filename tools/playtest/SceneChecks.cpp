/*
 * Checks a running game for places nobody can reach, texts that do not fit, buttons that are too
 * small and sounds that are absent. CheckStage buys a stage zone by zone and tests the routes of
 * keeper, workers and guests before each purchase and after the last. CheckInterface brings up the
 * consent pop-up, the guide line and the showcase panels, and measures what is on the screen. Both
 * collect what they find in Findings and go on, so one run reports many faults. The helpers read
 * the live scene through global lookups, so a Session must be running while they work.
 */
#include <map>

#include "content/stage/StageLayout.h"
#include "engine/localization/Localization.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Record.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "foundation/core/Util.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/TriggerArea.h"
#include "park/pens/Pen.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockZone.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "playtest/ContentChecks.h"
#include "playtest/Session.h"
#include "playtest/Showcase.h"
#include "shell/ui/AudioManager.h"
#include "visitors/events/EventSpawnPoint.h"
#include "visitors/events/TriggerOperationPoint.h"
#include "visitors/guests/BalloonRide.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/guests/VendingMachine.h"

using namespace Engine;
using namespace Game;

namespace Playtest {
namespace {

constexpr float kNearEnough = 0.4f;  ///< units

// Height is ignored: a goal straight above or below counts as reached.
bool IsAt(Vec3 position, Vec3 goal) {
    return glm::length(Util::XZtoV2(goal - position)) <= kNearEnough;
}

// A path that stops short of the goal counts as no route. The corners are tested for emptiness
// first, since back() needs at least one.
std::optional<NavPath> RouteTo(Vec3 from, Vec3 goal) {
    auto path = NavMesh::FindPath(from, goal);
    return path && !path->corners.empty() && IsAt(path->corners.back(), goal) ? path : std::nullopt;
}

/// Pushes his body along the walkers' route, so that a wall that only he meets is found too.
bool KeeperCanReach(Vec3 from, Vec3 goal) {
    // The strides are one budget for the whole route, about 600 units in all. A stride of 0.3 is
    // shorter than the 0.8 across the circle that IsAt accepts, so he cannot step over a corner.
    constexpr float kStride = 0.3f;
    constexpr int kMostStrides = 2000;
    const auto route = RouteTo(from, goal);
    if (!route) return false;

    PlayerController& keeper = *GameManager::Instance().PlayerController();
    keeper.SetPosition(from);
    int strides = 0;
    for (Vec3 corner : route->corners) {
        // Against a wall he stops getting nearer and the budget runs out; the corners that remain
        // then end at once, and the result is false. A corner that is not yet reached lies more
        // than 0.4 away on the ground, so the direction has a length to normalize.
        while (!IsAt(keeper.Position(), corner) && ++strides < kMostStrides) {
            keeper.m_controller->Move(Normalized(Util::XZtoV3(corner - keeper.Position())) * kStride);
        }
    }
    // Puts him back, so that later frames do not go on from where he got stuck.
    keeper.SetPosition(from);
    return strides < kMostStrides;
}

std::vector<const Object*> KeepersPlaces(const Content::StageLayout& layout) {
    std::vector<const Object*> places;
    const auto add = [&](const auto& components) {
        for (const Component* component : components) {
            // Until the area is extended, what lies beyond the gate's z is left out unless it
            // carries an UnlockZone.
            const bool isShutOff = component->Position().z > layout.gate.z && !GameManager::Instance().IsExtendedArea();
            // A can behind the gate stands there from the start, but a zone there must wait.
            if (!isShutOff || component->GetComponent<UnlockZone>()) places.push_back(&component->GetObject());
        }
    };
    add(FindAll<TriggerArea>());
    add(FindAll<TriggerOperationPoint>());
    add(FindAll<EventSpawnPoint>());
    return places;
}

// The pointers are good while the scene keeps these objects, so CheckStage gathers them afresh on
// each round.
std::vector<const Object*> GuestsPlaces() {
    std::vector<const Object*> places;
    const auto add = [&](const std::vector<Ref<Object>>& points) {
        places.insert(places.end(), points.begin(), points.end());
    };
    for (const Pen* pen : FindAll<Pen>()) {
        add(pen->standPositions);
        add(pen->queuePositions);
    }
    for (const VendingMachine* machine : FindAll<VendingMachine>()) {
        add({machine->usePosition});
        add(machine->queuePositions);
    }
    for (const BalloonRide* ride : FindAll<BalloonRide>()) add(ride->waitingPositions);
    return places;
}

/// Terms that take turns in one label.
using TermSet = std::set<std::string>;

/// One set for each column of terms in the tables, and one of the loading screen's messages.
std::vector<TermSet> ListTermSets() {
    std::vector<TermSet> sets;
    CReferenceManager::Instance().ForEachTable([&](std::string_view, const auto& table) {
        // Columns are kept apart by table: members of the same name in two tables give two sets,
        // since their terms do not replace each other.
        std::map<std::string, TermSet> columns;
        for (const auto& [id, entry] : table) {
            const Json json = Record::ToJson(entry);
            // An entry is either a list of rows or a single row, which is wrapped so that both go
            // through one loop.
            for (const Json& row : json.IsArray() ? json.AsArray() : Json::Array{json}) {
                for (const auto& [member, value] : row.AsObject()) {
                    if (member.ends_with("LocalKey")) columns[member].insert(value.AsText());
                }
            }
        }
        for (auto& [member, terms] : columns) sets.push_back(std::move(terms));
    });
    TermSet& messages = sets.emplace_back();
    // The set's size gives the next number: empty, it asks for LoadingMessage_1, and with one term
    // for LoadingMessage_2. The first gap ends the search, so messages numbered after it are not
    // measured.
    for (std::string term; Localization::HasTerm(term = fmt::format("LoadingMessage_{}", messages.size() + 1));) {
        messages.insert(term);
    }
    return sets;
}

/// Measures each label on the screen in every language: as it stands, and with every term that may take its place.
void CheckLabels(std::string_view place, Findings& findings) {
    const std::vector<TermSet> sets = ListTermSets();
    std::map<const Ui::Label*, TermSet> standIns;
    for (const Ui::Label* label : FindAll<Ui::Label>()) {
        // A label is matched to its set by the text it shows in the current language, so this must
        // come before the languages are switched. The first set with a matching term is taken.
        const auto isShown = [&](const std::string& term) { return Localization::Translate(term) == label->Text(); };
        const auto set =
            std::ranges::find_if(sets, [&](const TermSet& terms) { return std::ranges::any_of(terms, isShown); });
        // A label that matches no set gets an empty one and is still measured as it stands; a
        // label without text is skipped.
        if (!label->Text().empty()) standIns[label] = set == sets.end() ? TermSet() : *set;
    }

    for (const Localization::Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.name);
        // Lays the labels out again in the new language; without it their blocks could still be
        // those of the last one.
        GetSystem<Ui::Interface>().Settle();
        const auto check = [&](const TextBlock& block, const std::string& term, const std::string& text) {
            if (block.Fits() && block.MissingGlyphs() == 0) return;
            findings.Add(fmt::format("languages/{}.json", language.name),
                         "{}: \"{}\" does not fit, or lacks a glyph, in {}", term, text, place);
        };
        for (const auto& [label, terms] : standIns) {
            check(*label->Block(), label->Term(), label->Text());
            for (const std::string& term : terms) {
                const std::string text = Localization::Translate(term);
                // Built apart with the label's own style and size, so the label itself keeps its
                // text.
                check(TextBlock(text, label->m_style, label->GetElement().Size(), language), term, text);
            }
        }
    }
    // Returns to the language a Session starts in, so that what follows is not measured in
    // whichever came last.
    Localization::SetLanguage(Localization::Languages().front().name);
}

/// Every button that can be pressed is tall enough for a thumb on the reference screen.
void CheckButtons(std::string_view place, Findings& findings) {
    constexpr float kShortestButton = 80;  ///< pixels
    GetSystem<Ui::Interface>().Settle();
    for (const Ui::Button* button : FindAll<Ui::Button>()) {
        if (!button->IsLive()) continue;
        const float height = button->GetElement().ScreenRect().Size().y;
        // Half a pixel is allowed for rounding: 79.5 passes, 79.4 is reported.
        if (height < kShortestButton - 0.5f) {
            findings.Add("the interface", "{} in {} is {:.0f} pixels tall, less than {:.0f}",
                         button->GetObject().Path(), place, height, kShortestButton);
        }
    }
}

void CheckSounds(Findings& findings) {
    const AudioManager& audio = AudioManager::Instance();
    std::vector<SoundClip> clips{audio.m_clipDropMoney,     audio.m_clipMoneyPickup,    audio.m_clipMoveFood,
                                 audio.m_clipOfficeLevelUp, audio.m_clipPenUnlock,      audio.m_clipPopupClose,
                                 audio.m_clipStandOpen,     audio.m_clipStarpassLevelUp};
    // Inactive sources are searched too, since a sound may belong to something that is not shown
    // yet. A clip used by several sources is looked up once for each.
    for (const SoundSource* source : FindAll<SoundSource>(Search::IncludeInactive)) {
        if (source->m_clip) clips.push_back(source->m_clip);
    }
    for (const SoundClip& clip : clips) {
        if (!Resources::Exists(clip.Path())) findings.Add(clip.Path(), "it is absent");
    }
}

}  // namespace

void CheckStage(int stage, Findings& findings) {
    Session session;
    session.LaunchInto(stage, 0);
    const Content::StageLayout layout = Content::LoadStageLayout(stage);
    const std::string file = layout.FileName();
    const UnlockZoneManager& zones = UnlockZoneManager::Instance();

    while (true) {
        const auto report = [&](std::string_view who, const Object& place) {
            findings.Add(file, "after zone {}: {} cannot reach {}", zones.UnlockZoneId(), who, place.Path());
        };
        for (const Object* place : KeepersPlaces(layout)) {
            // The keeper's body is pushed along the route, while workers and guests need a route
            // on the mesh alone.
            if (!KeeperCanReach(layout.escapePoint, place->Position())) report("the keeper", *place);
            if (!RouteTo(layout.workerSpawn, place->Position())) report("workers", *place);
        }
        for (const Object* place : GuestsPlaces()) {
            if (!RouteTo(GuestManager::Instance().spawnPosition->Position(), place->Position()))
                report("guests", *place);
        }

        UnlockZone* next = zones.GetActiveUnlockZone();
        // Leaves after the tests, so the stage with all its zones bought has been checked too.
        if (!next) break;
        if (!CReferenceManager::Instance().GetRefTriggerGuide(stage, next->ID)) {
            findings.Add("tables/RefTriggerGuide.json", "stage {}: the row of zone {} is absent", stage, next->ID);
        }
        GrantZone(*next);
        // Gives the game frames to act on the purchase before the places are gathered again.
        session.RunFor(0.6f);
    }
    HireEveryWorker();
    session.RunFor(30);
    // Taken last, so the log also covers the half minute with the whole staff at work.
    findings.AddLog(file, session);
}

void CheckInterface(Findings& findings) {
    {
        // The checks read whatever scene is live, so each scope ends its session before the next
        // one starts. A plain launch on an empty save folder brings up the consent that LaunchInto
        // skips.
        Session newcomer;
        newcomer.Launch();
        newcomer.RunFor(2);
        CheckLabels("the consent pop-up", findings);
        CheckButtons("the consent pop-up", findings);
    }
    {
        // ShowEachPanel turns the guide off, so its line is measured in a session of its own.
        Session beginner;
        beginner.LaunchInto(1, 0);
        CheckLabels("the guide line", findings);
    }
    Session session;
    // The session is handed over before any launch, because ShowEachPanel writes its saves first
    // and launches it itself.
    ShowEachPanel(session, [&](std::string_view panel) {
        CheckLabels(panel, findings);
        CheckButtons(panel, findings);
    });
    CheckSounds(findings);
    findings.AddLog("the interface", session);
}

}  // namespace Playtest
