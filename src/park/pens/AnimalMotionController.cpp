/*
 * Plays an animal's motions: a named animator state in 2D, a motion of the rigged model in 3D. The
 * model's controller can also be stepped by keys through its states, ages and eye shapes; a key
 * sets the eye targets, and the fixed update eases both eyes towards them.
 */
#include "park/pens/AnimalMotionController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rigging.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "park/economy/GameManager.h"

using namespace Engine;

namespace {

constexpr int kLastResettableState = 96;
constexpr int kLastDemoState = 17;
constexpr int kUnusedDemoState = 13;
constexpr int kFirstSpecialState = 98;
constexpr int kSecondSpecialState = 99;
constexpr int kFullAge = 10;
constexpr float kFullWeight = 100;

/// 1, -1 or 0, by which of two keys went down.
int KeyStep(char forward, char back) {
    // Both keys in one frame cancel out to 0, which the callers treat as no step.
    return int(Input::WasKeyPressed(Key(forward))) - int(Input::WasKeyPressed(Key(back)));
}

}  // namespace

void DinoControll::SwitchAnimation(int state) {
    if (!anim) return;
    const int current = anim->GetInteger("State");
    // States 1 to 96 are left through the Reset trigger; 0 and those above change by number alone.
    if (current != 0 && current <= kLastResettableState) anim->SetTrigger("Reset");
    anim->SetInteger("State", state);
}

void DinoControll::OnCreate() {
    if (m_leftEye.shapes) m_eyeTargets.resize(m_leftEye.shapes->m_weights.size());
}

void DinoControll::OnFixedUpdate() {
    // A fixed share of the remaining gap is closed each step: with 0.2, a weight going from 0 to
    // 100 reaches 20, then 36.
    const float share = Clamp01(m_eyeShapeSpeed * Time::kFixedDeltaTime);
    for (const Eye* eye : {&m_leftEye, &m_rightEye}) {
        if (!eye->shapes) continue;
        std::vector<float>& weights = eye->shapes->m_weights;
        for (std::size_t i = 0; i < std::min(weights.size(), m_eyeTargets.size()); ++i) {
            weights[i] = Lerp(weights[i], m_eyeTargets[i], share);
        }
    }
}

void DinoControll::OnUpdate() {
    if (const int by = KeyStep('d', 'a')) StepDemoState(by);
    if (const int by = KeyStep('e', 'q')) StepAge(by);
    if (const int by = KeyStep('c', 'z')) StepEyeShape(by);
    if (const int by = KeyStep('1', '2')) SwitchAnimation(by > 0 ? kFirstSpecialState : kSecondSpecialState);
}

void DinoControll::StepDemoState(int by) {
    m_demoState = std::clamp(m_demoState + by, 0, kLastDemoState);
    // Steps over the gap in the direction of travel: 12 goes up to 14, and 14 down to 12. The
    // result stays in range, as 13 lies inside 0 to 17.
    if (m_demoState == kUnusedDemoState) m_demoState += by;
    SwitchAnimation(m_demoState);
}

void DinoControll::StepAge(int by) {
    m_age = std::clamp(m_age + by, 0, kFullAge);
    const float grown = float(m_age) / kFullAge;
    GetObject().SetLocalScale(Vec3(Lerp(m_babyScale, 1.0f, grown)));
    for (const Eye* eye : {&m_leftEye, &m_rightEye}) {
        if (!eye->shapes || !eye->youngPoint || !eye->oldPoint) continue;
        eye->shapes->GetObject().SetPosition(Lerp(eye->youngPoint->Position(), eye->oldPoint->Position(), grown));
    }
}

void DinoControll::StepEyeShape(int by) {
    const int choices = int(m_eyeTargets.size()) + 1;
    // There is one choice more than there are shapes, since 0 means none. Adding the number of
    // choices keeps the remainder from going negative: with 4 shapes, stepping back from 0 gives
    // (0 - 1 + 5) % 5 = 4.
    m_eyeShape = (m_eyeShape + by + choices) % choices;
    for (int i = 0; i < std::ssize(m_eyeTargets); ++i) m_eyeTargets[i] = i + 1 == m_eyeShape ? kFullWeight : 0;
}

namespace Game {

void AnimalMotionController::OnCreate() {
    m_is2D = GameManager::USE_2D();
    if (!m_animator) m_animator = GetComponent<Animator>();
    if (!m_dinoControll) m_dinoControll = GetComponent<DinoControll>();
}

void AnimalMotionController::Show(const std::string& state, void (DinoControll::*motion)()) {
    if (m_is2D && m_animator) m_animator->Play(state);
    if (!m_is2D && m_dinoControll) (*m_dinoControll.*motion)();
}

}  // namespace Game
