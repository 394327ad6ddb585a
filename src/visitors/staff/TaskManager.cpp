/*
 * Queues jobs until a worker takes them. AddJob wires the callbacks and sets the category, then
 * AddTask stores the job and calls for an assignment, which may take it straight out again through
 * GetTask. A job leaves the queue when it is taken or removed, so the searches here see waiting
 * work and not work under way.
 */
#include "visitors/staff/TaskManager.h"

#include "park/items/PickUpTriggerArea.h"
#include "park/pens/Pen.h"
#include "park/unlocks/UnlockZoneManager.h"
#include "visitors/staff/Jobs.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;

namespace Game {

void TaskManager::AddTask(std::shared_ptr<Task> task) {
    m_tasks.push_back(std::move(task));
    WorkerManager::Instance().AssignTask();
}

std::shared_ptr<Task> TaskManager::GetTask(const AiActor& actor) {
    if (m_tasks.empty()) return nullptr;
    const auto best =
        std::ranges::max_element(m_tasks, {}, [&](const auto& task) { return task->GetWorkerPatternPoint(actor); });
    std::shared_ptr<Task> task = std::move(*best);
    // The slot is null after the move, so it has to go before the loop, which calls into each
    // remaining task. Of three waiting, one is returned and two gain a delay.
    m_tasks.erase(best);
    for (const auto& passedOver : m_tasks) passedOver->AddDelayCount();
    return task;
}

void TaskManager::RemoveTask(const Task& task) {
    std::erase_if(m_tasks, [&](const auto& waiting) { return waiting.get() == &task; });
}

void TaskManager::TaskProcessItems(const std::function<void(Task&)>& action) const {
    // Goes through a copy, so the action may add or remove tasks.
    for (const auto& task : std::vector(m_tasks)) action(*task);
}

void TaskManager::AddJob(std::shared_ptr<Task> job, int category, Callback<> onStarted, Callback<> onFinished) {
    // Callbacks and category come before AddTask, which may score and start the job before it
    // returns.
    job->actionTaskStarted.Add(std::move(onStarted));
    job->actionTaskFinished.Add(std::move(onFinished));
    job->SetTaskIndex(category);
    AddTask(std::move(job));
}

void TaskManager::AddMoveFoodTask(Pen& pen, Inventory& toInventory, Define::eFoodType foodType,
                                  Callback<> actionTaskStarted, Callback<> actionPickUpComplete) {
    // actionPickUpComplete is raised when the whole run ends, whether completed, failed or
    // cancelled, not after the pick-up.
    AddJob(std::make_shared<MovingFoodTask>(toInventory, foodType, &pen), pen.MoveFoodTaskIndex(),
           std::move(actionTaskStarted), std::move(actionPickUpComplete));
}

void TaskManager::AddFeederTask(Pen& pen, Feeder& feeder, Callback<> actionTaskStarted, Callback<> actionTaskFinished) {
    AddJob(std::make_shared<FeederTask>(feeder, &pen), pen.FeedTaskIndex(), std::move(actionTaskStarted),
           std::move(actionTaskFinished));
}

// A job that a worker has taken is no longer found, so its pad can be queued again.
bool TaskManager::IsCleaningQueued(const WastePickUpTriggerArea& area) const {
    return std::ranges::any_of(m_tasks, [&](const auto& task) {
        const auto* cleaning = dynamic_cast<const CleanTask*>(task.get());
        return cleaning && cleaning->Area() == &area;
    });
}

void TaskManager::AddTrashCleanTask(Pen& pen, TrashPickUpTriggerArea& area) {
    if (!UnlockZoneManager::Instance().IsTrashCleanTutorialComplete() || IsCleaningQueued(area)) return;
    AddJob(std::make_shared<TrashCleanTask>(area, &pen), pen.TrashTaskIndex());
}

void TaskManager::AddPoopCleanTask(Pen& pen, PoopPickUpTriggerArea& area) {
    if (!UnlockZoneManager::Instance().IsPoopCleanTutorialComplete() || IsCleaningQueued(area)) return;
    AddJob(std::make_shared<PoopCleanTask>(area, &pen), pen.PoopTaskIndex());
}

}  // namespace Game
