/*
 * Gives a worker his speed, capacity and strolls, and passes him from one task to the next. When a
 * task ends he reports to the WorkerManager as idle, which either orders him a new task or lets
 * him roam; an order stops the stroll. The two unboosted fields are the base of his stats: levels
 * rewrite them, boosts only read them. The 2D worker runs the plain worker's step first, then
 * brings icon, clip and load in line with it.
 */
#include "visitors/staff/Worker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/core/Util.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/Inventory.h"
#include "park/items/Item.h"
#include "visitors/staff/Task.h"
#include "visitors/staff/WorkerManager.h"

using namespace Engine;
using Define::eTaskType;

namespace Game {

void Worker::OnCreate() {
    AiActor::OnCreate();
    WorkerType = Define::eWorkerType::PARTTIMER;
    m_agent->Warp(Position());
    // Both values are read before a level or boost changes them, and stay in force while his level
    // has no row.
    m_unboostedSpeed = m_agent->m_speed;
    m_unboostedCapacity = m_inventory->MaxInventory();
}

void Worker::SetWorkerInfo(const Game::WorkerInfo& workerInfo) {
    m_workerInfo = workerInfo;
    ApplySpeedLevel();
    ApplyPickupLevel();
}

void Worker::ApplySpeedLevel() {
    const auto* row =
        CReferenceManager::Instance().GetRefWorkerMovingLvUp(m_workerInfo.MovingLvUpID, m_workerInfo.MovingSpeedLevel);
    // UpValue counts thousandths: 2500 gives a speed of 2.5.
    if (row) m_unboostedSpeed = float(row->UpValue) * 0.001f;
    ApplyBoostSpeed(1);
}

void Worker::ApplyPickupLevel() {
    const auto* row =
        CReferenceManager::Instance().GetRefWorkerLoadingLvUp(m_workerInfo.LoadingLvUpID, m_workerInfo.LoadingLevel);
    if (row) m_unboostedCapacity = row->UpValue;
    ApplyBoostPickup(0);
}

void Worker::ApplyBoostSpeed(float speedValue) {
    // From an unboosted speed of 2, a boost of 1.5 gives 3, and a later boost of 2 gives 4, not 6.
    m_agent->m_speed = m_unboostedSpeed * speedValue;
}

void Worker::ApplyBoostPickup(int addPickup) {
    m_inventory->SetMaxInventory(m_unboostedCapacity + addPickup);
}

void Worker::LookForWork() {
    // The task goes to the first active worker in the idle queue, who may be someone else.
    WorkerManager::Instance().AssignTask();
}

void Worker::TaskOrder(std::shared_ptr<Task> task) {
    m_roaming.Stop();
    AiActor::TaskOrder(std::move(task));
}

void Worker::TaskEnd() {
    // The base closes the old task first, because AddIdleWorker may order the next one before it
    // returns.
    AiActor::TaskEnd();
    WorkerManager::Instance().AddIdleWorker(*this);
}

void Worker::OnTaskCompleted() {
    AiActor::OnTaskCompleted();
    m_cooldownTimer->SetZero();
}

void Worker::OnTaskFailed() {
    AiActor::OnTaskFailed();
    m_cooldownTimer->SetZero();
}

void Worker::ForceDropTask() {
    while (Item* item = m_inventory->GetItem()) {
        m_inventory->Remove(*item);
        GameManager::Instance().Discard(*item);
    }
    TaskEnd();
}

bool Worker::SetNewRoamingTarget() {
    constexpr int kTries = 10;
    constexpr float kSnapRadius = 10;  ///< units
    // A try fails when no point of the mesh lies within the radius or the destination is refused.
    // For an inactive worker the loop does not run, and the answer is false.
    for (int i = 0; i < kTries && GetObject().IsActive(); ++i) {
        const std::optional<Vec3> point = NavMesh::NearestPoint(Util::RandomStroll(Position()), kSnapRadius);
        if (point && Util::SafeSetDestination(m_agent, *point)) return true;
    }
    return false;
}

void Worker::Roaming() {
    if (!SetNewRoamingTarget()) return;
    m_roaming.Stop();
    m_roaming = StartRoutine(coRoaming());
}

// Roaming has already set the first target, so this waits for arrival, rests for half a second to
// a second and sets one more. It ends there, which makes two walks for each call of Roaming; only
// a failed search goes round again.
Routine Worker::coRoaming() {
    while (true) {
        while (!Util::ArrivedAtDestination(*m_agent)) co_await NextFrame{};
        co_await Seconds{Random::Float(0.5f, 1)};
        if (SetNewRoamingTarget()) co_return;
        co_await Seconds{0.1f};
    }
}

void TaskIconHandler::SetIcon(int taskType) {
    const auto type = eTaskType(taskType);
    GetObject().SetActive(type != eTaskType::NONE);
    m_trashIcon->SetActive(type == eTaskType::TRASH);
    m_poopIcon->SetActive(type == eTaskType::POOP);
    m_plantIcon->SetActive(type == eTaskType::PLANT);
    m_mealIcon->SetActive(type == eTaskType::MEAT);
    m_trashCanIcon->SetActive(type == eTaskType::TRASH_CAN);
}

void Worker2D::OnCreate() {
    Worker::OnCreate();
    m_normalIdleId = m_normalIdleAnimation;
    m_normalMoveId = m_normalMoveAnimation;
    m_holdIdleId = m_holdIdleAnimation;
    m_holdMoveId = m_holdMoveAnimation;
    if (!m_taskIconHandler) m_taskIconHandler = GetObject().GetComponentInChildren<TaskIconHandler>();
}

void Worker2D::OnFirstFrame() {
    Worker::OnFirstFrame();
    if (GameManager::USE_2D()) GetObject().SetRotation({});
    m_lastPosition = Position();
}

void Worker2D::OnUpdate() {
    Worker::OnUpdate();
    // The comparison is exact, so even the smallest shift counts as moving.
    const bool moved = std::exchange(m_lastPosition, Position()) != Position();
    const NameHash wanted =
        moved ? (m_isHolding ? m_holdMoveId : m_normalMoveId) : (m_isHolding ? m_holdIdleId : m_normalIdleId);
    // Play is called only when the wanted clip changes; calling it each frame would keep asking
    // for the same clip anew.
    if (std::exchange(m_currentAnimationId, wanted) != wanted && m_animator) {
        m_animator->Play(wanted);
        m_animator->m_speed = moved ? m_agent->m_speed : 1;
    }
    if (m_holdTransform && m_isHolding) m_inventory->StackTransform().SetPosition(m_holdTransform->Position());
}

void Worker2D::OnInventoryChanged(Game::Inventory& inventory) {
    m_isHolding = !inventory.IsEmpty();
}

void Worker2D::SetTaskIcon(int taskType) {
    if (m_taskIconHandler) m_taskIconHandler->SetIcon(taskType);
}

void Worker2D::OnMessage(std::string_view message, const std::any& value) {
    // The value must hold an int: any_cast throws for any other type, the enum itself included.
    if (message == "SetTaskIcon") SetTaskIcon(std::any_cast<int>(value));
}

void Worker2D::TaskOrder(std::shared_ptr<Task> task) {
    // Passed as a copy, since a moved-from pointer would be null below and the icon would not be
    // set.
    Worker::TaskOrder(task);
    if (task) SetTaskIcon(task->TaskType());
}

void Worker2D::OnTaskCompleted() {
    Worker::OnTaskCompleted();
    SetTaskIcon(int(eTaskType::NONE));
}

void Worker2D::OnTaskFailed() {
    Worker::OnTaskFailed();
    SetTaskIcon(int(eTaskType::NONE));
}

Vec3 WorkerSpawnPoint::SpawnPoint() const {
    return Util::XZtoV3(Position() + Random::OnUnitSphere());
}

}  // namespace Game
