/*
 * Loading a stage gives each zone its row, reads the saved progress, raises it where other records
 * prove more was bought, and then replays the zones up to that id. During play, a purchase reports
 * its id here and instalments report what is still due, and both are written to the stage's
 * records. The highest id bought stands for all zones below it, so the numbering must follow the
 * order of purchase. The tutorial half moves markers to fresh dirt and points the camera at a can,
 * until a first drop completes each lesson.
 */
#include "park/unlocks/UnlockZoneManager.h"

#include <cctype>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"
#include "park/items/MoneyInventory.h"
#include "park/items/SinkInventory.h"
#include "park/pens/PenUnlock.h"
#include "park/player/PlayerController.h"
#include "park/unlocks/UnlockZone.h"
#include "park/world/CameraManager.h"
#include "park/world/OfficeTriggerArea.h"
#include "park/world/WorldManager.h"
#include "visitors/guests/ShipManager.h"

using namespace Engine;
using namespace Game;

namespace {

constexpr const char* kTrashTutorialKey = "TrashCleanTutorialComplete";
constexpr const char* kPoopTutorialKey = "PoopCleanTutorialComplete";
constexpr float kTrashCanTourDelay = 0.5f;  ///< seconds

bool LoadFlag(const char* key) {
    std::string text = EncryptedPreferences::LoadString(key, "false");
    // Case is ignored, so a stored "True" also counts. The cast matters because tolower is
    // undefined for negative char values.
    for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return text == "true";
}

void SaveFlag(const char* key, bool value) {
    EncryptedPreferences::SaveString(key, value ? "true" : "false");
}

// A lesson is on only while its marker exists and is still locked, its saved flag is unset and the
// ship has started. Unlocking the marker is therefore enough to end the hints for this scene, even
// before the flag is saved.
bool IsTeaching(const UnlockZone* marker, bool isComplete) {
    return marker && !marker->IsUnlocked() && !isComplete && ShipManager::Instance().IsStartShip();
}

void ShowDirt(UnlockZone& marker, const Object& place) {
    // The marker is moved before it is shown, so it does not appear at its old place.
    marker.GetObject().SetPosition(place.Position());
    marker.GetObject().SetActive(true);
    CameraManager::Instance().UpdateFocusObjects({marker.GetObject()}, marker.focusDelay, true);
}

void ShowTrashCan(UnlockZone& marker) {
    // Unlocking makes IsTeaching false for this marker, so later pick-ups do not repeat the camera
    // tour.
    marker.Unlock();
    marker.GetObject().SetActive(false);
    const Vec3 keeper = GameManager::Instance().PlayerController()->Position();
    if (const TrashCanInventory* can = WorldManager::Instance().FindClosestTrashCanInventory(keeper)) {
        CameraManager::Instance().UpdateFocusObjects({can->GetObject()}, kTrashCanTourDelay, true);
    }
}

/// The offices whose panels the stage's records show were used: each panel opens only once its office stands.
std::set<Define::eOfficeType> OfficesUsed(int stage) {
    using enum Define::eOfficeType;
    SaveManager& saves = SaveManager::Instance();
    std::set<Define::eOfficeType> used;
    const Define::PlayerInfo keeper = saves.LoadPlayerInfo(stage);
    if (keeper.speedLevel > 0 || keeper.capacityLevel > 0 || keeper.bonusLevel > 0) used.insert(PLAYER);
    // Either hired workers or worker unlocks count as use; a missing record is treated as an empty
    // list.
    if (!saves.LoadWorker(stage).value_or(std::vector<WorkerInfo>()).empty() ||
        !saves.LoadWorkerUnlockInfo(stage).value_or(std::vector<WorkerUnlockInfo>()).empty()) {
        used.insert(WORKER);
    }
    if (!saves.LoadMarketing(stage).value_or(std::vector<MarketingInfo>()).empty()) used.insert(MARKETING);
    return used;
}

}  // namespace

void UnlockZoneManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    m_isPoopCleanTutorialComplete = LoadFlag(kPoopTutorialKey);
    m_isTrashCleanTutorialComplete = LoadFlag(kTrashTutorialKey);
}

void UnlockZoneManager::Load() {
    // Rows come first, because replaying the last bought zone takes its camera delay from its row.
    for (const UnlockZoneEntry& entry : unlockZoneEntries) {
        if (entry.unlockZone) entry.unlockZone->Init();
    }
    const int stage = GameManager::Instance().Stage();
    const std::optional<UnlockInfo> saved = SaveManager::Instance().LoadUnlockInfo(stage);
    m_unlockInfo = saved.value_or(m_unlockInfo);
    // A record beyond the list is cut back to it: 14 becomes 12 when there are 12 entries.
    m_unlockInfo.ID = std::clamp(m_unlockInfo.ID, 0, int(unlockZoneEntries.size()));
    m_triggerSaveData = SaveManager::Instance().LoadTriggerSaveData(stage).value_or(m_triggerSaveData);
    // This needs the instalment records loaded above, and must precede the start money: a stage
    // whose zone record is missing but whose pens prove zone 5 is not treated as new.
    CatchUp(stage, saved.has_value());

    if (m_unlockInfo.ID == 0) DropStartMoney();
    SetUnlocked(m_unlockInfo.ID);
}

