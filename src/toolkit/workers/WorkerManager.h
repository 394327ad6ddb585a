#pragma once

#include <vector>

#include "toolkit/data/DataAsset.h"
#include "toolkit/helpers/TemplateOf.h"
#include "toolkit/workers/WorkerMover.h"

namespace Wrenfield::StackyardEngine::Workers {

/// Makes shuttle workers, and forgets those that are destroyed.
class WorkerManager : public Data::DataAsset {
public:
    Helpers::TemplateOf<WorkerMover> _moverTemplate;

    void AssignEmployee(Engine::Vec3 loadPoint, Engine::Vec3 unloadPoint, float loadTime, float unloadTime,
                        Engine::Vec3 instantiatingPoint);
    void PauseAll() { TellAll(&WorkerMover::Pause); }
    void ResumeAll() { TellAll(&WorkerMover::Resume); }

private:
    void TellAll(void (WorkerMover::*order)());

    std::vector<Engine::Ref<WorkerMover>> _activeEmployees;
};

/// One route, for a button or an unlocker to put a worker on.
class WorkerAssigner : public Engine::Component {
public:
    std::shared_ptr<WorkerManager> _workerManager;
    Engine::Ref<Engine::Object> _instantiatingPoint;
    Engine::Vec3 _loadPoint, _unloadTarget;
    float _loadTime = 2, _unloadTime = 2;  ///< seconds

    void Assign();
};

}  // namespace Wrenfield::StackyardEngine::Workers
