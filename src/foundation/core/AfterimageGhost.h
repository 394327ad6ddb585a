#pragma once

#include <deque>

#include "engine/scene/Component.h"

/// Leaves a trail of pale, still copies behind a 2D character.
class AfterimageGhost : public Engine::Component {
public:
    Engine::Ref<Engine::Object> characterRoot;
    int maxGhostCount = 10;
    float interval = 0.1f;       ///< seconds between two copies
    float ghostLifetime = 0.5f;  ///< seconds
    Engine::Color ghostColor{1, 1, 1, 0.4f};
    Engine::Ref<Engine::Object> m_scaleCheck;  ///< optional; its negative x scale mirrors the copies

protected:
    void OnFirstFrame() override;

private:
    void ShowGhost();
    Engine::Routine coTrail();
    Engine::Routine coHide(Engine::Ref<Engine::Object> ghost);

    std::deque<Engine::Ref<Engine::Object>> availableGhosts;
};
