#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Passes its object's trigger notices on, with the other collider.
class TriggerEventHandler : public Engine::Component {
public:
    Engine::Event<Engine::Collider&> onEnter, onStay, onExit;

protected:
    void OnTriggerEnter(Engine::Collider& other) override { onEnter.Raise(other); }
    void OnTriggerStay(Engine::Collider& other) override { onStay.Raise(other); }
    void OnTriggerExit(Engine::Collider& other) override { onExit.Raise(other); }
};

/// For a button to call.
class BoundEventHandler : public Engine::Component {
public:
    Engine::Event<> onClickEvent;

    void OnClick() { onClickEvent.Raise(); }
};

/// Turns the events of its object's animation clips into the events of the same name.
class AnimationEventHandler : public Engine::Component {
public:
    struct AnimationEventAction {
        std::string eventName;
        Engine::Event<> targetEvent;
    };

    std::vector<AnimationEventAction> animationEventActions;

    /// Raises every action of that name, in order.
    void TriggerAnimationEvent(std::string_view eventName);

protected:
    void OnMessage(std::string_view message, const std::any&) override { TriggerAnimationEvent(message); }
};
