#pragma once

#include "park/items/HandOver.h"
#include "park/items/TriggerArea.h"

namespace Engine {
class Animator;
}

namespace Game {

/// A pen's robot arm. While the keeper stands at it, it swings once a period, and the swing's
/// "OnRobotFeeder" event moves one item from the depot to the tray. That event must come before the
/// period is over, or the next swing starts first and nothing ever moves.
class Feeder : public TriggerArea {
public:
    Engine::Event<> onFeederActive;  ///< an item has moved
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Inventory> m_fromInventory;
    Engine::Ref<Inventory> m_toInventory;
    Engine::Ref<Timer> m_feedTimer;

    Inventory* FromInventory() const { return m_fromInventory; }
    Inventory* ToInventory() const { return m_toInventory; }

    void PlayFeeder();
    void OnRobotFeeder();

private:
    void OnFirstFrame() override;
    void OnMessage(std::string_view message, const std::any&) override;
    void OnActorEnter(Engine::Collider& other);
    void OnActorExit(Engine::Collider& other);
    Engine::Routine coFeed();

    Engine::RoutineHandle m_feeding;
};

}  // namespace Game
