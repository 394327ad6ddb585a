#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

namespace Detail {
struct RunningRoutine;
}

/// What a routine can wait for, besides another routine.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float seconds;  ///< of scaled time; the wait lasts at least until the next frame
};

/// A coroutine that runs over several frames. Hand it to Component::StartRoutine, or `co_await` it from
/// another routine. Take its parameters by value, and objects by Ref.
///
///     Engine::Routine Gate::coClose() {
///         co_await Engine::Seconds{m_closeDelay};
///         m_leaf->SetActive(true);
///     }
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    class promise_type {
    public:
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { m_error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Seconds wait);
        /// The inner routine starts at once, and this one goes on in the very frame in which it ends.
        std::suspend_always await_transform(Routine inner);

    private:
        friend struct Detail::RunningRoutine;

        Detail::RunningRoutine* m_running = nullptr;
        std::exception_ptr m_error;
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

private:
    friend struct Detail::RunningRoutine;

    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> running) : m_running(std::move(running)) {}

    bool IsRunning() const;
    /// Does nothing when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<Detail::RunningRoutine> m_running;
};

}  // namespace Engine
