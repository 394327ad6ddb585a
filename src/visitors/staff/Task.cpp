/*
 * Keeps the life of a task: started, updated, then completed, failed or cancelled, with events on
 * the way. A composite plans its steps at the start and moves through them over its updates. State
 * is written before the events are raised, so a listener sees the new one.
 */
#include "visitors/staff/Task.h"

#include "foundation/core/Util.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/player/PlayerController.h"
#include "visitors/staff/AiActor.h"

using namespace Engine;
using Define::eTaskState;

namespace Game {

bool Task::IsFinished() const {
    return TaskState == eTaskState::COMPLETED || TaskState == eTaskState::FAILED || TaskState == eTaskState::CANCELED;
}

void Task::StartTask(Game::AiActor& actor) {
    m_aiActor = actor;
    TaskState = eTaskState::INPROGRESS;
    actionTaskStarted.Raise();
}

void Task::CompleteTask() {
    Finish(eTaskState::COMPLETED, actionCompleteTask);
}

void Task::FailTask() {
    Finish(eTaskState::FAILED, actionFailTask);
}

void Task::CancelTask() {
    Finish(eTaskState::CANCELED, actionTaskCanceled);
}

void Task::Finish(eTaskState state, const Event<>& ending) {
    // The event is a member of this task, and a listener may drop the last pointer in the middle
    // of raising it.
    const auto self = KeepAlive();
    TaskState = state;
    ending.Raise();
    actionTaskFinished.Raise();
}

// The distance is from actor to keeper in whole units (7.9 counts as 7), and so the same for all
// tasks scored for one actor at one moment. Between those, category and delay decide.
int Task::GetWorkerPatternPoint(const Game::AiActor& actor) const {
    const Vec3 keeper = GameManager::Instance().PlayerController()->Position();
    const CReferenceManager& tables = CReferenceManager::Instance();
    return tables.GetWorkerPatternPointByCategory(TaskIndex) +
           tables.GetWorkerPatternPointByDistance(int(glm::length(Util::XZtoV3(actor.Position() - keeper)))) +
           tables.GetWorkerPatternPointByDelayCount(DelayCount);
}

void CompositeTask::StartTask(Game::AiActor& actor) {
    m_subTasks.clear();
    m_currentSubTask.reset();
    m_aiActor = actor;
    // Before the base call, so that the steps exist when actionTaskStarted is raised.
    Plan(actor);
    Task::StartTask(actor);
    if (!m_subTasks.empty()) StartNextStep();
}

void CompositeTask::StartNextStep() {
    const std::shared_ptr<Task> step = m_currentSubTask = std::move(m_subTasks.front());
    m_subTasks.pop_front();
    step->StartTask(*m_aiActor);
}

// Two steps that each finish at their first update take four updates: finish, start the second,
// finish, complete the job.
void CompositeTask::UpdateTask(float deltaTime) {
    if (!IsInProgress()) return;
    if (const std::shared_ptr<Task> step = m_currentSubTask; step && !step->IsFinished()) {
        step->UpdateTask(deltaTime);
        if (step->TaskState == eTaskState::FAILED) FailTask();
    } else if (m_subTasks.empty()) {
        CompleteTask();
    } else {
        StartNextStep();
    }
    // A job that has done its last step has nothing left to fail at.
    const bool isAllDone = m_subTasks.empty() && (!m_currentSubTask || m_currentSubTask->IsFinished());
    if (IsInProgress() && !isAllDone && IsHopeless()) FailTask();
}

void CompositeTask::FailTask() {
    const auto self = KeepAlive();
    Task::FailTask();
    // A step whose failure brought the job here is already finished, so its events are not raised
    // twice.
    if (m_currentSubTask && !m_currentSubTask->IsFinished()) m_currentSubTask->FailTask();
}

void CompositeTask::CancelTask() {
    const auto self = KeepAlive();
    Task::CancelTask();
    for (const std::shared_ptr<Task>& step : m_subTasks) step->CancelTask();
}

}  // namespace Game
