#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/storage/SaveRecords.h"

class Pen;
class PenUnlock;

/// A stage's pen lots and their saved records.
class PenManager : public Singleton<PenManager> {
public:
    std::vector<Engine::Ref<PenUnlock>> pens;  ///< numbered 1, 2, 3 ... in this order

    void Load();
    /// Brings each lot to the size of its record.
    void SetPenInfo();
    /// Null for a lot that was never bought. Valid until the next lot is.
    const PenInfo* GetPenInfo(int id) const;

    // These save.
    void SelectUpgrade(int id, int size, bool isPremium);
    void UpgradeZooKeeper(int id);

    /// Offers the pen one roaming guest, whom it may refuse.
    void HandleQueueSpaceAvailable(Pen& pen);
    void HandleQueueSpaceAvailableAllPens();
    /// Whether the budget pays for some open pen.
    bool CheckAllPenEntry(std::int64_t budget) const;

private:
    void OnCreate() override;
    PenUnlock* FindSlot(int id) const;
    /// Made when there is none.
    PenInfo& Record(int id);
    void Save() const;

    std::vector<PenInfo> m_penInfos;
};
