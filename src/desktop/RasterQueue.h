#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/Sdl.h"
#include "engine/render/Svg.h"

namespace Desktop {

/// Rasterises pictures beside the game's thread, since a rich one takes longer than a frame.
class RasterQueue {
public:
    struct Job {
        Engine::Sprite file;
        bool inParts = false;
        float scale = 1;
        std::vector<Engine::SpriteRaster> rasters;  ///< once it is done
    };

    RasterQueue();

    /// An urgent job goes before all that are not.
    void Add(Job job, bool isUrgent);
    /// Makes the waiting jobs for a file urgent.
    void Hurry(std::string_view path);
    /// Puts the waiting jobs for these files before the other jobs that are not urgent, in the order given.
    void Prefer(const std::vector<std::string>& paths);
    /// A job that is done, if there is one by `deadline`.
    std::optional<Job> Take(Clock::time_point deadline);

private:
    void Work(const std::stop_token& stop, bool onlyUrgent);

    std::mutex m_mutex;
    std::condition_variable_any m_added, m_finished;
    std::deque<Job> m_urgent, m_leisurely, m_done;
    std::vector<std::jthread> m_workers;
};

}  // namespace Desktop
