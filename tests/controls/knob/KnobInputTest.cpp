/*
 * Drives a knob with presses, drags, double clicks and step messages, and checks its value
 * together with what its surroundings hear. The parent acts as the notify window and collects
 * values, while the log collects listener calls and can run a hook in the middle of one.
 * TakeValues() hands over what has arrived since the last call, so tests call it after set-up to
 * drop values they do not mean to check. A press has to come before a drag, because moves count
 * only while the knob holds the capture.
 */
#include "KnobTestSupport.h"

#include "gui/core/VQCoreSettings.h"
#include "tests/support/CoreSettingsScope.h"

using namespace knobtest;

namespace {

// The fixture's members outlive the knobs, which are local to each test body, so a knob still has
// its parent and its listener while it is being destroyed.
class CKnobInputTest : public ::testing::Test {
protected:
    CKnobParent parent;
    CKnobLog log;
};

TEST_F(CKnobInputTest, APressNudgesByOneAndTheNotifyWindowHearsTheValueBeforeAndAfter) {
    CTestKnob knob;
    MakeKnob(knob, parent, 3401, 100, 0, 50, 0);
    knob.AddListener(&log, 0);
    parent.TakeValues();
    // Starts outside the knob's range, so a callback that never comes cannot pass for a value. The
    // 50 expected below shows that listeners run before the nudge is applied.
    long seenInListener = -1;
    log.hook = [&](const std::string& name) {
        if (name == "LButtonDown") seenInListener = knob.GetValue();
    };
    knob.LeftPress(CPoint(30, 20));
    EXPECT_EQ(51, knob.GetValue());
    EXPECT_EQ(50, seenInListener);
    EXPECT_EQ((std::vector<long>{50, 51}), parent.TakeValues());
    EXPECT_TRUE(knob.GetState() & VQK_STATE_CAPTURE);
    knob.LeftRelease();
    EXPECT_FALSE(knob.GetState() & VQK_STATE_CAPTURE);

    // Left of the centre the nudge goes down, 51 to 50, and the notify window again gets the value
    // before and the value after.
    knob.LeftPress(CPoint(5, 20));
    EXPECT_EQ(50, knob.GetValue());
    EXPECT_EQ((std::vector<long>{51, 50}), parent.TakeValues());
    knob.LeftRelease();
    EXPECT_EQ((std::vector<std::string>{"LButtonDown", "LButtonUp", "LButtonDown", "LButtonUp"}), log.events);

    // At the limit the nudge changes nothing and only the value before is posted.
    knob.SetValue(100);
    parent.TakeValues();
    knob.LeftPress(CPoint(30, 20));
    EXPECT_EQ(100, knob.GetValue());
    EXPECT_EQ((std::vector<long>{100}), parent.TakeValues());
    knob.LeftRelease();
}

TEST_F(CKnobInputTest, DraggingRightAndUpAddsOneUnitPerPixelWhileTheLeftButtonIsHeld) {
    CTestKnob knob;
    MakeKnob(knob, parent, 3402, 100, 0, 50, 0);
    knob.AddListener(&log, CVQ_KnobListener::kValueChanged);
    knob.LeftPress(CPoint(30, 20));
    parent.TakeValues();
    // Three pixels right and two up make five units on top of the 51 left by the press: 56.
    knob.DragMove(MK_LBUTTON, CPoint(33, 18));
    EXPECT_EQ(56, knob.GetValue());
    EXPECT_EQ((std::vector<long>{56}), parent.TakeValues());
    // The press moved the value from 50 to 51 without a ValueChanged call; only the drag is
    // reported here.
    EXPECT_EQ((std::vector<double>{56.0}), log.changed);
    knob.DragMove(0, CPoint(60, 0)); // button no longer down
    EXPECT_EQ(56, knob.GetValue());
    // Far more units than the range holds, so the value stops at 100. That is the second and last
    // change the listener hears.
    knob.DragMove(MK_LBUTTON, CPoint(33, -500));
    EXPECT_EQ(100, knob.GetValue());
    knob.LeftRelease();
    knob.DragMove(MK_LBUTTON, CPoint(0, 0)); // no capture
    EXPECT_EQ(100, knob.GetValue());
    EXPECT_EQ(2u, log.changed.size());
    EXPECT_EQ(0u, std::count(log.events.begin(), log.events.end(), std::string("LButtonDown")));
}

TEST_F(CKnobInputTest, TheFractionRunsClockwiseOverThreeHundredDegreesOrTheFullCircle) {
    CTestKnob knob;
    MakeKnob(knob, parent, 3403, 100, 0, 0, 0);
    // Angles run clockwise from straight down, and a negative dy points up. Three o'clock is 270
    // degrees: (270 - 30) / 300 = 0.8 with the gap at the bottom, 270 / 360 = 0.75 on the full
    // circle. The centre itself has no direction and gives 0.5.
    const struct {
        UINT flags;
        int dx, dy;
        double fraction;
    } cases[] = {
        {0, 20, 0, 0.8},           {0, 0, -20, 0.5},  {0, -20, 0, 0.2},   {0, 0, 0, 0.5},
        {VQK_360DEGREES, 20, 0, 0.75}, {VQK_360DEGREES, 0, -20, 0.5}, {VQK_360DEGREES, -20, 0, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.dx << "," << c.dy);
        knob.SetOptions(c.flags);
        EXPECT_NEAR(c.fraction, knob.AngleToFraction(c.dx, c.dy), 1e-6);
    }
}

TEST_F(CKnobInputTest, RotationPlacesTheCursorOnThePointerIgnoresThatMoveAndRefusesAJumpAcrossTheGap) {
    // Three o'clock means 80 with the gap and 75 on the full circle. From 10 the move to 80 is
    // refused and the value stays; from 60 it is accepted. The full circle has no gap, so 10 may
    // go to 75.
    const struct {
        UINT flags;
        int start;    // value before the press in the right half
        int expected; // after a move to 3 o'clock
    } cases[] = {{VQK_MOUSEROTATE, 9, 10}, {VQK_MOUSEROTATE, 59, 80},
                 {VQK_MOUSEROTATE | VQK_360DEGREES, 9, 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        CTestKnob knob;
        MakeKnob(knob, parent, 3404, 100, 0, c.start, c.flags);
        knob.LeftPress(CPoint(30, 20));
        ASSERT_EQ(c.start + 1, knob.GetValue());
        // The first move only puts the cursor on the pointer and leaves the value alone; otherwise
        // the knob would jump to wherever the press happened to be.
        knob.DragMove(MK_LBUTTON, CPoint(38, 3));
        EXPECT_EQ(c.start + 1, knob.GetValue());
        ASSERT_EQ(1u, knob.placed.size());
        EXPECT_EQ(CVQ_Knob::kRotateCursorPlaced, knob.GetRotateState());
        // This stands for the move that placing the cursor brings about. It must not count as the
        // user's, so the value holds until the next one.
        knob.DragMove(MK_LBUTTON, CPoint(2, 3));
        EXPECT_EQ(c.start + 1, knob.GetValue());
        knob.DragMove(MK_LBUTTON, CPoint(40, 20));
        EXPECT_EQ(c.expected, knob.GetValue());
        knob.LeftRelease();
    }
    // At 10 of 100 the pointer points at 210 degrees of the plane: lower left of the centre.
    CTestKnob knob;
    MakeKnob(knob, parent, 3405, 100, 0, 9, VQK_MOUSEROTATE);
    knob.LeftPress(CPoint(30, 20));
    knob.DragMove(MK_LBUTTON, CPoint(38, 3));
    ASSERT_EQ(1u, knob.placed.size());
    // The pointer is at 30 + 10% of 300 = 60 degrees clockwise from straight down, and 270 - 60 =
    // 210. From the centre (20, 20) that is 16 pixels left and 9 down.
    EXPECT_EQ(4, knob.placed[0].x);
    EXPECT_EQ(29, knob.placed[0].y);
    knob.LeftRelease();
    // Without the library switch the drag rule applies.
    CCoreSettingsScope settings;
    VQCoreSettings().knobMouseRotation = false;
    CTestKnob plain;
    MakeKnob(plain, parent, 3406, 100, 0, 50, VQK_MOUSEROTATE);
    plain.LeftPress(CPoint(30, 20));
    plain.DragMove(MK_LBUTTON, CPoint(32, 20));
    // 50 plus 1 for the press plus 2 pixels to the right; the cursor is not moved.
    EXPECT_EQ(53, plain.GetValue());
    EXPECT_TRUE(plain.placed.empty());
    plain.LeftRelease();
}

TEST_F(CKnobInputTest, TheStepMessageStepsByTenAndWrapsByWholeTurnsInFullCircleMode) {
    // As a signed 16-bit number 0xFF88 is -120, a step of -10. On the full circle 95 + 10 = 105
    // wraps to 5, but exactly 100 stays 100 and does not become 0. From 1000000005 the step gives
    // 1000000015, and taking off whole turns of 100 leaves 15.
    const struct {
        UINT flags;
        long start;
        WPARAM wParam;
        long expected;
    } cases[] = {
        {0, 50, 120, 60},
        {0, 50, 0xFF88, 40},
        {0, 95, 120, 100},
        {0, 5, 0xFF88, 0},
        {0, 50, 0, 50},
        {VQK_360DEGREES, 95, 120, 5},
        {VQK_360DEGREES, 5, 0xFF88, 95},
        {VQK_360DEGREES, 90, 120, 100},
        {VQK_360DEGREES, 1000000005, 120, 15},
        {VQK_360DEGREES, -1000000095, 0xFF88, 95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        CTestKnob knob;
        MakeKnob(knob, parent, 3407, 100, 0, 0, c.flags);
        // The value has to be stored beyond the limits for the last two rows to work: cut to 100
        // first, 1000000005 would end at 10 instead of 15.
        knob.SetValue(c.start);
        parent.TakeValues();
        EXPECT_EQ(1, knob.SendMessage(VQK_MSG_STEP, c.wParam, 0));
        EXPECT_EQ(c.expected, knob.GetValue());
        // Sent, so heard before the step returns.
        const std::vector<long> heard = parent.values;
        // A wParam of 0 is no step: no value is sent, although the message is still answered with
        // 1.
        EXPECT_EQ(c.wParam == 0 ? std::vector<long>{} : std::vector<long>{c.expected}, heard);
        parent.TakeValues();
    }
}

TEST_F(CKnobInputTest, ADoubleClickInTheMiddleTogglesBetweenTheDefaultAndTheValueBeforeTheReset) {
    CTestKnob knob;
    MakeKnob(knob, parent, 3408, 100, 50, 80, 0);
    knob.AddListener(&log, 0);
    parent.TakeValues();
    knob.DoubleClick(CPoint(20, 20));
    EXPECT_EQ(50, knob.GetValue());
    knob.DoubleClick(CPoint(20, 20));
    EXPECT_EQ(80, knob.GetValue());
    // A reset posts only the new value, unlike a press, which posts the value before as well.
    // Listeners get no button event for it.
    EXPECT_EQ((std::vector<long>{50, 80}), parent.TakeValues());
    EXPECT_TRUE(log.events.empty());
    // An outer quarter nudges like a press.
    knob.DoubleClick(CPoint(5, 20));
    EXPECT_EQ(79, knob.GetValue());
    knob.LeftRelease();
    knob.DoubleClick(CPoint(36, 20));
    EXPECT_EQ(80, knob.GetValue());
    knob.LeftRelease();
}

TEST_F(CKnobInputTest, RightButtonAndWindowMessagesReachTheListenersAndTheNotifyWindow) {
    CTestKnob knob;
    MakeKnob(knob, parent, 3409, 100, 0, 42, 0);
    knob.AddListener(&log, CVQ_KnobListener::kRButtonDown | CVQ_KnobListener::kLButtonUp);
    parent.TakeValues();
    knob.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    knob.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    knob.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(35, 5));
    knob.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(37, 5));
    knob.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(37, 5));
    EXPECT_EQ(45, knob.GetValue());
    // 42 for the right button, 42 and 43 around the left press, then 45 after a move of two
    // pixels. The right release posts nothing.
    EXPECT_EQ((std::vector<long>{42, 42, 43, 45}), parent.TakeValues());
    // The mask lets through the right press and the left release only, so the left press is
    // absent.
    EXPECT_EQ((std::vector<std::string>{"RButtonDown", "LButtonUp"}), log.events);
    EXPECT_TRUE(::GetCapture() == NULL);
}

