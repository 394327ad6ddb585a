#include "park/unlocks/UnlockZoneManager.h"

#include <cctype>
#include <map>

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
    for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return text == "true";
}

void SaveFlag(const char* key, bool value) {
    EncryptedPreferences::SaveString(key, value ? "true" : "false");
}

bool IsTeaching(const UnlockZone* marker, bool isComplete) {
    return marker && !marker->IsUnlocked() && !isComplete && ShipManager::Instance().IsStartShip();
}

void ShowDirt(UnlockZone& marker, const Object& place) {
    marker.GetObject().SetPosition(place.Position());
    marker.GetObject().SetActive(true);
    CameraManager::Instance().UpdateFocusObjects({marker.GetObject()}, marker.focusDelay, true);
}

void ShowTrashCan(UnlockZone& marker) {
    marker.Unlock();
    marker.GetObject().SetActive(false);
    const Vec3 keeper = GameManager::Instance().PlayerController()->Position();
    if (const TrashCanInventory* can = WorldManager::Instance().FindClosestTrashCanInventory(keeper)) {
        CameraManager::Instance().UpdateFocusObjects({can->GetObject()}, kTrashCanTourDelay, true);
    }
}

}  // namespace

void UnlockZoneManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    m_isPoopCleanTutorialComplete = LoadFlag(kPoopTutorialKey);
    m_isTrashCleanTutorialComplete = LoadFlag(kTrashTutorialKey);
}

void UnlockZoneManager::Load() {
    for (const UnlockZoneEntry& entry : unlockZoneEntries) {
        if (entry.unlockZone) entry.unlockZone->Init();
    }
    const int stage = GameManager::Instance().Stage();
    const std::optional<UnlockInfo> saved = SaveManager::Instance().LoadUnlockInfo(stage);
    m_unlockInfo = saved.value_or(m_unlockInfo);
    m_unlockInfo.ID = std::clamp(m_unlockInfo.ID, 0, int(unlockZoneEntries.size()));
    CatchUp(stage, saved.has_value());
    m_triggerSaveData = SaveManager::Instance().LoadTriggerSaveData(stage).value_or(m_triggerSaveData);

    if (m_unlockInfo.ID == 0) DropStartMoney();
    SetUnlocked(m_unlockInfo.ID);
}

int UnlockZoneManager::ProvenZone(int stage) const {
    std::map<int, int> sizes;  ///< of each pen, by its id: how many of its zones were bought
    for (const PenInfo& pen : SaveManager::Instance().LoadPen(stage).value_or(std::vector<PenInfo>()))
        sizes[pen.ID] = pen.Size;
    std::map<int, int> grown;  ///< the zones so far that grow each pen
    int proven = 0;
    for (const UnlockZoneEntry& entry : unlockZoneEntries) {
        const UnlockZone* zone = entry.unlockZone;
        if (!zone) continue;
        for (const Ref<Object>& target : zone->listTargetToUnlock) {
            const PenUnlock* lot = target ? target->GetComponent<PenUnlock>() : nullptr;
            if (lot && ++grown[lot->ID] <= sizes[lot->ID]) proven = std::max(proven, zone->ID);
        }
    }
    return proven;
}

void UnlockZoneManager::CatchUp(int stage, bool isSaved) {
    // A zone is never offered again, so a pen shows that the zones that grew it were bought: a zone record that was
    // lost, or set aside as damaged, catches up with the pens, as they catch up with the zones.
    const int proven = ProvenZone(stage);
    if (proven <= m_unlockInfo.ID) return;
    if (isSaved) {
        Log::Warning("{} holds zone {}, behind the {} that the stage's pens show was bought: it catches up with them",
                     SaveFiles::FileName("unlockinfo" + std::to_string(stage)), m_unlockInfo.ID, proven);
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
            zone->LoadUnlocked(zone->ID == highestId);
        } else if (const auto due = m_triggerSaveData.SaveData.find(zone->ID);
                   due != m_triggerSaveData.SaveData.end()) {
            zone->SetTriggerSaveData(due->second);
        }
    }
}

UnlockZone* UnlockZoneManager::GetActiveUnlockZone() const {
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
    if (id > m_unlockInfo.ID) {
        m_unlockInfo.ID = id;
        onEventUnlockZone.Raise(id);
    }
    SaveManager::Instance().SaveUnlockInfo(GameManager::Instance().Stage(), m_unlockInfo);
}

void UnlockZoneManager::SaveTrigger(int id, std::int64_t remaining) {
    if (id == 0) return;
    m_triggerSaveData.SaveData[id] = remaining;
    SaveManager::Instance().SaveTriggerSaveData(GameManager::Instance().Stage(), m_triggerSaveData);
}

void UnlockZoneManager::UnlockZoneByIndex(int index) {
    if (index < 0 || index >= std::ssize(unlockZoneEntries)) return;
    if (UnlockZone* zone = unlockZoneEntries[index].unlockZone) zone->Unlock();
}

void UnlockZoneManager::SortID() {
    int id = 0;
    for (UnlockZoneEntry& entry : unlockZoneEntries) {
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
    const bool isTrash = itemType == Define::eItemType::TRASH;
    UnlockZone* marker = isTrash ? m_trashCanTrashUnlockZone : m_trashCanPoopUnlockZone;
    if (!marker || !ShipManager::Instance().IsStartShip()) return;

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

void UnlockZoneManager::OnDeleteStageInfo(const EventDeleteStageInfo&) {
    SetTrashCleanTutorialComplete(false);
    SetPoopCleanTutorialComplete(false);
}
