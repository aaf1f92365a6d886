/*
 * Runs real window timers through the message loop and checks their clock arithmetic, restart and
 * stop, removal of a listener within a tick, and the lifetime of the shared AnimationHelper that
 * drives animations from such a timer. TickRecorder keeps a copy of each event with the time of
 * the call, and the tests compare the two once PumpUntil has let enough ticks through. The helper
 * outlives a single test, so its tests start with ReleaseInstance to get rid of one left behind.
 */
#include "AnimationTestSupport.h"

#include "gui/animation/AnimationHelper.h"

#include <numeric>

using vqlibs::timing::TimerEvent;
using vqlibs::timing::WindowsTimer;

namespace {

// Records each tick with the clock as the listener saw it; spends sleepMs in every other tick.
class TickRecorder : public vqlibs::timing::ITimerListener {
public:
    void OnTimer(TimerEvent& event) override {
        events.push_back(event);
        // The time is taken before the sleep, so a test can add sleepMs to it to get the earliest
        // moment of the next tick. The sleep falls on the 1st, 3rd and 5th tick and so on, that is
        // on even indexes.
        seenAt.push_back(::timeGetTime());
        if (sleepMs && events.size() % 2 == 1) ::Sleep(sleepMs);
    }
    std::vector<TimerEvent> events;
    std::vector<UINT32> seenAt;
    DWORD sleepMs = 0;
};

TEST(WindowsTimer, IsAMessageOnlyWindowThatStartsStopped) {
    WindowsTimer timer;
    ASSERT_TRUE(::IsWindow(timer.GetSafeHwnd()));
    HWND found = NULL;
    // Each search goes on behind the window found last, as other windows of this class may exist;
    // NULL ends the loop when the timer's own is not among them.
    do {
        found = ::FindWindowExA(HWND_MESSAGE, found, NULL, "CVQ_MessageWindow");
    } while (found != NULL && found != timer.GetSafeHwnd());
    EXPECT_EQ(timer.GetSafeHwnd(), found);
    EXPECT_FALSE(timer.IsWindowVisible());
    EXPECT_EQ(40u, timer.GetInterval());
    EXPECT_FALSE(timer.IsRunning());
}

TEST(WindowsTimer, ElapsedTimesAddUpToTheWallClock) {
    WindowsTimer timer;
    TickRecorder recorder;
    recorder.sleepMs = 25;
    timer.Add(&recorder);
    timer.SetInterval(20);
    const UINT32 before = ::timeGetTime();
    EXPECT_NE(0u, timer.Start(5));
    const UINT32 started = ::timeGetTime();
    EXPECT_TRUE(timer.IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return recorder.events.size() >= 8; }, 60000));
    timer.Stop();

    const std::vector<TimerEvent>& events = recorder.events;
    // The first event has no tick before it and measures from Start, so its previousTime must lie
    // between the two clock readings around that call.
    EXPECT_LE(before, events[0].previousTime);
    EXPECT_GE(started, events[0].previousTime);
    UINT32 total = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(20u, events[i].interval);
        // Each tick measures from the previous one, time spent in listeners included.
        if (i > 0) {
            EXPECT_EQ(events[i - 1].previousTime + events[i - 1].elapsed, events[i].previousTime);
        }
        // A tick's time lies between the listener's previous call (and its sleep) and this one.
        const UINT32 tickTime = events[i].previousTime + events[i].elapsed;
        EXPECT_LE(tickTime, recorder.seenAt[i]);
        if (i > 0) {
            // An odd i follows a tick that slept: for i = 1, tick 0 slept 25 ms after seenAt[0],
            // so tick 1 cannot come before seenAt[0] + 25.
            EXPECT_GE(tickTime, recorder.seenAt[i - 1] + (i % 2 == 1 ? recorder.sleepMs : 0));
        }
        total += events[i].elapsed;
    }
    // The elapsed values join end to end, so their sum runs from Start to the last tick. With
    // eight events the sleeps at indexes 0, 2, 4 and 6 lie inside that span, which gives at least
    // 4 * 25 = 100 ms.
    EXPECT_LE(total, recorder.seenAt.back() - before);
    EXPECT_GE(total, 4u * recorder.sleepMs);
}

TEST(WindowsTimer, StartTwiceLeavesOneTimer) {
    WindowsTimer timer;
    TickRecorder recorder;
    timer.Add(&recorder);
    timer.Start(1);
    ::Sleep(60);
    // The 60 ms slept exceed the default interval of 40, so the first timer is already due; a tick
    // still measuring from Start(1) would show a previousTime before restart.
    const UINT32 restart = ::timeGetTime();
    timer.Start(2);
    // The first timer is gone: killing it again fails.
    EXPECT_FALSE(::KillTimer(timer.GetSafeHwnd(), 1));
    ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }, 60000));
    EXPECT_LE(restart, recorder.events[0].previousTime);
    EXPECT_TRUE(timer.Stop());
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(::KillTimer(timer.GetSafeHwnd(), 2));
}

