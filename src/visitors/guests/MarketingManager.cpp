/*
 * Keeps the owned marketing skills of the stage as pairs of id and level, and turns them into
 * factors and guest kinds by looking them up in the reference tables. LevelsOf does the lookup for
 * GetSkillInfobyType and SpawnGuestList, while Factor builds on the former. Load and Upgrade
 * exchange the list with the save, under the current stage.
 */
#include "visitors/guests/MarketingManager.h"

#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"

using namespace Game;
using Define::eMarketingSkillType;

namespace {

/// The skill's levels; null when it has none or is of another type. NONE stands for any type.
const std::vector<RefMarketingSkillInfo>* LevelsOf(const MarketingInfo& owned, eMarketingSkillType type) {
    const CReferenceManager& tables = CReferenceManager::Instance();
    const RefMarketingList* skill = tables.FindRefMarketingList(owned.ID);
    if (!skill || (type != eMarketingSkillType::NONE && skill->SkillType != int(type))) return nullptr;
    return tables.FindRefMarketingSkillInfo(skill->MarketingSkillInfoID);
}

}  // namespace

void MarketingManager::Load() {
    m_listMarketingInfo =
        SaveManager::Instance().LoadMarketing(GameManager::Instance().Stage()).value_or(m_listMarketingInfo);
}

void MarketingManager::Upgrade(int id) {
    const auto owned = std::ranges::find(m_listMarketingInfo, id, &MarketingInfo::ID);
    if (owned != m_listMarketingInfo.end()) {
        ++owned->SkillLevel;
    } else {
        m_listMarketingInfo.push_back({id, 1});
    }
    SaveManager::Instance().SaveMarketing(GameManager::Instance().Stage(), m_listMarketingInfo);
}

const RefMarketingSkillInfo* MarketingManager::GetSkillInfobyType(eMarketingSkillType type) const {
    // LevelsOf would accept any skill for NONE, so that type is turned away here.
    if (type == eMarketingSkillType::NONE) return nullptr;
    for (const MarketingInfo& owned : m_listMarketingInfo) {
        const auto* levels = LevelsOf(owned, type);
        // Levels count from 1 while rows count from 0: level 3 reads index 2. A level outside the
        // table is passed over and the search goes on.
        if (levels && owned.SkillLevel >= 1 && owned.SkillLevel <= std::ssize(*levels))
            return &(*levels)[owned.SkillLevel - 1];
    }
    return nullptr;
}

float MarketingManager::Factor(eMarketingSkillType type) const {
    const RefMarketingSkillInfo* level = GetSkillInfobyType(type);
    // Value1 is in ten-thousandths, added on top of 1: 2500 gives 1.25.
    return level ? float(level->Value1) * 1e-4f + 1 : 1;
}

std::vector<const RefVisitor*> MarketingManager::SpawnGuestList() const {
    const CReferenceManager& tables = CReferenceManager::Instance();
    std::vector<const RefVisitor*> kinds;
    for (const MarketingInfo& owned : m_listMarketingInfo) {
        const auto* levels = LevelsOf(owned, eMarketingSkillType::VIP_ADD);
        // A VIP skill adds a guest here only with a single level row, whose Value1 is the id of
        // the visitor it brings.
        if (!levels || levels->size() != 1) continue;
        if (const RefVisitor* vip = tables.FindRefVisitor(levels->front().Value1)) kinds.push_back(vip);
    }
    for (const auto& [id, kind] : tables.GetRefVisitor()) {
        const bool isNormal = kind.VisitorType == int(Define::eVisitorType::NORMAL);
        if (isNormal && ListsStage(kind.OpenStage, GameManager::Instance().Stage())) kinds.push_back(&kind);
    }
    return kinds;
}

// Goes by skill type alone, so the count can exceed the VIPs in SpawnGuestList, which also needs
// the level row and the visitor.
int MarketingManager::VIPGuestCount() const {
    return int(std::ranges::count_if(m_listMarketingInfo, [](const MarketingInfo& owned) {
        const RefMarketingList* skill = CReferenceManager::Instance().FindRefMarketingList(owned.ID);
        return skill && skill->SkillType == int(eMarketingSkillType::VIP_ADD);
    }));
}
