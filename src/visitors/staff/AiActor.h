#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/data/Define.h"
#include "park/items/HandOver.h"

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine

namespace Game {

class Inventory;
class Item;
class Task;

/// A member of the staff: walks, carries, and runs at most one task.
class AiActor : public Engine::Component {
public:
    Engine::Ref<Engine::NavAgent> m_agent;
    Engine::Ref<Game::Inventory> m_inventory;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Timer> m_cooldownTimer;  ///< between looks for work; added when not set
    std::string m_emptyLocomotion = "Locomotive";
    std::string m_holdLocomotion = "LocomotiveHold";
    Define::eWorkerType WorkerType = Define::eWorkerType::NONE;

    Engine::NavAgent* NavAgent() const { return m_agent; }
    Game::Inventory* Inventory() const { return m_inventory; }
    Engine::Animator* Animator() const { return m_animator; }
    Item* HoldItem() const { return m_holdItem; }
    void ItemPickup(Item& item);
    void SetStopDistance(float distance);

    bool IsBusy() const { return m_task != nullptr; }
    Task* CurrentTask() const { return m_task.get(); }
    /// For diagnosis; "None" while idle.
    std::string_view TaskName() const;
    std::string_view SubTaskName() const;

    virtual bool MoveTo(Engine::Vec3 destination);
    virtual bool MoveCompleted();
    /// Null leaves him idle.
    virtual void TaskOrder(std::shared_ptr<Task> task);
    /// What a job that has failed asks of him.
    virtual void ForceDropTask() {}

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    virtual void TaskEnd();
    virtual void OnTaskCompleted();
    virtual void OnTaskFailed();
    virtual void OnTaskCanceled() { OnTaskFailed(); }
    virtual void OnInventoryChanged(Game::Inventory& inventory);
    /// Every "AiIdleCoolTime" seconds while he is idle.
    virtual void LookForWork() {}

    float m_orgMoveSpeed = 0;

private:
    void StopListening();

    std::shared_ptr<Task> m_task;
    Engine::Ref<Item> m_holdItem;
};

}  // namespace Game
