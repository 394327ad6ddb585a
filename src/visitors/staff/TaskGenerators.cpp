/*
 * Asks for jobs when a stack runs low, looking after a cool-down. For a pen, asking closes
 * m_canGenerator, and the end of the job, however it ends, opens it again and restarts the
 * cool-down through OnJobFinished. That keeps a second job from being queued while the first is
 * waiting or under way.
 */
#include "visitors/staff/TaskGenerators.h"

#include "foundation/data/CReferenceManager.h"
#include "park/items/DropTriggerArea.h"
#include "park/items/Feeder.h"
#include "park/items/Inventory.h"
#include "park/pens/Pen.h"
#include "visitors/staff/TaskManager.h"

using namespace Engine;
using Define::eFoodType;

namespace Game {

void InventoryTaskGenerator::OnCreate() {
    m_cooldownTimer = GetObject().AddChild("InventoryTaskGenerator_CoolTimer").AddComponent<Timer>();
}

void InventoryTaskGenerator::OnFirstFrame() {
    m_cooldownTimer->ChangeDuration(CReferenceManager::StaticGetCommonConfig<float>("TaskListMakingCoolTime"), true);
}

void InventoryTaskGenerator::OnUpdate() {
    m_cooldownTimer->Tick();
    if (!m_cooldownTimer->IsCompleted()) return;
    if (ConditionCheck()) TaskGenerator();
    m_cooldownTimer->SetZero();
}

bool InventoryTaskGenerator::ConditionCheck() const {
    return m_inventory->Count() <= m_taskConditionCount;
}

void PenTaskGenerator::OnFirstFrame() {
    InventoryTaskGenerator::OnFirstFrame();
    if (!m_pen) m_pen = GetObject().GetComponentInParents<Pen>(Search::IncludeInactive);
}

void PenTaskGenerator::OnUpdate() {
    m_cooldownTimer->Tick();
    if (!m_cooldownTimer->IsCompleted()) return;
    if (!ConditionCheck()) return m_cooldownTimer->SetZero();
    // The timer stays completed here, so a low stack is looked at every frame until a job is made;
    // OnJobFinished resets it.
    if (m_canGenerator) TaskGenerator();
}

void PenTaskGenerator::OnJobFinished() {
    m_canGenerator = true;
    m_cooldownTimer->SetZero();
}

void MovingFoodTaskGenerator::OnFirstFrame() {
    // Has to come first: it finds the pen that the threshold is read from.
    PenTaskGenerator::OnFirstFrame();
    m_taskConditionCount = m_pen ? m_pen->MoveFoodTaskCallCount() : 0;
}

eFoodType MovingFoodTaskGenerator::FoodType() const {
    const auto* station = GetComponent<DropTriggerArea>();
    switch (station ? station->DropItemType() : Define::eItemType::NONE) {
        case Define::eItemType::PLANT: return eFoodType::PLANT;
        case Define::eItemType::MEAT: return eFoodType::MEAT;
        default: return eFoodType::NONE;
    }
}

void MovingFoodTaskGenerator::TaskGenerator() {
    // Closed before the call, because an idle worker may start the job inside it, and the
    // callbacks then set the flag themselves.
    m_canGenerator = false;
    TaskManager::Instance().AddMoveFoodTask(*m_pen, *m_inventory, FoodType(),
                                            {this, &MovingFoodTaskGenerator::OnTaskStarted},
                                            {this, &MovingFoodTaskGenerator::OnPickUpComplete});
}

bool FeederTaskGenerator::ConditionCheck() const {
    return m_feeder->ToInventory()->Count() <= m_taskConditionCount;
}

void FeederTaskGenerator::TaskGenerator() {
    // The flag stays open and the timer completed, so the depot is tried again next frame.
    if (m_feeder->FromInventory()->IsEmpty()) return;
    m_canGenerator = false;
    TaskManager::Instance().AddFeederTask(*m_pen, *m_feeder, {this, &FeederTaskGenerator::OnFeederTaskStarted},
                                          {this, &FeederTaskGenerator::OnFeederTaskFinished});
}

}  // namespace Game
