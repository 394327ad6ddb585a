/*
 * Picks the player's next errand by scoring what the park offers. ChooseChore builds a fresh
 * Survey for each call; the LookAt methods turn the state of pens, piles and hands into a worth,
 * and Consider weighs that against the walk and keeps the highest score. The chore carries a test
 * that reads the live inventories after the Survey is gone, so such a test must capture the
 * inventories and not the Survey.
 */
#include "playtest/campaign/Chores.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "park/economy/GameManager.h"
#include "park/items/DropTriggerArea.h"
#include "park/items/Feeder.h"
#include "park/items/Item.h"
#include "park/items/MoneyInventory.h"
#include "park/items/PickUpTriggerArea.h"
#include "park/items/SinkInventory.h"
#include "park/items/Spawner.h"
#include "park/pens/Pen.h"
#include "park/player/PlayerController.h"
#include "park/world/WorldManager.h"

using namespace Engine;
using namespace Game;
using Define::eItemType;

namespace Playtest {
namespace {

// What each chore is worth at its most pressing.
constexpr float kFillTray = 8, kDeliverFood = 8, kFetchFood = 6;
constexpr float kClearPoop = 6, kClearTrash = 1.5f, kEmptyHands = 2, kThrowFoodAway = 0.3f;
constexpr float kCollectWholePrice = 12;

/// Added to every distance, so that a trifle underfoot does not always win. Units.
constexpr float kCostOfStopping = 12;

/// Seconds before quitting from which only money counts: what lies on the piles is not saved.
constexpr double kLastRound = 45;

/// 1 for an empty store, and 0 for a full one.
float Want(const Inventory& store) {
    return float(store.EmptyCount()) / float(store.MaxInventory());
}

/// Weighs every chore that the park offers just now, and keeps the best.
class Survey {
public:
    void LookAtPens() {
        for (const Pen* pen : FindAll<Pen>()) {
            LookAtFeeder(*pen);
            LookAtFoodStore(*pen);
            // Dirt counts only for empty hands or for hands that already hold waste; a load of
            // food has to go first.
            if (m_load.IsEmpty() || IsWaste(m_load.GetItemType())) LookAtDirt(*pen);
        }
        if (!m_load.IsEmpty()) LookAtTrashCans();
    }

    void LookAtMoney(std::int64_t price) {
        const std::vector<MoneyInventory*> piles = FindAll<MoneyInventory>();
        for (const MoneyInventory* pile : piles) {
            if (pile->IsEmpty()) continue;
            // A pen's piles lie in a row, and one trip serves them all.
            std::int64_t inRow = 0;
            for (const MoneyInventory* other : piles) {
                if (other->GetObject().Parent() == pile->GetObject().Parent()) inRow += other->GetMoney();
            }
            // With a price of 100 and piles of 30 and 20 in one row, the share is 0.5 and either
            // pile is worth 6. A price of 0 is taken as 1, which avoids a division by zero.
            const float share = Clamp01(float(inRow) / float(std::max<std::int64_t>(price, 1)));
            Consider(*pile, kCollectWholePrice * share, [pile] { return pile->IsEmpty(); });
        }
    }

    /// To be there when they fall.
    void LookAtTipsToCome() {
        for (const Pen* pen : FindAll<Pen>()) {
            const auto seated =
                std::ranges::count_if(pen->Stands(), [](const Pen::Stand& stand) { return bool(stand.occupant); });
            const auto guests = seated + std::ssize(pen->Queue()) + std::ssize(pen->GuestsInTransit());
            // This chore is never done by itself: the bot leaves when its time on the pad runs out
            // or something interrupts it. A pen without guests has a worth of 0, which Consider
            // turns down.
            Consider(*pen->standMoneyInventories.front(), float(guests * pen->GetCost()), [] { return false; });
        }
    }

