#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "foundation/storage/SaveRecords.h"

namespace Game {

class Worker;
class WorkerSpawnPoint;
class ZooKeeper;
struct RefWorker;

/// Hires, upgrades, saves and restores a stage's workers, and hands them the waiting jobs. The worker
/// panel takes the prices.
class WorkerManager : public Singleton<WorkerManager> {
public:
    std::vector<Engine::Template> m_workers;  ///< named after the rows' ModelAssetID
    Engine::Template m_zooKeeperOrg;
    Engine::Ref<WorkerSpawnPoint> m_workerSpawnPoint;  ///< the scene's first when not set

    void Load();
    /// Hires him, once. He stays hidden until ActiveUnlockedWorker.
    void UnlockWorker(const RefWorker* refData);
    void ActiveUnlockedWorker();
    /// Raises his speed and his capacity by turns.
    void UpgradeWorker(const RefWorker* refData);
    /// Counts one advertisement toward hiring him.
    void AdCompleted(const RefWorker* refData);

    // Null when there is none; valid until the next hire.
    const WorkerInfo* GetWorkerInfo(int id) const;
    const WorkerInfo* GetOrderWorkerInfo(int order) const;
    const WorkerUnlockInfo* GetWorkerUnlockInfo(int id) const;
    const std::vector<Engine::Ref<Worker>>& WorkerList() const { return m_workerList; }

    /// A new, hidden worker; null without a template.
    Worker* SpawnWorkers(const RefWorker& refData);
    ZooKeeper* SpawnZooKeeper(Engine::Object& parent, Engine::Vec3 position);

    /// Gives the longest-idle worker the best waiting task, and returns him.
    Worker* AssignTask();
    void AddIdleWorker(Worker& worker);
    /// Takes the first active worker off the idle list.
    Worker* GetIdleWorker();

    void ApplyBoostSpeed(float workerMovingSpeedBuffValue);
    void EndBoostSpeed();
    void ApplyBoostPickup(int workerLoadingCapacityBuffValue);
    void EndBoostPickup();

private:
    void OnCreate() override;
    void SaveWorkers() const;

    std::vector<WorkerInfo> m_workerInfos;
    std::vector<WorkerUnlockInfo> m_workerUnlockInfos;
    std::vector<Engine::Ref<Worker>> m_workerList, m_idleWorkerQueue, m_unlockedWorkers;
};

}  // namespace Game
