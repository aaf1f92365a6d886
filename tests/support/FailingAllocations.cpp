/*
 * Replaces the nothrow operator new with one that can return null on a chosen call.
 */
#include "tests/support/FailingAllocations.h"

#include <new>

std::atomic<int> g_nothrowAllocsBeforeFailure{-1};

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Starting at 2, two allocations go through, the third returns null and the counter rests at
    // -1.
    const int left = g_nothrowAllocsBeforeFailure.load();
    if (left >= 0) {
        g_nothrowAllocsBeforeFailure = left - 1;
        if (left == 0) return nullptr;
    }
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}
