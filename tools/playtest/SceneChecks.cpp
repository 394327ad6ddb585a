#include "content/stage/StageLayout.h"
#include "engine/localization/Localization.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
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

bool IsAt(Vec3 position, Vec3 goal) {
    return glm::length(Util::XZtoV2(goal - position)) <= kNearEnough;
}

std::optional<NavPath> RouteTo(Vec3 from, Vec3 goal) {
    auto path = NavMesh::FindPath(from, goal);
    return path && !path->corners.empty() && IsAt(path->corners.back(), goal) ? path : std::nullopt;
}

/// Pushes his body along the walkers' route, so that a wall that only he meets is found too.
bool KeeperCanReach(Vec3 from, Vec3 goal) {
    constexpr float kStride = 0.3f;
    constexpr int kMostStrides = 2000;
    const auto route = RouteTo(from, goal);
    if (!route) return false;

    PlayerController& keeper = *GameManager::Instance().PlayerController();
    keeper.SetPosition(from);
    int strides = 0;
    for (Vec3 corner : route->corners) {
        while (!IsAt(keeper.Position(), corner) && ++strides < kMostStrides) {
            keeper.m_controller->Move(Normalized(Util::XZtoV3(corner - keeper.Position())) * kStride);
        }
    }
    keeper.SetPosition(from);
    return strides < kMostStrides;
}

std::vector<const Object*> KeepersPlaces(const Content::StageLayout& layout) {
    std::vector<const Object*> places;
    const auto add = [&](const auto& components) {
        for (const Component* component : components) {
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

void CheckLabels(std::string_view panel, Findings& findings) {
    for (const Localization::Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.name);
        GetSystem<Ui::Interface>().Settle();
        for (const Ui::Label* label : FindAll<Ui::Label>()) {
            if (label->Text().empty() || (label->Block()->Fits() && label->Block()->MissingGlyphs() == 0)) continue;
            findings.Add(fmt::format("languages/{}.json", language.name),
                         "{}: \"{}\" does not fit, or lacks a glyph, in {}", label->Term(), label->Text(), panel);
        }
    }
    Localization::SetLanguage(Localization::Languages().front().name);
}

void CheckSounds(Findings& findings) {
    const AudioManager& audio = AudioManager::Instance();
    std::vector<SoundClip> clips{audio.m_clipDropMoney,     audio.m_clipMoneyPickup,    audio.m_clipMoveFood,
                                 audio.m_clipOfficeLevelUp, audio.m_clipPenUnlock,      audio.m_clipPopupClose,
                                 audio.m_clipStandOpen,     audio.m_clipStarpassLevelUp};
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
            if (!KeeperCanReach(layout.escapePoint, place->Position())) report("the keeper", *place);
            if (!RouteTo(layout.workerSpawn, place->Position())) report("workers", *place);
        }
        for (const Object* place : GuestsPlaces()) {
            if (!RouteTo(GuestManager::Instance().spawnPosition->Position(), place->Position()))
                report("guests", *place);
        }

        UnlockZone* next = zones.GetActiveUnlockZone();
        if (!next) break;
        if (!CReferenceManager::Instance().GetRefTriggerGuide(stage, next->ID)) {
            findings.Add("tables/RefTriggerGuide.json", "stage {}: the row of zone {} is absent", stage, next->ID);
        }
        GrantZone(*next);
        session.RunFor(0.6f);
    }
    HireEveryWorker();
    session.RunFor(30);
    findings.AddLog(file, session);
}

void CheckInterface(Findings& findings) {
    Session session;
    ShowEachPanel(session, [&](std::string_view panel) { CheckLabels(panel, findings); });
    CheckSounds(findings);
    findings.AddLog("the interface", session);
}

}  // namespace Playtest
