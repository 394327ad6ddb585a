/*
 * Turns staff errands into walking and hand-over steps. Plan queues the steps when an actor starts
 * the job, and what he carries links a pick-up to the delivery after it. While steps remain,
 * IsHopeless is asked after an update and can fail the job early. A Plan that returns without
 * queuing anything makes the job complete at its first update instead of failing.
 */
#include "visitors/staff/Jobs.h"

#include <limits>

#include "park/items/Feeder.h"
#include "park/items/PickUpTriggerArea.h"
#include "park/items/SinkInventory.h"
#include "park/items/Spawner.h"
#include "park/pens/Pen.h"
#include "park/world/WorldManager.h"
#include "visitors/staff/Steps.h"
#include "visitors/staff/TaskManager.h"
#include "visitors/staff/Worker.h"

using namespace Engine;
using Define::eFoodType;
using Define::eTaskType;

namespace Game {
namespace {

bool IsGone(const Component* component) {
    return !component || !component->GetObject().IsActive();
}

}  // namespace

PenJob::PenJob(Pen* pen) : m_pen(pen) {
    if (pen) pen->onPenActive.Add(this, &PenJob::TaskPenActive);
}

void PenJob::TaskPenActive(bool isActive) {
    // One that is under way fails at its next update, when it finds its station gone.
    if (isActive || TaskState != Define::eTaskState::READY) return;
    // The queue may hold the last pointer, so without this the job could be destroyed by
    // RemoveTask before CancelTask runs.
    const auto self = KeepAlive();
    TaskManager::Instance().RemoveTask(*this);
    CancelTask();
}

void PenJob::FailTask() {
    // Listeners to the failure may let go of the job, yet m_aiActor is still read after them. It
    // is null for a job that fails before it was started.
    const auto self = KeepAlive();
    CompositeTask::FailTask();
    if (m_aiActor) m_aiActor->ForceDropTask();
}

MovingFoodTask::MovingFoodTask(Inventory& toInventory, eFoodType foodType, Pen* pen)
    : PenJob(pen), m_toInventory(toInventory), m_foodType(foodType) {
    if (foodType == eFoodType::PLANT) SetTaskType(eTaskType::PLANT);
    if (foodType == eFoodType::MEAT) SetTaskType(eTaskType::MEAT);
}

void MovingFoodTask::Plan(Game::AiActor& actor) {
    const Spawner* spawner = WorldManager::Instance().FindClosestSpawner(*actor.NavAgent(), m_foodType);
    if (!spawner) return;
    m_fromInventory = spawner->Inventory();
    Inventory& load = *actor.Inventory();
    const bool isMeat = m_foodType == eFoodType::MEAT;
    // With more than fits he would wait at the full depot for a feeder run that he may be the only one to make.
    const int amount = std::min(load.MaxInventory(), m_toInventory->EmptyCount());
    // Room for 3 and a capacity of 5 give 3; a full depot gives 0, and the job then completes
    // without a step.
    if (amount <= 0) return;

    Enqueue<MoveToTask>(m_fromInventory->Position());
    Enqueue<PickUpTask>(*m_fromInventory, load, amount,
                        HandOverSeconds(isMeat ? "MeatWindmilltoWorker" : "PlantWindmilltoWorker"));
    Enqueue<MoveToTask>(m_toInventory->Position());
    m_delivery =
        Enqueue<GiveToTask>(load, *m_toInventory, HandOverSeconds(isMeat ? "MeatWorkertoDepot" : "PlantWorkertoDepot"));
}

// The two stations are tested first because the later terms dereference them. An empty source
// matters only while his hands are empty too: with a load he can still deliver.
bool MovingFoodTask::IsHopeless() const {
    return IsGone(m_fromInventory) || IsGone(m_toInventory) ||
           (m_fromInventory->IsEmpty() && m_aiActor->Inventory()->IsEmpty()) || IsBlocked();
}

// A feeder job of this pen that is still in the queue means that nobody has taken on the work that
// would make room. Without such a job he goes on waiting at the full depot.
bool MovingFoodTask::IsBlocked() const {
    if (!m_delivery || !m_delivery->IsInProgress() || !m_toInventory->IsFull()) return false;
    return std::ranges::any_of(TaskManager::Instance().WaitingTasks(), [this](const auto& task) {
        const auto* feeding = dynamic_cast<const FeederTask*>(task.get());
        return feeding && feeding->GetPen() == GetPen();
    });
}

CleanTask::CleanTask(WastePickUpTriggerArea& area, Pen* pen, std::string_view pickUpTimeKey)
    : PenJob(pen), m_area(area), m_pickUpTimeKey(pickUpTimeKey) {}

void CleanTask::Plan(Game::AiActor& actor) {
    TrashCanInventory* can = WorldManager::Instance().FindClosestTrashCanInventory(m_area->Position());
    if (!can) return;
    Inventory& load = *actor.Inventory();

    Enqueue<MoveToTask>(m_area->Position());
    // The amount sets no limit in practice: the pick-up ends when the pad is empty or his hands
    // are full.
    auto& pickUp = Enqueue<PickUpTask>(*m_area->Inventory(), load, std::numeric_limits<int>::max(),
                                       HandOverSeconds(m_pickUpTimeKey));
    pickUp.actionCompleteTask.Add(this, [this] {
        m_area->OnEmptied();
        m_aiActor->GetObject().Send("SetTaskIcon", int(eTaskType::TRASH_CAN));
    });
    Enqueue<MoveToTask>(can->Position());
    Enqueue<GiveToTask>(load, *can, HandOverSeconds("AlltoTrashcan"));
}

bool CleanTask::IsHopeless() const {
    return IsGone(m_area);
}

PoopCleanTask::PoopCleanTask(PoopPickUpTriggerArea& area, Pen* pen) : CleanTask(area, pen, "PoopCagetoWorker") {
    SetTaskType(eTaskType::POOP);
}

// With nothing on the pad or in his hands he gives up during the walk. The trash job has no such
// test and finds out when PickUpTask first acts.
bool PoopCleanTask::IsHopeless() const {
    return CleanTask::IsHopeless() || (m_area->Inventory()->IsEmpty() && m_aiActor->Inventory()->IsEmpty());
}

TrashCleanTask::TrashCleanTask(TrashPickUpTriggerArea& area, Pen* pen) : CleanTask(area, pen, "TrashStandtoWorker") {
    SetTaskType(eTaskType::TRASH);
}

FeederTask::FeederTask(Feeder& feeder, Pen* pen) : PenJob(pen), m_feeder(feeder) {
    SetTaskType(eTaskType::NONE);
}

void FeederTask::Plan(Game::AiActor&) {
    Enqueue<MoveToTask>(m_feeder->Position());
    Enqueue<ItemTransferTask>(*m_feeder, HandOverSeconds("PlantDepottoRobot"));
}

bool FeederTask::IsHopeless() const {
    return IsGone(m_feeder);
}

MovingFeederTask::MovingFeederTask(Inventory* fromInventory, Inventory* toInventory) {
    TargetWorkerType = Define::eWorkerType::ZOOKEEPER;
    Setup(fromInventory, toInventory);
}

// Lets one job object serve run after run, as StartTask plans afresh from these two. A change
// during a run does not reach steps already queued.
void MovingFeederTask::Setup(Inventory* fromInventory, Inventory* toInventory) {
    m_fromInventory = fromInventory;
    m_toInventory = toInventory;
}

void MovingFeederTask::Plan(Game::AiActor& actor) {
    Inventory& load = *actor.Inventory();
    const float period = HandOverSeconds("PlantDepottoDrone");
    Enqueue<MoveToTask>(m_fromInventory->Position());
    Enqueue<PickUpTask>(*m_fromInventory, load, load.MaxInventory(), period);
    Enqueue<MoveToTask>(m_toInventory->Position());
    Enqueue<GiveToTask>(load, *m_toInventory, period);
}

void ForceDropTask::Plan(Game::AiActor& actor) {
    TrashCanInventory* can = WorldManager::Instance().FindClosestTrashCanInventory(*actor.NavAgent());
    // Without a can the job completes and he keeps his load.
    if (!can) return;
    Enqueue<MoveToTask>(can->Position());
    Enqueue<GiveToTask>(*actor.Inventory(), *can, HandOverSeconds("AlltoTrashcan"));
}

// Does not fail a drop that went well: GiveToTask completes in the same update that hands over the
// last item, and a job with no steps left is not tested.
bool ForceDropTask::IsHopeless() const {
    return m_aiActor->Inventory()->IsEmpty();
}

FeederCompositeTask::FeederCompositeTask(Worker& worker, Feeder& feeder)
    : m_worker(worker),
      m_feeder(feeder),
      m_fromInventory(feeder.FromInventory()),
      m_toInventory(feeder.ToInventory()) {}

}  // namespace Game
