/*
 * Turns stick input into a velocity relative to the camera and applies it every frame, together
 * with a constant downward speed. The input vector is the shared state: OnJoystickUpdate writes
 * it, OnUpdate moves by it, and the lean of the carried stack is derived from it. Releasing the
 * pointer swings the stack upright and saves the position under keys of the current stage, which
 * the first frame reads back. Speed and capacity come from a table by skill level, and a missing
 * row leaves them alone.
 */
#include "park/player/PlayerController.h"

#include <array>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "foundation/core/TwEventSystem.h"
#include "foundation/core/Util.h"
#include "foundation/data/CReferenceManager.h"
#include "park/economy/GameManager.h"
#include "park/items/Inventory.h"
#include "park/unlocks/UnlockZone.h"
#include "park/unlocks/UnlockZoneManager.h"

using namespace Engine;
using Define::ePlayerSkill;

namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kHelpArrowDistance = 5;  ///< units; nearer than this the zone needs no pointing at
constexpr float kSwingBackTime = 0.16f;  ///< seconds
constexpr float kSquashTime = 0.1f;      ///< seconds
constexpr float kSquashedHeight = 0.9f;

// Each stage has its own three keys: stage 2 gives PPX_2, PPY_2 and PPZ_2. Saving, restoring and
// wiping all build them here, so they cannot drift apart.
std::array<std::string, 3> PositionKeys(int stage) {
    const auto key = [stage](std::string_view axis) { return fmt::format("{}_{}", axis, stage); };
    return {key(PlayerController::PLAYER_POSITION_X_KEY), key(PlayerController::PLAYER_POSITION_Y_KEY),
            key(PlayerController::PLAYER_POSITION_Z_KEY)};
}

}  // namespace

float PlayerController::Velocity() const {
    return glm::length(m_controller->Velocity());
}

bool PlayerController::IsInventoryEmpty() const {
    return m_inventory->IsEmpty();
}

void PlayerController::SetMoveSpeed(float speed) {
    actorMovementData->SideMoveSpeed = actorMovementData->ForwardMoveSpeed = speed;
}

int PlayerController::GetValueByLevel(int level, ePlayerSkill skill) const {
    const auto* row =
        Game::CReferenceManager::Instance().GetRefPlayerLvUp(GameManager::Instance().Stage(), skill, level);
    return row ? row->LevelValue : 0;
}

void PlayerController::CalcMoveSpeed(int level) {
    // The table holds thousandths: 3500 becomes 3.5 units per second.
    if (const int value = GetValueByLevel(level, ePlayerSkill::SPEED)) SetMoveSpeed(float(value) / 1000);
}

void PlayerController::CalcInventory(int level) {
    if (const int value = GetValueByLevel(level, ePlayerSkill::CAPACITY)) SetCapacity(value);
}

void PlayerController::RestoreSpeed() {
    CalcMoveSpeed(GameManager::Instance().PlayerInfo().speedLevel);
}

void PlayerController::RestorePickUp() {
    CalcInventory(GameManager::Instance().PlayerInfo().capacityLevel);
}

void PlayerController::ApplyBoostPickUp(int boostValue) {
    const int level = GameManager::Instance().PlayerInfo().capacityLevel;
    // The boost is added to the level's table value, not to the present capacity, so applying it
    // twice does not stack. RestorePickUp takes it off again.
    SetCapacity(boostValue + GetValueByLevel(level, ePlayerSkill::CAPACITY));
}

void PlayerController::SetCapacity(int items) {
    m_inventory->SetMaxInventory(items);
    // A new limit can make the same load full or no longer full without any inventory event, so
    // the icon is refreshed here.
    if (m_maxIcon) m_maxIcon->SetActive(m_inventory->IsFull());
}

void PlayerController::SetEnabled(bool enabled) {
    Component::SetEnabled(enabled);
    // Otherwise he would walk on with the old input once enabled again, until the stick next
    // reported.
    _currentInputVector = {};
}

void PlayerController::SetPosition(Vec3 position) {
    // The object is placed directly, without the controller's Move. The controller ends up enabled
    // even if it was off before the call.
    m_controller->SetEnabled(false);
    GetObject().SetPosition(position);
    m_controller->SetEnabled(true);
}

