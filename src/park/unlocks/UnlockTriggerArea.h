#pragma once

#include "park/items/TriggerArea.h"

class UnlockZone;

namespace Game {

class UnlockResource;

/// The pad on which a zone is bought: it runs its condition while the keeper stands on it.
class UnlockTriggerArea : public TriggerArea {
public:
    Engine::Ref<UnlockResource> m_unlockResource;  ///< when not set, the first on its object or above
    Engine::Ref<UnlockZone> m_zone;
    Engine::Ref<Engine::Collider> m_collider;           ///< its own volume
    Engine::Ref<Engine::Collider> m_referenceCollider;  ///< optional; a volume whose shape it takes

    void OnUnlocked();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    Engine::Collider* AddVolumeLike(const Engine::Collider& reference);
};

}  // namespace Game
