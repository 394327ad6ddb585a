/*
 * Creates workers from a template, sends each on its route, and keeps references to them so that
 * one order can reach them all.
 */
#include "toolkit/workers/WorkerManager.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Workers {

void WorkerManager::AssignEmployee(Vec3 loadPoint, Vec3 unloadPoint, float loadTime, float unloadTime,
                                   Vec3 instantiatingPoint) {
    WorkerMover& mover = _moverTemplate.Instantiate(instantiatingPoint);
    mover.Initialize(loadPoint, unloadPoint, loadTime, unloadTime);
    _activeEmployees.emplace_back(mover);
}

void WorkerManager::TellAll(void (WorkerMover::*order)()) {
    // Destroyed workers compare equal to null and must go before the order is called on the rest.
    std::erase(_activeEmployees, nullptr);
    for (WorkerMover* mover : _activeEmployees) (mover->*order)();
}

void WorkerAssigner::Assign() {
    _workerManager->AssignEmployee(_loadPoint, _unloadTarget, _loadTime, _unloadTime, _instantiatingPoint->Position());
}

}  // namespace Wrenfield::StackyardEngine::Workers
