/*
 * Passes jobs from the game's thread to workers and back through three queues under one mutex. Add
 * puts a job in m_urgent or m_leisurely, Hurry and Prefer reorder what still waits, a worker fills
 * in the rasters, and Take hands out finished jobs in the order they were done, which may differ
 * from the order they were added.
 */
#include "desktop/RasterQueue.h"

using namespace Engine;

namespace Desktop {
namespace {

/// Two work ahead, so that a scene's pictures are ready soon after it loads, and two are kept for what is wanted
/// at once: a job can take tens of milliseconds, and one that a frame waits for must start at once.
constexpr int kWorkers = 4, kWorkingAhead = 2;

RasterQueue::Job PopFront(std::deque<RasterQueue::Job>& jobs) {
    RasterQueue::Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

}  // namespace

RasterQueue::RasterQueue() {
    // Workers 0 and 1 take any job, 2 and 3 urgent ones alone.
    for (int i = 0; i < kWorkers; ++i)
        m_workers.emplace_back([this, i](std::stop_token stop) { Work(stop, i >= kWorkingAhead); });
}

void RasterQueue::Add(Job job, bool isUrgent) {
    const std::scoped_lock lock(m_mutex);
    (isUrgent ? m_urgent : m_leisurely).push_back(std::move(job));
    // Waking a single worker could pick one that takes urgent jobs alone, and a leisurely job
    // would be left waiting.
    m_added.notify_all();
}

void RasterQueue::Hurry(std::string_view path) {
    const std::scoped_lock lock(m_mutex);
    const auto isOther = [&](const Job& job) { return job.file.Path() != path; };
    // Both groups keep their order: for path b, the files a, b, c, b become a, c, b, b, and the
    // last two move.
    const auto hurried = std::stable_partition(m_leisurely.begin(), m_leisurely.end(), isOther);
    m_urgent.insert(m_urgent.end(), hurried, m_leisurely.end());
    m_leisurely.erase(hurried, m_leisurely.end());
    m_added.notify_all();
}

void RasterQueue::Prefer(const std::vector<std::string>& paths) {
    const std::scoped_lock lock(m_mutex);
    // A file that is not listed ranks as the list's length, so it comes after those that are.
    const auto rank = [&](const Job& job) { return std::ranges::find(paths, job.file.Path()) - paths.begin(); };
    std::ranges::stable_sort(m_leisurely, {}, rank);
}

std::optional<RasterQueue::Job> RasterQueue::Take(Clock::time_point deadline) {
    std::unique_lock lock(m_mutex);
    while (m_done.empty() && Clock::now() < deadline) m_finished.wait_until(lock, deadline);
    return m_done.empty() ? std::nullopt : std::optional(PopFront(m_done));
}

void RasterQueue::Work(const std::stop_token& stop, bool onlyUrgent) {
    const auto hasWork = [&] { return !m_urgent.empty() || (!onlyUrgent && !m_leisurely.empty()); };
    std::unique_lock lock(m_mutex);
    // A stop ends the loop even with jobs waiting.
    while (m_added.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        Job job = PopFront(m_urgent.empty() ? m_leisurely : m_urgent);
        // Rasterising runs unlocked, so that the game's thread and the other workers can use the
        // queues meanwhile.
        lock.unlock();
        if (job.inParts) {
            job.rasters = Svg::RasteriseParts(job.file, job.scale);
        } else {
            job.rasters.push_back(Svg::RasteriseWhole(job.file, job.scale));
        }
        lock.lock();
        m_done.push_back(std::move(job));
        m_finished.notify_all();
    }
}

}  // namespace Desktop
