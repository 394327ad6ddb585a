#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class ClipPlayer;
}  // namespace Engine

namespace Game {

/// A prop that a guest can hold. It moves by its animator, or failing that by its clip player.
class HoldableObject : public Engine::Component {
public:
    std::string m_idleAnimation, m_moveAnimationName;  ///< nothing plays for an empty name
    Engine::Ref<Engine::Animator> m_animator;          ///< its own when not set
    Engine::Ref<Engine::ClipPlayer> m_animation;       ///< its own when not set

    void PlayIdleAnimation() { Play(m_idleAnimation); }
    void PlayMoveAnimation() { Play(m_moveAnimationName); }
    bool IsPlayingAnimation(const std::string& name) const;
    void StopAnimation();

private:
    void OnCreate() override;
    void Play(const std::string& name);
};

/// Shows one of the props that are its direct children.
class HoldableObjectHandler : public Engine::Component {
public:
    int m_currentActiveIndex = 0;

    /// An index outside the list changes nothing.
    void SetActiveObject(int index);
    void SetNextActiveObject() { Step(1); }
    void SetPreviousActiveObject() { Step(-1); }
    void SetRandomActiveObject();

    int GetHoldableObjectCount() const { return int(m_holdableObjects.size()); }
    HoldableObject* GetHoldableObject(int index) const;
    int GetCurrentActiveIndex() const { return m_currentActiveIndex; }
    HoldableObject* GetCurrentActiveObject() const { return GetHoldableObject(m_currentActiveIndex); }

private:
    void OnCreate() override;
    void Step(int by);

    std::vector<Engine::Ref<HoldableObject>> m_holdableObjects;
};

}  // namespace Game
