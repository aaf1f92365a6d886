// Heap blocks for image headers and pixels, counted in two program-wide totals for diagnostics.
#pragma once

#include <cstddef>

// Null for size 0 or when the heap refuses; adds the block's usable size to the allocated total.
void* AllocCountedMemory(size_t size);
// Ignores null; adds the block's usable size to the freed total.
void FreeCountedMemory(void* block);

unsigned long long GetCountedMemoryAllocated();
unsigned long long GetCountedMemoryFreed();
