#include "desktop/HeapReserve.h"

#include <algorithm>
#include <cerrno>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Desktop {
namespace {

constexpr std::uintptr_t kMegabyte = 1 << 20;
/// Bytes by which the heap grows beyond what is asked: more than a frame that shows a new panel takes.
constexpr std::uintptr_t kReserve = 16 * kMegabyte;
/// A software driver takes and frees megabytes in every frame. Handing them back to the system each time would
/// cost more than the drawing.
constexpr std::uintptr_t kKeptFree = 64 * kMegabyte, kMappedApart = 8 * kMegabyte;
/// Bytes made resident at a time, so that the heap can grow meanwhile.
constexpr std::uintptr_t kStride = kMegabyte;

#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_POPULATE_WRITE) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
constexpr bool kKept = true;

std::uintptr_t HeapEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

/// Where the room at the heap's end begins, which may not have been touched yet.
std::uintptr_t FreeEndStart() {
    return HeapEnd() - mallinfo2().keepcost;
}

/// False where the system cannot do it.
bool MakeResident(std::uintptr_t from, std::uintptr_t to) {
    // Only maps the pages, as a write would, without writing: the heap's owner may be using them already.
    return madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0 || errno == ENOMEM;
}

void KeepHeap() {
    mallopt(M_TRIM_THRESHOLD, int(kKeptFree));
    mallopt(M_MMAP_THRESHOLD, int(kMappedApart));
    mallopt(M_TOP_PAD, int(kReserve));
}
#else
constexpr bool kKept = false;

std::uintptr_t HeapEnd() {
    return 0;
}

std::uintptr_t FreeEndStart() {
    return 0;
}

bool MakeResident(std::uintptr_t, std::uintptr_t) {
    return false;
}

void KeepHeap() {}
#endif

std::uintptr_t PageStart(std::uintptr_t address) {
    constexpr std::uintptr_t kPage = 4096;
    return address / kPage * kPage;
}

}  // namespace

HeapReserve::HeapReserve() {
    if (!kKept) return;
    KeepHeap();
    m_end = HeapEnd();
    m_resident = FreeEndStart();
    m_worker = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void HeapReserve::Keep() {
    if (!m_worker.joinable()) return;
    const std::uintptr_t end = HeapEnd();
    const std::scoped_lock lock(m_mutex);
    if (end == m_end) return;
    m_end = end;
    m_grown.notify_one();
}

void HeapReserve::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_grown.wait(lock, stop, [&] { return m_end != m_resident; }) && !stop.stop_requested()) {
        // A heap that has shrunk is fresh beyond its end when it grows again.
        m_resident = std::min(m_resident, m_end);
        if (m_resident == m_end) continue;
        const std::uintptr_t from = PageStart(m_resident), to = std::min(m_end, from + kStride);
        lock.unlock();
        const bool isDone = MakeResident(from, to);
        lock.lock();
        if (!isDone) return;
        m_resident = std::max(m_resident, to);
    }
}

}  // namespace Desktop
