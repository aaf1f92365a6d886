#include "KnobTestSupport.h"

using namespace knobtest;

namespace {

RECT UpdateRect(CWnd& window) {
    RECT r = {0, 0, 0, 0};
    ::GetUpdateRect(window.GetSafeHwnd(), &r, FALSE);
    return r;
}

bool HasUpdate(CWnd& window) {
    return ::GetUpdateRect(window.GetSafeHwnd(), NULL, FALSE) != FALSE;
}

// While its paint is pending the knob does not invalidate again; the paint still comes and the next
// change after it invalidates again.
TEST(KnobRepaint, ValueChangesWhileAPaintIsPendingAreCoveredByThatPaint) {
    CKnobParent parent;
    CTestKnob knob;
    MakeKnob(knob, parent, 3470, 100, 0, 0, 0);
    knob.UpdateWindow();
    ASSERT_FALSE(HasUpdate(knob));
    knob.SetValue(10);
    knob.SetValue(20);
    const RECT pending = UpdateRect(knob);
    EXPECT_EQ(0, pending.left);
    EXPECT_EQ(0, pending.top);
    EXPECT_EQ(40, pending.right);
    EXPECT_EQ(40, pending.bottom);
    knob.UpdateWindow();
    EXPECT_FALSE(HasUpdate(knob));
    knob.SetValue(30);
    EXPECT_TRUE(HasUpdate(knob));
}

} // namespace
