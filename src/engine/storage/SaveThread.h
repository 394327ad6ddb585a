#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/core/KeptThreads.h"

namespace Engine::SaveFolder {

/// Carries out one commit at a time beside the game's thread. Its thread starts with its first task, and ends with
/// the others that the game keeps, before a fork and at the end of the program; while no thread may start, a task is
/// carried out at once, on the thread that gives it.
class SaveThread final : public KeptThreads {
public:
    SaveThread() = default;
    ~SaveThread() { End(); }

    /// Only once the last is done.
    void Start(std::function<void()> task);
    bool IsIdle();
    void Wait();

private:
    void End() override;
    void Serve(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    std::function<void()> m_task;  ///< none while idle
    std::jthread m_thread;         ///< none until there is a task, and again once the thread has ended
};

}  // namespace Engine::SaveFolder
