/*
 * Turns differences of the performance counter into seconds, each reading becoming the start of
 * the next interval; a scale of zero marks a missing counter.
 */
#include "gui/core/VQHighPerformanceTimer.h"

CVQHighPerformanceTimer::CVQHighPerformanceTimer() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    if (::QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0 &&
        ::QueryPerformanceCounter(&now)) {
        // At 10,000,000 ticks per second, 25,000 ticks become 0.0025 seconds.
        m_secondsPerTick = 1.0 / static_cast<double>(frequency.QuadPart);
        m_last = now.QuadPart;
    }
}

double CVQHighPerformanceTimer::GetElapsed() {
    LARGE_INTEGER now;
    if (m_secondsPerTick == 0.0 || !::QueryPerformanceCounter(&now)) return 0.0;
    const double elapsed = static_cast<double>(now.QuadPart - m_last) * m_secondsPerTick;
    m_last = now.QuadPart;
    return elapsed;
}
