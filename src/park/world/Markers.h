#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/PooledSceneObject.h"

namespace Engine {
class Camera;
}

namespace Game {

/// Where the keeper starts, and where he is put when he asks to be freed.
class EmergencyEscapePoint : public Engine::Component {};

/// Turns its object the way the camera looks.
class Billboard : public PooledSceneObject {
public:
    Engine::Ref<Engine::Camera> targetCamera;  ///< the main one when not set

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;
};

class HintMealIndicator : public Engine::Component {
public:
    Engine::Ref<Engine::Object> m_meatIcon, m_plantIcon;

    void SetIcon(bool isMeat);
};

}  // namespace Game

/// The pivot of a world-bending effect, which goes to the keeper once the stage has started.
class BendPivot : public Engine::Component {
public:
    Engine::Ref<Engine::Component> m_playerController;

private:
    void OnFirstFrame() override { StartRoutine(coJoinKeeper()); }
    Engine::Routine coJoinKeeper();
};
