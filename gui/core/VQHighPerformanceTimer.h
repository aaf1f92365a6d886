// A stopwatch on the performance counter.
#pragma once

#include "platform/WinCommon.h"

class CVQHighPerformanceTimer {
public:
    CVQHighPerformanceTimer();
    virtual ~CVQHighPerformanceTimer() = default;

    // Seconds since the previous call (or construction); 0 without a performance counter.
    double GetElapsed();

private:
    LONGLONG m_last = 0;
    double m_secondsPerTick = 0.0;
};
