/*
 * Feeds a tray from a depot in two steps that an animation event joins. The keeper's presence runs
 * a routine that starts a swing each period, and the item moves later, when the swing's message
 * reaches OnRobotFeeder. Both steps zero the same timer, so the next period counts from the
 * hand-over.
 */
#include "park/items/Feeder.h"

#include "engine/animation/Animator.h"
#include "park/items/Inventory.h"
#include "shell/ui/AudioManager.h"

using namespace Engine;

namespace Game {

void Feeder::PlayFeeder() {
    constexpr NameHash kWorking = "RobotArm_Working";
    // The arm's motion hands the food over. Without it, the food moves at once rather than never.
    if (m_animator && m_animator->m_clips && m_animator->m_clips->Find(kWorking) >= 0) {
        m_animator->Play(kWorking);
    } else {
        OnRobotFeeder();
    }
}

void Feeder::OnRobotFeeder() {
    // The depot was tested when the swing began and may have been emptied since; HandTopTo needs
    // an item.
    if (m_fromInventory->IsEmpty()) return;
    m_fromInventory->HandTopTo(*m_toInventory);
    m_feedTimer->SetZero();
    onFeederActive.Raise();
}

void Feeder::OnFirstFrame() {
    onTriggerEnter = {this, &Feeder::OnActorEnter};
    onTriggerExit = {this, &Feeder::OnActorExit};
    m_feedTimer->ChangeDuration(HandOverSeconds("PlantDepottoRobot"), true);
}

void Feeder::OnMessage(std::string_view message, const std::any&) {
    if (message == "OnRobotFeeder") OnRobotFeeder();
}

void Feeder::OnActorEnter(Collider& other) {
    if (!KeeperStack(other)) return;
    m_feeding.Stop();
    m_feeding = StartRoutine(coFeed());
}

void Feeder::OnActorExit(Collider& other) {
    // This ends the periods, not the swing: an event that still arrives moves its item after he
    // has left.
    if (KeeperStack(other)) m_feeding.Stop();
}

// The timer is not zeroed at the start, so time ticked on an earlier visit still counts.
Routine Feeder::coFeed() {
    while (true) {
        m_feedTimer->Tick();
        if (m_feedTimer->IsCompleted()) {
            if (!m_fromInventory->IsEmpty() && !m_toInventory->IsFull()) {
                PlayFeeder();
                AudioManager::Instance().PlayMoveFood();
            }
            m_feedTimer->SetZero();
        }
        co_await NextFrame{};
    }
}

}  // namespace Game
