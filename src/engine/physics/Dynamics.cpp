/*
 * Mirrors the game's solids and rigid bodies into a Bullet world, steps it, and copies the moved
 * bodies back. Step first brings the obstacles up to date, which also yields the solids that
 * moving bodies carry; from these it finds or builds a Body for each component that is not
 * kinematic. Bullet objects are kept from step to step while their shapes stay the same, so that
 * the contacts Bullet remembers for them live on.
 */
#include "engine/physics/Dynamics.h"

#include <map>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/RigidBody.h"

namespace Engine::Physics {
namespace {

constexpr float kWorldReach = 5000;  ///< units from the origin
constexpr unsigned kMostObjects = 16384;
constexpr float kLeastMass = 0.001f;

// Solids of a kinematic body count as obstacles, like those without a rigid body.
bool IsMovedByPhysics(const Volume& volume) {
    return volume.rigidBody && !volume.rigidBody->m_isKinematic;
}

void SetMaterial(btCollisionObject& object, const PhysicsMaterial& material) {
    // Bullet multiplies the two sides' values; the roots make like materials meet at their own.
    object.setFriction(std::sqrt(std::max(material.friction, 0.0f)));
    object.setRestitution(std::sqrt(std::max(material.bounciness, 0.0f)));
}

/// A solid that the physics does not move.
class Obstacle {
public:
    Obstacle(btDynamicsWorld& world, const Shape& shape) : m_world(world), m_shape(shape.BulletShape()) {
        m_object.setCollisionShape(m_shape.get());
        m_object.setWorldTransform(ToBullet(shape.Center(), shape.Rotation()));
        // The mask leaves out the static group, so two obstacles never form a pair.
        m_world.addCollisionObject(&m_object, btBroadphaseProxy::StaticFilter,
                                   btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    // The world holds the address of m_object, so an Obstacle must stay where it was built.
    Obstacle(const Obstacle&) = delete;
    ~Obstacle() { m_world.removeCollisionObject(&m_object); }

    // Comparing pointers is enough: a Shape hands out the same Bullet shape until its kind, size
    // or mesh changes, and m_shape keeps the old address from being reused.
    bool Has(const Shape& shape) const { return m_shape == shape.BulletShape(); }
    void Follow(const Volume& volume) {
        SetMaterial(m_object, volume.collider.m_material);
        m_object.setWorldTransform(ToBullet(volume.shape.Center(), volume.shape.Rotation()));
    }

private:
    btDynamicsWorld& m_world;
    std::shared_ptr<btCollisionShape> m_shape;
    btCollisionObject m_object;
};

/// One solid collider of a body, in the body's space.
struct Part {
    std::shared_ptr<btCollisionShape> shape;
    Vec3 position;
    Quat rotation;

    // Places are worked out anew from world positions in each step, so rounding must not count as
    // a change. A quaternion and its negative are the same turn, hence the absolute value; the
    // limit allows about half a degree.
    bool operator==(const Part& other) const {
        return shape == other.shape && glm::distance(position, other.position) < 1e-3f &&
               std::abs(glm::dot(rotation, other.rotation)) > 0.99999f;
    }
};

class Body {
public:
    Body(btDynamicsWorld& world, RigidBody& component, std::vector<Part> parts)
        : m_world(world), m_component(component), m_parts(std::move(parts)), m_body(1, nullptr, &m_shape) {
        for (const Part& part : m_parts)
            m_shape.addChildShape(ToBullet(part.position, part.rotation), part.shape.get());
        // A body that Bullet put to sleep would stand still even if its component were given a new
        // velocity.
        m_body.setActivationState(DISABLE_DEACTIVATION);
        ReadComponent();
        m_world.addRigidBody(&m_body);
    }
    Body(const Body&) = delete;
    ~Body() { m_world.removeRigidBody(&m_body); }

    bool Is(const RigidBody* component, const std::vector<Part>& parts) const {
        return m_component.Get() == component && m_parts == parts;
    }
    btRigidBody& Bullet() { return m_body; }

    // Taking place and velocity from the component before each step lets changes made between
    // steps count. The component has no field for spin, which lives on in m_body.
    void ReadComponent() {
        const RigidBody& component = *m_component;
        // Bullet takes a mass of 0 for an immovable object.
        const float mass = std::max(component.m_mass, kLeastMass);
        // Bullet turns a zero inertia into a zero inverse, so no impact can set the body turning;
        // spin from before the freeze has to be cleared as well. Without parts there is no extent
        // to work out an inertia from.
        const bool turns = !component.m_freezeRotation && !m_parts.empty();
        btVector3 inertia(0, 0, 0);
        if (turns) m_shape.calculateLocalInertia(mass, inertia);
        if (!turns) m_body.setAngularVelocity(btVector3(0, 0, 0));
        m_body.setMassProps(mass, inertia);
        m_body.setGravity(ToBullet(component.m_useGravity ? kGravity : Vec3()));
        m_body.setLinearVelocity(ToBullet(component.Velocity()));
        // Comes last, because Bullet also updates the world inertia and the interpolation
        // velocities here, from the values set above.
        m_body.setCenterOfMassTransform(ToBullet(component.Position(), component.GetObject().Rotation()));
    }

    void WriteComponent() const {
        Object& object = m_component->GetObject();
        // Parts are placed relative to the object's position, so the compound's origin, Bullet's
        // centre of mass, is that position.
        object.SetPosition(FromBullet(m_body.getCenterOfMassPosition()));
        if (!m_component->m_freezeRotation) object.SetRotation(FromBullet(m_body.getOrientation()));
        m_component->SetVelocity(FromBullet(m_body.getLinearVelocity()));
    }

private:
    btDynamicsWorld& m_world;
    Ref<RigidBody> m_component;
    std::vector<Part> m_parts;
    // Declared before m_body, which is built with its address. It holds bare pointers to the child
    // shapes, which m_parts keeps alive.
    btCompoundShape m_shape{false};
    btRigidBody m_body;
};

}  // namespace

struct Dynamics::State {
    /// Returns the solids that belong to moving bodies.
    std::vector<const Volume*> MirrorObstacles(LiveList<Volume>& volumes) {
        std::vector<const Volume*> carried;
        // Obstacles still wanted move here as map nodes, so their addresses stay the same. With 1,
        // 2 and 3 known, 2 gone and 3 resized, 1 moves over, 3 is built anew, and 2 leaves the
        // world with the old map.
        decltype(obstacles) kept;
        volumes.ForEach([&](const Volume& volume) {
            if (volume.isTrigger) return;
            if (IsMovedByPhysics(volume)) return carried.push_back(&volume);
            auto known = obstacles.extract(volume.serial);
            if (known && known.mapped().Has(volume.shape)) kept.insert(kept.end(), std::move(known));
            kept.try_emplace(kept.end(), volume.serial, world, volume.shape)->second.Follow(volume);
        });
        obstacles = std::move(kept);
        return carried;
    }

