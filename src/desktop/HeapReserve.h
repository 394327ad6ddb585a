#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace Desktop {

/// A software driver takes megabytes from the heap in a frame that shows much that is new, and the heap grows then.
/// Memory that has never been touched costs about a millisecond a megabyte the first time it is written, so the heap
/// is made to grow by a reserve at a time, and what it has grown by is made resident beside the game's thread, for
/// the frames that follow to write to. Does nothing where the heap does not grow by the program break.
class HeapReserve {
public:
    HeapReserve();
    HeapReserve(const HeapReserve&) = delete;

    /// Once a frame: cheap unless the heap has grown since.
    void Keep();

private:
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_grown;
    std::uintptr_t m_end = 0;       ///< of the heap, as last seen
    std::uintptr_t m_resident = 0;  ///< the heap is resident up to there, as far as this knows
    std::jthread m_worker;
};

}  // namespace Desktop
