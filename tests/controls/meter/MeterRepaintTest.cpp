#include "MeterTestSupport.h"

using namespace metertest;

namespace {

RECT UpdateRect(CWnd& window) {
    RECT r = {0, 0, 0, 0};
    ::GetUpdateRect(window.GetSafeHwnd(), &r, FALSE);
    return r;
}

bool HasUpdate(CWnd& window) {
    return ::GetUpdateRect(window.GetSafeHwnd(), NULL, FALSE) != FALSE;
}

// While its paint is pending the meter does not invalidate again; the paint still covers every change.
TEST(MeterRepaint, ChangesWhileAPaintIsPendingAreCoveredByThatPaintAndTheNextChangeInvalidatesAgain) {
    CMeterHost host;
    CTestMeter meter;
    MakeMeter(meter, host, 0, 24, 40);
    meter.SetBars(2, 10, 4, 0, RGB(0, 0, 0));
    meter.UpdateWindow();
    ASSERT_FALSE(HasUpdate(meter));
    meter.SetLevel(0, 0.25f);
    meter.SetLevel(1, 0.75f);
    meter.SetLevel(0, 1.0f);
    const RECT pending = UpdateRect(meter);
    EXPECT_LE(pending.left, 0);
    EXPECT_GE(pending.right, 24);
    EXPECT_LE(pending.top, 0);
    meter.UpdateWindow();
    EXPECT_FALSE(HasUpdate(meter));
    meter.SetLevel(1, 0.0f);
    EXPECT_TRUE(HasUpdate(meter));
    meter.UpdateWindow();
    meter.Redraw(FALSE);
    EXPECT_TRUE(HasUpdate(meter));
}

} // namespace
