#pragma once

#include "foundation/core/TickTimer.h"
#include "visitors/staff/Task.h"

namespace Game {

class Feeder;
class Inventory;

class MoveToTask : public Task {
public:
    explicit MoveToTask(Engine::Vec3 targetPos) : TargetPosition(targetPos) {}

    Engine::Vec3 TargetPosition;

    std::string_view Name() const override { return "MoveToTask"; }
    void StartTask(Game::AiActor& actor) override;
    void UpdateTask(float deltaTime) override;
};

/// A step that acts once a period, and at most once a frame.
class PeriodicTask : public Task {
public:
    void UpdateTask(float deltaTime) override;

protected:
    explicit PeriodicTask(float seconds) { m_tickTimer.ChangeDuration(seconds, true); }
    virtual void Act() = 0;

    TickTimer m_tickTimer;
};

/// Takes items until it has the amount, is full, or the source runs out. Fails if it got nothing.
class PickUpTask : public PeriodicTask {
public:
    PickUpTask(Inventory& fromInventory, Inventory& toInventory, int pickUpAmount, float pickupTime);
    std::string_view Name() const override { return "PickUpTask"; }

private:
    void Act() override;
    void TakeOne();

    Engine::Ref<Inventory> m_fromInventory, m_toInventory;
    int m_pickUpAmount;
};

/// Hands over everything, waiting for as long as the receiver is full.
class GiveToTask : public PeriodicTask {
public:
    GiveToTask(Inventory& fromInventory, Inventory& toInventory, float giveTime);
    std::string_view Name() const override { return "GiveToTask"; }

private:
    void Act() override;

    Engine::Ref<Inventory> m_fromInventory, m_toInventory;
};

/// Works a feeder until its depot is empty or its tray is full.
class ItemTransferTask : public PeriodicTask {
public:
    ItemTransferTask(Feeder& feeder, float transferTime);
    std::string_view Name() const override { return "ItemTransferTask"; }

private:
    void Act() override;

    Engine::Ref<Feeder> m_feeder;
};

/// Never ends by itself.
class SleepTask : public PeriodicTask {
public:
    explicit SleepTask(float time) : PeriodicTask(time) {}
    std::string_view Name() const override { return "SleepTask"; }

private:
    void Act() override {}
};

}  // namespace Game