TEST(WindowsTimer, StopAfterTheWindowIsGoneSucceeds) {
    WindowsTimer timer;
    timer.Start(3);
    timer.DestroyWindow();
    EXPECT_TRUE(timer.Stop());
    EXPECT_FALSE(timer.IsRunning());
    // No window: a start gets no timer but counts as running.
    EXPECT_EQ(0u, timer.Start(3));
    EXPECT_TRUE(timer.IsRunning());
}

TEST(WindowsTimer, AListenerMayRemoveItselfDuringATick) {
    struct Leaver : vqlibs::timing::ITimerListener {
        WindowsTimer* timer = nullptr;
        int ticks = 0;
        // Remove is called while the timer is handing out the tick; the recorder added behind this
        // listener must still get its own.
        void OnTimer(TimerEvent&) override {
            ++ticks;
            timer->Remove(this);
        }
    };
    WindowsTimer timer;
    Leaver leaver;
    leaver.timer = &timer;
    TickRecorder after;
    timer.Add(&leaver);
    timer.Add(&after);
    timer.SetInterval(10);
    timer.Start(4);
    ASSERT_TRUE(PumpUntil([&] { return after.events.size() >= 3; }, 60000));
    EXPECT_EQ(1, leaver.ticks);
}

TEST(AnimationHelper, IsMadeOnFirstUseAndDestroyedWithTheLastShare) {
    using vqlibs::animation::AnimationHelper;
    AnimationHelper::ReleaseInstance();
    EXPECT_TRUE(AnimationHelper::FindInstance().IsNull());
    SmartPointer<AnimationHelper> driver = AnimationHelper::GetInstance();
    EXPECT_EQ(driver.Get(), AnimationHelper::GetInstance().Get());
    SmartPointer<WindowsTimer> timer = driver->GetTimer();
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(30u, timer->GetInterval());
    const HWND hWnd = timer->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hWnd));

    // Its real timer ticks the manager.
    Knob knob;
    SmartPointer<KnobAnimation> animation(new KnobAnimation(&knob.Value));
    animation->To = short(9);
    animation->Duration = 60u;
    driver->GetManager()->Add(SmartPointer<vqlibs::animation::IAnimation>(animation), false);
    EXPECT_TRUE(PumpUntil([&] { return animation->IsFinished(); }, 60000));
    EXPECT_EQ(9, knob.m_value);

    timer.Release();
    driver.Release();
    AnimationHelper::ReleaseInstance();
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_TRUE(AnimationHelper::FindInstance().IsNull());
}

TEST(AnimationHelper, GoesWithItsLastUserOnceNoAnimationRuns) {
    using vqlibs::animation::AnimationHelper;
    AnimationHelper::ReleaseInstance();
    SmartPointer<AnimationHelper> first = AnimationHelper::AddUser();
    // This call counts a second user, so two ReleaseUser calls are due. The pointer it returns is
    // a temporary share, gone at the end of the statement.
    EXPECT_EQ(first.Get(), AnimationHelper::AddUser().Get()) << "one driver for every user";
    const HWND hWnd = first->GetTimer()->GetSafeHwnd();
    first.Release();
    AnimationHelper::ReleaseUser();
    EXPECT_FALSE(AnimationHelper::FindInstance().IsNull()) << "a user is left";
    AnimationHelper::ReleaseUser();
    EXPECT_TRUE(AnimationHelper::FindInstance().IsNull());
    EXPECT_FALSE(::IsWindow(hWnd));
    AnimationHelper::ReleaseUser(); // one release too many changes nothing
    EXPECT_TRUE(AnimationHelper::FindInstance().IsNull());

    // A fade the last user left running goes on to its end.
    Knob knob;
    SmartPointer<KnobAnimation> animation(new KnobAnimation(&knob.Value));
    animation->To = short(4);
    animation->Duration = 60u;
    AnimationHelper::AddUser()->GetManager()->Add(SmartPointer<vqlibs::animation::IAnimation>(animation),
                                                  false);
    AnimationHelper::ReleaseUser();
    // No user is left, yet the running animation keeps the driver, which must go on ticking until
    // the knob reaches 4.
    ASSERT_FALSE(AnimationHelper::FindInstance().IsNull());
    EXPECT_TRUE(PumpUntil([&] { return animation->IsFinished(); }, 60000));
    EXPECT_EQ(4, knob.m_value);
    AnimationHelper::ReleaseInstance();
}

TEST(AnimationHelper, ItsWindowIsAModuleWindowThatTheApplicationsExitDestroys) {
    using vqlibs::animation::AnimationHelper;
    AnimationHelper::ReleaseInstance();
    SmartPointer<AnimationHelper> driver = AnimationHelper::GetInstance();
    const HWND hWnd = driver->GetTimer()->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hWnd));
    CWinApp other("other"); // not the module's application; its ExitInstance does the same work
    other.ExitInstance();
    EXPECT_FALSE(::IsWindow(hWnd));
    // The driver object is still held here; what went is the window, and the timer's handle is
    // cleared with it.
    EXPECT_EQ(nullptr, driver->GetTimer()->GetSafeHwnd());
    driver.Release();
    AnimationHelper::ReleaseInstance();
}

} // namespace
