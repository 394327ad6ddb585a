/*
 * Drives a component's life cycle from its own switch and its object's active state. Refresh
 * compares both with the state it last reached and runs the steps that follow, through Guarded, so
 * that a failing step is logged. Routines and delayed calls go to the Scheduler but are also
 * listed in the component, so that it can end them.
 */
#include "engine/scene/Component.h"

#include "engine/routines/Scheduler.h"
#include "engine/scene/Arena.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/World.h"

namespace Engine {

Component::Component() = default;

void* Component::operator new(std::size_t bytes) {
    return Arena::Allocate(bytes);
}

void Component::operator delete(void* component, std::size_t bytes) noexcept {
    Arena::Free(component, bytes);
}

Component::~Component() {
    // The Scheduler shares the routines, so emptying the list alone would not stop them.
    StopAllRoutines();
    CancelAllCalls();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled && m_object) Refresh();
}

void Component::Refresh() {
    // This asks about the object only, so a disabled component is created too. The flag is set
    // first, so that a Refresh caused by OnCreate does not run it twice.
    if (!m_created && !m_finished && m_object->IsActive()) {
        m_created = true;
        Guarded(this, [this] { OnCreate(); });
    }

    // Worked out after OnCreate, which may itself have switched the component or the object off.
    const bool live = m_enabled && !m_finished && m_object->IsActive();
    if (std::exchange(m_live, live) == live) return;
    if (live) {
        GetSystem<World>().Enlist(*this);
        Guarded(this, [this] { OnEnable(); });
    } else {
        GetSystem<World>().Delist(*this);
        Guarded(this, [this] { OnDisable(); });
    }
}

void Component::DestroyComponent() {
    if (!std::exchange(m_doomed, true)) GetSystem<World>().m_doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_object->IsActive()) return {};
    return GetSystem<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    for (const auto& routine : std::exchange(m_routines, {})) routine->Stop();
}

void Component::CallLater(std::string_view name, float seconds, std::function<void()> call) {
    GetSystem<Scheduler>().Schedule(*this, name, seconds, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    // Dropping the pointer is enough: the Scheduler's weak one then finds nothing when the time
    // comes.
    std::erase_if(m_calls, [&](const auto& call) { return call->name == name; });
}

void Component::CancelAllCalls() {
    m_calls.clear();
}

void Component::NotifyTrigger(Object& object, TriggerNotice notice, Collider& other) {
    // By index, since a handler may add components.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        // Asked anew for each, so a handler that disables a later component spares it the notice.
        if (!component.m_live) continue;
        Guarded(&component, [&] {
            switch (notice) {
                case TriggerNotice::Enter: return component.OnTriggerEnter(other);
                case TriggerNotice::Stay: return component.OnTriggerStay(other);
                case TriggerNotice::Exit: return component.OnTriggerExit(other);
            }
        });
    }
}

// An override must not call this version, which asks the World to take the component out of the
// pass.
void Component::OnFixedUpdate() {
    GetSystem<World>().LeavePass(*this, kFixedUpdate);
}

void Component::OnUpdate() {
    GetSystem<World>().LeavePass(*this, kUpdate);
}

void Component::OnLateUpdate() {
    GetSystem<World>().LeavePass(*this, kLateUpdate);
}

}  // namespace Engine
