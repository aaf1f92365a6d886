#include "gui/graphics/WindowsTimer.h"

namespace vqlibs {
namespace timing {

bool TimerListenerAccu::FireOnTimer(TimerEvent& event) {
    return FireEach([&event](ITimerListener* listener) { listener->OnTimer(event); });
}

BEGIN_MESSAGE_MAP(WindowsTimer, MessageWindow)
ON_WM_TIMER()
END_MESSAGE_MAP()

WindowsTimer::WindowsTimer()
    : m_interval(kDefaultInterval), m_timerId(0), m_previousTime(0), m_running(false) {}

WindowsTimer::~WindowsTimer() {
    Stop();
    DestroyWindow();
}

UINT_PTR WindowsTimer::Start(UINT timerId) {
    if (m_running) Stop();
    m_previousTime = ::timeGetTime();
    const UINT_PTR answer = m_hWnd != NULL ? SetTimer(timerId, m_interval) : 0;
    // A window's timer is known by the id it was set with; the answer only tells success (for id 0 it
    // is another number).
    m_timerId = timerId;
    m_running = true;
    return answer;
}

bool WindowsTimer::Stop() {
    BOOL result = TRUE;
    if (m_running && m_hWnd != NULL && ::IsWindow(m_hWnd)) result = KillTimer(m_timerId);
    m_timerId = 0;
    m_running = false;
    return result == 1;
}

void WindowsTimer::OnTimer(UINT_PTR) {
    const UINT32 now = ::timeGetTime();
    // Unsigned difference: right across a wrap of the millisecond clock.
    TimerEvent event = {now - m_previousTime, m_previousTime, m_interval};
    // Taken before the listeners ran, so their time counts towards the next tick.
    m_previousTime = now;
    // A listener may destroy the timer: then its window is gone too and nothing is left to do.
    if (!FireOnTimer(event)) return;
    Default();
}

} // namespace timing
} // namespace vqlibs
