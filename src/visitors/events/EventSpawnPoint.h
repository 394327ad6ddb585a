#pragma once

#include "engine/scene/Component.h"

class TriggerEventHandler;

namespace Game {

/// A place where a timed event may put one of its pick-ups.
class EventSpawnPoint : public Engine::Component {
public:
    int zoneID = 0;  ///< 0 in the base park, anything else in the extended area

    /// Takes the pick-up over, until the keeper touches it or the point is closed.
    void Open(TriggerEventHandler& pickUp);
    void Close();
    bool IsOpen() const { return m_isOpen; }

private:
    void OnFirstFrame() override;
    void OnTouched(Engine::Collider& other);

    bool m_isOpen = false;
    Engine::Ref<TriggerEventHandler> m_trigger;
};

}  // namespace Game