// Walks the zones in list order and keeps the highest id that some record proves. The order
// matters for pens and offices, since each match uses up one piece of evidence.
int UnlockZoneManager::ProvenZone(int stage) const {
    SaveManager& saves = SaveManager::Instance();
    std::map<int, int> sizes;  ///< of each pen, by its id: how many of its zones were bought
    for (const PenInfo& pen : saves.LoadPen(stage).value_or(std::vector<PenInfo>())) sizes[pen.ID] = pen.Size;
    std::map<int, int> grown;  ///< the zones so far that grow each pen
    std::set<Define::eOfficeType> used = OfficesUsed(stage);
    int proven = 0;
    for (const UnlockZoneEntry& entry : unlockZoneEntries) {
        const UnlockZone* zone = entry.unlockZone;
        if (!zone) continue;
        // A zone is paid into only once it is offered, which the zone before it does when it is bought.
        if (m_triggerSaveData.SaveData.contains(zone->ID)) proven = std::max(proven, zone->ID - 1);
        for (const Ref<Object>& target : zone->listTargetToUnlock) {
            if (!target) continue;
            const PenUnlock* lot = target->GetComponent<PenUnlock>();
            // If a pen of size 2 is a target of zones 3, 5 and 8, its count reaches 1 at zone 3
            // and 2 at zone 5, so 5 is proven; at zone 8 the count of 3 exceeds the size. A pen
            // without a record has size 0 and proves nothing.
            if (lot && ++grown[lot->ID] <= sizes[lot->ID]) proven = std::max(proven, zone->ID);
            const auto* office = target->GetComponentInChildren<OfficeTriggerArea>(Search::IncludeInactive);
            // Erasing the type lets only the first zone with such an office count as proof. The
            // search includes inactive objects because the zones have not been replayed yet.
            if (office && used.erase(office->m_officeType)) proven = std::max(proven, zone->ID);
        }
    }
    return proven;
}

void UnlockZoneManager::CatchUp(int stage, bool isSaved) {
    // A zone is never offered again, so what came of it shows that it was bought: the pens that it grew, the office
    // whose panel was used, the zone after it being paid into. A zone record that was lost, or set aside as damaged,
    // catches up with them, as the pens catch up with the zones; one that was lost or stands in for a damaged one
    // has been named already.
    const int proven = ProvenZone(stage);
    // Progress is only ever raised here; a record that is level with the evidence or ahead of it
    // stays as it is.
    if (proven <= m_unlockInfo.ID) return;
    const std::string file = SaveFiles::FileName("unlockinfo" + std::to_string(stage));
    if (isSaved && !SaveFolder::IsKeptStandingIn(file)) {
        Log::Warning(
            "{} holds zone {}, behind the {} that the stage's other records show was bought: it catches up "
            "with them",
            file, m_unlockInfo.ID, proven);
    }
    m_unlockInfo.ID = proven;
    SaveManager::Instance().SaveUnlockInfo(stage, m_unlockInfo);
}

void UnlockZoneManager::DropStartMoney() {
    if (!m_moneyDropInventory) m_moneyDropInventory = FindFirst<DockStartMoneyInventory>();
    if (!m_moneyDropInventory) return;
    for (int i = 0; i < m_startGateMoneyItemCount; ++i) GameManager::Instance().MoneyDrop(*m_moneyDropInventory);
}

void UnlockZoneManager::SetUnlocked(int highestId) {
    for (const UnlockZoneEntry& entry : unlockZoneEntries) {
        UnlockZone* zone = entry.unlockZone;
        if (!zone) continue;
        if (zone->ID <= highestId) {
            // With a highest id of 4, zones 1 to 4 are restored and only 4 gets true, so it alone
            // reveals its successors. A zone above 4 gets its amount due if one was saved;
            // leftover amounts for bought zones are ignored.
            zone->LoadUnlocked(zone->ID == highestId);
        } else if (const auto due = m_triggerSaveData.SaveData.find(zone->ID);
                   due != m_triggerSaveData.SaveData.end()) {
            zone->SetTriggerSaveData(due->second);
        }
    }
}

