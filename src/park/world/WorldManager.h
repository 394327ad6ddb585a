#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/data/Define.h"

namespace Engine {
class NavAgent;
struct NavPath;
}  // namespace Engine

namespace Game {

class BalloonRide;
class Spawner;
class TrashCanInventory;
class VendingMachine;

/// The park's shared facilities, in the order in which they started.
class WorldManager : public Singleton<WorldManager> {
public:
    void AddSpawner(Spawner& spawner);
    void AddTrashCanInventory(TrashCanInventory& trashCan);
    /// Also numbers the machine: 1, 2, 3 ...
    void AddVendingMachine(VendingMachine& machine);
    void AddBalloonRide(BalloonRide& ride);

    const std::vector<Engine::Ref<VendingMachine>>& VendingMachines() const { return m_vendingMachines; }
    const std::vector<Engine::Ref<BalloonRide>>& BalloonRides() const { return m_balloonRides; }

    // By the length of the agent's path. The first of equals wins; null when no path is found.
    Spawner* FindClosestSpawner(const Engine::NavAgent& agent, Define::eFoodType foodType) const;
    TrashCanInventory* FindClosestTrashCanInventory(const Engine::NavAgent& agent) const;
    VendingMachine* FindClosestVendingMachine(const Engine::NavAgent& agent) const;
    BalloonRide* FindClosestBalloonRide(const Engine::NavAgent& agent) const;
    /// In a straight line.
    TrashCanInventory* FindClosestTrashCanInventory(Engine::Vec3 position) const;

    // Whether the budget covers at least one of them, or there are none.
    bool CheckAllVendingMachineEntry(std::int64_t budget) const;
    bool CheckAllBalloonRideEntry(std::int64_t budget) const;

    static float GetPathDistance(const Engine::NavPath& path);

private:
    std::vector<Engine::Ref<Spawner>> m_spawners;
    std::vector<Engine::Ref<TrashCanInventory>> m_trashCanInventorys;
    std::vector<Engine::Ref<VendingMachine>> m_vendingMachines;
    std::vector<Engine::Ref<BalloonRide>> m_balloonRides;
};

}  // namespace Game
