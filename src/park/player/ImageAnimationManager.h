#pragma once

#include <memory>
#include <string>

#include "engine/animation/ClipSet.h"
#include "engine/scene/Component.h"
#include "foundation/toolkit_core/InputChannel.h"

namespace Engine {
class Animator;
}

namespace Game {

class Inventory;

/// Chooses the 2D keeper's clip and the way he faces, and keeps his load in his hands.
class ImageAnimationManager : public Engine::Component {
public:
    Engine::Ref<Inventory> inventory;  ///< the one on its object when not set
    std::shared_ptr<Wrenfield::StackyardEngine::Actors::InputChannel> inputChannel;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Object> m_mirrored;
    Engine::Ref<Engine::Object> m_standingAnchor, m_walkingAnchor;
    std::string moveAnimationName = "Move";
    std::string idleAnimationName = "Idle";
    std::string pickUpMoveAnimationName = "PickupMove";
    std::string pickUpIdleAnimationName = "PickupIdle";
    float moveThreshold = 0.001f;  ///< units in one frame

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void OnInventoryChanged(Inventory& changed);
    void OnJoystickUpdate(Engine::Vec2 stick);
    void OnPointerUp();
    void Play(Engine::NameHash state);
    void HoldLoadAt(const Engine::Object* anchor);

    Engine::NameHash currIdleHash, currMoveHash, currentAnimationHash;
    Engine::Vec3 lastPosition;
    float orgLocalScaleX = 1;
    bool m_isInputDown = false;
};

/// Mirrors its object to face the way it moves.
class MovementScaleModifier : public Engine::Component {
public:
    bool flipOnRight = true;  ///< the picture faces right

    /// Also answers the message "LookTarget".
    void LookTarget(Engine::Vec3 position);

private:
    void OnEnable() override { previousX = Position().x; }
    void OnUpdate() override;
    void OnMessage(std::string_view message, const std::any& value) override;
    void Face(float towardX);

    float previousX = 0;
};

}  // namespace Game
