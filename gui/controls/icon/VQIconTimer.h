// The icon's tick source: a window timer that its owner can give up from inside one of its own ticks.
#pragma once

#include "gui/graphics/WindowsTimer.h"

class CVQIconTimer : public vqlibs::timing::WindowsTimer {
public:
    CVQIconTimer() = default;
    // Stops, drops its listeners and deletes itself once the tick being delivered has ended.
    void Retire();

protected:
    void PostNcDestroy() override;

private:
    ~CVQIconTimer() override = default;
    bool m_retired = false;
    friend struct CVQIconTimerDelete;
};

// Deletes a timer outside its ticks (the owner's normal end).
struct CVQIconTimerDelete {
    void operator()(CVQIconTimer* timer) const { delete timer; }
};