UnlockZone* UnlockZoneManager::GetActiveUnlockZone() const {
    // The first active zone in list order wins, which relies on bought zones having been switched
    // off.
    for (const UnlockZoneEntry& entry : unlockZoneEntries) {
        if (entry.unlockZone && entry.unlockZone->GetObject().IsActive()) return entry.unlockZone;
    }
    return nullptr;
}

void UnlockZoneManager::FocusCameraDestnation() {
    for (const UnlockZoneEntry& entry : unlockZoneEntries) {
        if (entry.unlockZone && entry.unlockZone->ID == m_unlockInfo.ID) return entry.unlockZone->FocusCamera();
    }
}

void UnlockZoneManager::SaveUnlockInfo(int id) {
    const SaveFolder::Batch zone;
    // An id that is not higher leaves the progress alone and raises no event, though the record is
    // still written. This is the path of a tutorial marker with id 0.
    if (id > m_unlockInfo.ID) {
        m_unlockInfo.ID = id;
        onEventUnlockZone.Raise(id);
    }
    SaveManager::Instance().SaveUnlockInfo(GameManager::Instance().Stage(), m_unlockInfo);
}

void UnlockZoneManager::SaveTrigger(int id, std::int64_t remaining) {
    // Tutorial zones share id 0, so an amount stored under it could not be told apart.
    if (id == 0) return;
    m_triggerSaveData.SaveData[id] = remaining;
    SaveManager::Instance().SaveTriggerSaveData(GameManager::Instance().Stage(), m_triggerSaveData);
}

void UnlockZoneManager::UnlockZoneByIndex(int index) {
    // The index is a position counted from 0, whereas SortID numbers from 1: index 0 is zone 1.
    if (index < 0 || index >= std::ssize(unlockZoneEntries)) return;
    if (UnlockZone* zone = unlockZoneEntries[index].unlockZone) zone->Unlock();
}

void UnlockZoneManager::SortID() {
    int id = 0;
    for (UnlockZoneEntry& entry : unlockZoneEntries) {
        // Empty entries use up no number: with three entries and the middle one empty, the zones
        // get 1 and 2.
        if (entry.unlockZone) entry.ID = entry.unlockZone->ID = ++id;
    }
}

void UnlockZoneManager::CreatedTrash(Object& stand) {
    if (IsTeaching(m_trashCreatedUnlockZone, m_isTrashCleanTutorialComplete))
        ShowDirt(*m_trashCreatedUnlockZone, stand);
}

void UnlockZoneManager::CreatedPoop(Object& pad) {
    if (IsTeaching(m_poopCreatedUnlockZone, m_isPoopCleanTutorialComplete)) ShowDirt(*m_poopCreatedUnlockZone, pad);
}

void UnlockZoneManager::TrashPickUp() {
    if (IsTeaching(m_trashCreatedUnlockZone, m_isTrashCleanTutorialComplete)) ShowTrashCan(*m_trashCreatedUnlockZone);
}

void UnlockZoneManager::PoopPickUp() {
    if (IsTeaching(m_poopCreatedUnlockZone, m_isPoopCleanTutorialComplete)) ShowTrashCan(*m_poopCreatedUnlockZone);
}

void UnlockZoneManager::DropTrashOrPoop(Define::eItemType itemType) {
    // Any type other than TRASH is handled as poop.
    const bool isTrash = itemType == Define::eItemType::TRASH;
    UnlockZone* marker = isTrash ? m_trashCanTrashUnlockZone : m_trashCanPoopUnlockZone;
    if (!marker || !ShipManager::Instance().IsStartShip()) return;

    // This is read before Unlock sets the flag; read afterwards it would be false every time, and
    // the lesson would never be saved as complete.
    const bool wasTeaching = !marker->IsUnlocked();
    marker->Unlock();
    marker->GetObject().SetActive(false);
    if (wasTeaching && isTrash) SetTrashCleanTutorialComplete(true);
    if (wasTeaching && !isTrash) SetPoopCleanTutorialComplete(true);
}

void UnlockZoneManager::SetTrashCleanTutorialComplete(bool isComplete) {
    m_isTrashCleanTutorialComplete = isComplete;
    SaveFlag(kTrashTutorialKey, isComplete);
}

void UnlockZoneManager::SetPoopCleanTutorialComplete(bool isComplete) {
    m_isPoopCleanTutorialComplete = isComplete;
    SaveFlag(kPoopTutorialKey, isComplete);
}

// The event's stage is not looked at: wiping any stage clears both lessons, as their flags are not
// kept per stage. Markers already unlocked in the scene stay so, and keep their hints off.
void UnlockZoneManager::OnDeleteStageInfo(const EventDeleteStageInfo&) {
    SetTrashCleanTutorialComplete(false);
    SetPoopCleanTutorialComplete(false);
}
