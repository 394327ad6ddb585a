/*
 * Empties a pile of money while the keeper stands on its pad. The base class runs the routine and
 * waits for the timer, and each subclass decides in Collect what is paid and how many coins fly.
 * The pieces and the amount are separate: TakePieces clears the visuals, and Pay credits the
 * money.
 */
#include "park/items/MoneyPickUpTriggerArea.h"

#include "engine/physics/Collider.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/MoneyInventory.h"
#include "shell/ui/AudioManager.h"

using namespace Engine;

namespace Game {
namespace {

constexpr int kMostCoinsThrown = 5;
constexpr int kDockCoinsThrown = 3;

}  // namespace

bool MoneyTriggerArea::IsEmpty() const {
    return m_inventory->IsEmpty();
}

void MoneyTriggerArea::OnFirstFrame() {
    onTriggerEnter = {this, [this](Collider& other) {
                          // The coins' target is the object that holds his stack.
                          if (const Game::Inventory* carried = KeeperStack(other))
                              m_collecting = StartRoutine(coCollect(carried->GetObject()));
                      }};
    onTriggerExit = {this, [this](Collider& other) {
                         if (KeeperStack(other)) m_collecting.Stop();
                     }};
}

Routine MoneyTriggerArea::coCollect(Ref<Object> keeper) {
    while (true) {
        if (m_timer->IsCompleted()) {
            Collect(*keeper);
        } else {
            // A completed timer is not zeroed here, so Collect must cope with a pile that is
            // already empty.
            m_timer->Tick();
        }
        co_await NextFrame{};
    }
}

int MoneyTriggerArea::TakePieces() {
    int count = 0;
    for (; Item* piece = m_inventory->GetItem(); ++count) {
        // Removing comes before pooling, so the stack never lists a piece that is back in the
        // pool. It also runs the dock pile's override, which unlocks the zone on the last piece.
        m_inventory->Remove(*piece);
        GameManager::Instance().ReturnMoneyPool(*piece);
    }
    return count;
}

void MoneyTriggerArea::Pay(std::int64_t money) {
    GameManager::Instance().AddMoney(money);
    AudioManager::Instance().PlayMoneyPickup();
}

void MoneyPickUpTriggerArea::OnFirstFrame() {
    MoneyTriggerArea::OnFirstFrame();
    // Collect uses this without a test, so the pile's object must carry a MoneyInventory.
    m_moneyInventory = m_inventory->GetComponent<MoneyInventory>();
    MarkWhileStocked(*m_inventory);
    m_timer->ChangeDuration(HandOverSeconds("MoneytoPlayer"), true);
}

void MoneyPickUpTriggerArea::Collect(Object& keeper) {
    // Pieces and money are tested apart, as either can be there without the other. 8 pieces throw
    // 5 coins, 2 pieces throw 2.
    if (const int pieces = TakePieces(); pieces > 0) {
        GameManager::Instance().ThrowMoney(GetObject(), keeper, std::min(pieces, kMostCoinsThrown));
    }
    if (const std::int64_t money = m_moneyInventory->GetMoney(); money > 0) {
        m_moneyInventory->SetMoney(0);
        Pay(money);
    }
}

void DockMoneyPickUpTriggerArea::OnFirstFrame() {
    MoneyTriggerArea::OnFirstFrame();
    // Replaces the header's 100, which therefore never gets paid.
    m_money = CReferenceManager::StaticGetCommonConfig<int>("StartGold");
}

void DockMoneyPickUpTriggerArea::Collect(Object& keeper) {
    // Taking the last piece buys the first zone, and the pile never comes back: the gold goes with it.
    const SaveFolder::Batch startMoney;
    // The batch has to be open by now, because the zone is unlocked inside this call.
    TakePieces();
    // The exchange leaves 0 behind, so a later collection pays nothing.
    if (m_money > 0) Pay(std::exchange(m_money, 0));
    GameManager::Instance().ThrowMoney(GetObject(), keeper, kDockCoinsThrown);
}

}  // namespace Game
