/*
 * Checks that the FFT cache's use count stays exact while eight threads acquire and then release
 * it at once, and that the banks exist after the acquisitions and afterwards only if uses remain.
 */
#include "source/audioeffects/lists/FftCache.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// Effects are created on any thread: concurrent acquisitions are all counted and build the banks once.
TEST(FftCache, ConcurrentAcquisitionsAreAllCounted) {
    // Expectations are relative to this count, so uses held before the test do not disturb it.
    const int before = GetFftCacheUseCount();
    constexpr int kThreads = 8;
    constexpr int kRounds = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kRounds; ++i)
                AcquireFftCache();
        });
    for (std::thread& thread : threads)
        thread.join();
    // 8 * 500 = 4000 acquisitions; a single lost update would show here.
    EXPECT_EQ(before + kThreads * kRounds, GetFftCacheUseCount());
    EXPECT_TRUE(IsFftCacheBuilt());

    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kRounds; ++i)
                ReleaseFftCache(false);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(before, GetFftCacheUseCount());
    EXPECT_EQ(before > 0, IsFftCacheBuilt());
}