    const std::optional<Chore>& Best() const { return m_best; }

private:
    void Consider(const Component& pad, float worth, std::function<bool()> isDone) {
        const std::optional<NavPath> route = NavMesh::FindPath(m_keeper.Position(), pad.Position());
        if (!route || !route->isComplete) return;
        // A worth of 8 at a distance of 4 scores 8 / 16 = 0.5, the same as a worth of 6 with no
        // walk at all. On a tie the chore seen first stays, and a worth of 0 cannot win because
        // the best score starts at 0.
        const float score = worth / (WorldManager::GetPathDistance(*route) + kCostOfStopping);
        if (score <= m_bestScore) return;
        m_bestScore = score;
        m_best = Chore{pad.GetObject(), std::move(isDone)};
    }

    void LookAtFeeder(const Pen& pen) {
        const auto* feeder = pen.GetObject().GetComponentInChildren<Feeder>();
        if (!feeder) return;  // a zookeeper has taken its place
        const Inventory &store = *feeder->FromInventory(), &tray = *feeder->ToInventory();
        // The tray must be at least half empty, so the worth below runs from 4 to 8.
        if (store.IsEmpty() || Want(tray) < 0.5f) return;
        Consider(*feeder, kFillTray * Want(tray), [&] { return store.IsEmpty() || tray.IsFull(); });
    }

    void LookAtFoodStore(const Pen& pen) {
        const DropTriggerArea& pad = *pen.m_feedingDepositoryTriggerArea;
        const Inventory &store = *pad.Inventory(), &load = m_load;
        if (store.IsFull()) return;
        // A half-empty store gives 0.5 beside an empty tray and 0.1 beside a full one, which makes
        // a delivery worth 8 or 4.8.
        const float hunger = Want(store) * (0.2f + 0.8f * Want(*pen.m_feedingTrayInventory));

        if (load.GetItemType() == pad.DropItemType()) {
            Consider(pad, kDeliverFood * (0.5f + hunger), [&] { return load.IsEmpty() || store.IsFull(); });
        } else if (load.IsEmpty() && Want(store) > 0.5f) {
            LookAtDepots(pad.DropItemType(), hunger);
        }
    }

    void LookAtDepots(eItemType food, float hunger) {
        for (const Spawner* depot : m_depots) {
            const Inventory &pile = *depot->Inventory(), &load = m_load;
            if (pile.GetItemType() != food) continue;
            Consider(pile, kFetchFood * hunger, [&] { return load.IsFull() || pile.IsEmpty(); });
        }
    }

    void LookAtDirt(const Pen& pen) {
        for (const auto* pad : pen.GetObject().GetComponentsInChildren<WastePickUpTriggerArea>()) {
            const Inventory& dirt = *pad->Inventory();
            if (dirt.IsEmpty()) continue;
            Consider(*pad, dirt.GetItemType() == eItemType::POOP ? kClearPoop : kClearTrash,
                     [&] { return dirt.IsEmpty(); });
        }
    }

    void LookAtTrashCans() {
        // A local name for the load, so that the test captures the inventory. Naming the member
        // there would capture this Survey, which no longer exists when the bot runs the test.
        const Inventory& load = m_load;
        for (const auto* can : FindAll<TrashCanInventory>()) {
            Consider(*can, IsWaste(load.GetItemType()) ? kEmptyHands : kThrowFoodAway, [&] { return load.IsEmpty(); });
        }
    }

    const PlayerController& m_keeper = *GameManager::Instance().PlayerController();
    const Inventory& m_load = *m_keeper.m_inventory;
    const std::vector<Spawner*> m_depots = FindAll<Spawner>();
    std::optional<Chore> m_best;
    float m_bestScore = 0;
};

}  // namespace

std::optional<Chore> ChooseChore(std::int64_t price, double secondsLeft) {
    Survey survey;
    if (secondsLeft > kLastRound) {
        survey.LookAtMoney(price);
        survey.LookAtPens();
        return survey.Best();
    }
    // At a price of 1, a pile with any money in it is worth the full 12, so the distance alone
    // decides. Tips to come, and then the pens, get their turn only when no such pile can be
    // reached.
    survey.LookAtMoney(1);
    if (!survey.Best()) survey.LookAtTipsToCome();
    if (!survey.Best()) survey.LookAtPens();
    return survey.Best();
}

}  // namespace Playtest
