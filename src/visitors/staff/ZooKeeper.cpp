/*
 * Keeps a zookeeper carrying food between two inventories and works out how far a pen lets him
 * rise. One feeder task is made and then ordered again whenever there is food to fetch and room
 * for it. The 2D keeper does without path finding: MoveTo stores the target, and each call of
 * MoveCompleted takes a step toward it.
 */
#include "visitors/staff/ZooKeeper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/storage/SaveRecords.h"
#include "park/economy/GameManager.h"
#include "park/items/Inventory.h"
#include "visitors/staff/Jobs.h"

using namespace Engine;

namespace Game {

void ZooKeeper::OnCreate() {
    AiActor::OnCreate();
    WorkerType = Define::eWorkerType::ZOOKEEPER;
    if (m_agent->IsEnabled()) m_agent->Warp(Position());
    SetInventory(m_fromInventory, m_toInventory);
}

void ZooKeeper::SetInventory(Game::Inventory* fromInventory, Game::Inventory* toInventory) {
    m_fromInventory = fromInventory;
    m_toInventory = toInventory;
    // The task is made once and set up again on later calls, so whoever already holds it works
    // with the new inventories.
    if (!m_movingFeederTask) m_movingFeederTask = std::make_shared<MovingFeederTask>(fromInventory, toInventory);
    m_movingFeederTask->Setup(fromInventory, toInventory);
}

void ZooKeeper::LookForWork() {
    if (!m_fromInventory || !m_toInventory) return;
    if (!m_toInventory->IsFull() && !m_fromInventory->IsEmpty()) TaskOrder(m_movingFeederTask);
}

// A large pen counts its medium slots too. If the chosen counts were 2 medium and 1 large, the cap
// would be 2 * (2 + 1) = 6. Other sizes give 0, so there MaxLevel is true from level 0.
int ZooKeeper::LevelCap(const PenInfo& penInfo) {
    constexpr int kLevelsPerSlot = 2;
    const int medium = penInfo.MediumPremium ? Define::ZooKeeperMediumPremiumCount : Define::ZooKeeperMediumNormalCount;
    const int large = penInfo.LargPremium ? Define::ZooKeeperLargePremiumCount : Define::ZooKeeperLargeNormalCount;
    switch (Define::ePenSize(penInfo.Size)) {
        case Define::ePenSize::Medium: return kLevelsPerSlot * medium;
        case Define::ePenSize::Large: return kLevelsPerSlot * (medium + large);
        default: return 0;
    }
}

bool ZooKeeper::MaxLevel(const PenInfo& penInfo) {
    return penInfo.ZooKeeperLevel >= LevelCap(penInfo);
}

void ZooKeeper2D::OnFirstFrame() {
    ZooKeeper::OnFirstFrame();
    // MoveCompleted sets the position itself; the disabled agent still supplies the speed.
    if (GameManager::USE_2D()) m_agent->SetEnabled(false);
    OnInventoryChanged(*m_inventory);
    m_lastPosition = Position();
}

void ZooKeeper2D::OnLateUpdate() {
    const bool moved = std::exchange(m_lastPosition, Position()) != Position();
    const AnimationType wanted = moved ? AnimationType::Move : AnimationType::Idle;
    // The type starts as None, which differs from both clips, so the first frame starts one.
    if (std::exchange(m_animationType, wanted) != wanted && m_animator) {
        m_animator->Play(moved ? m_normalMoveAnimation : m_normalIdleAnimation);
    }
}

bool ZooKeeper2D::MoveTo(Vec3 destination) {
    m_targetPosition = destination;
    return true;
}

bool ZooKeeper2D::MoveCompleted() {
    constexpr float kNearEnough = 0.01f;  ///< units
    // Measured before the step, so the call that brings him to the target still returns false and
    // the next one returns true. At speed 3 and a frame of 0.02 seconds, a step is 0.06 units.
    const bool isThere = glm::distance(Position(), m_targetPosition) < kNearEnough;
    GetObject().SetPosition(isThere ? m_targetPosition
                                    : MoveTowards(Position(), m_targetPosition, m_agent->m_speed * Time::DeltaTime()));
    return isThere;
}

void ZooKeeper2D::OnInventoryChanged(Game::Inventory& inventory) {
    for (Object* handle : m_moveHandles) handle->SetActive(!inventory.IsEmpty());
}

}  // namespace Game
