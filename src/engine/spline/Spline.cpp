/*
 * Places points along a Catmull-Rom curve by travelled length and moves objects along it. PointAt
 * looks a distance up in a table of sampled lengths, which Measure fills from Evaluate, and
 * PathAnimation feeds it the elapsed share of time.
 */
#include "engine/spline/Spline.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr int kSamplesPerSpan = 32;

}  // namespace

Vec3 Spline::PointAt(float share) const {
    const Affine& toWorld = GetObject().ToWorld();
    if (m_knots.empty()) return toWorld.origin;
    if (share >= 1) return toWorld.Apply(m_knots.back());
    // m_knots is public, so a comparison with the measured copy reveals edits.
    if (m_knots != m_measuredKnots) Measure();

    const float distance = Clamp01(share) * m_lengths.back();
    // Also covers a curve of no length, such as a single knot. Past this point `after` cannot be
    // the first entry, and the divisor is above zero.
    if (!(distance > 0)) return toWorld.Apply(m_knots.front());
    const auto after = std::ranges::lower_bound(m_lengths, distance);
    const auto before = after - 1;
    // With lengths 0, 2, 6 and distance 3, this gives 1 + (3 - 2) / (6 - 2) = 1.25 samples.
    const float sample = float(before - m_lengths.begin()) + (distance - *before) / (*after - *before);
    return toWorld.Apply(Evaluate(sample / kSamplesPerSpan));
}

Vec3 Spline::Evaluate(float along) const {
    const int last = int(m_knots.size()) - 1;
    // At the very end, `along` equals `last`; the limit keeps the final span, with t = 1.
    const int span = std::min(int(along), last - 1);
    const bool isRoundTrip = m_knots.front() == m_knots.back();
    const Vec3 b = m_knots[span], c = m_knots[span + 1];
    // The ends lack a neighbour: a round trip borrows it from the other end, an open curve mirrors
    // one.
    const Vec3 a = span > 0 ? m_knots[span - 1] : isRoundTrip ? m_knots[last - 1] : 2.0f * b - c;
    const Vec3 d = span + 1 < last ? m_knots[span + 2] : isRoundTrip ? m_knots[1] : 2.0f * c - b;

    // Catmull-Rom, from b to c.
    const float t = along - float(span);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

void Spline::Measure() const {
    m_measuredKnots = m_knots;
    m_lengths = {0};
    Vec3 previous = m_knots.front();
    for (int sample = 1; sample <= (int(m_knots.size()) - 1) * kSamplesPerSpan; ++sample) {
        const Vec3 point = Evaluate(float(sample) / kSamplesPerSpan);
        m_lengths.push_back(m_lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

void PathAnimation::Restart() {
    m_elapsed = 0;
    m_isPlaying = true;
    if (m_spline) GetObject().SetPosition(m_spline->PointAt(0));
}

void PathAnimation::OnUpdate() {
    if (!m_isPlaying) return;
    m_elapsed += Time::DeltaTime();
    // Cleared before onCompleted, so a handler may call Restart. A duration of 0 ends here without
    // the division below.
    m_isPlaying = m_elapsed < m_duration;
    if (m_spline) GetObject().SetPosition(m_spline->PointAt(m_isPlaying ? m_elapsed / m_duration : 1));
    if (!m_isPlaying) onCompleted.Raise();
}

}  // namespace Engine
