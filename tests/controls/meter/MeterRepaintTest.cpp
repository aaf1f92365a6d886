#include "MeterTestSupport.h"

using namespace metertest;

namespace {

// While its paint is pending the meter does not invalidate again; the paint still covers every change.
TEST(MeterRepaint, ChangesWhileAPaintIsPendingAreCoveredByThatPaintAndTheNextChangeInvalidatesAgain) {
    CMeterHost host;
    CTestMeter meter;
    MakeMeter(meter, host, 0, 24, 40);
    meter.SetBars(2, 10, 4, 0, RGB(0, 0, 0));
    meter.UpdateWindow();
    ASSERT_FALSE(HasPendingUpdate(meter.GetSafeHwnd()));
    meter.SetLevel(0, 0.25f);
    meter.SetLevel(1, 0.75f);
    meter.SetLevel(0, 1.0f);
    const RECT pending = PendingUpdateRect(meter.GetSafeHwnd());
    EXPECT_LE(pending.left, 0);
    EXPECT_GE(pending.right, 24);
    EXPECT_LE(pending.top, 0);
    meter.UpdateWindow();
    EXPECT_FALSE(HasPendingUpdate(meter.GetSafeHwnd()));
    meter.SetLevel(1, 0.0f);
    EXPECT_TRUE(HasPendingUpdate(meter.GetSafeHwnd()));
    meter.UpdateWindow();
    meter.Redraw(FALSE);
    EXPECT_TRUE(HasPendingUpdate(meter.GetSafeHwnd()));
}

} // namespace
