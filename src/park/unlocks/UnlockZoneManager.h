#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/data/Define.h"
#include "foundation/storage/SaveRecords.h"

class UnlockZone;
struct EventDeleteStageInfo;

namespace Game {
class DockStartMoneyInventory;
}

struct UnlockZoneEntry {
    int ID = 0;
    Engine::Ref<UnlockZone> unlockZone;
};

/// Keeps a stage's zones in order, saves how far they have been bought and what has been paid into the
/// next, and replays them when the stage loads. It also runs the two clean-up tutorials.
class UnlockZoneManager : public Singleton<UnlockZoneManager> {
public:
    /// When the highest id grows, and for each zone that is restored.
    Engine::Event<int> onEventUnlockZone;

    Engine::Ref<Engine::Object> unlockTriggerParent;
    std::vector<UnlockZoneEntry> unlockZoneEntries;  ///< ids 1..N
    int m_startGateMoneyItemCount = 10;
    Engine::Ref<Game::DockStartMoneyInventory> m_moneyDropInventory;  ///< the scene's first when not set
    // The tutorials' markers: where the dirt lies, and the can to take it to.
    Engine::Ref<UnlockZone> m_trashCreatedUnlockZone, m_trashCanTrashUnlockZone;
    Engine::Ref<UnlockZone> m_poopCreatedUnlockZone, m_trashCanPoopUnlockZone;

    void Load();
    /// The highest id bought; 0 for none.
    int UnlockZoneId() const { return m_unlockInfo.ID; }
    bool IsUnlockComplete() const { return m_unlockInfo.ID >= std::ssize(unlockZoneEntries); }
    /// The zone that is waiting to be bought, or null.
    UnlockZone* GetActiveUnlockZone() const;
    void FocusCameraDestnation();

    void SaveUnlockInfo(int id);
    void LoadUnlockInfo(int id) { onEventUnlockZone.Raise(id); }
    void SaveTrigger(int id, std::int64_t remaining);
    void UnlockZoneByIndex(int index);
    /// Numbers the zones 1..N in the order of the list.
    void SortID();

    // The tutorials wait until the ship has started, and are done once for all stages.
    void CreatedTrash(Engine::Object& stand);
    void CreatedPoop(Engine::Object& pad);
    void TrashPickUp();
    void PoopPickUp();
    void DropTrashOrPoop(Define::eItemType itemType);
    bool IsTrashCleanTutorialComplete() const { return m_isTrashCleanTutorialComplete; }
    bool IsPoopCleanTutorialComplete() const { return m_isPoopCleanTutorialComplete; }
    void SetTrashCleanTutorialComplete(bool isComplete);
    void SetPoopCleanTutorialComplete(bool isComplete);
    void OnDeleteStageInfo(const EventDeleteStageInfo&);

private:
    void OnFirstFrame() override;
    /// The highest zone that the stage's other records show was bought: each pen's size counts the zones that grew
    /// it, an office whose panel was used was built, and a zone paid into was offered by the zone before it.
    int ProvenZone(int stage) const;
    void CatchUp(int stage, bool isSaved);
    void DropStartMoney();
    void SetUnlocked(int highestId);

    UnlockInfo m_unlockInfo;
    TriggerSaveData m_triggerSaveData;
    bool m_isTrashCleanTutorialComplete = false;
    bool m_isPoopCleanTutorialComplete = false;
};
