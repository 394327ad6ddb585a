/*
 * Plays each scale effect as one linear tween over a decaying sine, and keeps the tweens so that
 * the next play can finish them first.
 */
#include "engine/tween/FeedbackPlayer.h"

#include "engine/core/Random.h"

namespace Engine {

void FeedbackPlayer::Play() {
    // Completing puts the scale back to rest. Bump reads the current scale as rest, so a swing cut
    // off midway would shift it for good.
    for (const Tween& tween : std::exchange(m_playing, {})) tween.Complete();
    for (const ScaleSpring& spring : m_effects) m_playing.push_back(Bump(spring));
}

bool FeedbackPlayer::IsPlaying() const {
    return std::ranges::any_of(m_playing, &Tween::IsPlaying);
}

Tween FeedbackPlayer::Bump(const ScaleSpring& spring) {
    constexpr float kDecaysToRest = 6;  // e^-6 of the swing is left

    Object* target = spring.target ? spring.target.Get() : &GetObject();
    const Vec3 rest = target->LocalScale();
    const Vec3 damping = glm::clamp(spring.damping, 0.02f, 0.98f);
    const Vec3 omega = glm::max(spring.frequency, 0.1f) * (2 * kPi);
    const Vec3 decay = damping * omega;
    const Vec3 ringing = omega * glm::sqrt(1.0f - damping * damping);
    Vec3 swing;
    for (int axis = 0; axis < 3; ++axis) {
        // A decaying sine starts at amplitude times ringing, so a speed of 8 at about 34.6 gives
        // 0.23.
        swing[axis] = Random::Float(spring.minBump[axis], spring.maxBump[axis]) / ringing[axis];
    }

    const float length = kDecaysToRest / std::min({decay.x, decay.y, decay.z});
    const auto apply = [=](float t) {
        target->SetLocalScale(t < length ? rest + swing * glm::exp(-decay * t) * glm::sin(ringing * t) : rest);
    };
    return Tween::Value(target, 0, length, length / std::max(m_timeScale, 0.01f), apply).SetEase(Ease::Linear);
}

}  // namespace Engine
