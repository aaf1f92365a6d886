// The clock of the benchmarks, and the best time per call over several timed runs.
#pragma once

#include "platform/WinCommon.h"

#include <algorithm>

// Seconds on the performance counter.
inline double Now() {
    LARGE_INTEGER c, f;
    QueryPerformanceCounter(&c);
    QueryPerformanceFrequency(&f);
    return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

// The best seconds per call over five runs of about runSeconds each; afterRun() ends each run (for
// example flushing queued drawing) inside the timing.
template <class F, class After> double BestSecondsPerCall(F call, double runSeconds, After afterRun) {
    double once = Now();
    call();
    once = std::max(Now() - once, 1e-6);
    const int repeats = std::max(1, static_cast<int>(runSeconds / once));
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        const double start = Now();
        for (int r = 0; r < repeats; ++r)
            call();
        afterRun();
        best = std::min(best, (Now() - start) / repeats);
    }
    return best;
}

template <class F> double BestSecondsPerCall(F call, double runSeconds) {
    return BestSecondsPerCall(call, runSeconds, [] {});
}
