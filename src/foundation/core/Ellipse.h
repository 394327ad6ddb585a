#pragma once

#include "engine/scene/Component.h"

/// An ellipsoid along the world's axes, such as the area in which a pen's animals walk.
class Ellipse : public Engine::Component {
public:
    Engine::Ref<Engine::Object> m_centerObject;  ///< its own object when not set

    Engine::Vec3 Center() const { return CenterObject().Position(); }
    void SetCenter(Engine::Vec3 center) { CenterObject().SetPosition(center); }

    float RadiusX() const { return m_radii.x; }
    float RadiusY() const { return m_radii.y; }
    float RadiusZ() const { return m_radii.z; }
    // A negative radius is stored as 0.
    void SetRadiusX(float radius) { m_radii.x = std::max(radius, 0.0f); }
    void SetRadiusY(float radius) { m_radii.y = std::max(radius, 0.0f); }
    void SetRadiusZ(float radius) { m_radii.z = std::max(radius, 0.0f); }

    Engine::Bounds bounds() const { return {Center(), m_radii}; }
    /// An axis whose radius is 0 is ignored.
    bool Contains(Engine::Vec3 point) const { return ContainsOnAxes(point, 3); }
    /// Over x and y only.
    bool Contains2D(Engine::Vec3 point) const { return ContainsOnAxes(point, 2); }

    /// Within that share of the radii.
    Engine::Vec3 RandomPointInEllipse(float offsetMultiplier = 1) const;
    Engine::Vec3 RandomPointInEllipse2D() const;
    Engine::Vec3 RandomPointOnEllipse() const;
    Engine::Vec3 RandomPointOnEllipse2DXY() const;

private:
    Engine::Object& CenterObject() const { return m_centerObject ? *m_centerObject : GetObject(); }
    bool ContainsOnAxes(Engine::Vec3 point, int axisCount) const;

    Engine::Vec3 m_radii;
};
