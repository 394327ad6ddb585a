/*
 * Drives a 2D character's picture from three sources: distance covered per frame picks between
 * idle and move, the inventory picks the empty-handed or carrying pair, and the stick picks the
 * side he faces. The inventory handler only swaps the two candidate clips, and OnUpdate plays
 * whichever fits. A second component mirrors any object by its own change in x, without input.
 */
#include "park/player/ImageAnimationManager.h"

#include "engine/animation/Animator.h"
#include "park/items/Inventory.h"

using namespace Engine;

namespace Game {
namespace {

void SetWidth(Object& object, float scaleX) {
    const Vec3 scale = object.LocalScale();
    if (scale.x != scaleX) object.SetLocalScale({scaleX, scale.y, scale.z});
}

}  // namespace

void ImageAnimationManager::OnEnable() {
    inputChannel->JoystickUpdate.Add(this, &ImageAnimationManager::OnJoystickUpdate);
    inputChannel->PointerDown.Add(this, [this] { m_isInputDown = true; });
    inputChannel->PointerUp.Add(this, &ImageAnimationManager::OnPointerUp);
}

void ImageAnimationManager::OnDisable() {
    inputChannel->JoystickUpdate.RemoveAll(this);
    inputChannel->PointerDown.RemoveAll(this);
    inputChannel->PointerUp.RemoveAll(this);
}

void ImageAnimationManager::OnFirstFrame() {
    lastPosition = Position();
    orgLocalScaleX = m_mirrored->LocalScale().x;
    if (!inventory) inventory = GetComponent<Inventory>();
    // The event reports only later changes, so the handler is called once by hand to fill in the
    // clip hashes.
    inventory->onInventoryChanged.Add(this, &ImageAnimationManager::OnInventoryChanged);
    OnInventoryChanged(*inventory);
}

void ImageAnimationManager::OnUpdate() {
    // The distance is per frame, not per second, so the speed that counts as moving rises with the
    // frame rate: 0.001 units is 0.06 units per second at 60 frames.
    const bool isMoving = glm::distance(Position(), lastPosition) > moveThreshold;
    lastPosition = Position();
    // Played only on a change, since asking for the same clip each frame could keep restarting it.
    if (const NameHash state = isMoving ? currMoveHash : currIdleHash; state != currentAnimationHash) Play(state);
    HoldLoadAt(isMoving ? m_walkingAnchor : m_standingAnchor);
}

void ImageAnimationManager::OnInventoryChanged(Inventory& changed) {
    currIdleHash = changed.IsEmpty() ? idleAnimationName : pickUpIdleAnimationName;
    currMoveHash = changed.IsEmpty() ? moveAnimationName : pickUpMoveAnimationName;
    // While the pointer is held, OnUpdate notices the changed hash and switches the clip itself.
    if (!m_isInputDown) Play(currIdleHash);
}

void ImageAnimationManager::OnJoystickUpdate(Vec2 stick) {
    if (m_isInputDown && stick.x != 0) SetWidth(*m_mirrored, stick.x < 0 ? -orgLocalScaleX : orgLocalScaleX);
}

void ImageAnimationManager::OnPointerUp() {
    m_isInputDown = false;
    if (currIdleHash == NameHash()) return;  // before the first frame
    Play(currIdleHash);
    HoldLoadAt(m_standingAnchor);
}

void ImageAnimationManager::Play(NameHash state) {
    currentAnimationHash = state;
    if (animator) animator->Play(state);
}

void ImageAnimationManager::HoldLoadAt(const Object* anchor) {
    if (anchor && !inventory->IsEmpty()) inventory->StackTransform().SetPosition(anchor->Position());
}

void MovementScaleModifier::LookTarget(Vec3 position) {
    // Resetting previousX keeps the next OnUpdate from turning him back because of movement made
    // before this call.
    previousX = Position().x;
    Face(position.x - previousX);
}

void MovementScaleModifier::OnUpdate() {
    const float x = Position().x;
    Face(x - std::exchange(previousX, x));
}

void MovementScaleModifier::OnMessage(std::string_view message, const std::any& value) {
    if (message == "LookTarget") LookTarget(std::any_cast<Vec3>(value));
}

void MovementScaleModifier::Face(float towardX) {
    if (towardX == 0) return;
    // Only the sign changes, never the size: a width of -0.8 with flipOnRight set and a target to
    // the right becomes 0.8.
    SetWidth(GetObject(), std::copysign(GetObject().LocalScale().x, flipOnRight ? towardX : -towardX));
}

}  // namespace Game
