#pragma once

#include "engine/scene/Component.h"

namespace Game {

class Inventory;

/// What must happen on a pad before it unlocks.
class UnlockResource : public Engine::Component {
public:
    Engine::Event<> eventUnlocked;       ///< the condition is met
    Engine::Event<float> eventProgress;  ///< 0..1

    virtual bool Unlocked() const { return false; }
    virtual bool CanUnlock() { return false; }
    /// The keeper has stepped on the pad, or off it.
    virtual bool CheckStart() { return false; }
    virtual bool CheckEnd() { return false; }
    virtual void EventInvoke() { eventUnlocked.Raise(); }
    virtual void EventProgress(float progress) { eventProgress.Raise(progress); }
};

/// A condition that is tested every frame while it is watched, until it is met.
class WatchedCondition : public UnlockResource {
public:
    bool Unlocked() const override { return m_IsUnlocked; }
    /// Declares the condition met.
    bool CanUnlock() override;
    bool CheckStart() override;
    bool CheckEnd() override;

private:
    virtual bool Test() = 0;
    Engine::Routine coWatch();

    bool m_IsUnlocked = false;
    Engine::RoutineHandle m_watching;
};

/// Met when the keeper stands still.
class UnlockStop : public WatchedCondition {
private:
    bool Test() override;
};

/// Met when an inventory holds more than a number of items.
class UnlockCheckInventory : public WatchedCondition {
public:
    Engine::Ref<Inventory> m_inventory;
    int m_inventoryCount = 0;

private:
    bool Test() override;
};

/// Met once it has been enabled for long enough, wherever the keeper is.
class UnlockAfterTime : public WatchedCondition {
public:
    float m_time = 10;  ///< seconds

    void SetUnlockAfterTime(float seconds) { m_time = seconds; }
    bool CheckStart() override { return true; }
    bool CheckEnd() override { return true; }

private:
    void OnEnable() override { WatchedCondition::CheckStart(); }
    void OnDisable() override { WatchedCondition::CheckEnd(); }
    bool Test() override;

    float m_currentTime = 0;
};

}  // namespace Game
