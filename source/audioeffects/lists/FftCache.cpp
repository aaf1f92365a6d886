/*
 * Keeps one process-wide table of IPP FFT specs and work buffers, shared through a use count. The
 * first AcquireFftCache builds the table, and the ReleaseFftCache that brings the count to 0 frees
 * it. Each entry point takes the table's mutex, so building and freeing never overlap.
 */
#include "source/audioeffects/lists/FftCache.h"

#include "platform/ipp/IppSignal.h"

#include <mutex>

namespace {

constexpr int kBanks = 2;
constexpr int kOrders = 16;

struct FftEntry {
    IppsFFTSpec_R_32f* spec = nullptr;
    Ipp8u* work = nullptr;
    int counter = 0;
};

struct FftCache {
    std::mutex lock; // effects are created and released on any thread
    int useCount = 0;
    bool built = false;
    FftEntry entries[kBanks][kOrders];
};

FftCache& Cache() {
    static FftCache cache;
    return cache;
}

void Build(FftCache& cache) {
    for (auto& bank : cache.entries)
        for (int order = 0; order < kOrders; ++order) {
            FftEntry& e = bank[order];
            // The order is a power of two: order 10 serves 1024 samples. An order that fails is
            // skipped and its work buffer stays null.
            if (ippsFFTInitAlloc_R_32f(&e.spec, order, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone) != ippStsNoErr)
                continue;
            int size = 0;
            ippsFFTGetBufSize_R_32f(e.spec, &size);
            e.work = size >= 1 ? ippsMalloc_8u(size) : nullptr;
            e.counter = 0;
        }
    cache.built = true;
}

void Free(FftCache& cache) {
    for (auto& bank : cache.entries)
        for (FftEntry& e : bank) {
            if (e.spec) ippsFFTFree_R_32f(e.spec);
            ippsFree(e.work);
            e = FftEntry();
        }
    cache.built = false;
}

} // namespace

void AcquireFftCache() {
    FftCache& cache = Cache();
    std::lock_guard<std::mutex> guard(cache.lock);
    if (cache.useCount++ <= 0) Build(cache);
}

void ReleaseFftCache(bool force) {
    FftCache& cache = Cache();
    std::lock_guard<std::mutex> guard(cache.lock);
    --cache.useCount;
    if (cache.useCount > 0 && !force) return;
    // Without the reset a surplus release would leave -1, and the next two Acquires would both
    // build, the second over entries already in use.
    cache.useCount = 0;
    if (cache.built) Free(cache);
}

int GetFftCacheUseCount() {
    FftCache& cache = Cache();
    std::lock_guard<std::mutex> guard(cache.lock);
    return cache.useCount;
}
bool IsFftCacheBuilt() {
    FftCache& cache = Cache();
    std::lock_guard<std::mutex> guard(cache.lock);
    return cache.built;
}
