/*
 * Drives three kinds of display with tweens: a popup that scales in and out, an object that spins
 * and bobs, and a lid that turns. The popup and the lid answer only to colliders for which MoverOf
 * finds a mover; the spinning depends on nothing but the component being enabled.
 */
#include "toolkit/interactables/Presenters.h"

#include "toolkit/actors/StackyardMover.h"
#include "toolkit/helpers/MainCamera.h"
#include "toolkit/helpers/TweenHelper.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Interactables {
namespace {

// Seconds.
constexpr float kPopupDuration = 0.5f;
constexpr float kSpinDuration = 2;
constexpr float kBobDuration = 1;
constexpr float kLidDuration = 0.5f;

}  // namespace

void InteractablePopup::OnCreate() {
    if (Camera* camera = Helpers::MainCamera()) _lookAtConstraint->m_target = camera->GetObject();
}

void InteractablePopup::OnTriggerEnter(Collider& other) {
    if (!Actors::MoverOf(other)) return;
    _lookAtConstraint->SetEnabled(true);
    Helpers::TweenHelper::KillAllTweens(_canvas->GetObject());  // or a shrinking under way would hide it again
    Helpers::TweenHelper::ShowSlowly(_canvas->GetObject(), Vec3(1), kPopupDuration);
}

void InteractablePopup::OnTriggerExit(Collider& other) {
    if (!Actors::MoverOf(other)) return;
    _lookAtConstraint->SetEnabled(false);
    // A growing still under way would compete with the shrinking for the same scale.
    Helpers::TweenHelper::KillAllTweens(_canvas->GetObject());
    Helpers::TweenHelper::DisappearSlowlyAndDeactivate(_canvas->GetObject());
}

void InteractableTweener::OnEnable() {
    // Disabling only pauses the tweens, so they are built once and resumed later. Building the
    // relative move anew would take the height at which the object stopped as its new base.
    if (!_rotateTween.IsActive()) {
        // A full relative turn ends in the pose it began with, so the loops join without a jump.
        _rotateTween = Tween::LocalRotate(GetObject(), {0, 360, 0}, kSpinDuration).SetRelative();
        _rotateTween.SetEase(_tweenRotateEase).SetLoops(Tween::kForever);
    }
    if (!_moveTween.IsActive()) {
        // Yoyo plays every second loop backwards: one second up, one second down.
        _moveTween = Tween::Move(GetObject(), kUp, kBobDuration).SetRelative();
        _moveTween.SetEase(_tweenMoveEase).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    }
    _rotateTween.Play();
    _moveTween.Play();
}

void LidOpener::TurnFor(const Collider& other, float degrees) {
    // The target sets all three local angles, so the lid's closed pose has to be the zero
    // rotation.
    if (Actors::MoverOf(other)) Tween::LocalRotate(*_lid, {degrees, 0, 0}, kLidDuration);
}

}  // namespace Wrenfield::StackyardEngine::Interactables
