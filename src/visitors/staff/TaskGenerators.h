#pragma once

#include "engine/scene/Component.h"
#include "foundation/data/Define.h"
#include "park/items/HandOver.h"

class Pen;

namespace Game {

class Feeder;
class Inventory;

/// Watches a stack, and after each cool-down makes a job if the stack has run low.
class InventoryTaskGenerator : public Engine::Component {
public:
    Engine::Ref<Inventory> m_inventory;
    int m_taskConditionCount = 0;  ///< a job is due at this count and below

    int TaskConditionCount() const { return m_taskConditionCount; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    virtual bool ConditionCheck() const;
    virtual void TaskGenerator() = 0;

    Engine::Ref<Timer> m_cooldownTimer;
};

/// Has at most one job alive for its pen. The next cool-down starts when that job ends.
class PenTaskGenerator : public InventoryTaskGenerator {
public:
    Engine::Ref<Pen> m_pen;  ///< the nearest above it when not set

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnJobFinished();

    bool m_canGenerator = true;
};

/// Sits on a pen's food depot and asks for food runs.
class MovingFoodTaskGenerator : public PenTaskGenerator {
public:
    void SetCanGenerator(bool canGenerate) { m_canGenerator = canGenerate; }
    void OnTaskStarted() { m_canGenerator = false; }
    void OnPickUpComplete() { OnJobFinished(); }

private:
    void OnFirstFrame() override;
    void TaskGenerator() override;
    Define::eFoodType FoodType() const;
};

/// Asks for a worker at the feeder when the tray runs low and the depot has food.
class FeederTaskGenerator : public PenTaskGenerator {
public:
    Engine::Ref<Feeder> m_feeder;

    void SetCanFeedingTaskGenerator(bool canGenerate) { m_canGenerator = canGenerate; }
    void OnFeederTaskStarted() { m_canGenerator = false; }
    void OnFeederTaskFinished() { OnJobFinished(); }

private:
    bool ConditionCheck() const override;
    void TaskGenerator() override;
};

/// Queues nothing: zookeepers start their own runs.
class MovingFeederTaskGenerator : public InventoryTaskGenerator {
public:
    Engine::Ref<Inventory> m_fromInventory;

private:
    void TaskGenerator() override {}
};

}  // namespace Game
