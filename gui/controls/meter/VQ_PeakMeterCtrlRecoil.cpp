// The timed fall-back of the meter's shown levels and held peaks.
#include "gui/controls/meter/VQ_PeakMeterCtrl.h"

#include <algorithm>

void CVQ_PeakMeterCtrl::RecoilTick() {
    if (GetOptions() & VQP_VOLTMETER) return;
    CLife life(LifeList());
    const DWORD now = GetClock();
    LevelRecoil(now);
    if (!life.Destroyed()) PeakRecoil(now);
}

// Each bar falls from its own start time and ends its own fall when it reaches its level.
void CVQ_PeakMeterCtrl::LevelRecoil(DWORD now) {
    if (!m_look || m_nLevelRecoilHold != 0 || m_nRecoilAccelerationLevel == 0) return;
    CLife life(LifeList());
    const int count = std::min<int>(m_nBarCount, VQPM_MAX_BARS);
    for (int i = 0; i < count; ++i) {
        const DWORD start = m_levelRecoilStart[i];
        if (start == 0 || now - start <= static_cast<DWORD>(m_nRecoilDelayLevel)) continue;
        const DWORD elapsed = now - static_cast<DWORD>(m_nRecoilDelayLevel) - start;
        const int shown = m_look->GetBarPixel(i);
        const int target = LevelToPixel(GetLevel(static_cast<short>(i)));
        const double fallen = shown - static_cast<double>(elapsed / 80.0f) * (0.1 * shown);
        const int next = std::max(target, static_cast<int>(std::max(fallen, -1.0)));
        if (next <= target) m_levelRecoilStart[i] = 0;
        if (next == shown) continue;
        m_look->SetBarPixel(i, next);
        const CVQSize<int> size = GetSize();
        RECT rect = {0, 0, size.cx, size.cy};
        m_look->GetBarUpdateRect(i, next, shown, &rect, this);
        // A windowless meter asks its host, whose code may end the meter.
        InvalidateBarRect(rect, FALSE);
        if (life.Destroyed()) return;
    }
}

// The held peak falls with the square of the time since its delay ended, down to the bar's level.
void CVQ_PeakMeterCtrl::PeakRecoil(DWORD now) {
    if (m_nPeakRecoilHold != 0 || m_nRecoilAccelerationPeak == 0) return;
    const int count = std::min<int>(m_nBarCount, VQPM_MAX_BARS);
    const bool negative = (GetOptions() & VQP_NEGATIVE) != 0;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const DWORD start = m_peakRecoilStart[i];
        if (start == 0 || now - start <= static_cast<DWORD>(m_nRecoilDelayPeak)) continue;
        const float s = static_cast<float>(now - static_cast<DWORD>(m_nRecoilDelayPeak) - start) / 1000.0f;
        const double a = m_nRecoilAccelerationPeak / 1000.0 * m_fRange;
        const short bar = static_cast<short>(i);
        const float peak = GetPeak(bar);
        const float level = GetLevel(bar);
        double w = std::max(static_cast<double>(peak) - 0.5 * a * s * s, static_cast<double>(level));
        if (w <= level) m_peakRecoilStart[i] = 0;
        if (static_cast<float>(w) == peak) continue;
        // The peak is stored as it is fed: minus the range reads it back under VQP_NEGATIVE.
        if (negative) w += m_fRange;
        SetPeak(i, static_cast<float>(w));
        changed = true;
    }
    if (changed) Redraw(FALSE);
}
