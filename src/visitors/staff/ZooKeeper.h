#pragma once

#include <string>
#include <vector>

#include "visitors/staff/AiActor.h"

struct PenInfo;

namespace Game {

class MovingFeederTask;

/// Lives in one pen and carries its food from the depot to the tray. His speed and capacity are his
/// template's; his levels raise the pen's tips.
class ZooKeeper : public AiActor {
public:
    void SetInventory(Game::Inventory* fromInventory, Game::Inventory* toInventory);
    /// The highest level that the pen's size and premium upgrades allow.
    static int LevelCap(const PenInfo& penInfo);
    static bool MaxLevel(const PenInfo& penInfo);

    void ApplySpeedLevel() {}
    void ApplyPickupLevel() {}
    void ApplyRevenueLevel() {}

protected:
    void OnCreate() override;
    void LookForWork() override;

private:
    Engine::Ref<Game::Inventory> m_fromInventory, m_toInventory;
    std::shared_ptr<MovingFeederTask> m_movingFeederTask;
};

/// A zookeeper drawn as a cut-out, who flies straight over the fence.
class ZooKeeper2D : public ZooKeeper {
public:
    enum class AnimationType { None, Idle, Move };

    std::string m_normalIdleAnimation = "Idle", m_normalMoveAnimation = "Move";
    std::vector<Engine::Ref<Engine::Object>> m_moveHandles;  ///< shown while he carries

    bool MoveTo(Engine::Vec3 destination) override;
    /// Each call also moves him one frame's way.
    bool MoveCompleted() override;

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnInventoryChanged(Game::Inventory& inventory) override;

    AnimationType m_animationType = AnimationType::None;
    Engine::Vec3 m_lastPosition, m_targetPosition;
};

}  // namespace Game
