#pragma once

#include <string>

#include "engine/animation/ClipSet.h"
#include "foundation/storage/SaveRecords.h"
#include "visitors/staff/AiActor.h"

namespace Game {

/// A hired worker. He takes the task manager's jobs, and strolls a little when there are none.
class Worker : public AiActor {
public:
    const Game::WorkerInfo& WorkerInfo() const { return m_workerInfo; }
    /// Also applies its two levels.
    void SetWorkerInfo(const Game::WorkerInfo& workerInfo);
    // These end a boost. A level without a row gives what he had without one.
    void ApplySpeedLevel();
    void ApplyPickupLevel();
    // These start from the unboosted values, so they can be applied again.
    void ApplyBoostSpeed(float speedValue);
    void ApplyBoostPickup(int addPickup);

    void Roaming();
    bool SetNewRoamingTarget();

    void TaskOrder(std::shared_ptr<Task> task) override;
    /// Throws his load away and makes him idle.
    void ForceDropTask() override;

protected:
    void OnCreate() override;
    void OnDisable() override { m_roaming.Stop(); }
    void TaskEnd() override;
    void OnTaskCompleted() override;
    void OnTaskFailed() override;
    void LookForWork() override;

private:
    Engine::Routine coRoaming();

    Game::WorkerInfo m_workerInfo;
    float m_unboostedSpeed = 0;
    int m_unboostedCapacity = 0;
    Engine::RoutineHandle m_roaming;
};

/// The bubble over a worker's head that shows what he is about.
class TaskIconHandler : public Engine::Component {
public:
    Engine::Ref<Engine::Object> m_trashIcon, m_poopIcon, m_plantIcon, m_mealIcon, m_trashCanIcon;

    /// A Define::eTaskType. NONE hides the bubble, and -1 leaves it empty.
    void SetIcon(int taskType);

private:
    void OnCreate() override { GetObject().SetActive(false); }
};

/// A worker drawn as a cut-out, whose clip follows from whether he moves and carries.
class Worker2D : public Worker {
public:
    std::string m_normalIdleAnimation = "Idle", m_normalMoveAnimation = "Move";
    std::string m_holdIdleAnimation = "HoldIdle", m_holdMoveAnimation = "HoldMove";
    Engine::Ref<Engine::Object> m_holdTransform;     ///< optional; the point on the figure that carries the load
    Engine::Ref<TaskIconHandler> m_taskIconHandler;  ///< the first below him when not set

    /// Also answers the message "SetTaskIcon".
    void SetTaskIcon(int taskType);
    void TaskOrder(std::shared_ptr<Task> task) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnMessage(std::string_view message, const std::any& value) override;
    void OnTaskCompleted() override;
    void OnTaskFailed() override;
    void OnInventoryChanged(Game::Inventory& inventory) override;

    Engine::NameHash m_normalIdleId, m_normalMoveId, m_holdIdleId, m_holdMoveId;
    Engine::NameHash m_currentAnimationId;
    Engine::Vec3 m_lastPosition;
    bool m_isHolding = false;
};

/// Where new workers appear.
class WorkerSpawnPoint : public Engine::Component {
public:
    /// On the ground, within one unit of the marker.
    Engine::Vec3 SpawnPoint() const;
};

}  // namespace Game
