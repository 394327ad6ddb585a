/*
 * Keeps lists of the park's facilities and answers which one is nearest and whether a budget
 * covers one. Closest does the search for every kind, and the caller supplies the measure: a walk
 * along the agent's path or a straight line. Infinity stands for a candidate that cannot be used.
 */
#include "park/world/WorldManager.h"

#include <limits>

#include "engine/navigation/NavAgent.h"
#include "park/items/SinkInventory.h"
#include "park/items/Spawner.h"
#include "visitors/guests/BalloonRide.h"
#include "visitors/guests/VendingMachine.h"

using namespace Engine;

namespace Game {
namespace {

constexpr float kOutOfReach = std::numeric_limits<float>::infinity();

// Starts from infinity and needs a strictly smaller distance, so null, unreachable or unsuitable
// candidates are never chosen. Distances of 7, infinity, 5 and 5 pick the third candidate.
template <class T, class Distance>
T* Closest(const std::vector<Ref<T>>& candidates, Distance distanceTo) {
    T* closest = nullptr;
    float best = kOutOfReach;
    for (T* candidate : candidates) {
        const float distance = candidate ? distanceTo(*candidate) : kOutOfReach;
        if (distance >= best) continue;
        best = distance;
        closest = candidate;
    }
    return closest;
}

/// How far the agent walks to a facility. A path that stops at the facility's wall still counts.
auto WalkFrom(const NavAgent& agent) {
    // Holds the agent by reference, so the measure must be used while the agent exists.
    return [&agent](const Component& facility) {
        constexpr float kNearEnough = 4;  ///< units
        const std::optional<NavPath> path = agent.CalculatePath(facility.Position());
        if (!path || path->corners.empty()) return kOutOfReach;
        // An incomplete path counts if its last corner is under 4 units from the facility: a gap
        // of 3 passes, a gap of 4 does not. The gap is not added to the returned length.
        const bool arrives = path->isComplete || glm::distance(path->corners.back(), facility.Position()) < kNearEnough;
        return arrives ? WorldManager::GetPathDistance(*path) : kOutOfReach;
    };
}

}  // namespace

void WorldManager::AddSpawner(Spawner& spawner) {
    m_spawners.emplace_back(spawner);
}

void WorldManager::AddTrashCanInventory(TrashCanInventory& trashCan) {
    m_trashCanInventorys.emplace_back(trashCan);
}

void WorldManager::AddVendingMachine(VendingMachine& machine) {
    m_vendingMachines.emplace_back(machine);
    // Runs after the machine is added, so the size is its number: the first gets 1.
    machine.SetId(int(m_vendingMachines.size()));
}

void WorldManager::AddBalloonRide(BalloonRide& ride) {
    m_balloonRides.emplace_back(ride);
}

Spawner* WorldManager::FindClosestSpawner(const NavAgent& agent, Define::eFoodType foodType) const {
    return Closest(m_spawners, [&](const Spawner& spawner) {
        // The type is compared first, so no path is calculated for other foods. The walk is
        // measured to the spawner's inventory, not to the spawner.
        return spawner.FoodType() == foodType ? WalkFrom(agent)(*spawner.Inventory()) : kOutOfReach;
    });
}

TrashCanInventory* WorldManager::FindClosestTrashCanInventory(const NavAgent& agent) const {
    return Closest(m_trashCanInventorys, WalkFrom(agent));
}

VendingMachine* WorldManager::FindClosestVendingMachine(const NavAgent& agent) const {
    return Closest(m_vendingMachines, WalkFrom(agent));
}

BalloonRide* WorldManager::FindClosestBalloonRide(const NavAgent& agent) const {
    return Closest(m_balloonRides, WalkFrom(agent));
}

TrashCanInventory* WorldManager::FindClosestTrashCanInventory(Vec3 position) const {
    return Closest(m_trashCanInventorys, [&](const Component& can) { return glm::distance(position, can.Position()); });
}

bool WorldManager::CheckAllVendingMachineEntry(std::int64_t budget) const {
    // One affordable machine is enough: costs of 50 and 80 with a budget of 60 give true.
    return m_vendingMachines.empty() || std::ranges::any_of(m_vendingMachines, [&](const auto& machine) {
               return machine->GetUsageCost() <= budget;
           });
}

bool WorldManager::CheckAllBalloonRideEntry(std::int64_t budget) const {
    return m_balloonRides.empty() ||
           std::ranges::any_of(m_balloonRides, [&](const auto& ride) { return ride->GetRideCost() <= budget; });
}

float WorldManager::GetPathDistance(const NavPath& path) {
    float length = 0;
    // Adds up the legs between neighbouring corners: (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7.
    // Fewer than two corners give 0.
    for (std::size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
}

}  // namespace Game
