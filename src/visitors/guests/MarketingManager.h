#pragma once

#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/data/Define.h"
#include "foundation/storage/SaveRecords.h"

namespace Game {
struct RefMarketingSkillInfo;
struct RefVisitor;
}  // namespace Game

/// The marketing skills bought in this stage, which make guests richer, quicker and more numerous.
class MarketingManager : public Singleton<MarketingManager> {
public:
    void Load();
    /// Raises a skill by one level and saves. The caller has checked the top level and taken the price.
    void Upgrade(int id);

    /// The row of the level that is owned, or null.
    const Game::RefMarketingSkillInfo* GetSkillInfobyType(Define::eMarketingSkillType type) const;
    /// What that level multiplies by; 1 without it.
    float Factor(Define::eMarketingSkillType type) const;
    /// The kinds of guest that the next ship may bring: the VIPs that were bought, then the stage's own.
    std::vector<const Game::RefVisitor*> SpawnGuestList() const;

    const std::vector<MarketingInfo>& GetListMarketingInfo() const { return m_listMarketingInfo; }
    int VIPGuestCount() const;

private:
    std::vector<MarketingInfo> m_listMarketingInfo;
};
