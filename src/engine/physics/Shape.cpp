/*
 * Turns a collider's settings into world geometry, and measures how far two such shapes are apart
 * and which way parts them. Follow reduces the six kinds of Form to four; GapTo then chooses
 * between a closed form for an upright capsule and box, Bullet's solver for other convex pairs,
 * and a search through the triangles of a hollow mesh. The Bullet shape is made on first demand
 * and dropped when kind, size or mesh changes, while place and rotation stay outside it.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/Bullet.h"

namespace Engine::Physics {
namespace {

constexpr float kLeastSize = 0.001f;  ///< units; Bullet cannot work with less

// The normal points from b to a, the way a must move to get clear. The depth solver takes over
// where the shapes overlap; without a result the default Gap stands, which reads as far apart.
Gap ConvexGap(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b,
              const btTransform& placeOfB) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = placeOfA;
    input.m_transformB = placeOfB;
    btPointCollector nearest;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, nearest, nullptr);
    return nearest.m_hasResult ? Gap{nearest.m_distance, FromBullet(nearest.m_normalOnBInWorld)} : Gap();
}

/// In the mesh's own space.
struct NearestTriangle : btTriangleCallback {
    NearestTriangle(const btConvexShape& shape, const btTransform& place) : shape(shape), place(place) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the surface.
        triangle.setMargin(0);
        const Gap gap = ConvexGap(shape, place, triangle, btTransform::getIdentity());
        if (gap.distance < nearest.distance) nearest = gap;
    }

    const btConvexShape& shape;
    btTransform place;
    Gap nearest;
};

/// Bullet's mesh shape does not own its triangles.
struct OwnedSurface {
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

void Shape::Follow(const Collider& collider) {
    const Object& object = collider.GetObject();
    Form form = collider.GetForm();
    const Vec3 scale = object.WorldScale();
    m_center = object.ToWorld().Apply(collider.m_center);
    // A character stays upright however its object is turned.
    m_rotation = form.kind == Form::Kind::Character ? Quat() : object.Rotation();

    Kind kind = Kind::Box;
    Vec3 size(kLeastSize);
    switch (form.kind) {
        case Form::Kind::Box: size = glm::max(glm::abs(form.size * scale) * 0.5f, kLeastSize); break;
        case Form::Kind::Sphere:
        case Form::Kind::Capsule:
        case Form::Kind::Character: {
            Vec3 across = glm::abs(scale);
            // Radius 0.5 and height 2 along y at scale (1, 2, 3) give a half height of 2, a radius
            // of 0.5 * 3 = 1.5, and 0.5 for half the straight part. A sphere has height 0 and so
            // becomes a capsule without a straight part.
            const float halfHeight = 0.5f * form.size.y * across[int(form.axis)];
            if (form.kind != Form::Kind::Sphere) across[int(form.axis)] = 0;
            const float radius = std::max(form.size.x * Largest(across), kLeastSize);
            kind = Kind::Capsule;
            size = {radius, std::max(halfHeight - radius, 0.0f), radius};
            // The shape lies along its own y, so a quarter turn lays it along x or z. Its ends are
            // alike, so the sense of the turn does not matter.
            if (form.axis != Axis::Y) m_rotation *= glm::angleAxis(kPi / 2, form.axis == Axis::X ? kForward : kRight);
            break;
        }
        case Form::Kind::ConvexMesh:
        case Form::Kind::HollowMesh: {
            const bool isConvex = form.kind == Form::Kind::ConvexMesh;
            // A mesh with nothing to build from leaves the defaults in force: a tiny box at the
            // collider's center.
            if (!form.mesh || form.mesh->vertices.empty() || (!isConvex && form.mesh->triangles.size() < 3)) break;
            kind = isConvex ? Kind::ConvexMesh : Kind::HollowMesh;
            size = scale;
            break;
        }
    }
    // Must come before the fields are overwritten. Dynamics recognizes an unchanged solid by this
    // pointer, so a mere move must not reset it.
    if (kind != m_kind || size != m_size || form.mesh != m_mesh) m_bulletShape.reset();
    m_kind = kind;
    m_size = size;
    m_mesh = std::move(form.mesh);
}

Bounds Shape::GetBounds() const {
    if (m_kind == Kind::Capsule) return {m_center, glm::abs(m_rotation * kUp) * m_size.y + Radius()};

    const glm::mat3 axes = glm::mat3_cast(m_rotation);
    if (m_kind == Kind::Box) {
        // The absolute axes add up the reach of all three sides: half sizes of 0.5, turned 45
        // degrees about y, reach 0.35 + 0.35 = 0.71 along x.
        return {m_center, glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * m_size};
    }
    // Follow lets no mesh through without vertices, so min and max end up finite. The vertices
    // need not lie evenly about m_center, so the middle is measured too.
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (Vec3 vertex : m_mesh->vertices) {
        vertex = axes * (vertex * m_size);
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    return {m_center + (min + max) * 0.5f, (max - min) * 0.5f};
}

bool Shape::IsUpright() const {
    // With x and z near 0, what remains is a turn about y.
    return std::abs(m_rotation.x) + std::abs(m_rotation.z) < 1e-6f;
}

Gap Shape::GapTo(const Shape& other, float highestClimb) const {
    if (m_kind == Kind::Capsule && other.m_kind == Kind::Box && IsUpright() && other.IsUpright()) {
        return UprightCapsuleToBox(other, highestClimb);
    }
    // ConvexTo needs a convex shape on its own side, so a hollow mesh lets the other one measure.
    // A box does so for a capsule, which brings upright pairs to the closed form. The normal is
    // then reversed, to move this shape rather than the other.
    const bool otherLeads = m_kind == Kind::HollowMesh || (m_kind == Kind::Box && other.m_kind == Kind::Capsule);
    if (!otherLeads) return ConvexTo(other);
    if (!other.IsConvex()) return {};
    const Gap reverse = other.GapTo(*this);
    return {reverse.distance, -reverse.normal};
}

// Nearly every query of the game is this one. The closed form is exact where an iteration would make a
// standing character tremble.
Gap Shape::UprightCapsuleToBox(const Shape& box, float highestClimb) const {
    const Vec3 local = glm::conjugate(box.m_rotation) * (m_center - box.m_center);
    // Unlike a sign function, copysign gives 1 or -1 even for 0, so a capsule at the very middle
    // still gets a way out.
    const Vec3 side(std::copysign(1.0f, local.x), std::copysign(1.0f, local.y), std::copysign(1.0f, local.z));
    // Growing the box by half the straight part shrinks the capsule to a point with a radius. With
    // half sizes of 1, a radius and straight half of 0.5, and local (2, 1, 0), this is (1, -0.5,
    // -1): distance 1, gap 0.5, normal along x.
    const Vec3 beyond = glm::abs(local) - box.m_size - Vec3(0, m_size.y, 0);

    const Vec3 outside = glm::max(beyond, 0.0f);
    if (const float distance = glm::length(outside); distance > 0) {
        return {distance - Radius(), box.m_rotation * (side * outside / distance)};
    }
    // The point is inside, so the largest of these values, none above 0, marks the nearest face.
    // For (-0.5, -0.1, -1) and radius 0.5 the way is vertical, with a gap of -0.6; if the top is
    // too high, it is along x, with -1.
    int axis = beyond.x > beyond.z ? 0 : 2;
    if (beyond.y > beyond[axis] && box.m_center.y + box.m_size.y <= highestClimb) axis = 1;
    Vec3 normal;
    normal[axis] = side[axis];
    return {beyond[axis] - Radius(), box.m_rotation * normal};
}

Gap Shape::ConvexTo(const Shape& other) const {
    const auto& convex = static_cast<const btConvexShape&>(*BulletShape());
    const btTransform place = ToBullet(m_center, m_rotation);
    const btTransform otherPlace = ToBullet(other.m_center, other.m_rotation);
    if (other.IsConvex()) {
        return ConvexGap(convex, place, static_cast<const btConvexShape&>(*other.BulletShape()), otherPlace);
    }

    // The search runs in the mesh's space, so the triangles need no transforming.
    NearestTriangle search(convex, otherPlace.inverseTimes(place));
    btVector3 min, max;
    convex.getAabb(search.place, min, max);
    // Widens the search a little, so that a triangle just touching the bounds is not missed.
    const btVector3 margin = ToBullet(Vec3(10 * kLeastSize));
    static_cast<const btConcaveShape&>(*other.BulletShape()).processAllTriangles(&search, min - margin, max + margin);
    // Distances are the same in both spaces, as the scale is already in the vertices; the normal
    // has to be turned back.
    return {search.nearest.distance, other.m_rotation * search.nearest.normal};
}

const std::shared_ptr<btCollisionShape>& Shape::BulletShape() const {
    if (!m_bulletShape) m_bulletShape = MakeBulletShape();
    return m_bulletShape;
}

std::shared_ptr<btCollisionShape> Shape::MakeBulletShape() const {
    if (m_kind == Kind::Box) return std::make_shared<btBoxShape>(ToBullet(m_size));
    // Bullet's height runs between the centers of the caps, without the caps themselves.
    if (m_kind == Kind::Capsule) return std::make_shared<btCapsuleShape>(Radius(), 2 * m_size.y);

    if (m_kind == Kind::ConvexMesh) {
        const auto hull = std::make_shared<btConvexHullShape>();
        // Bullet adds the margin around the hull, so the larger default would swell it.
        hull->setMargin(kLeastSize);
        // Passing false puts off the bounds until all points are in; recalcLocalAabb then works
        // them out once.
        for (Vec3 vertex : m_mesh->vertices) hull->addPoint(ToBullet(vertex * m_size), false);
        hull->recalcLocalAabb();
        return hull;
    }
    const auto surface = std::make_shared<OwnedSurface>();
    // An index past the vertices throws here, before Bullet sees it.
    const auto corner = [&](std::size_t i) { return ToBullet(m_mesh->vertices.at(m_mesh->triangles[i]) * m_size); };
    // Leftover indices are ignored: 7 of them make two triangles.
    for (std::size_t i = 0; i + 2 < m_mesh->triangles.size(); i += 3) {
        surface->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    surface->shape = std::make_unique<btBvhTriangleMeshShape>(&surface->triangles, true);
    // The pointer leads to the shape but shares ownership of the whole OwnedSurface, so the
    // triangles live as long as the shape.
    return {surface, surface->shape.get()};
}

}  // namespace Engine::Physics
