/*
 * Destroys a window timer, and the driver that owns one, from inside a tick, and stops a timer
 * started with id zero. A TickAction counts its calls and can act on the timer from within one,
 * while PumpUntil runs the message loop until its condition holds or the time given runs out. The
 * window handle is fetched early, because it can still be asked about once the timer object is
 * gone.
 */
#include "AnimationTestSupport.h"

#include "tests/support/ParkedMemory.h"

using vqlibs::animation::AnimationHelper;
using vqlibs::timing::ITimerListener;
using vqlibs::timing::TimerEvent;
using vqlibs::timing::WindowsTimer;

namespace {

// Counts ticks; runs action inside each one.
struct TickAction : ITimerListener {
    void OnTimer(TimerEvent&) override {
        ++ticks;
        // The count goes up first, so a tick whose action deletes the timer still shows in ticks.
        if (action) action();
    }
    int ticks = 0;
    std::function<void()> action;
};

TEST(TimerLifetime, ATimerDeletedInItsOwnTickIsNotTouchedAgain) {
    for (bool deleterFirst : {true, false}) {
        SCOPED_TRACE(deleterFirst ? "the deleting listener first" : "the deleting listener second");
        auto* timer = new Parked<WindowsTimer>();
        const HWND hWnd = timer->GetSafeHwnd();
        TickAction before, deleter, after;
        bool deleted = false;
        deleter.action = [&] {
            delete timer;
            deleted = true;
        };
        // With before in front, the deletion comes from the second listener instead of the first,
        // after one tick has been handed out normally.
        if (!deleterFirst) timer->Add(&before);
        timer->Add(&deleter);
        timer->Add(&after);
        timer->SetInterval(10);
        timer->Start(7);
        ASSERT_TRUE(PumpUntil([&] { return deleted; }, 60000));
        // A few more rounds of the loop: no tick of the freed timer arrives.
        PumpUntil([] { return false; }, 60);
        EXPECT_EQ(1, deleter.ticks);
        EXPECT_EQ(0, after.ticks);
        EXPECT_FALSE(::IsWindow(hWnd));
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
    }
}

TEST(TimerLifetime, ADriverReleasedInsideItsOwnTickGoesAfterTheTick) {
    AnimationHelper::ReleaseInstance();
    HWND hWnd = NULL;
    TickAction releaser;
    {
        // This share ends with the block; if it lasted longer, the window would outlive
        // ReleaseInstance and the check on it would fail.
        SmartPointer<AnimationHelper> driver = AnimationHelper::GetInstance();
        hWnd = driver->GetTimer()->GetSafeHwnd();
        releaser.action = [] { AnimationHelper::ReleaseInstance(); };
        driver->GetTimer()->Add(&releaser);
    }
    ASSERT_TRUE(PumpUntil([&] { return releaser.ticks > 0; }, 60000));
    PumpUntil([] { return false; }, 90);
    EXPECT_EQ(1, releaser.ticks);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_TRUE(AnimationHelper::FindInstance().IsNull());
}

TEST(TimerLifetime, StopKillsATimerStartedWithIdZero) {
    WindowsTimer timer;
    TickAction counter;
    timer.Add(&counter);
    timer.SetInterval(10);
    EXPECT_NE(0u, timer.Start(0));
    EXPECT_TRUE(timer.Stop());
    PumpUntil([] { return false; }, 120);
    EXPECT_EQ(0, counter.ticks);
    // Nothing is left to kill.
    EXPECT_FALSE(::KillTimer(timer.GetSafeHwnd(), 0));
}

} // namespace
