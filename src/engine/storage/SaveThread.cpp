#include "engine/storage/SaveThread.h"

#include <system_error>

namespace Engine::SaveFolder {

void SaveThread::Start(std::function<void()> task) {
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_thread.joinable() && MayStart()) {
            try {
                m_thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
            } catch (const std::system_error&) {
                // Then this task, and those after it, are carried out at once.
            }
        }
        if (m_thread.joinable()) {
            m_task = std::move(task);
            m_wake.notify_one();
            return;
        }
    }
    task();
}

bool SaveThread::IsIdle() {
    const std::scoped_lock lock(m_mutex);
    return !m_task;
}

void SaveThread::Wait() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return !m_task; });
}

void SaveThread::End() {
    Wait();
    std::jthread ended;
    {
        const std::scoped_lock lock(m_mutex);
        ended = std::move(m_thread);
    }
    // Joined out of the lock, which the thread takes on its way out.
    if (ended.joinable()) {
        ended.request_stop();
        ended.join();
    }
}

void SaveThread::Serve(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (m_wake.wait(lock, stop, [&] { return bool(m_task); })) {
        lock.unlock();
        m_task();
        lock.lock();
        m_task = nullptr;
        m_done.notify_all();
    }
}

}  // namespace Engine::SaveFolder
