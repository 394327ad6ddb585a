/*
 * Drives a staff member through one task at a time and looks for new work when idle. TaskOrder
 * stores a task, listens to its endings and starts it; OnUpdate then advances it until it reports
 * that it is finished, and TaskEnd lets go of it. On completion or failure the actor stops
 * listening to the task, and a failure also halts the agent until the next MoveTo.
 */
#include "visitors/staff/AiActor.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/core/Util.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/Inventory.h"
#include "park/items/Item.h"
#include "visitors/staff/Task.h"

using namespace Engine;

namespace Game {

void AiActor::OnCreate() {
    if (m_inventory) m_inventory->onInventoryChanged.Add(this, &AiActor::OnInventoryChanged);
    if (!m_cooldownTimer) m_cooldownTimer = GetObject().AddComponent<Timer>();
    m_agent->m_avoidOthers = false;
    m_orgMoveSpeed = m_agent->m_speed;
}

void AiActor::OnFirstFrame() {
    if (GameManager::USE_2D()) m_agent->m_updateRotation = false;
    m_cooldownTimer->ChangeDuration(CReferenceManager::StaticGetCommonConfig<float>("AiIdleCoolTime"), true);
}

void AiActor::OnUpdate() {
    // The local copy keeps the task alive during its update, even if a handler replaces m_task.
    if (const std::shared_ptr<Task> task = m_task) {
        task->IsFinished() ? TaskEnd() : task->UpdateTask(Time::DeltaTime());
    }
    if (IsBusy()) return;
    // Reached only while idle, so time spent busy does not count towards the cooldown.
    m_cooldownTimer->Tick();
    if (!m_cooldownTimer->IsCompleted()) return;
    m_cooldownTimer->SetZero();
    LookForWork();
}

void AiActor::ItemPickup(Item& item) {
    m_holdItem = item;
}

void AiActor::SetStopDistance(float distance) {
    m_agent->m_stoppingDistance = distance;
}

std::string_view AiActor::TaskName() const {
    return m_task ? m_task->Name() : "None";
}

std::string_view AiActor::SubTaskName() const {
    return m_task ? m_task->GetCurrSubTaskName() : "None";
}

bool AiActor::MoveTo(Vec3 destination) {
    m_agent->m_isStopped = false;
    return m_agent->SetDestination(destination);
}

bool AiActor::MoveCompleted() {
    return Util::ArrivedAtDestination(*m_agent);
}

void AiActor::TaskOrder(std::shared_ptr<Task> task) {
    m_task = task;
    if (!task) return;
    // Listening starts before StartTask, so a task that ends at once is still heard.
    task->actionCompleteTask.Add(this, &AiActor::OnTaskCompleted);
    task->actionFailTask.Add(this, &AiActor::OnTaskFailed);
    task->actionTaskCanceled.Add(this, &AiActor::OnTaskCanceled);
    task->StartTask(*this);
}

void AiActor::TaskEnd() {
    m_task.reset();
}

void AiActor::OnTaskCompleted() {
    // The task itself stays in m_task until OnUpdate sees that it is finished.
    StopListening();
}

void AiActor::OnTaskFailed() {
    StopListening();
    m_agent->m_isStopped = true;
}

void AiActor::StopListening() {
    // Works through m_task, so it has to run before TaskEnd clears it.
    if (!m_task) return;
    for (Event<>* ending : {&m_task->actionCompleteTask, &m_task->actionFailTask, &m_task->actionTaskCanceled}) {
        ending->RemoveAll(this);
    }
}

void AiActor::OnInventoryChanged(Game::Inventory& inventory) {
    if (m_animator) m_animator->Play(inventory.IsEmpty() ? m_emptyLocomotion : m_holdLocomotion);
}

}  // namespace Game
