/*
 * Hands out small blocks from one reserved range of addresses, and larger ones from the ordinary
 * heap. Take reuses a freed block of the same rounded size, or else cuts a new one off the
 * untouched part of the range; Give puts a block back on the list for its size. Blocks in the
 * range are never returned to the system.
 */
#include "engine/scene/Arena.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

namespace Engine::Arena {
namespace {

constexpr std::size_t kGrain = 16;                        ///< bytes
constexpr std::size_t kLargest = 1024;                    ///< bytes
constexpr std::size_t kLargePage = std::size_t(2) << 20;  ///< bytes
constexpr std::size_t kAddresses = std::size_t(1) << 30;  ///< bytes reserved, backed only as they are used

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;  // the checkers watch the ordinary heap only
#else
constexpr bool kPooled = true;
#endif

std::size_t Rounded(std::size_t bytes) {
    // 17 bytes become 32. 0 becomes 16, so that the smallest block still has room for a FreeBlock.
    return bytes == 0 ? kGrain : (bytes + kGrain - 1) / kGrain * kGrain;
}

struct FreeBlock {
    FreeBlock* next;
};

class Pool {
public:
    Pool() {
        if (!kPooled) return;
        void* addresses = mmap(nullptr, kAddresses + kLargePage, PROT_READ | PROT_WRITE,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        // All three pointers stay null, which sends Take and Give to the ordinary heap.
        if (addresses == MAP_FAILED) return;
        // A mapping at 5 MiB starts the pool at 6 MiB; the extra large page asked for leaves room
        // for this shift.
        const auto start = (reinterpret_cast<std::uintptr_t>(addresses) + kLargePage - 1) & ~(kLargePage - 1);
        m_start = m_next = reinterpret_cast<char*>(start);
        m_end = m_start + kAddresses;
        madvise(m_start, kAddresses, MADV_HUGEPAGE);
    }

    void* Take(std::size_t bytes) {
        const std::size_t size = Rounded(bytes);
        if (size > kLargest) return ::operator new(bytes);
        {
            const std::scoped_lock lock(m_mutex);
            FreeBlock*& kept = m_free[size / kGrain];
            if (kept) return std::exchange(kept, kept->next);
            if (std::size_t(m_end - m_next) >= size) return std::exchange(m_next, m_next + size);
        }
        return ::operator new(bytes);
    }

    void Give(void* block, std::size_t bytes) noexcept {
        char* place = static_cast<char*>(block);
        // The address decides, not the size, since a small block comes from the heap once the
        // range is used up. The bounds are fixed in the constructor, so they need no lock.
        if (!(place >= m_start && place < m_end)) return ::operator delete(block);
        const std::scoped_lock lock(m_mutex);
        FreeBlock*& kept = m_free[Rounded(bytes) / kGrain];
        kept = new (block) FreeBlock{kept};
    }

private:
    std::mutex m_mutex;
    char* m_start = nullptr;
    char* m_next = nullptr;
    char* m_end = nullptr;
    std::array<FreeBlock*, kLargest / kGrain + 1> m_free{};
};

/// Never destroyed, so that objects freed while the program ends still find it.
Pool& ThePool() {
    static Pool* const pool = new Pool;
    return *pool;
}

}  // namespace

void* Allocate(std::size_t bytes) {
    return ThePool().Take(bytes);
}

void Free(void* block, std::size_t bytes) noexcept {
    if (block) ThePool().Give(block, bytes);
}

}  // namespace Engine::Arena
