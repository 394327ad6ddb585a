/*
 * Lists what gold can buy just now in the panels and at the pens, cheapest first. Each offer is
 * stored with the button that opens its panel and a function that makes the purchase. That
 * function runs later, when the bot has opened the panel, so it looks up the panel or list itself
 * instead of keeping a pointer from the time of listing. Nothing is tapped while the list is made.
 */
#include "playtest/campaign/Offers.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/DropTriggerArea.h"
#include "park/pens/Pen.h"
#include "park/pens/PenManager.h"
#include "park/pens/PenUnlock.h"
#include "park/unlocks/UnlockTargets.h"
#include "shell/ui/UIIngame.h"
#include "shell/ui/UIMarketingSlot.h"
#include "shell/ui/UIPlayerLevelUp.h"
#include "shell/ui/UIWorkerSlot.h"
#include "shell/ui/UIZooKeeper.h"
#include "visitors/staff/WorkerManager.h"
#include "visitors/staff/ZooKeeper.h"

using namespace Engine;
using namespace Game;

namespace Playtest {
namespace {

// A player who wants the next zone most, help soon, and the rest when it comes cheap.
constexpr float kHireWorth = 1, kIncomeWorth = 0.35f, kComfortWorth = 0.15f;

constexpr int kLastKeeperLevelForGold = 10;

/// Taps a button of the cell that shows `row`, in the list that is open.
template <class Slot, class Row>
std::function<bool(Hand&)> TapInCell(const Row* row, ButtonRef Slot::*button) {
    // The row is kept as a pointer for the later call, so it must outlive the offer. Cells are
    // matched by the row's address, not by its contents.
    return [row, button](Hand& hand) {
        auto* list = FindFirst<Ui::RecyclingList>();
        return list && hand.TapInList(*list, [&]() -> const Ui::Button* {
            for (const Slot* slot : list->GetObject().GetComponentsInChildren<Slot>()) {
                if (slot->Data() == row) return slot->*button;
            }
            return nullptr;
        });
    };
}

void AddKeeperLevels(std::vector<Offer>& offers, ButtonRef opener) {
    const GameManager& game = GameManager::Instance();
    const auto add = [&](Ref<UIPlayerLevelSlot> UIPlayerLevelUp::*slot, float worth) {
        // The slot and the worth are copied, as they are parameters of a call that is over when
        // this runs. The offers and the opener are held by reference, so these callbacks are good
        // only until AddKeeperLevels returns.
        return [&, slot, worth](int level, std::int64_t price, int /*diamonds*/) {
            if (level >= kLastKeeperLevelForGold) return;
            offers.push_back({price, worth, true, opener, {}, [slot](Hand& hand) {
                                  const auto* panel = FindFirst<UIPlayerLevelUp>();
                                  return panel && hand.Tap((panel->*slot)->btnCurrency);
                              }});
        };
    };
    game.RefreshSpeedLevelUI(add(&UIPlayerLevelUp::m_speedLevelSlot, kComfortWorth));
    game.RefreshPickupLevelUI(add(&UIPlayerLevelUp::m_pickupLevelSlot, kComfortWorth));
    game.RefreshRevenueLevelUI(add(&UIPlayerLevelUp::m_revenueLevelSlot, kIncomeWorth));
}

void AddWorkers(std::vector<Offer>& offers, ButtonRef opener) {
    for (const auto& [id, row] : CReferenceManager::Instance().GetRefWorker()) {
        if (!ListsStage(row.OpenStage, GameManager::Instance().Stage())) continue;
        if (const WorkerInfo* info = WorkerManager::Instance().GetWorkerInfo(id)) {
            const WorkerLevel* next = UIWorkerSlot::NextLevel(row, *info);
            // Both skills go into one sum: with a maximum of 5, levels 5 and 4 make 9 and leave an
            // offer, while 5 and 5 make 10 and leave none.
            if (!next || info->MovingSpeedLevel + info->LoadingLevel >= 2 * row.MaxSkillLv) continue;
            offers.push_back(
                {next->GoldCost, kComfortWorth, true, opener, {}, TapInCell(&row, &UIWorkerSlot::btnUpgradeGold)});
        } else if (row.UnlockGold > 0) {
            // Hiring is marked as giving no stars, so the bot passes it by once all the zones are
            // bought.
            offers.push_back(
                {row.UnlockGold, kHireWorth, false, opener, {}, TapInCell(&row, &UIWorkerSlot::btnUnlockGold)});
        }
    }
}

void AddMarketing(std::vector<Offer>& offers, ButtonRef opener) {
    const CReferenceManager& tables = CReferenceManager::Instance();
    for (const auto& [id, row] : tables.GetRefMarketingList()) {
        if (!ListsStage(row.OpenStage, GameManager::Instance().Stage())) continue;
        const auto levels = RowsOf(tables.FindRefMarketingSkillInfo(row.MarketingSkillInfoID));
        const int level = UIMarketingSlot::SavedLevel(row);
        // The saved level is also the index of the next purchase: with five rows, levels 0 to 4
        // have one and level 5 is past the end. The bound must be tested before the row is read. A
        // gold cost of 0 makes no offer.
        if (level >= std::ssize(levels) || levels[level]->GoldCost == 0) continue;
        offers.push_back(
            {levels[level]->GoldCost, kIncomeWorth, true, opener, {}, TapInCell(&row, &UIMarketingSlot::btnGold)});
    }
}

void AddZooKeeper(std::vector<Offer>& offers, const PenUnlock& lot) {
    const Pen* pen = lot.CurrentPen();
    const Object* button = pen ? pen->m_3dUi_ZooKeeper.Get() : nullptr;
    if (!button || !button->GetComponent<UnlockEventHandler>()->IsUnlocked()) return;

    const PenInfo& info = *PenManager::Instance().GetPenInfo(lot.ID);
    const auto levels =
        RowsOf(CReferenceManager::Instance().FindRefZooKeeperSkillSet(pen->GetRefCage()->ZooKeeperSkillSetID));
    if (ZooKeeper::MaxLevel(info) || info.ZooKeeperLevel >= std::ssize(levels)) return;
    // The opener is looked for even while it is inactive. If the bot cannot tap it when it comes
    // to buy, it first walks to the food pad given here as the place.
    offers.push_back({levels[info.ZooKeeperLevel]->GoldCost, kIncomeWorth, false,
                      button->GetComponentInChildren<Ui::Button>(Search::IncludeInactive),
                      pen->m_feedingDepositoryTriggerArea->GetObject(), [](Hand& hand) {
                          const auto* panel = FindFirst<UIZooKeeper>();
                          return panel && hand.Tap(panel->btnUpgradeGold);
                      }});
}

}  // namespace

std::vector<Offer> ListOffers() {
    std::vector<Offer> offers;
    // The display must exist, so call this only within a stage; the bot clears the view first,
    // which makes sure of that.
    const UIIngame& display = *FindFirst<UIIngame>();
    if (display.btnPlayer->GetObject().IsActive()) AddKeeperLevels(offers, display.btnPlayer);
    if (display.btnWorker->GetObject().IsActive()) AddWorkers(offers, display.btnWorker);
    if (display.btnMarketing->GetObject().IsActive()) AddMarketing(offers, display.btnMarketing);
    for (const PenUnlock* lot : PenManager::Instance().pens) AddZooKeeper(offers, *lot);
    // The bot takes the first offer that costs no more than its worth times the zone's price: for
    // a zone of 1000, about 1000 for a hire, 350 for income and 150 for comfort. Equal prices keep
    // the order in which they were added.
    std::ranges::stable_sort(offers, {}, &Offer::price);
    return offers;
}

}  // namespace Playtest
