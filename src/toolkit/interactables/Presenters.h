#pragma once

#include "engine/animation/Rigging.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layer.h"

namespace Wrenfield::StackyardEngine::Interactables {

/// A panel that grows, facing the camera, while the mover is in its trigger.
class InteractablePopup : public Engine::Component {
public:
    Engine::Ref<Engine::Ui::Layer> _canvas;
    Engine::Ref<Engine::LookAtConstraint> _lookAtConstraint;

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

/// Spins and bobs its object while enabled.
class InteractableTweener : public Engine::Component {
public:
    Engine::Ease _tweenRotateEase = Engine::Ease::Linear;
    Engine::Ease _tweenMoveEase = Engine::Ease::Linear;

private:
    void OnEnable() override;
    void OnDisable() override { Engine::Tween::PauseAll(GetObject()); }

    Engine::Tween _moveTween, _rotateTween;
};

/// Holds a lid open while the mover is in its trigger.
class LidOpener : public Engine::Component {
public:
    Engine::Ref<Engine::Object> _lid;

private:
    void OnTriggerEnter(Engine::Collider& other) override { TurnFor(other, 90); }
    void OnTriggerExit(Engine::Collider& other) override { TurnFor(other, 0); }

    void TurnFor(const Engine::Collider& other, float degrees);
};

}  // namespace Wrenfield::StackyardEngine::Interactables
