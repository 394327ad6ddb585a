/*
 * Shows a pen's zookeeper and sells his next level for gold, diamonds or a watched ad. SetData
 * finds the pen and the table row of the level after the current one, keeps that row in m_refData
 * and has SetUI draw it. The click handlers take their price from the same row, and a null row
 * makes them do nothing. Upgrade raises the level through PenManager and calls SetData again,
 * which moves m_refData on to the following row.
 */
#include "shell/ui/UIZooKeeper.h"

#include "engine/storage/SaveFolder.h"
#include "foundation/data/CReferenceManager.h"
#include "park/pens/PenManager.h"
#include "shell/ui/Payment.h"

using namespace Game;
using namespace Shell;

namespace {

/// A slot holds one level of each of the two skills.
int SlotsOf(Define::ePenSize size, bool mediumPremium, bool largPremium) {
    using namespace Define;
    // The premium flags choose between two counts for each size. A large pen adds the large count
    // to the medium one, and a pen that is neither medium nor large has no slots.
    const int medium = mediumPremium ? ZooKeeperMediumPremiumCount : ZooKeeperMediumNormalCount;
    const int large = largPremium ? ZooKeeperLargePremiumCount : ZooKeeperLargeNormalCount;
    return size == ePenSize::Large ? medium + large : size == ePenSize::Medium ? medium : 0;
}

}  // namespace

void UIZooKeeper::OnCreate() {
    Bind(btnClose, {this, &UIZooKeeper::HideAndResumeTour});
    Bind(btnUpgradeGold, {this, &UIZooKeeper::OnClickGold});
    Bind(btnUpgradeDia, {this, &UIZooKeeper::OnClickDiamond});
    Bind(btnUpgradeAD, {this, &UIZooKeeper::OnClickAd});
}

void UIZooKeeper::SetData(int id, int zooKeeperSkillSetID) {
    m_id = id;
    m_zooKeeperSkillSetID = zooKeeperSkillSetID;
    const auto* levels = CReferenceManager::Instance().FindRefZooKeeperSkillSet(zooKeeperSkillSetID);
    if (!levels || levels->empty()) return Hide();
    const PenInfo* pen = PenManager::Instance().GetPenInfo(id);
    if (!pen) return;

    // The row is searched by its SkillLv, not by position, so the table's order does not matter.
    // Finding none means that the last level has been reached.
    const auto next = std::ranges::find(*levels, pen->ZooKeeperLevel + 1, &RefZooKeeperSkillSet::SkillLv);
    m_refData = next == levels->end() ? nullptr : &*next;
    SetUI(m_refData, pen->ZooKeeperLevel, pen->Size, pen->MediumPremium, pen->LargPremium);
}

void UIZooKeeper::SetUI(const RefZooKeeperSkillSet* next, int level, int size, bool mediumPremium, bool largPremium) {
    const int slots = SlotsOf(Define::ePenSize(size), mediumPremium, largPremium);
    SetText(textLevel, "LV." + std::to_string(level));
    ShowPips(listPropertyBackground, slots);
    ShowPips(listStandingTimeBackground, slots);
    // Odd levels light a property pip and even ones a standing-time pip: level 5 gives (5 + 1) / 2
    // = 3 and 5 / 2 = 2.
    ShowPips(listProperty, (level + 1) / 2);
    ShowPips(listStandingTime, level / 2);

    const PriceButtons buttons{btnUpgradeGold,    btnUpgradeDia, btnUpgradeAD,       textUpgradeGoldNum,
                               textUpgradeDiaNum, btnMAX,        DiamondText::Digits};
    // Each slot is worth two levels, so a pen with 2 slots stops at level 4 even when the table
    // goes further.
    if (!next || level >= 2 * slots) return buttons.ShowMax();
    buttons.Offer(next->GoldCost, next->GemCost);
}

void UIZooKeeper::OnClickGold() {
    const Engine::SaveFolder::Batch purchase;
    if (m_refData && TrySpendGold(m_refData->GoldCost)) Upgrade();
}

void UIZooKeeper::OnClickDiamond() {
    const Engine::SaveFolder::Batch purchase;
    if (m_refData && TrySpendDiamonds(m_refData->GemCost)) Upgrade();
}

void UIZooKeeper::OnClickAd() {
    if (m_refData) RequestRewardedAd({this, &UIZooKeeper::OnAdCompleted});
}

void UIZooKeeper::OnAdCompleted() {
    const Engine::SaveFolder::Batch purchase;
    Upgrade();
    AddStarPoints("ViewADStar");
}

void UIZooKeeper::Upgrade() {
    PenManager::Instance().UpgradeZooKeeper(m_id);
    // The id and the skill set are kept from the last SetData so that the panel can reload itself
    // here.
    SetData(m_id, m_zooKeeperSkillSetID);
    PlayLevelUp(m_levelUpAnimation);
}
