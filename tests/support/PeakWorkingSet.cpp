/*
 * Reads the current process's memory counters and returns the peak; a failed query gives 0.
 */
#include "tests/support/PeakWorkingSet.h"

#include "platform/WinCommon.h"

#include <psapi.h>

size_t PeakWorkingSetBytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return counters.PeakWorkingSetSize;
}
