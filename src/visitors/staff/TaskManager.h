#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/data/Define.h"

class Pen;

namespace Game {

class AiActor;
class Feeder;
class Inventory;
class PoopPickUpTriggerArea;
class Task;
class TrashPickUpTriggerArea;
class WastePickUpTriggerArea;

/// The jobs that are waiting for a worker.
class TaskManager : public Singleton<TaskManager> {
public:
    bool IsWaitTask() const { return !m_tasks.empty(); }
    const std::vector<std::shared_ptr<Task>>& WaitingTasks() const { return m_tasks; }
    /// An idle worker gets a task at once.
    void AddTask(std::shared_ptr<Task> task);
    /// Takes out the task that scores highest for the actor, the earliest of equals. Null when none waits.
    std::shared_ptr<Task> GetTask(const AiActor& actor);
    void RemoveTask(const Task& task);
    void TaskProcessItems(const std::function<void(Task&)>& action) const;

    void AddMoveFoodTask(Pen& pen, Inventory& toInventory, Define::eFoodType foodType,
                         Engine::Callback<> actionTaskStarted, Engine::Callback<> actionPickUpComplete);
    void AddFeederTask(Pen& pen, Feeder& feeder, Engine::Callback<> actionTaskStarted,
                       Engine::Callback<> actionTaskFinished);
    // Workers clean only once the keeper has learnt to. A pad has at most one job waiting.
    void AddTrashCleanTask(Pen& pen, TrashPickUpTriggerArea& area);
    void AddPoopCleanTask(Pen& pen, PoopPickUpTriggerArea& area);

private:
    bool IsCleaningQueued(const WastePickUpTriggerArea& area) const;
    void AddJob(std::shared_ptr<Task> job, int category, Engine::Callback<> onStarted = {},
                Engine::Callback<> onFinished = {});

    std::vector<std::shared_ptr<Task>> m_tasks;
};

}  // namespace Game
