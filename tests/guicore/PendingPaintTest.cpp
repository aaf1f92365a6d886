#include "GuiCoreTestSupport.h"

#include "gui/core/VQPendingPaint.h"

namespace {

bool Covers(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST(PendingPaint, AnInvalidationThePendingUpdateCoversIsNotRepeatedUntilThePaint) {
    CRecordingParent window;
    ::ValidateRect(window.GetSafeHwnd(), NULL);
    CVQPendingPaint pending;
    const RECT top = {0, 0, 50, 20};
    const RECT lower = {0, 100, 50, 120};
    const RECT between = {10, 40, 40, 60};
    EXPECT_TRUE(pending.Invalidate(&window, &top, FALSE));
    EXPECT_TRUE(pending.IsPending());
    EXPECT_FALSE(pending.Invalidate(&window, &top, FALSE));
    // A part outside: the update grows to one rectangle over both, which then covers what lies between.
    EXPECT_TRUE(pending.Invalidate(&window, &lower, FALSE));
    EXPECT_TRUE(Covers(PendingUpdateRect(window.GetSafeHwnd()), RECT{0, 0, 50, 120}));
    EXPECT_FALSE(pending.Invalidate(&window, &between, FALSE));
    // An erasing one is passed on once.
    EXPECT_TRUE(pending.Invalidate(&window, &between, TRUE));
    EXPECT_FALSE(pending.Invalidate(&window, &top, TRUE));
    EXPECT_TRUE(pending.Invalidate(&window, nullptr, FALSE));
    EXPECT_FALSE(pending.Invalidate(&window, &lower, TRUE));
    EXPECT_FALSE(pending.Invalidate(&window, nullptr, FALSE));
    // After the paint the next one reaches the window again.
    window.UpdateWindow();
    pending.Painted();
    EXPECT_FALSE(HasPendingUpdate(window.GetSafeHwnd()));
    EXPECT_TRUE(pending.Invalidate(&window, &between, FALSE));
    EXPECT_TRUE(Covers(PendingUpdateRect(window.GetSafeHwnd()), between));
}

TEST(PendingPaint, NoWindowOrAnEmptyPartAsksNothing) {
    CVQPendingPaint pending;
    CWnd unmade;
    const RECT part = {0, 0, 10, 10};
    EXPECT_FALSE(pending.Invalidate(nullptr, &part, FALSE));
    EXPECT_FALSE(pending.Invalidate(&unmade, &part, FALSE));
    CRecordingParent window;
    const RECT empty = {5, 5, 5, 9};
    EXPECT_FALSE(pending.Invalidate(&window, &empty, FALSE));
    EXPECT_FALSE(pending.IsPending());
}

} // namespace
