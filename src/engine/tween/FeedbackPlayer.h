#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// Bumps an object's scale, which then wobbles back to rest.
struct ScaleSpring {
    Ref<Object> target;  ///< the player's own object when not set
    Vec3 damping{0.4f};  ///< by axis: near 0 rings for long, near 1 hardly swings back
    Vec3 frequency{6};   ///< by axis: swings per second
    Vec3 minBump{8};     ///< the scale's speed at the bump is drawn between these, per second
    Vec3 maxBump{8};
};

/// Plays a set of prepared effects together.
class FeedbackPlayer : public Component {
public:
    std::vector<ScaleSpring> m_effects;
    float m_timeScale = 1;

    /// Effects that are still playing start again from rest.
    void Play();
    bool IsPlaying() const;

private:
    Tween Bump(const ScaleSpring& spring);

    std::vector<Tween> m_playing;
};

}  // namespace Engine
