// Nothrow allocations that fail on demand, for tests of out-of-memory paths. Linking this replaces
// the nothrow operator new of the test program; with the counter at -1 it only passes through.
#pragma once

#include <atomic>

// Counts nothrow allocations down to one that fails (0 fails the next one); -1 lets every one through.
extern std::atomic<int> g_nothrowAllocsBeforeFailure;
