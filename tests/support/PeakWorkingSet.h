// The process's peak working set, for tests that bound what one operation may cost in memory.
#pragma once

#include <cstddef>

// Bytes; 0 when the system cannot tell.
size_t PeakWorkingSetBytes();
