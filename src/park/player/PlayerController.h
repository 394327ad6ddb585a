#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/data/Define.h"
#include "foundation/toolkit_core/ActorMovementData.h"
#include "foundation/toolkit_core/InputChannel.h"

struct EventDeleteStageInfo;

namespace Engine {
class Animator;
class Camera;
class CharacterController;
class SoundSource;
}  // namespace Engine

namespace Game {
class Inventory;
}

/// Moves the keeper by the joystick, relative to the camera, and remembers where he last stood.
class PlayerController : public Engine::Component {
public:
    static constexpr std::string_view PLAYER_POSITION_X_KEY = "PPX";
    static constexpr std::string_view PLAYER_POSITION_Y_KEY = "PPY";
    static constexpr std::string_view PLAYER_POSITION_Z_KEY = "PPZ";

    Engine::Event<> onStop;

    Engine::Ref<Engine::Camera> m_camera;  ///< the main one when not set
    Engine::Ref<Engine::CharacterController> m_controller;
    std::shared_ptr<Wrenfield::StackyardEngine::Actors::ActorMovementData> actorMovementData;
    std::shared_ptr<Wrenfield::StackyardEngine::Actors::InputChannel> inputChannel;
    Engine::Ref<Game::Inventory> m_inventory;
    Engine::Ref<Engine::Object> m_objectRoot;  ///< his body, which gives a little when an item lands
    float m_itemRotate = -3;                   ///< degrees that each carried item tilts at full speed
    /// A saved position outside this x-z rectangle counts as none.
    std::optional<Engine::Rect> m_grounds;

    // All optional.
    Engine::Ref<Engine::SoundSource> m_asFootstep;
    Engine::Ref<Engine::Object> m_helpArrow;  ///< points its forward at the next zone
    Engine::Ref<Engine::Object> m_maxIcon;

    // For the 3D presentation.
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_emptyLocomotion = "Locomotive";
    std::string m_holdLocomotion = "LocomotiveHold";
    Engine::Ref<Engine::Object> m_cartObject;

    float Velocity() const;
    /// True while no pointer is held on the joystick.
    bool IsInputNone() const { return !m_isInputDown; }
    bool IsInventoryEmpty() const;
    /// Units per second.
    float MoveSpeed() const { return actorMovementData->ForwardMoveSpeed; }
    void SetMoveSpeed(float speed);

    /// 0 when the stage has no such row, which leaves the speed or the capacity as it is.
    int GetValueByLevel(int level, Define::ePlayerSkill skill) const;
    void CalcMoveSpeed(int level);
    void CalcInventory(int level);
    void RestoreSpeed();
    void RestorePickUp();
    void ApplyBoostPickUp(int boostValue);

    /// Also halts him.
    void SetEnabled(bool enabled);
    void SetPosition(Engine::Vec3 position);
    /// Makes the joystick let go.
    void Stop() { onStop.Raise(); }

    /// Subscribed by the controller in 2D, and by the scene in 3D.
    void OnInventoryChanged(Game::Inventory& inventory);
    void OnFootStep();
    void ShowHelpArrow(bool show);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnMessage(std::string_view message, const std::any&) override;

    void OnJoystickUpdate(Engine::Vec2 stick);
    void OnPointerDown();
    void OnPointerUp();
    void OnDeleteStageInfo(const EventDeleteStageInfo& wipe);

    void SetCapacity(int items);
    void SavePosition() const;
    void RestorePosition();
    void UpdateHelpArrow();
    /// The tilt for the speed that he has now, in degrees.
    float TowerLean() const;
    void TiltTower(float degrees);
    Engine::Routine coSwingBack(float lean);
    Engine::Routine coSquash();

    float m_gravity = -9.81f;  ///< a constant downward speed
    bool m_isInputDown = false;
    Engine::Vec3 _currentInputVector;  ///< units per second
    Engine::RoutineHandle m_swingBack;
    Engine::RoutineHandle m_squash;
};
