/*
 * Tests and picks points in units of the radii, around a centre read anew at each call, so the
 * shape follows its centre object.
 */
#include "foundation/core/Ellipse.h"

#include "foundation/core/Util.h"

using Engine::Vec3;

bool Ellipse::ContainsOnAxes(Vec3 point, int axisCount) const {
    const Vec3 offset = point - Center();
    float sum = 0;
    for (int axis = 0; axis < axisCount; ++axis) {
        // With radii 2 and 1, the point (1, 0.5) from the centre gives 0.25 + 0.25 = 0.5, which is
        // inside.
        if (m_radii[axis] > 0) sum += offset[axis] * offset[axis] / (m_radii[axis] * m_radii[axis]);
    }
    return sum <= 1;
}

Vec3 Ellipse::RandomPointInEllipse(float offsetMultiplier) const {
    return Center() + Engine::Random::InsideUnitSphere() * offsetMultiplier * m_radii;
}

Vec3 Ellipse::RandomPointInEllipse2D() const {
    return Center() + Vec3(Engine::Random::InsideUnitCircle(), 0) * m_radii;
}

Vec3 Ellipse::RandomPointOnEllipse() const {
    return Center() + Engine::Random::OnUnitSphere() * m_radii;
}

Vec3 Ellipse::RandomPointOnEllipse2DXY() const {
    return Center() + Util::XYtoV3(Engine::Random::OnUnitSphere()) * m_radii;
}
