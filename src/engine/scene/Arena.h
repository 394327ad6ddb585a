#pragma once

#include <cstddef>

namespace Engine::Arena {

/// Memory for the scene's objects and components. It keeps them close together, on large pages where the
/// system gives them, so that a frame's walk over a crowd touches few pages. A block is rounded up to 16 bytes;
/// one larger than 1 KiB, and any once the arena's addresses run out, comes from the ordinary heap. A freed block
/// is kept for the next of its size. Safe on any thread.
void* Allocate(std::size_t bytes);
/// `bytes` as it was allocated.
void Free(void* block, std::size_t bytes) noexcept;

/// For a container whose elements are read in every frame, beside their owner.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* elements, std::size_t count) noexcept { Free(elements, count * sizeof(T)); }
    bool operator==(const Allocator& /*other*/) const { return true; }
};

}  // namespace Engine::Arena
