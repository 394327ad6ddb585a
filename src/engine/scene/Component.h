#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Object.h"

namespace Engine {

class Collider;

namespace Detail {
struct DelayedCall;
}

enum class TriggerNotice { Enter, Stay, Exit };

/// Behaviour on an Object. Derive from it and override the steps you need; the engine calls them.
/// An exception from a step is logged with the object's path, and the frame goes on.
class Component : public Tracked {
public:
    Component();
    Component(const Component&) = delete;
    ~Component() override;

    static void* operator new(std::size_t bytes);
    static void operator delete(void* component, std::size_t bytes) noexcept;

    /// Not yet available in the constructor.
    Object& GetObject() const { return *m_object; }
    Vec3 Position() const { return m_object->Position(); }
    template <class T>
    T* GetComponent() const {
        return m_object->GetComponent<T>();
    }

    /// The component's own switch.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable: enabled, on an active object.
    bool IsLive() const { return m_live; }

    /// Takes this component alone off its object at the end of the frame.
    void DestroyComponent();

    /// Runs `routine` up to its first wait. It ends when the object is deactivated, but not when only
    /// the component is disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `call` after `seconds` of scaled time, even if the object is deactivated meanwhile.
    /// `name` must outlive the call, as a literal does.
    void CallLater(std::string_view name, float seconds, std::function<void()> call);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

    /// How the physics reaches the trigger steps of every live component of `object`.
    static void NotifyTrigger(Object& object, TriggerNotice notice, Collider& other);

private:
    friend class Object;
    friend class World;
    friend class Scheduler;

    /// Once, the first time the object is active. The scene, or the template's copy, is wired by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only if it was created. Whatever dies in the same frame can still be reached.
    virtual void OnDestroy() {}

    /// Once, while enabled, before the first update. Lower orders go first, then older components.
    virtual void OnFirstFrame() {}
    virtual int FirstFrameOrder() const { return 0; }

    // A component that leaves one of these three alone costs nothing in that phase.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // These reach every component of an active object.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// From Object::Send, and the events of animation clips.
    virtual void OnMessage(std::string_view /*message*/, const std::any& /*value*/) {}

    enum Pass { kFixedUpdate, kUpdate, kLateUpdate, kPassCount };

    /// Brings the life cycle in line with the object's and the component's switches.
    void Refresh();

    Object* m_object = nullptr;
    std::uint64_t m_serial = 0;
    std::array<LiveList<Component>::Place, kPassCount> m_placeInPass;
    std::array<bool, kPassCount> m_usesPass{true, true, true};
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_started = false;
    bool m_doomed = false;
    bool m_finished = false;  ///< being destroyed: never live again
    std::vector<std::shared_ptr<Detail::RunningRoutine>> m_routines;
    std::vector<std::shared_ptr<Detail::DelayedCall>> m_calls;
};

}  // namespace Engine
