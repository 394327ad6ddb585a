#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/physics/Volume.h"

struct btDbvt;

namespace Engine::Physics {

class Dynamics;

/// Keeps the live colliders and gives the trigger notices. A collider that has not changed costs one
/// comparison a step. For this folder's own use.
class Simulation : public System {
public:
    Simulation();
    ~Simulation() override;

    void Step(Phase phase) override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Gives the exit notices now, while the collider can still be named in them.
    void EndPairsOf(const Collider& collider);

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// What could block a character on `mover` within `region`, oldest first. Good until a collider changes.
    void FindSolids(const Bounds& region, const Object& mover, std::vector<const Shape*>& solids);

private:
    /// Two colliders that overlap, or did at the last step. The older one is first.
    struct Pair {
        std::array<Collider*, 2> colliders;
        bool overlaps = true;
        bool hasEntered = false;
    };
    using PairKey = std::array<std::uint64_t, 2>;  ///< their volumes' serials

    static bool IsIntact(const PairKey& key, const Pair& pair);
    static void Notify(const Pair& pair, TriggerNotice notice);

    void FollowColliders();
    void Follow(Volume& volume);
    /// Adds to m_found.
    void Query(Volume::Role role, const Bounds& region);
    void FindOverlaps();
    void FindOverlapsOf(const Volume& volume);
    template <class Predicate>
    void EndPairs(Predicate hasEnded);
    void GiveNotices();

    LiveList<Volume> m_volumes;
    std::uint64_t m_nextSerial = 0;
    std::array<std::unique_ptr<btDbvt>, Volume::kRoleCount> m_trees;
    bool m_hasNewcomers = false;
    bool m_rolesAreStale = false;
    std::vector<Volume*> m_changed;
    std::vector<Volume*> m_found;
    std::map<PairKey, Pair> m_pairs;
    std::vector<RigidBody*> m_rigidBodies;
    std::unique_ptr<Dynamics> m_dynamics;  ///< only while there is a rigid body to move
};

}  // namespace Engine::Physics
