#pragma once

#include "engine/navigation/NavAgent.h"
#include "toolkit/interactables/IInteractor.h"

namespace Wrenfield::StackyardEngine::Workers {

/// Shuttles between a load point and an unload point, and is disabled while it waits at either.
class WorkerMover : public Engine::Component, public Interactables::IInteractor {
public:
    Engine::Ref<Engine::NavAgent> _navMeshAgent;

    bool Interactable() const override { return !IsEnabled(); }

    /// Sets off for the load point. The times are seconds.
    void Initialize(Engine::Vec3 loadPoint, Engine::Vec3 unloadPoint, float loadTime, float unloadTime);
    /// One that was waiting at a point still goes on when its time is up.
    void Pause();
    void Resume();

private:
    void OnUpdate() override;

    Engine::Vec3 _loadPoint, _unloadPoint;
    float _loadTime = 0, _unloadTime = 0;
    bool _isCurrentDestinationLoad = false;
};

}  // namespace Wrenfield::StackyardEngine::Workers
