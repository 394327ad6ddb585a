/*
 * Runs a shuttle by enabling the component for the journey and disabling it for the wait. On
 * arrival the update schedules the next departure, turns the destination round and switches itself
 * off.
 */
#include "toolkit/workers/WorkerMover.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Workers {
namespace {

constexpr float kArrivalDistance = 0.1f;  ///< units

}  // namespace

void WorkerMover::Initialize(Vec3 loadPoint, Vec3 unloadPoint, float loadTime, float unloadTime) {
    _loadPoint = loadPoint;
    _unloadPoint = unloadPoint;
    _loadTime = loadTime;
    _unloadTime = unloadTime;
    _isCurrentDestinationLoad = true;
    Resume();
}

void WorkerMover::Pause() {
    _navMeshAgent->ResetPath();
    SetEnabled(false);
}

void WorkerMover::Resume() {
    SetEnabled(true);
    _navMeshAgent->SetDestination(_isCurrentDestinationLoad ? _loadPoint : _unloadPoint);
}

void WorkerMover::OnUpdate() {
    if (_navMeshAgent->RemainingDistance() >= kArrivalDistance) return;
    // The wait is chosen before the flag flips: arrival at the load point takes the load time, and
    // the later departure reads the flipped flag.
    CallLater("Resume", _isCurrentDestinationLoad ? _loadTime : _unloadTime, [this] { Resume(); });
    _isCurrentDestinationLoad = !_isCurrentDestinationLoad;
    SetEnabled(false);
}

}  // namespace Wrenfield::StackyardEngine::Workers