void PlayerController::OnEnable() {
    m_gravity = kGravity.y;
    inputChannel->JoystickUpdate.Add(this, &PlayerController::OnJoystickUpdate);
    inputChannel->PointerDown.Add(this, &PlayerController::OnPointerDown);
    inputChannel->PointerUp.Add(this, &PlayerController::OnPointerUp);
}

void PlayerController::OnDisable() {
    inputChannel->JoystickUpdate.RemoveAll(this);
    inputChannel->PointerDown.RemoveAll(this);
    inputChannel->PointerUp.RemoveAll(this);
    // He will not hear the pointer go up, and would tramp and count as walking until the next touch.
    m_isInputDown = false;
    if (m_asFootstep) m_asFootstep->Stop();
}

void PlayerController::OnFirstFrame() {
    RestorePosition();
    if (m_maxIcon) m_maxIcon->SetActive(false);
    if (!m_camera) m_camera = Camera::Main();
    Platform::SetTargetFrameRate(kTargetFrameRate);
    m_isInputDown = false;
    if (GameManager::USE_2D()) {
        m_inventory->onInventoryChanged.Add(this, &PlayerController::OnInventoryChanged);
        m_inventory->onThrowComplete.Add(this, [this] {
            // Items can land faster than the squash plays. Stopping the old routine leaves just
            // one writing the scale.
            m_squash.Stop();
            if (m_objectRoot) m_squash = StartRoutine(coSquash());
        });
    }
    if (m_cartObject) m_cartObject->SetActive(false);
    TwEventSystem::Instance().Subscribe<EventDeleteStageInfo>({this, &PlayerController::OnDeleteStageInfo});
}

void PlayerController::OnUpdate() {
    // The downward part is a speed that never builds up: -9.81 over a frame of 0.02 s pushes him
    // down by about 0.2 units.
    m_controller->Move(Vec3(_currentInputVector.x, m_gravity, _currentInputVector.z) * Time::DeltaTime());
    // With no input the tilt is left alone, so that coSwingBack can finish without being
    // overwritten.
    if (_currentInputVector != Vec3(0)) TiltTower(TowerLean());
    if (m_helpArrow) UpdateHelpArrow();
}

void PlayerController::OnMessage(std::string_view message, const std::any&) {
    if (message == "OnFootStep") OnFootStep();
}

void PlayerController::OnJoystickUpdate(Vec2 stick) {
    if (!m_camera) return;
    // A drag that began while a camera tour had him switched off.
    if (!m_isInputDown && stick != Vec2(0)) OnPointerDown();

    // A diagonal of (1, 1) is cut to length 1, so he is no faster diagonally, while a half-pushed
    // stick still gives half speed.
    stick = ClampLength(stick, 1);
    const Object& view = m_camera->GetObject();
    const Vec3 forward = Normalized(Util::XZtoV3(GameManager::USE_2D() ? view.Up() : view.Forward()));
    const Vec3 right = Normalized(Util::XZtoV3(view.Right()));
    _currentInputVector = (forward * stick.y + right * stick.x) * MoveSpeed();
    // A vector this close to zero has no usable direction, so he keeps the rotation he had when
    // the stick returns to the centre.
    if (!GameManager::USE_2D() && SquaredLength(_currentInputVector) >= 1e-10f) {
        GetObject().SetRotation(LookRotation(_currentInputVector));
    }
}

void PlayerController::OnPointerDown() {
    m_isInputDown = true;
    // A swing still running from the last release would compete with the tilt that OnUpdate sets.
    m_swingBack.Stop();
    if (m_asFootstep) m_asFootstep->Play();
}

void PlayerController::OnPointerUp() {
    m_isInputDown = false;
    m_swingBack.Stop();
    // The lean is measured at the moment of release and handed over by value, so later input
    // cannot change the size of the swing.
    m_swingBack = StartRoutine(coSwingBack(TowerLean()));
    SavePosition();
    if (m_asFootstep) m_asFootstep->Stop();
}

void PlayerController::OnFootStep() {
    if (!m_asFootstep) return;
    // Stopping first makes the sound start over on every step.
    m_asFootstep->Stop();
    m_asFootstep->Play();
}

void PlayerController::SavePosition() const {
    const auto keys = PositionKeys(GameManager::Instance().Stage());
    for (int axis = 0; axis < 3; ++axis) Preferences::SetFloat(keys[axis], Position()[axis]);
    Preferences::Save();
}

