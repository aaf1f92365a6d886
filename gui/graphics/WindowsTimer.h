// A window timer on a message-only window that reports every tick to its listeners.
#pragma once

#include "gui/graphics/FiringListenerAccu.h"
#include "gui/graphics/MessageWindow.h"

namespace vqlibs {
namespace timing {

// What a listener receives on each tick.
struct TimerEvent {
    UINT32 elapsed;      // ms since the previous tick (of Start for the first one)
    UINT32 previousTime; // timeGetTime of the previous tick
    UINT32 interval;     // the timer's interval in ms
};

class ITimerListener {
public:
    virtual ~ITimerListener() {}
    virtual void OnTimer(TimerEvent& event) = 0;
};

class TimerListenerAccu : public CFiringListenerAccu<ITimerListener> {
public:
    // Calls every listener in the order added; false when one of them destroyed the list.
    bool FireOnTimer(TimerEvent& event);
};

// Ticks arrive as WM_TIMER in the message loop of the thread that made the object.
class WindowsTimer : public MessageWindow, public TimerListenerAccu {
public:
    static const UINT32 kDefaultInterval = 40;

    WindowsTimer();
    // Stops the timer and destroys the window.
    ~WindowsTimer() override;

    UINT32 GetInterval() const { return m_interval; }
    // Takes effect at the next Start.
    void SetInterval(UINT32 milliseconds) { m_interval = milliseconds; }
    // Kills a timer already set, then sets one with this id; the next tick measures from now.
    UINT_PTR Start(UINT timerId);
    // TRUE when the kill answered 1, or when the window is already gone.
    bool Stop();
    bool IsRunning() const { return m_running; }

    void OnTimer(UINT_PTR nIDEvent);

protected:
    DECLARE_MESSAGE_MAP()

private:
    UINT32 m_interval;
    UINT_PTR m_timerId;
    UINT32 m_previousTime;
    bool m_running;
};

} // namespace timing
} // namespace vqlibs
