// Objects whose freed memory stays parked, so that a read or write after their deletion shows.
#pragma once

#include "platform/WinCommon.h"

#include <cstddef>
#include <vector>

// The memory of a parked object is made inaccessible when it is deleted and kept until the test checks it:
// any later read or write of it is recorded (and then let through, so that the test fails instead of the
// program).
class CParkedMemory {
public:
    static void* Allocate(size_t size);
    static void Park(void* block, size_t size);
    // True when no parked block was touched after its deletion; frees them.
    static bool UntouchedSinceFreed();

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* info);
    struct Block {
        void* bytes;
        size_t size;
    };
    static std::vector<Block> s_blocks;
    static bool s_touched;
};

template <class T> class Parked : public T {
public:
    using T::T;
    static void* operator new(size_t size) { return CParkedMemory::Allocate(size); }
    static void operator delete(void* block, size_t size) { CParkedMemory::Park(block, size); }
};
