/*
 * Once a physics step, copies what has changed in the live colliders into their volumes, files
 * these in a tree for their role, lets the dynamics move the bodies, then pairs up overlapping
 * triggers and gives notices. Follow puts a changed volume in m_changed, and FindOverlaps tests
 * just those and empties the list. The order in Step matters: the trees must be fresh before they
 * are queried, and the pairs judged before notices go out. m_found is scratch space shared by the
 * queries, so a caller clears it first.
 */
#include "engine/physics/Simulation.h"

#include <cstring>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/Bullet.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/RigidBody.h"

namespace Engine::Physics {
namespace {

constexpr float kLeafMargin = 0.5f;  ///< units that a volume can move before its tree has to change

btDbvtVolume ToBox(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

// Skips a whole branch when its box misses the region. The leaf test has to come before the loop,
// because a Bullet node keeps its data and its children in the same storage.
void Collect(const btDbvtNode& node, const btDbvtVolume& region, std::vector<Volume*>& found) {
    if (!Intersect(node.volume, region)) return;
    if (node.isleaf()) return found.push_back(static_cast<Volume*>(node.data));
    for (const btDbvtNode* child : node.childs) Collect(*child, region, found);
}

// The transform is compared bit by bit, so 0 against -0 counts as a change and costs one needless
// Follow. A change of rigid body is not noticed here; m_rolesAreStale covers that.
bool IsUpToDate(const Volume& volume) {
    const Collider& collider = volume.collider;
    return volume.leaf && std::memcmp(&volume.toWorld, &volume.object.ToWorld(), sizeof(Affine)) == 0 &&
           volume.center == collider.m_center && volume.isTrigger == collider.m_isTrigger &&
           volume.form == collider.GetForm();
}

bool IsOnOrBelow(const Object* object, const Object& ancestor) {
    while (object && object != &ancestor) object = object->Parent();
    return object != nullptr;
}

bool NoticeEachOther(const Volume& a, const Volume& b) {
    // Without the null test, two colliders that have no rigid body at all would pass for parts of
    // the same one.
    const bool areOneThing = &a.object == &b.object || (a.rigidBody && a.rigidBody.Get() == b.rigidBody.Get());
    return (a.isTrigger || b.isTrigger) && !areOneThing;
}

}  // namespace

Simulation::Simulation() {
    for (std::unique_ptr<btDbvt>& tree : m_trees) tree = std::make_unique<btDbvt>();
}

// Defined here because the header only declares btDbvt and Dynamics, and a unique_ptr needs the
// whole type to delete it.
Simulation::~Simulation() = default;

void Simulation::Step(Phase phase) {
    if (phase != Phase::Physics) return;
    FollowColliders();
    // True of an empty list too, so the dynamics also go when the last body does.
    if (std::ranges::all_of(m_rigidBodies, &RigidBody::m_isKinematic)) {
        m_dynamics.reset();
    } else {
        if (!m_dynamics) m_dynamics = std::make_unique<Dynamics>();
        m_dynamics->Step(m_rigidBodies, m_volumes);
        // The dynamics may have moved objects since the first pass, and the overlaps are judged by
        // where things are now.
        FollowColliders();
    }
    FindOverlaps();
    GiveNotices();
}

void Simulation::Add(Collider& collider) {
    // Serials are not reused. A collider that is removed and added again gets a new one, so its
    // old pairs no longer match their keys.
    collider.m_volume.reset(new Volume{collider, collider.GetObject(), m_nextSerial++});
    m_volumes.Add(*collider.m_volume, collider.m_volume->place);
    m_hasNewcomers = true;
}

void Simulation::Remove(Collider& collider) {
    // Taking the volume out leaves the collider's pointer null, which IsIntact looks for, and
    // keeps the volume alive until the list, the tree and m_changed have let go of it.
    const std::unique_ptr<Volume> volume = std::move(collider.m_volume);
    m_volumes.Remove(volume->place);
    if (volume->leaf) m_trees[volume->role]->remove(volume->leaf);
    if (volume->hasChanged) std::erase(m_changed, volume.get());
}

void Simulation::Add(RigidBody& body) {
    m_rigidBodies.push_back(&body);
    // The body may sit above any number of colliders, so the next pass follows them all again.
    m_rolesAreStale = true;
}

void Simulation::Remove(RigidBody& body) {
    std::erase(m_rigidBodies, &body);
    m_rolesAreStale = true;
}

void Simulation::FollowColliders() {
    m_volumes.ForEach([&](Volume& volume) {
        if (m_rolesAreStale || !IsUpToDate(volume)) Follow(volume);
    });
    m_hasNewcomers = m_rolesAreStale = false;
}

// Copies whatever IsUpToDate compares. A field compared there but not copied here would make the
// volume count as changed at each step.
void Simulation::Follow(Volume& volume) {
    const Collider& collider = volume.collider;
    volume.toWorld = volume.object.ToWorld();
    volume.center = collider.m_center;
    volume.form = collider.GetForm();
    volume.isTrigger = collider.m_isTrigger;
    volume.shape.Follow(collider);

    RigidBody* rigidBody = m_rigidBodies.empty() ? nullptr : volume.object.GetComponentInParents<RigidBody>();
    volume.rigidBody = rigidBody && rigidBody->IsLive() ? rigidBody : nullptr;
    // A trigger under a live rigid body is a body as well, so those who search the body tree still
    // have to look at isTrigger.
    const bool isBody = volume.rigidBody || (volume.form.kind == Form::Kind::Character && !volume.isTrigger);
    const Volume::Role role = isBody ? Volume::kBody : volume.isTrigger ? Volume::kTrigger : Volume::kWall;

    btDbvtVolume box = ToBox(volume.shape.GetBounds());
    if (volume.leaf && role == volume.role) {
        // Bullet leaves the tree alone while the box fits inside the leaf's stored one, and
        // otherwise stores it grown by the margin. A query may therefore find volumes that lie a
        // little outside its region.
        m_trees[role]->update(volume.leaf, box, kLeafMargin);
    } else {
        // The leaf must leave the tree of its old role before volume.role is overwritten.
        if (volume.leaf) m_trees[volume.role]->remove(volume.leaf);
        volume.leaf = m_trees[role]->insert(box, &volume);
        volume.role = role;
    }
    // A volume can be followed twice in one step, before and after the dynamics, but is listed
    // once.
    if (!std::exchange(volume.hasChanged, true)) m_changed.push_back(&volume);
}

void Simulation::Query(Volume::Role role, const Bounds& region) {
    if (const btDbvtNode* root = m_trees[role]->m_root) Collect(*root, ToBox(region), m_found);
}

void Simulation::FindSolids(const Bounds& region, const Object& mover, std::vector<const Shape*>& solids) {
    // A newcomer has no leaf until it is followed, so the queries below would miss it.
    if (m_hasNewcomers) FollowColliders();
    m_found.clear();
    Query(Volume::kWall, region);
    // Without rigid bodies, only characters take the body role, and they do not block.
    if (!m_rigidBodies.empty()) Query(Volume::kBody, region);
    std::ranges::sort(m_found, {}, &Volume::serial);

    solids.clear();
    for (const Volume* volume : m_found) {
        const bool blocks = !volume->isTrigger && volume->form.kind != Form::Kind::Character;
        if (blocks && !IsOnOrBelow(&volume->object, mover)) solids.push_back(&volume->shape);
    }
}

bool Simulation::IsIntact(const PairKey& key, const Pair& pair) {
    const Volume* first = pair.colliders[0]->m_volume.get();
    const Volume* second = pair.colliders[1]->m_volume.get();
    return first && second && key == PairKey{first->serial, second->serial};
}

void Simulation::FindOverlaps() {
    for (auto& [key, pair] : m_pairs) {
        const auto [first, second] = pair.colliders;
        // A pair whose two sides stood still keeps its overlap untested. If either has changed,
        // the pair must be found again below or it ends.
        pair.overlaps = IsIntact(key, pair) && !first->m_volume->hasChanged && !second->m_volume->hasChanged;
    }
    for (Volume* volume : m_changed) {
        FindOverlapsOf(*volume);
        volume->hasChanged = false;
    }
    m_changed.clear();
}

void Simulation::FindOverlapsOf(const Volume& volume) {
    const Bounds region = volume.shape.GetBounds();
    m_found.clear();
    // One side of a pair must be a body: a trigger without one never notices a wall. A body that
    // is no trigger skips the walls, as neither would be a trigger.
    Query(Volume::kBody, region);
    if (volume.role == Volume::kBody) {
        Query(Volume::kTrigger, region);
        if (volume.isTrigger) Query(Volume::kWall, region);
    }
    for (const Volume* other : m_found) {
        if (!NoticeEachOther(volume, *other)) continue;
        const Volume& first = volume.serial < other->serial ? volume : *other;
        const Volume& second = volume.serial < other->serial ? *other : volume;
        if (first.shape.GapTo(second.shape).distance > 0) continue;
        const Pair fresh{{&first.collider, &second.collider}};
        // A known pair keeps its hasEntered and so goes on to Stay. Serials 3 and 7 give the key
        // {3, 7} from whichever side they are found.
        m_pairs.try_emplace({first.serial, second.serial}, fresh).first->second.overlaps = true;
    }
}

void Simulation::Notify(const Pair& pair, TriggerNotice notice) {
    const auto [first, second] = pair.colliders;
    Component::NotifyTrigger(first->GetObject(), notice, *second);
    Component::NotifyTrigger(second->GetObject(), notice, *first);
}

template <class Predicate>
void Simulation::EndPairs(Predicate hasEnded) {
    // A handler cannot disturb this walk: only a step and the end of a frame change m_pairs.
    for (auto entry = m_pairs.begin(); entry != m_pairs.end();) {
        if (!hasEnded(entry->second)) {
            ++entry;
            continue;
        }
        // Copied and erased first, so the pair is already gone when the handlers run.
        const Pair pair = entry->second;
        entry = m_pairs.erase(entry);
        if (pair.hasEntered) Notify(pair, TriggerNotice::Exit);
    }
}

void Simulation::EndPairsOf(const Collider& collider) {
    EndPairs([&](const Pair& pair) { return pair.colliders[0] == &collider || pair.colliders[1] == &collider; });
}

void Simulation::GiveNotices() {
    EndPairs([](const Pair& pair) { return !pair.overlaps; });
    for (auto& [key, pair] : m_pairs) {
        // A handler earlier in this walk may have removed one of the colliders.
        if (!IsIntact(key, pair)) continue;
        Notify(pair, std::exchange(pair.hasEntered, true) ? TriggerNotice::Stay : TriggerNotice::Enter);
    }
}

}  // namespace Engine::Physics