void PlayerController::RestorePosition() {
    constexpr float kHighestGround = 100;  ///< units
    const auto keys = PositionKeys(GameManager::Instance().Stage());
    const Vec3 saved(Preferences::GetFloat(keys[0], 0), Preferences::GetFloat(keys[1], 0),
                     Preferences::GetFloat(keys[2], 0));
    // A height of 100 units or more, up or down, is refused, and so is a NaN height, because its
    // comparison is false. Without m_grounds the height alone decides.
    const bool isSound = std::abs(saved.y) < kHighestGround && (!m_grounds || m_grounds->Contains({saved.x, saved.z}));
    // Missing keys read as 0, so HasKey is what tells a position saved at the origin from none at
    // all.
    if (Preferences::HasKey(keys[0]) && isSound) {
        SetPosition(saved);
    } else {
        GameManager::Instance().EmergencyEscape();
    }
}

void PlayerController::OnDeleteStageInfo(const EventDeleteStageInfo& wipe) {
    for (const std::string& key : PositionKeys(wipe.stage)) Preferences::DeleteKey(key);
    Preferences::Save();
    GameManager::Instance().EmergencyEscape();
}

void PlayerController::ShowHelpArrow(bool show) {
    if (m_helpArrow) m_helpArrow->SetActive(show);
}

void PlayerController::UpdateHelpArrow() {
    const UnlockZone* zone = UnlockZoneManager::Instance().GetActiveUnlockZone();
    // Without an active zone the vector is zero, which falls short of the distance, so the arrow
    // hides and LookRotation never receives a zero vector.
    const Vec3 way = zone ? zone->Position() - Position() : Vec3();
    const bool show = glm::length(way) >= kHelpArrowDistance;
    ShowHelpArrow(show);
    if (show) m_helpArrow->SetRotation(LookRotation(way));
}

void PlayerController::OnInventoryChanged(Game::Inventory& inventory) {
    if (m_maxIcon) m_maxIcon->SetActive(inventory.IsFull());
    if (GameManager::USE_2D()) return;

    if (m_animator) m_animator->Play(inventory.IsEmpty() ? m_emptyLocomotion : m_holdLocomotion);
    if (!m_cartObject) return;
    // Once shown, the cart stays until the load is empty; a load of another type does not hide it.
    if (inventory.IsEmpty()) m_cartObject->SetActive(false);
    if (int(inventory.GetItemType()) & int(Define::eItemType::POOP)) m_cartObject->SetActive(true);
}

float PlayerController::TowerLean() const {
    // At half speed the default of -3 gives -1.5 degrees. The clamp matters when the speed drops
    // while the input vector still holds the older, faster value, and the test avoids dividing by
    // zero.
    return MoveSpeed() > 0 ? m_itemRotate * Clamp01(glm::length(_currentInputVector) / MoveSpeed()) : 0;
}

void PlayerController::TiltTower(float degrees) {
    const bool is2D = GameManager::USE_2D();
    m_inventory->ItemRotate(is2D ? 0 : degrees, is2D ? degrees : 0, 0);
}

Routine PlayerController::coSwingBack(float lean) {
    for (float time = Time::DeltaTime(); time < kSwingBackTime; time += Time::DeltaTime()) {
        // Half a sine wave to the opposite side: a lean of -3 peaks at +3 degrees after 0.08 s,
        // then returns towards zero.
        TiltTower(-lean * std::sin(kPi * time / kSwingBackTime));
        co_await NextFrame{};
    }
    // The loop ends before the sine reaches zero, so the stack is set upright explicitly.
    TiltTower(0);
}

Routine PlayerController::coSquash() {
    // The width is read anew each frame, since its sign is the way he faces.
    const auto setHeight = [this](float height) {
        const Vec3 scale = m_objectRoot->LocalScale();
        m_objectRoot->SetLocalScale({scale.x, scale.y, height});
    };
    for (float time = 0; time < kSquashTime; time += Time::DeltaTime()) {
        // The height jumps to 0.9 and grows back evenly, so it is 0.95 after 0.05 s. Height is the
        // z scale here.
        setHeight(Lerp(kSquashedHeight, 1.0f, time / kSquashTime));
        co_await NextFrame{};
    }
    setHeight(1);
}
