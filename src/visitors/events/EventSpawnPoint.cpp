/*
 * Holds one event pick-up at a time. The point registers with EventManager on its first frame,
 * Open hangs a pick-up on it and listens for touches, and the keeper's touch is counted before the
 * point closes.
 */
#include "visitors/events/EventSpawnPoint.h"

#include "engine/physics/Collider.h"
#include "foundation/core/EventRelays.h"
#include "park/items/TriggerArea.h"
#include "visitors/events/EventManager.h"

using namespace Engine;

namespace Game {

void EventSpawnPoint::OnFirstFrame() {
    EventManager::Instance().RegisterSpawnPoint(*this);
}

void EventSpawnPoint::Open(TriggerEventHandler& pickUp) {
    // A pick-up still held here is destroyed before the new one takes its place.
    Close();
    m_trigger = pickUp;
    m_isOpen = true;
    pickUp.GetObject().SetParent(&GetObject());
    pickUp.GetObject().SetLocalPosition({});
    pickUp.onEnter.Add(this, &EventSpawnPoint::OnTouched);
}

void EventSpawnPoint::Close() {
    m_isOpen = false;
    // The exchange leaves null behind, so a second Close finds nothing to destroy.
    if (TriggerEventHandler* pickUp = std::exchange(m_trigger, nullptr)) {
        // It lives on to the end of the frame, and must not be collected again meanwhile.
        pickUp->onEnter.RemoveAll(this);
        pickUp->GetObject().Destroy();
    }
}

void EventSpawnPoint::OnTouched(Collider& other) {
    if (!TriggerArea::IsKeeper(other)) return;
    EventManager::Instance().AddEventCount();
    Close();
}

}  // namespace Game
