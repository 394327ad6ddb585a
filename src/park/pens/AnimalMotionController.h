#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class BlendShapes;
}  // namespace Engine

/// Drives a 3D dinosaur model: its animator through the integer "State" and the trigger "Reset", its eyes'
/// shapes, and its growth. With a keyboard, D and A step through the states, E and Q through the ages,
/// C and Z through the eye shapes, and 1 and 2 play the two special states.
class DinoControll : public Engine::Component {
public:
    /// An eye sits between its two points by the model's age.
    struct Eye {
        Engine::Ref<Engine::BlendShapes> shapes;
        Engine::Ref<Engine::Object> youngPoint, oldPoint;
    };

    Engine::Ref<Engine::Animator> anim;
    Eye m_leftEye, m_rightEye;
    int m_age = 10;  ///< 0..10
    float m_babyScale = 0.5f;
    float m_eyeShapeSpeed = 10;  ///< the share of the way to its target that a weight goes in a second

    void Eat() { SwitchAnimation(11); }
    void Move() { SwitchAnimation(12); }
    void Starving() { SwitchAnimation(6); }
    void Idle() { SwitchAnimation(0); }
    void SwitchAnimation(int state);

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void StepDemoState(int by);
    void StepAge(int by);
    void StepEyeShape(int by);

    std::vector<float> m_eyeTargets;
    int m_eyeShape = 0;  ///< 0 for none, else a shape's index + 1
    int m_demoState = 0;
};

namespace Game {

/// Turns an animal's four motions into states of its sprite's animator (2D) or calls of its model (3D).
class AnimalMotionController : public Engine::Component {
public:
    Engine::Ref<DinoControll> m_dinoControll;  ///< the one on its object when not set
    Engine::Ref<Engine::Animator> m_animator;  ///< the one on its object when not set
    std::string m_eatAnimationName = "Eat";
    std::string m_moveAnimationName = "Move";
    std::string m_starvingAnimationName = "Starving";
    std::string m_idleAnimationName = "Idle";

    void Eat() { Show(m_eatAnimationName, &DinoControll::Eat); }
    void Move() { Show(m_moveAnimationName, &DinoControll::Move); }
    void Starving() { Show(m_starvingAnimationName, &DinoControll::Starving); }
    void Idle() { Show(m_idleAnimationName, &DinoControll::Idle); }

private:
    void OnCreate() override;
    void Show(const std::string& state, void (DinoControll::*motion)());

    bool m_is2D = true;
};

}  // namespace Game
