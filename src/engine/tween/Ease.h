#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

/// With this the back curves go a tenth beyond their ends.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The curve's value at `t` from 0 to 1; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace Engine
