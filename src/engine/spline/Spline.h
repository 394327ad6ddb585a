#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A smooth curve through knots in its object's space. For a round trip, end on the first knot.
class Spline : public Component {
public:
    std::vector<Vec3> m_knots;

    /// The place in the world at a share of the curve's length: the first knot at 0 and the last at 1.
    /// Without knots it is the object's own place.
    Vec3 PointAt(float share) const;

private:
    /// `along` counts knots: 1.5 lies between the second and the third.
    Vec3 Evaluate(float along) const;
    void Measure() const;

    mutable std::vector<Vec3> m_measuredKnots;
    mutable std::vector<float> m_lengths;  ///< from the start to each sample
};

/// Carries its object along a spline once, at an even speed and without turning it. It waits for Restart.
class PathAnimation : public Component {
public:
    Ref<Spline> m_spline;
    float m_duration = 1;  ///< seconds
    Event<> onCompleted;   ///< raised with the object on the last knot

    /// Puts the object on the first knot and sets off.
    void Restart();
    /// Leaves the object where it is.
    void Pause() { m_isPlaying = false; }
    bool IsPlaying() const { return m_isPlaying; }

private:
    void OnUpdate() override;

    float m_elapsed = 0;  ///< seconds
    bool m_isPlaying = false;
};

}  // namespace Engine
