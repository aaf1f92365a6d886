/*
 * Blocks come from the process heap, and both totals add the size HeapSize reports for the block,
 * so a block counts the same when it is freed as when it was allocated.
 */
#include "gui/graphics/CountedMemory.h"

#include "platform/WinCommon.h"

namespace {

volatile LONG64 s_allocated = 0;
volatile LONG64 s_freed = 0;

LONG64 UsableSize(void* block) {
    SIZE_T size = HeapSize(GetProcessHeap(), 0, block);
    // HeapSize answers (SIZE_T)-1 on failure, which counts as 0.
    return size == static_cast<SIZE_T>(-1) ? 0 : static_cast<LONG64>(size);
}

} // namespace

void* AllocCountedMemory(size_t size) {
    if (size == 0) return nullptr;
    void* block = HeapAlloc(GetProcessHeap(), 0, size);
    if (block) InterlockedExchangeAdd64(&s_allocated, UsableSize(block));
    return block;
}

void FreeCountedMemory(void* block) {
    if (!block) return;
    // Measured before HeapFree, because a freed block has no size to ask for.
    InterlockedExchangeAdd64(&s_freed, UsableSize(block));
    HeapFree(GetProcessHeap(), 0, block);
}

unsigned long long GetCountedMemoryAllocated() {
    return static_cast<unsigned long long>(s_allocated);
}

unsigned long long GetCountedMemoryFreed() {
    return static_cast<unsigned long long>(s_freed);
}
