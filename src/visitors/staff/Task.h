#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "foundation/data/Define.h"

namespace Game {

class AiActor;

/// A piece of work that an AiActor advances once a frame. Each ending raises its own event and then
/// actionTaskFinished. Its callbacks may drop the last pointer to it: it outlives its own endings, and
/// whoever starts or updates it holds it for the length of that call.
class Task : public Engine::Tracked, public std::enable_shared_from_this<Task> {
public:
    Engine::Event<> actionTaskStarted, actionCompleteTask, actionFailTask, actionTaskCanceled, actionTaskFinished;

    Define::eTaskState TaskState = Define::eTaskState::READY;
    Engine::Ref<Engine::Object> Target;
    Define::eWorkerType TargetWorkerType = Define::eWorkerType::PARTTIMER;
    int DelayCount = 0;  ///< times that another task was picked ahead of it
    int TaskIndex = 0;   ///< its priority category

    Game::AiActor* AiActor() const { return m_aiActor; }
    /// A Define::eTaskType, which chooses the worker's icon, or -1.
    int TaskType() const { return m_taskType; }
    void SetTaskType(Define::eTaskType type) { m_taskType = int(type); }
    void SetTaskIndex(int index) { TaskIndex = index; }
    void AddDelayCount() { ++DelayCount; }
    bool IsInProgress() const { return TaskState == Define::eTaskState::INPROGRESS; }
    bool IsFinished() const;

    /// For diagnosis.
    virtual std::string_view Name() const = 0;
    virtual std::string_view GetCurrSubTaskName() const { return "None"; }

    virtual void StartTask(Game::AiActor& actor);
    virtual void UpdateTask(float /*deltaTime*/) {}
    virtual void CompleteTask();
    virtual void FailTask();
    virtual void CancelTask();
    /// Its score for this actor: by its category, the actor's distance to the keeper, and its delay count.
    virtual int GetWorkerPatternPoint(const Game::AiActor& actor) const;

protected:
    [[nodiscard]] std::shared_ptr<Task> KeepAlive() { return weak_from_this().lock(); }

    Engine::Ref<Game::AiActor> m_aiActor;

private:
    void Finish(Define::eTaskState state, const Engine::Event<>& ending);

    int m_taskType = -1;
};

/// Runs its steps in order, and fails when one of them does. Each change of step takes a frame.
class CompositeTask : public Task {
public:
    std::string_view GetCurrSubTaskName() const override {
        return m_currentSubTask ? m_currentSubTask->Name() : Name();
    }
    /// Plans its steps anew.
    void StartTask(Game::AiActor& actor) override;
    void UpdateTask(float deltaTime) override;
    void FailTask() override;
    void CancelTask() override;

protected:
    /// Enqueues the steps. With none the task completes at its first update.
    virtual void Plan(Game::AiActor& /*actor*/) {}
    /// Tested after each update; true fails the task.
    virtual bool IsHopeless() const { return false; }

    template <class Step, class... Args>
    Step& Enqueue(Args&&... args) {
        return static_cast<Step&>(*m_subTasks.emplace_back(std::make_shared<Step>(std::forward<Args>(args)...)));
    }

private:
    void StartNextStep();

    std::deque<std::shared_ptr<Task>> m_subTasks;
    std::shared_ptr<Task> m_currentSubTask;
};

}  // namespace Game
