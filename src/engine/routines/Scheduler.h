#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace Detail {

/// A started routine, with the routines that it is waiting for stacked above it.
struct RunningRoutine {
    /// Runs up to the next wait.
    void Resume();
    void Stop();
    void WaitFor(Phase resumeIn, float seconds);

    Ref<Component> owner;
    std::vector<Routine> stack;
    Phase phase = Phase::Routines;  ///< in which it goes on,
    std::uint64_t frame = 0;        ///< in this frame at the earliest,
    double time = 0;                ///< once Time::Elapsed has come this far
    bool isResuming = false;
    bool isStopped = false;
};

/// Its component holds the only strong pointer, so dropping that cancels the call.
struct DelayedCall {
    Component* owner;
    std::string_view name;
    std::function<void()> call;
};

}  // namespace Detail

/// Resumes routines and makes delayed calls. For the engine's own use: the game goes through Component.
class Scheduler : public System {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Schedule(Component& owner, std::string_view name, float seconds, std::function<void()> call);

    void Step(Phase phase) override;

private:
    struct Appointment {
        double time;
        std::uint64_t serial;
        std::weak_ptr<Detail::DelayedCall> call;

        bool operator>(const Appointment& other) const {
            return std::pair(time, serial) > std::pair(other.time, other.serial);
        }
    };

    void ResumeDue(Phase phase);
    void CallDue();

    std::vector<std::shared_ptr<Detail::RunningRoutine>> m_routines;  ///< in order of starting
    std::priority_queue<Appointment, std::vector<Appointment>, std::greater<>> m_appointments;
    std::uint64_t m_nextSerial = 0;
};

}  // namespace Engine
