/*
 * Keeps the tree of objects: who owns whom, which are active, and where they are in the world.
 * RefreshActive carries a change of the cached active state down the subtree before any component
 * hears of it. World transforms are cached too: MarkMoved marks them stale, and RefreshToWorld
 * works them out when they are next read. Destroy only queues an object in the World.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include "engine/scene/Arena.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

int g_objectCount = 0;

/// A parent's scale of 0 leaves the child's as it is.
Vec3 DivideScale(Vec3 scale, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(by[axis]) > 1e-12f) scale[axis] /= by[axis];
    }
    return scale;
}

}  // namespace

int Scenes::ObjectCount() {
    return g_objectCount;
}

Object::Object(std::string name) : m_name(std::move(name)) {
    ++g_objectCount;
}

// Does not take the object out of its parent's list or the roots, so that must be done before,
// unless the parent is going too.
Object::~Object() {
    Expire();
    for (const auto& component : m_components) component->Expire();
    for (Object* child : std::exchange(m_children, {})) delete child;
    while (!m_components.empty()) {
        // Newest first, and off the list before it dies, so that its destructor finds no empty
        // pointer among the components.
        const std::unique_ptr<Component> last = std::move(m_components.back());
        m_components.pop_back();
    }
    --g_objectCount;
}

void* Object::operator new(std::size_t bytes) {
    return Arena::Allocate(bytes);
}

void Object::operator delete(void* object, std::size_t bytes) noexcept {
    Arena::Free(object, bytes);
}

Object& Object::Create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name));
    (parent ? parent->m_children : GetSystem<World>().m_roots).push_back(object);
    object->m_parent = parent;
    object->m_active = !parent || parent->m_active;
    return *object;
}

Object& Object::Build(std::string name, const Builder& build, Object* parent) {
    Object& object = Create(std::move(name), parent);
    object.m_heldBack = true;
    // Create copies the parent's m_active, so objects added below this one start inactive as well,
    // and their components wait for RefreshActive.
    object.m_active = false;
    try {
        build(object);
    } catch (...) {
        object.Destroy();
        throw;
    }
    object.m_heldBack = false;
    object.RefreshActive();
    return object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Object& child = Create(std::move(name), this);
    child.m_localPosition = localPosition;
    return child;
}

void Object::Destroy() {
    if (!std::exchange(m_doomed, true)) GetSystem<World>().m_doomedObjects.emplace_back(this);
}

void Object::KeepAcrossScenes() {
    m_persistent = true;
    SetParent(nullptr);
}

std::string Object::Path() const {
    return m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

void Object::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    const bool active = m_activeSelf && !m_heldBack && (!m_parent || m_parent->m_active);
    if (active == m_active) return;

    // The whole subtree changes before any of its code runs, so that the code sees one consistent state.
    std::vector<Component*> affected;
    SpreadActive(active, affected);
    if (!active) {
        for (Component* component : affected) component->StopAllRoutines();
    }
    // Refresh reads the state anew, so if an earlier component switched the object back, the later
    // ones follow the newest state.
    for (Component* component : affected) component->Refresh();
}

void Object::SpreadActive(bool active, std::vector<Component*>& affected) {
    m_active = active;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (Object* child : m_children) {
        // A child that is switched off or held back is already inactive with all below it, and
        // stays so.
        if (child->m_activeSelf && !child->m_heldBack) child->SpreadActive(active, affected);
    }
}

Object* Object::FindChild(std::string_view name) const {
    const auto match = std::ranges::find(m_children, name, &Object::m_name);
    return match == m_children.end() ? nullptr : *match;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == m_parent) return;
    for (const Object* above = parent; above; above = above->m_parent) {
        if (above == this) throw std::logic_error(Path() + " cannot be put below itself");
    }

    if (keep == Keep::World) {
        // Read while m_parent is still the old one. An object at x = 5 put below an unturned,
        // unscaled parent at x = 2 gets a local x of 3; a scale of 6 below a scale of 2 becomes 3.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        m_localPosition = parent ? parent->FromWorld(position) : position;
        m_localRotation = parent ? glm::conjugate(parent->Rotation()) * rotation : rotation;
        m_localScale = parent ? DivideScale(scale, parent->WorldScale()) : scale;
    }
    World& world = GetSystem<World>();
    world.Unlink(*this);
    (parent ? parent->m_children : world.m_roots).push_back(this);
    m_parent = parent;
    MarkMoved(true);
    RefreshActive();
}

void Object::MoveToLast() {
    std::vector<Object*>& siblings = m_parent ? m_parent->m_children : GetSystem<World>().m_roots;
    if (std::erase(siblings, this) > 0) siblings.push_back(this);
}

void Object::SetLocalPosition(Vec3 position) {
    if (position == m_localPosition) return;
    m_localPosition = position;
    MarkMoved(false);
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == m_localRotation) return;
    m_localRotation = rotation;
    MarkMoved(true);
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == m_localScale) return;
    m_localScale = scale;
    MarkMoved(true);
}

Quat Object::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

Vec3 Object::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->FromWorld(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Object::MarkMoved(bool turned) const {
    if (m_basisIsStale || (m_isStale && !turned)) return;
    m_isStale = true;
    m_basisIsStale = turned;
    // One that nothing has read since the last move leaves the list, and is worked out whole when it is read.
    std::erase_if(m_followers, [&](const Object* follower) {
        // Say a parent is shifted and read in each frame, but its child is no longer read. The
        // first move marks the child's origin stale, the second its basis too and drops it from
        // the list, and later moves do not visit it.
        const bool leaves = turned || follower->m_isStale;
        follower->MarkMoved(leaves);
        follower->m_isFollowing = !leaves;
        return leaves;
    });
}

void Object::RefreshToWorld() const {
    // The parent is brought up to date first, which also keeps the rule that everything below a
    // stale object is stale.
    const Affine* above = m_parent ? &m_parent->ToWorld() : nullptr;
    if (m_basisIsStale) {
        glm::mat3 local = m_localRotation == Quat() ? glm::mat3(1) : glm::mat3_cast(m_localRotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= m_localScale[axis];
        m_toWorld.basis = above ? above->basis * local : local;
        m_basisIsStale = m_hasFromWorld = false;
        // The flag prevents a second entry, since an object that turned by itself is still on its
        // parent's list.
        if (m_parent && !std::exchange(m_isFollowing, true)) m_parent->m_followers.push_back(this);
    }
    m_toWorld.origin = above ? above->Apply(m_localPosition) : m_localPosition;
    m_isStale = false;
}

Vec3 Object::FromWorld(Vec3 point) const {
    // ToWorld comes first, since it clears m_hasFromWorld when the basis is worked out again. A
    // shift alone leaves the inverse valid.
    const Affine& toWorld = ToWorld();
    if (!std::exchange(m_hasFromWorld, true)) m_fromWorld = Affine::Inverse(toWorld.basis);
    return toWorld.Undo(point, m_fromWorld);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_object = this;
    attached.m_serial = GetSystem<World>().m_nextSerial++;
    // Last, since it may run OnCreate and OnEnable at once, and these need m_object. They may add
    // components: the reference stays good when m_components grows.
    attached.Refresh();
}

void Object::Send(std::string_view message, const std::any& value) {
    // The size and the active state are read at each step, so a component added by a handler is
    // reached, and deactivating the object ends the round. Disabled components get the message
    // too.
    for (std::size_t i = 0; i < m_components.size() && m_active; ++i) {
        Component& component = *m_components[i];
        Guarded(&component, [&] { component.OnMessage(message, value); });
    }
}

}  // namespace Engine
