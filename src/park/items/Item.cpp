/*
 * Flies objects along arcs, one step a frame, and reports the landing through callbacks. An Item
 * stays in its slot while its ThrowObject child travels there; the child's callback calls the
 * item's, which the inventory has set. ParabolaMover uses the same arc between two objects that
 * may both move.
 */
#include "park/items/Item.h"

#include "engine/core/Time.h"
#include "park/economy/GameManager.h"

using namespace Engine;

namespace Game {

void ThrowObject::Throw(Object& target, Vec3 startPosition) {
    m_target = target;
    m_flight.Stop();
    m_flight = StartRoutine(coThrow(startPosition));
}

// Clearing the callback first means that a flight cut short reports no landing. Init has to set it
// again before the item's next use.
void ThrowObject::ReturnPool() {
    onThrowComplete = nullptr;
    m_flight.Stop();
}

Vec3 ThrowObject::Parabola(Vec3 start, Vec3 end, float height, float t) {
    // The sine is 0 at both ends and 1 halfway, so a height of 2 adds 2 at t = 0.5 and about 1.41
    // at t = 0.25.
    return Lerp(start, end, t) + GameManager::PresentationUp() * (std::sin(kPi * t) * height);
}

Routine ThrowObject::coThrow(Vec3 start) {
    // A duration of 0 skips the loop, and with it the division, and lands at once. A target that
    // is gone ends the flight, yet the callback still runs.
    for (float elapsed = 0; elapsed < m_duration && m_target;) {
        elapsed += Time::DeltaTime();
        GetObject().SetPosition(Parabola(start, m_target->Position(), m_arcHeight, Clamp01(elapsed / m_duration)));
        co_await NextFrame{};
    }
    if (m_target) GetObject().SetPosition(m_target->Position());
    onThrowComplete();
}

void Item::Init() {
    m_throwObject->GetObject().SetLocalPosition({});
    m_throwObject->onThrowComplete = {this, [this] { onThrowComplete(); }};
}

void Item::Throw(Object& target, Vec3 startPosition) {
    m_throwObject->Throw(target, startPosition);
}

void Item::DoSpawn() {
    GetObject().SetActive(false);
}

void Item::ReturnPool() {
    m_throwObject->ReturnPool();
    // A stopped flight leaves the visual in mid-air, away from its item.
    m_throwObject->GetObject().SetLocalPosition({});
    PooledSceneObject::ReturnPool();
    onThrowComplete = nullptr;
}

void ParabolaMover::Play(Object& from, Object& to) {
    StartRoutine(coMove(from, to));
}

Routine ParabolaMover::coMove(Ref<Object> from, Ref<Object> to) {
    for (float elapsed = 0; elapsed < duration && from && to;) {
        elapsed += Time::DeltaTime();
        const float t = Clamp01(elapsed / duration);
        // Both ends are read anew each frame, so the arc bends along with them.
        GetObject().SetPosition(ThrowObject::Parabola(from->Position(), to->Position(), height, t));
        co_await NextFrame{};
    }
    if (to) GetObject().SetPosition(to->Position());
    actionMoveComplete();
}

}  // namespace Game