    std::unique_ptr<Body> MirrorBody(RigidBody& component, const std::vector<const Volume*>& carried) {
        // A quarter turn about y takes x to -z, so a shape one unit along -z from such a component
        // lies at (1, 0, 0) in its space.
        const Quat toLocal = glm::conjugate(component.GetObject().Rotation());
        std::vector<Part> parts;
        PhysicsMaterial material;
        for (const Volume* volume : carried) {
            if (volume->rigidBody != &component) continue;
            const Shape& shape = volume->shape;
            // A Bullet body has one friction and one bounciness, so the first part's material
            // stands for the whole.
            if (parts.empty()) material = volume->collider.m_material;
            parts.push_back(
                {shape.BulletShape(), toLocal * (shape.Center() - component.Position()), toLocal * shape.Rotation()});
        }

        // Bodies already taken over in this step have left null pointers behind.
        const auto known = std::ranges::find_if(bodies, [&](const auto& b) { return b && b->Is(&component, parts); });
        auto body = known != bodies.end() ? std::move(*known) : std::make_unique<Body>(world, component, parts);
        // A new body needs this too: on being added it received the world's gravity, which gives
        // way here to the component's own setting.
        body->ReadComponent();
        SetMaterial(body->Bullet(), material);
        return body;
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Unlike Bullet's tree, this one finds its pairs in an order that does not depend on addresses.
    bt32BitAxisSweep3 broadphase{ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMostObjects, nullptr,
                                 true};
    btSequentialImpulseConstraintSolver solver;
    // Declared after the parts it points to, and before the obstacles and bodies, whose
    // destructors still call it.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::map<std::uint64_t, Obstacle> obstacles;  ///< by their volumes' serials
    std::vector<std::unique_ptr<Body>> bodies;
};

Dynamics::Dynamics() : m_state(std::make_unique<State>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::Step(const std::vector<RigidBody*>& bodies, LiveList<Volume>& volumes) {
    const std::vector<const Volume*> carried = m_state->MirrorObstacles(volumes);
    std::vector<std::unique_ptr<Body>> moving;
    for (RigidBody* component : bodies) {
        if (!component->m_isKinematic) moving.push_back(m_state->MirrorBody(*component, carried));
    }
    // Bodies that were not taken over are destroyed here, and so leave the world before it is
    // stepped.
    m_state->bodies = std::move(moving);

    // With 0 substeps Bullet advances once by exactly this time, instead of saving up time and
    // interpolating.
    m_state->world.stepSimulation(Time::kFixedDeltaTime, 0);
    for (const std::unique_ptr<Body>& body : m_state->bodies) body->WriteComponent();
}

}  // namespace Engine::Physics
