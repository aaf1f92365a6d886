#include "KnobTestSupport.h"

using namespace knobtest;

namespace {

// While its paint is pending the knob does not invalidate again; the paint still comes and the next
// change after it invalidates again.
TEST(KnobRepaint, ValueChangesWhileAPaintIsPendingAreCoveredByThatPaint) {
    CKnobParent parent;
    CTestKnob knob;
    MakeKnob(knob, parent, 3470, 100, 0, 0, 0);
    knob.UpdateWindow();
    ASSERT_FALSE(HasPendingUpdate(knob.GetSafeHwnd()));
    knob.SetValue(10);
    knob.SetValue(20);
    const RECT pending = PendingUpdateRect(knob.GetSafeHwnd());
    EXPECT_EQ(0, pending.left);
    EXPECT_EQ(0, pending.top);
    EXPECT_EQ(40, pending.right);
    EXPECT_EQ(40, pending.bottom);
    knob.UpdateWindow();
    EXPECT_FALSE(HasPendingUpdate(knob.GetSafeHwnd()));
    knob.SetValue(30);
    EXPECT_TRUE(HasPendingUpdate(knob.GetSafeHwnd()));
}

} // namespace
