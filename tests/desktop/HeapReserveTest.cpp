#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/HeapReserve.h"

namespace {

/// The share of the pages from `start` to `end` that are resident.
double ResidentShare(const char* start, const char* end) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(start) / page * page;
    const std::size_t count = (reinterpret_cast<std::uintptr_t>(end) - first + page - 1) / page;
    std::vector<unsigned char> resident(count);
    if (mincore(reinterpret_cast<void*>(first), count * page, resident.data()) != 0) return 0;
    return double(std::ranges::count_if(resident, [](unsigned char bits) { return bits & 1; })) / double(count);
}

bool BecomesResident(const char* start, const char* end) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ResidentShare(start, end) < 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ResidentShare(start, end) == 1;
}

TEST(HeapReserveTest, WhatTheHeapGrowsByIsMadeResidentBeforeItIsWritten) {
#if !defined(__linux__) || !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the heap is kept only where it grows by the program break";
#endif
    Desktop::HeapReserve reserve;
    // More than the heap has free, so that it grows, and less than the system would be asked to map apart.
    const std::size_t kBlock = mallinfo2().fordblks + (1 << 20);
    if (kBlock >= 8 << 20) GTEST_SKIP() << "the heap has much room already, left by other tests";
    const auto* const before = static_cast<const char*>(sbrk(0));
    char* const block = static_cast<char*>(std::malloc(kBlock));
    ASSERT_TRUE(block);
    ASSERT_GE(block + kBlock, before);
    EXPECT_LT(ResidentShare(block, block + kBlock), 0.5) << "nothing has written to the block yet";

    reserve.Keep();
    EXPECT_TRUE(BecomesResident(block, block + kBlock));
    // It grew by a reserve beyond the block, for the allocations to come.
    const auto* const end = static_cast<const char*>(sbrk(0));
    EXPECT_GE(end - (block + kBlock), 8 << 20);
    EXPECT_TRUE(BecomesResident(block + kBlock, end));
    std::free(block);
}

}  // namespace
