#pragma once

#include <memory>

namespace Engine {

/// The parts of a frame, in order.
enum class Phase {
    Input,        ///< queued input becomes this frame's state
    Services,     ///< the platform's services give their answers
    SceneLoad,    ///< a loading scene advances, and may replace the current one
    Pointer,      ///< the interface answers the pointer
    FirstFrame,   ///< Component::OnFirstFrame
    FixedUpdate,  ///< Component::OnFixedUpdate; with Physics, once for each Time::kFixedDeltaTime gone by
    Physics,      ///< rigid bodies move, then the trigger notices
    Update,       ///< Component::OnUpdate
    Routines,     ///< routines, then delayed calls
    Agents,
    Tweens,
    Animation,
    LateUpdate,  ///< Component::OnLateUpdate
    Camera,
    Layout,      ///< the interface settles
    EndOfFrame,  ///< routines that waited for it
    Destruction,
};

/// State that the engine keeps once for a whole run: the physics world, the tweens, the storage.
/// It is made on first use and dies with the Runtime, after every object.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Called in every phase of every frame.
    virtual void Step(Phase) {}
    /// Called once the components have heard of a pause or of the quit.
    virtual void OnSuspend() {}
};

namespace Detail {
/// Takes `system` into the runtime, which clears `slot` when it ends.
void AdoptSystem(std::unique_ptr<System> system, System*& slot);

template <class T>
inline System* g_system = nullptr;
}  // namespace Detail

/// The running game's T, or null when nothing has used or provided one.
template <class T>
T* FindSystem() {
    return static_cast<T*>(Detail::g_system<T>);
}

/// Installs the running game's T. This is how a platform, or a test, supplies a service.
template <class T, class Form>
Form& Provide(std::unique_ptr<Form> system) {
    Form& form = *system;
    Detail::AdoptSystem(std::unique_ptr<T>(std::move(system)), Detail::g_system<T>);
    return form;
}

/// The running game's T, made now if need be.
template <class T>
T& GetSystem() {
    if (T* system = FindSystem<T>()) return *system;
    return Provide<T>(std::make_unique<T>());
}

}  // namespace Engine
