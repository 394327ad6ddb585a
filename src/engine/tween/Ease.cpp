/*
 * Turns a share of the way, 0 to 1, into an eased one, deriving each family's out and in-out
 * curves from its in curve.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace Engine {

float Evaluate(Ease ease, float t, float overshoot) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);

    // After Linear the curves come in families of three: in, out, in-out.
    const int family = (int(ease) - 1) / 3;
    const auto easeIn = [&](float x) {
        switch (Ease(1 + family * 3)) {
            case Ease::InSine: return 1 - std::cos(x * kPi / 2);
            case Ease::InQuad: return x * x;
            case Ease::InCubic: return x * x * x;
            case Ease::InQuart: return x * x * x * x;
            default: return x * x * ((overshoot + 1) * x - overshoot);
        }
    };
    switch ((int(ease) - 1) % 3) {
        case 0: return easeIn(t);
        // The in curve turned half round. OutQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
        case 1: return 1 - easeIn(1 - t);
        default: return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
