#pragma once

#include "engine/physics/Collider.h"

namespace Game {
class Inventory;
}

/// The base of every pad: a trigger volume whose notices go to callbacks that the pad sets at its first frame.
class TriggerArea : public Engine::Component {
public:
    static constexpr std::string_view kKeeperTag = "Player";

    Engine::Callback<Engine::Collider&> onTriggerEnter;
    Engine::Callback<Engine::Collider&> onTriggerStay;
    Engine::Callback<Engine::Collider&> onTriggerExit;

    /// Whether it is what of the keeper touches the pads: the collider carries his tag, and lies on or below him.
    static bool IsKeeper(const Engine::Collider& collider);
    /// What the keeper carries; null when the collider is somebody else's.
    static Game::Inventory* KeeperStack(const Engine::Collider& collider);

protected:
    /// Hides the pad's first child, and from now on shows it whenever `pile` holds something.
    void MarkWhileStocked(Game::Inventory& pile);

private:
    void OnTriggerEnter(Engine::Collider& other) override { onTriggerEnter(other); }
    void OnTriggerStay(Engine::Collider& other) override { onTriggerStay(other); }
    void OnTriggerExit(Engine::Collider& other) override { onTriggerExit(other); }
};
