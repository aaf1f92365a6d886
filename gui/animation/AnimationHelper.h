// The process-wide animation driver: one 30 ms window timer ticking the animation manager.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/animation/AnimationManager.h"
#include "gui/graphics/WindowsTimer.h"

namespace vqlibs {
namespace animation {

class AnimationHelper : public timing::ITimerListener {
public:
    static const UINT32 kInterval = 30;
    static const UINT kTimerId = 1;

    // The driver, made on first use on the calling thread (which receives its ticks).
    static SmartPointer<AnimationHelper> GetInstance();
    // The driver when it was made, else null; never makes one.
    static SmartPointer<AnimationHelper> FindInstance();
    // Drops the process's share: the last share stops the timer and destroys its window. Called by
    // the library's shutdown on the GUI thread (never from DLL detach); a later GetInstance makes a
    // new driver.
    static void ReleaseInstance();
    // The objects that animate (on the GUI thread) use the driver between these two: the last user's
    // release drops the process's share when no animation runs any more; else the driver ticks on
    // until the next user or the library's exit. Its window is a module window, so the application's
    // ExitInstance destroys it in any case.
    static SmartPointer<AnimationHelper> AddUser();
    static void ReleaseUser();

    AnimationHelper();
    ~AnimationHelper() override;
    AnimationHelper(const AnimationHelper&) = delete;
    AnimationHelper& operator=(const AnimationHelper&) = delete;

    SmartPointer<AnimationManager> GetManager() const { return m_manager; }
    SmartPointer<timing::WindowsTimer> GetTimer() const { return m_timer; }

    // Ticks the manager.
    void OnTimer(timing::TimerEvent& event) override;

private:
    SmartPointer<AnimationManager> m_manager;
    SmartPointer<timing::WindowsTimer> m_timer;
};

} // namespace animation
} // namespace vqlibs
