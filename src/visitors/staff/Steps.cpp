/*
 * Carries out the single steps that jobs queue. A walk is ordered once and then polled; the others
 * count time and act once a period until their stacks tell them to stop. A step ends by setting
 * its own state, which the job running it reads in its update.
 */
#include "visitors/staff/Steps.h"

#include "park/economy/GameManager.h"
#include "park/items/Feeder.h"
#include "park/items/Inventory.h"
#include "park/items/Item.h"
#include "visitors/staff/AiActor.h"

using namespace Engine;

namespace Game {

void MoveToTask::StartTask(Game::AiActor& actor) {
    Task::StartTask(actor);
    actor.MoveTo(TargetPosition);
}

void MoveToTask::UpdateTask(float) {
    if (IsInProgress() && m_aiActor->MoveCompleted()) CompleteTask();
}

void PeriodicTask::UpdateTask(float deltaTime) {
    if (!IsInProgress()) return;
    m_tickTimer.Tick(deltaTime);
    if (!m_tickTimer.IsCompleted()) return;
    // Time beyond the period is dropped: with 0.5 seconds and a frame of 0.7 there is one act, and
    // the next is a full period away.
    m_tickTimer.SetZero();
    Act();
}

PickUpTask::PickUpTask(Inventory& fromInventory, Inventory& toInventory, int pickUpAmount, float pickupTime)
    : PeriodicTask(pickupTime),
      m_fromInventory(fromInventory),
      m_toInventory(toInventory),
      m_pickUpAmount(pickUpAmount) {}

// With 2 items in the source, 3 wanted and room for them, the third act finds the source empty and
// completes with 2. With 2 wanted, the second act completes at once.
void PickUpTask::Act() {
    if (m_fromInventory->IsEmpty()) return m_toInventory->IsEmpty() ? FailTask() : CompleteTask();
    const auto wantsMore = [this] { return m_pickUpAmount > 0 && m_toInventory->EmptyCount() > 0; };
    if (wantsMore()) TakeOne();
    if (!wantsMore()) CompleteTask();
}

void PickUpTask::TakeOne() {
    Item* item = m_fromInventory->GetItem();
    m_fromInventory->Remove(*item);
    // Poop goes into the load as another object, from GameManager, so it has to be marked,
    // unparented and scaled here.
    if (item->ItemType() == Define::eItemType::POOP) {
        item->GetObject().Destroy();
        item = &GameManager::Instance().PickupPoopObject(*item->GetObject().Parent());
        item->SetItemType(Define::eItemType::POOP);
        item->GetObject().SetParent(nullptr);
        item->GetObject().SetLocalScale(Vec3(1));
    }
    m_toInventory->Add(*item);
    --m_pickUpAmount;
}

GiveToTask::GiveToTask(Inventory& fromInventory, Inventory& toInventory, float giveTime)
    : PeriodicTask(giveTime), m_fromInventory(fromInventory), m_toInventory(toInventory) {}

void GiveToTask::Act() {
    // A full receiver leaves the step in progress, to try again a period later.
    if (!m_fromInventory->IsEmpty() && !m_toInventory->IsFull()) m_fromInventory->HandTopTo(*m_toInventory);
    // At once, or the job would find both its stacks empty a period too early and count itself failed.
    if (m_fromInventory->IsEmpty()) CompleteTask();
}

ItemTransferTask::ItemTransferTask(Feeder& feeder, float transferTime) : PeriodicTask(transferTime), m_feeder(feeder) {
    feeder.onFeederActive.Add(this, [this] { m_tickTimer.SetZero(); });
}

void ItemTransferTask::Act() {
    // A full tray is tested before the arm swings, or each run would heap one more item on it.
    if (m_feeder->FromInventory()->IsEmpty() || m_feeder->ToInventory()->IsFull()) return CompleteTask();
    m_feeder->PlayFeeder();
}

}  // namespace Game
