/*
 * Keeps one record per pen lot of the current stage and brings the lots in line with those
 * records. Lots and records are matched by number alone, so OnCreate has to number the lots before
 * Load looks them up. Load merges the saved records with the sizes that the lots have counted,
 * then sets every lot that has a record; a later purchase comes back through SelectUpgrade, which
 * changes the record and saves it.
 */
#include "park/pens/PenManager.h"

#include "engine/core/Random.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"
#include "park/pens/Pen.h"
#include "park/pens/PenUnlock.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestManager.h"

using namespace Engine;
using Define::ePenSize;

void PenManager::OnCreate() {
    Singleton::OnCreate();
    if (IsDuplicate()) return;
    int id = 0;
    // A null entry uses up no number: {A, null, B} become 1 and 2. Saved records carry these
    // numbers, so reordering the list would hand a lot another lot's record.
    for (PenUnlock* slot : pens) {
        if (slot) slot->ID = ++id;
    }
}

void PenManager::Load() {
    m_penInfos = Game::SaveManager::Instance().LoadPen(GameManager::Instance().Stage()).value_or(m_penInfos);
    // A zone is never offered again, so a pen record that was lost, or set aside as damaged, catches up with it.
    for (const PenUnlock* slot : pens) {
        if (!slot || slot->SizesBought() == 0) continue;
        PenInfo& info = Record(slot->ID);
        // The larger count wins: a record of 1 with two counted sizes becomes 2, while a record of
        // 3 stays 3.
        info.Size = std::max(info.Size, slot->SizesBought());
    }
    for (PenInfo& info : m_penInfos) {
        const PenUnlock* slot = FindSlot(info.ID);
        // Size must be at least 1, since SetPenInfo turns it into an index by subtracting one. The
        // inner max keeps the upper bound from falling below the lower one when a lot lists no
        // variants.
        info.Size = std::clamp(info.Size, 1, slot ? std::max(int(slot->listPen.size()), 1) : int(ePenSize::Large));
    }
    SetPenInfo();
}

void PenManager::SetPenInfo() {
    for (const PenInfo& info : m_penInfos) {
        PenUnlock* slot = FindSlot(info.ID);
        // If two records share an ID, only the first is applied, the same one that GetPenInfo and
        // Record find.
        if (slot && GetPenInfo(info.ID) == &info) slot->Init(info.Size - 1);
    }
}

PenUnlock* PenManager::FindSlot(int id) const {
    const auto slot = std::ranges::find_if(pens, [id](const PenUnlock* pen) { return pen && pen->ID == id; });
    return slot == pens.end() ? nullptr : slot->Get();
}

const PenInfo* PenManager::GetPenInfo(int id) const {
    const auto info = std::ranges::find(m_penInfos, id, &PenInfo::ID);
    return info == m_penInfos.end() ? nullptr : &*info;
}

PenInfo& PenManager::Record(int id) {
    const auto found = std::ranges::find(m_penInfos, id, &PenInfo::ID);
    return found != m_penInfos.end() ? *found : m_penInfos.emplace_back(PenInfo{.ID = id});
}

void PenManager::SelectUpgrade(int id, int size, bool isPremium) {
    PenInfo& info = Record(id);
    info.Size = size;
    if (size == int(ePenSize::Medium)) info.MediumPremium = isPremium;
    if (size == int(ePenSize::Large)) info.LargPremium = isPremium;
    Save();
}

void PenManager::UpgradeZooKeeper(int id) {
    const auto info = std::ranges::find(m_penInfos, id, &PenInfo::ID);
    if (info == m_penInfos.end()) return;
    ++info->ZooKeeperLevel;
    Save();
}

void PenManager::Save() const {
    Game::SaveManager::Instance().SavePen(GameManager::Instance().Stage(), m_penInfos);
}

void PenManager::HandleQueueSpaceAvailable(Pen& pen) {
    const auto& roaming = GuestManager::Instance().GetRoamingGuests();
    if (!roaming.empty()) pen.AddToQueue(*roaming[Random::Int(0, int(roaming.size()))]);
}

void PenManager::HandleQueueSpaceAvailableAllPens() {
    for (const PenUnlock* slot : pens) {
        if (slot && slot->CurrentPen()) HandleQueueSpaceAvailable(*slot->CurrentPen());
    }
}

bool PenManager::CheckAllPenEntry(std::int64_t budget) const {
    return std::ranges::any_of(pens, [budget](const PenUnlock* slot) {
        return slot && slot->CurrentPen() && slot->CurrentPen()->GetCost() <= budget;
    });
}
