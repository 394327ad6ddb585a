/*
 * Keeps the records of a stage's hired workers, spawns a figure for each and matches idle workers
 * with waiting tasks. The records here are what is saved; a worker holds a copy, so a changed
 * record has to be handed to him again through SetWorkerInfo. Restored and newly hired workers
 * both come from SpawnWorkers, hidden and already in the idle queue. AddIdleWorker puts a worker
 * into that queue and AssignTask takes him out.
 */
#include "visitors/staff/WorkerManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/SaveManager.h"
#include "park/economy/GameManager.h"
#include "visitors/staff/TaskManager.h"
#include "visitors/staff/Worker.h"
#include "visitors/staff/ZooKeeper.h"

using namespace Engine;

namespace Game {
namespace {

// Returns a pointer to the first match inside the container, or null. Adding or erasing records
// can leave it dangling, so use it before the vector changes.
template <class Records, class Field>
auto* FindBy(Records& records, Field field, int value) {
    const auto match = std::ranges::find(records, value, field);
    return match == records.end() ? nullptr : &*match;
}

}  // namespace

void WorkerManager::OnCreate() {
    Singleton::OnCreate();
    if (IsDuplicate()) return;
    if (!m_workerSpawnPoint) m_workerSpawnPoint = FindFirst<WorkerSpawnPoint>();
}

void WorkerManager::Load() {
    const int stage = GameManager::Instance().Stage();
    // Without a save, the records that are already here stay.
    m_workerInfos = SaveManager::Instance().LoadWorker(stage).value_or(m_workerInfos);
    for (WorkerInfo& info : m_workerInfos) {
        const RefWorker* row = CReferenceManager::Instance().FindRefWorker(info.ID);
        // The lookup finds the first record with this ID, so a repeated one has another address
        // and is skipped: IDs 3, 5, 3 spawn two workers.
        if (!row || GetWorkerInfo(info.ID) != &info) continue;
        if (Worker* worker = SpawnWorkers(*row)) {
            worker->SetWorkerInfo(info);
            worker->GetObject().SetActive(true);
        }
    }
    m_workerUnlockInfos = SaveManager::Instance().LoadWorkerUnlockInfo(stage).value_or(m_workerUnlockInfos);
}

void WorkerManager::SaveWorkers() const {
    SaveManager::Instance().SaveWorker(GameManager::Instance().Stage(), m_workerInfos);
}

Worker* WorkerManager::SpawnWorkers(const RefWorker& refData) {
    const auto recipe = std::ranges::find(m_workers, refData.ModelAssetID, &Template::Name);
    if (recipe == m_workers.end()) return nullptr;
    const Vec3 point = m_workerSpawnPoint ? m_workerSpawnPoint->SpawnPoint() : Position();
    // Only about the upright axis, or he would lie on his side.
    const Quat facing = GameManager::USE_2D() ? Quat() : Euler({0, Random::Float(0, 360), 0});
    Object& object = recipe->Instantiate(point, facing);
    // Hidden before he joins the idle queue: GetIdleWorker passes over inactive workers and their
    // search for a stroll target fails, so he neither works nor walks before he is shown.
    object.SetActive(false);
    Worker& worker = *m_workerList.emplace_back(object.GetComponent<Worker>());
    AddIdleWorker(worker);
    return &worker;
}

ZooKeeper* WorkerManager::SpawnZooKeeper(Object& parent, Vec3 position) {
    return m_zooKeeperOrg ? m_zooKeeperOrg.Instantiate(position, {}, &parent).GetComponent<ZooKeeper>() : nullptr;
}

void WorkerManager::UnlockWorker(const RefWorker* refData) {
    if (!refData || GetWorkerInfo(refData->ID)) return;
    m_workerInfos.push_back({refData->ID, refData->Order, 1, refData->MovingLvUpID, refData->LoadingLvUpID, 0, 0});
    // Saved before the spawn, so the hire is kept even when no template matches and no figure
    // appears.
    SaveWorkers();
    if (Worker* worker = SpawnWorkers(*refData)) {
        worker->SetWorkerInfo(m_workerInfos.back());
        m_unlockedWorkers.emplace_back(worker);
    }
}

void WorkerManager::ActiveUnlockedWorker() {
    for (Worker* worker : m_unlockedWorkers) worker->GetObject().SetActive(true);
}

void WorkerManager::UpgradeWorker(const RefWorker* refData) {
    WorkerInfo* info = refData ? FindBy(m_workerInfos, &WorkerInfo::ID, refData->ID) : nullptr;
    if (!info) return;
    // Odd levels raise speed, even ones capacity. With MaxSkillLv 2, levels 1 to 4 raise speed,
    // capacity, speed, capacity; at level 5 speed stays at 2, but the level still goes to 6, which
    // keeps the turns going.
    int& skill = info->Level % 2 == 1 ? info->MovingSpeedLevel : info->LoadingLevel;
    if (skill < refData->MaxSkillLv) ++skill;
    ++info->Level;
    SaveWorkers();
    for (Worker* worker : m_workerList) {
        if (worker->WorkerInfo().ID == info->ID) worker->SetWorkerInfo(*info);
    }
}

void WorkerManager::AdCompleted(const RefWorker* refData) {
    if (!refData) return;
    // Joins the saves of the hire and of the advertisement count into one commit, so that neither
    // reaches the disk without the other.
    const SaveFolder::Batch hire;
    WorkerUnlockInfo* progress = FindBy(m_workerUnlockInfos, &WorkerUnlockInfo::ID, refData->ID);
    if (!progress) progress = &m_workerUnlockInfos.emplace_back(WorkerUnlockInfo{refData->ID, 0});
    // With AdCostCnt 3, the first two views are only counted, and the third hires him and drops
    // the count. The erase makes progress dangle, so it must not be used after that.
    if (++progress->viewAdCount >= refData->AdCostCnt) {
        UnlockWorker(refData);
        std::erase_if(m_workerUnlockInfos, [&](const WorkerUnlockInfo& each) { return each.ID == refData->ID; });
    }
    SaveManager::Instance().SaveWorkerUnlockInfo(GameManager::Instance().Stage(), m_workerUnlockInfos);
}

const WorkerInfo* WorkerManager::GetWorkerInfo(int id) const {
    return FindBy(m_workerInfos, &WorkerInfo::ID, id);
}

const WorkerInfo* WorkerManager::GetOrderWorkerInfo(int order) const {
    return FindBy(m_workerInfos, &WorkerInfo::Order, order);
}

const WorkerUnlockInfo* WorkerManager::GetWorkerUnlockInfo(int id) const {
    return FindBy(m_workerUnlockInfos, &WorkerUnlockInfo::ID, id);
}

Worker* WorkerManager::GetIdleWorker() {
    // Empty references and hidden workers are passed over but stay in the queue, so a hidden one
    // can be picked once he is active.
    const auto idle = std::ranges::find_if(
        m_idleWorkerQueue, [](const Worker* worker) { return worker && worker->GetObject().IsActive(); });
    if (idle == m_idleWorkerQueue.end()) return nullptr;
    Worker* worker = *idle;
    m_idleWorkerQueue.erase(idle);
    return worker;
}

Worker* WorkerManager::AssignTask() {
    // Waiting tasks are checked first, or a worker would leave the queue with nothing to do.
    Worker* worker = TaskManager::Instance().IsWaitTask() ? GetIdleWorker() : nullptr;
    if (worker) worker->TaskOrder(TaskManager::Instance().GetTask(*worker));
    return worker;
}

void WorkerManager::AddIdleWorker(Worker& worker) {
    // A worker queued twice could be handed a second task while busy with the first.
    if (std::ranges::count(m_idleWorkerQueue, &worker, &Ref<Worker>::Get) > 0) return;
    m_idleWorkerQueue.emplace_back(worker);
    // The task may go to a worker who was queued earlier; then this one strolls.
    if (AssignTask() != &worker) worker.Roaming();
}

void WorkerManager::ApplyBoostSpeed(float workerMovingSpeedBuffValue) {
    for (Worker* worker : m_workerList) worker->ApplyBoostSpeed(workerMovingSpeedBuffValue);
}

void WorkerManager::EndBoostSpeed() {
    // Works the speed out again from the level, so the size of the boost need not be remembered.
    for (Worker* worker : m_workerList) worker->ApplySpeedLevel();
}

void WorkerManager::ApplyBoostPickup(int workerLoadingCapacityBuffValue) {
    for (Worker* worker : m_workerList) worker->ApplyBoostPickup(workerLoadingCapacityBuffValue);
}

void WorkerManager::EndBoostPickup() {
    for (Worker* worker : m_workerList) worker->ApplyPickupLevel();
}

}  // namespace Game
