#pragma once

#include "visitors/staff/Task.h"

class Pen;

namespace Game {

class Feeder;
class Inventory;
class PoopPickUpTriggerArea;
class TrashPickUpTriggerArea;
class WastePickUpTriggerArea;
class Worker;

/// A job that a pen gives the workers. When it fails, its worker drops whatever he carries. It is cancelled
/// if the pen is locked while it waits.
class PenJob : public CompositeTask {
public:
    Pen* GetPen() const { return m_pen; }
    void FailTask() override;

protected:
    explicit PenJob(Pen* pen);

private:
    void TaskPenActive(bool isActive);

    Engine::Ref<Pen> m_pen;
};

/// From the nearest production depot to a pen's food depot.
class MovingFoodTask : public PenJob {
public:
    MovingFoodTask(Inventory& toInventory, Define::eFoodType foodType, Pen* pen);
    std::string_view Name() const override { return "MovingFoodTask"; }

private:
    void Plan(Game::AiActor& actor) override;
    bool IsHopeless() const override;
    /// The keeper has filled the depot meanwhile, and no other worker is free to make room by working the feeder.
    bool IsBlocked() const;

    Engine::Ref<Inventory> m_fromInventory, m_toInventory;
    Engine::Ref<Task> m_delivery;
    Define::eFoodType m_foodType;
};

/// From a pile of poop or trash to the trash can nearest to it.
class CleanTask : public PenJob {
public:
    WastePickUpTriggerArea* Area() const { return m_area; }

protected:
    CleanTask(WastePickUpTriggerArea& area, Pen* pen, std::string_view pickUpTimeKey);
    bool IsHopeless() const override;

    Engine::Ref<WastePickUpTriggerArea> m_area;

private:
    void Plan(Game::AiActor& actor) override;

    std::string_view m_pickUpTimeKey;
};

class PoopCleanTask : public CleanTask {
public:
    PoopCleanTask(PoopPickUpTriggerArea& area, Pen* pen);
    std::string_view Name() const override { return "PoopCleanTask"; }

private:
    bool IsHopeless() const override;
};

class TrashCleanTask : public CleanTask {
public:
    TrashCleanTask(TrashPickUpTriggerArea& area, Pen* pen);
    std::string_view Name() const override { return "TrashCleanTask"; }
};

/// To a pen's feeder, to work it.
class FeederTask : public PenJob {
public:
    FeederTask(Feeder& feeder, Pen* pen);
    std::string_view Name() const override { return "FeederTask"; }

private:
    void Plan(Game::AiActor& actor) override;
    bool IsHopeless() const override;

    Engine::Ref<Feeder> m_feeder;
};

/// A zookeeper's run from his pen's depot to its tray, started again and again.
class MovingFeederTask : public CompositeTask {
public:
    MovingFeederTask(Inventory* fromInventory, Inventory* toInventory);
    void Setup(Inventory* fromInventory, Inventory* toInventory);
    std::string_view Name() const override { return "MovingFeederTask"; }

private:
    void Plan(Game::AiActor& actor) override;

    Engine::Ref<Inventory> m_fromInventory, m_toInventory;
};

/// Takes the actor's load to the nearest trash can. Fails when he carries nothing.
class ForceDropTask : public CompositeTask {
public:
    std::string_view Name() const override { return "ForceDropTask"; }

private:
    void Plan(Game::AiActor& actor) override;
    bool IsHopeless() const override;
};

/// A worker paired with a feeder, without any steps.
class FeederCompositeTask : public CompositeTask {
public:
    FeederCompositeTask() = default;
    FeederCompositeTask(Worker& worker, Feeder& feeder);
    std::string_view Name() const override { return "FeederCompositeTask"; }

    Engine::Ref<Worker> m_worker;
    Engine::Ref<Feeder> m_feeder;
    Engine::Ref<Inventory> m_fromInventory, m_toInventory;
};

}  // namespace Game