// A listener or the notify window may destroy the knob: nothing touches it afterwards.
TEST_F(CKnobInputTest, AKnobDestroyedByItsListenerOrItsNotifyWindowIsLeftAlone) {
    auto* knob = new CTestKnob;
    MakeKnob(*knob, parent, 3410, 100, 0, 50, 0);
    knob->AddListener(&log, 0);
    parent.TakeValues();
    log.hook = [&](const std::string& name) {
        if (name == "LButtonDown") delete knob;
    };
    knob->LeftPress(CPoint(30, 20));
    // The value before was posted ahead of the listener call; with the knob gone, the nudged 51
    // must not follow.
    EXPECT_EQ((std::vector<long>{50}), parent.TakeValues());
    EXPECT_TRUE(::GetCapture() == NULL);
    // The hook refers to the deleted knob, so it is dropped before anything else can run it.
    log.hook = nullptr;

    auto* stepped = new CTestKnob;
    MakeKnob(*stepped, parent, 3411, 100, 0, 50, 0);
    parent.TakeValues();
    // A step sends its value, so this delete happens while Step() is still running on the object.
    parent.onValue = [&] { delete stepped; };
    stepped->Step(10);
    parent.onValue = nullptr;
    EXPECT_EQ((std::vector<long>{60}), parent.TakeValues());
}

} // namespace
