/*
 * Chooses which virtual camera to show and carries the real one over to it. In the Camera phase
 * the Director passes the shot of highest priority to the brain, which first lets that shot follow
 * its targets and then mixes its place and lens with those recorded when the shot changed. Shots
 * that are not chosen are not moved here.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Director : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Camera || !brain || !brain->IsLive() || shots.empty()) return;
        // Among equal priorities, the shot that was enabled first wins.
        brain->Show(**std::ranges::max_element(shots, {}, &VirtualCamera::m_priority));
    }

    Ref<CameraBrain> brain;
    std::vector<VirtualCamera*> shots;
};

void VirtualCamera::OnEnable() {
    GetSystem<Director>().shots.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(GetSystem<Director>().shots, this);
}

void VirtualCamera::Track(std::optional<float> seconds) {
    constexpr float kDecaysInDamping = 3;
    if (m_follow) {
        // Does not depend on the frame rate: with a damping of 1 second, 1 - e^-3, or about 95% of
        // the way to a still target, is made up in that second, in however many steps.
        const float share = seconds && m_damping > 0 ? 1 - std::exp(-kDecaysInDamping * *seconds / m_damping) : 1;
        GetObject().SetPosition(Confine(Lerp(Position(), m_follow->Position() + m_followOffset, share)));
    }
    if (m_lookAt && !m_lens.isOrthographic) GetObject().SetRotation(LookRotation(m_lookAt->Position() - Position()));
}

Vec3 VirtualCamera::Confine(Vec3 position) const {
    if (!m_bounds || !m_lens.isOrthographic) return position;
    const Vec2 halfView = Screen::Size() * (m_lens.size / Screen::Size().y);
    // Bounds smaller than the view leave no play, so the view is centred on them.
    const Vec2 play = glm::max(m_bounds->Size() / 2.0f - halfView, 0.0f);
    const Vec2 confined = glm::clamp({position.x, position.z}, m_bounds->Center() - play, m_bounds->Center() + play);
    return {confined.x, position.y, confined.y};
}

void CameraBrain::OnEnable() {
    GetSystem<Director>().brain = this;
}

void CameraBrain::Show(VirtualCamera& shot) {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    if (m_shown == &shot) {
        shot.Track(Time::DeltaTime());
        m_blendLeft = std::max(m_blendLeft - Time::DeltaTime(), 0.0f);
    } else {
        shot.Track(std::nullopt);
        m_blendLeft = m_shown ? m_blendTime : 0;
        // Records where the camera is now, so a change in the middle of a blend goes on from there
        // without a jump.
        m_fromPosition = Position();
        m_fromRotation = GetObject().Rotation();
        m_fromLens = camera->m_lens;
        m_shown = shot;
    }

    // When m_blendTime is 0 nothing is blending, so the division is not reached.
    const float t = IsBlending() ? Evaluate(Ease::InOutSine, 1 - m_blendLeft / m_blendTime) : 1;
    GetObject().SetPosition(Lerp(m_fromPosition, shot.Position(), t));
    GetObject().SetRotation(IsBlending() ? Slerp(m_fromRotation, shot.GetObject().Rotation(), t)
                                         : shot.GetObject().Rotation());
    // The kind of lens switches at once; only its numbers are blended.
    camera->m_lens = {shot.m_lens.isOrthographic, std::lerp(m_fromLens.size, shot.m_lens.size, t),
                      std::lerp(m_fromLens.fieldOfView, shot.m_lens.fieldOfView, t)};
}

}  // namespace Engine
