// The fader's input: drags, page steps, jumps, the double click, the right button, keys, the wheel
// step, the zoom fader and the glide.
#include "FaderTestSupport.h"

using namespace fadertest;

namespace {

class CFaderInputTest : public ::testing::Test {
protected:
    // 200 x 24 with a 20 x 16 thumb: track 10..190, value v of 0..100 at 10 + 1.8 v.
    void Make(CTestFader& fader, UINT flags, int value = 50, int defaultValue = 0) {
        MakeFader(fader, host, RECT{10, 10, 210, 34}, flags | VQF_SEND_MESSAGES, 100, value, defaultValue);
        thumb = MakePicture(20, 16, RGB(200, 200, 200));
        ASSERT_TRUE(fader.SetSkinBitmap(eFaderThumb, thumb.Get(), RECT{0, 0, 20, 16}));
        fader.AddListener(&log, 0);
        // Setting up may already have notified, so host and log start empty and the tests can
        // compare whole sequences.
        host.Clear();
        log.events.clear();
    }
    // The same track turned upright: the thumb's centre runs over y 10..190 with the maximum at
    // the top, so value v is at 190 - 1.8 v.
    void MakeVertical(CTestFader& fader, UINT flags, int value = 50) {
        MakeFader(fader, host, RECT{10, 10, 34, 210}, flags | VQF_SEND_MESSAGES, 100, value);
        thumb = MakePicture(16, 20, RGB(200, 200, 200));
        ASSERT_TRUE(fader.SetSkinBitmap(eFaderThumb, thumb.Get(), RECT{0, 0, 16, 20}));
        fader.AddListener(&log, 0);
        host.Clear();
        log.events.clear();
    }
    std::vector<WPARAM> Codes(UINT message = WM_HSCROLL) {
        std::vector<WPARAM> out;
        // A scroll message carries its code in the low word; the mask drops the position in the
        // high word.
        for (const MSG& m : host.Received(message)) out.push_back(m.wParam & 0xFFFF);
        return out;
    }
    CNotifyHost host;
    CFaderLog log;
    SmartPointer<CVQ_DIB> thumb;
};

TEST_F(CFaderInputTest, ADragPastTheEndHoldsTheMaximumAndResumesAtTheEnd) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL);
    Press(fader, 100, 12);
    EXPECT_TRUE(fader.GetState() & VQF_STATE_DRAGGING);
    // 45 pixels at 1.8 pixels per value make 25, so 50 becomes 75.
    Move(fader, 145, 12);
    EXPECT_EQ(75, fader.GetPos());
    Move(fader, 230, 12);
    Move(fader, 250, 12);
    EXPECT_EQ(100, fader.GetPos());
    Move(fader, 200, 12); // still beyond the end
    EXPECT_EQ(100, fader.GetPos());
    Move(fader, 185, 12); // back on the track
    // (185 - 10) / 1.8 = 97.2, hence 97. The thumb follows the pointer again at once, with no
    // leftover from the 60 pixels it was dragged too far.
    EXPECT_EQ(97, fader.GetPos());
    Release(fader, 185, 12);
    EXPECT_FALSE(fader.GetState() & VQF_STATE_DRAGGING);
    // Each move beyond the end sends SB_BOTTOM, even when the value no longer changes; the release
    // sends SB_THUMBPOSITION.
    EXPECT_EQ((std::vector<WPARAM>{SB_THUMBTRACK, SB_BOTTOM, SB_BOTTOM, SB_BOTTOM, SB_THUMBTRACK, SB_THUMBPOSITION}),
              Codes());
    EXPECT_EQ((std::vector<int>{97}), log.Values("Committed"));
    // 1 reports the press and 3 the release.
    EXPECT_EQ((std::vector<int>{1, 3}), log.Values("DragState"));
    const std::vector<MSG> states = host.Received(VQF_MSG_DRAGSTATE);
    ASSERT_EQ(2u, states.size());
    EXPECT_EQ(1u, states[0].wParam);
    EXPECT_EQ(3u, states[1].wParam);
    // The control's id is in lParam here, whereas VQF_MSG_RBUTTONUP carries it in wParam.
    EXPECT_EQ(4401, states[1].lParam);
}

TEST_F(CFaderInputTest, ShiftAccuracyMovesATenth) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL | VQF_SHIFTACCURACY);
    Press(fader, 100, 12);
    // Ten pixels with Shift move the thumb by one. The next ten without it count from there,
    // giving 111, so letting go of Shift does not make the thumb jump to the pointer at 120.
    Move(fader, 110, 12, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(101, fader.GetLook()->GetThumbPos());
    Move(fader, 120, 12, MK_LBUTTON);
    EXPECT_EQ(111, fader.GetLook()->GetThumbPos());
    Release(fader, 120, 12);
}

TEST_F(CFaderInputTest, AVerticalFaderGrowsUpwardAndNeverCommits) {
    CTestFader fader;
    MakeVertical(fader, 0);
    Press(fader, 12, 100);
    Move(fader, 12, 55);
    EXPECT_EQ(75, fader.GetPos());
    Move(fader, 12, 0);
    // The top of the track is the maximum, and it is reported as SB_BOTTOM just as the right end
    // of a horizontal fader is.
    EXPECT_EQ(100, fader.GetPos());
    Release(fader, 12, 0);
    EXPECT_EQ((std::vector<WPARAM>{SB_THUMBTRACK, SB_BOTTOM, SB_THUMBPOSITION}), Codes(WM_VSCROLL));
    EXPECT_EQ(0, log.Count("Committed"));
    log.events.clear();
    fader.shift = true;
    // Set after the release, because an unforced SetPos during a drag is ignored.
    fader.SetPos(50, false, false);
    Press(fader, 12, 30); // above the thumb: up by one with Shift
    EXPECT_EQ(51, fader.GetPos());
    fader.shift = false;
    // The thumb at 51 is centred near y = 98, so 190 is below it: a full page of 10 down gives 41.
    Press(fader, 12, 190);
    EXPECT_EQ(41, fader.GetPos());
    EXPECT_EQ((std::vector<int>{1, -10}), log.Values("PageStep"));
}

TEST_F(CFaderInputTest, PageStepsBesideTheThumbAndTheirVeto) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL);
    // The thumb covers 90..109, so 150 is beside it: the press steps the value by 10 and starts no
    // drag.
    Press(fader, 150, 12);
    EXPECT_EQ(60, fader.GetPos());
    EXPECT_FALSE(fader.GetState() & VQF_STATE_DRAGGING);
    // The listener now answers no: the value stays at 60, yet PageStep is still reported with the
    // -10 that was refused.
    log.pageAnswer = false;
    Press(fader, 20, 12);
    EXPECT_EQ(60, fader.GetPos());
    EXPECT_EQ((std::vector<int>{10, -10}), log.Values("QueryPageStep"));
    EXPECT_EQ((std::vector<int>{10, -10}), log.Values("PageStep"));
    // Two listeners: the first veto ends the question.
    CFaderLog second;
    fader.AddListener(&second, 0);
    Press(fader, 20, 12);
    EXPECT_EQ(0, second.Count("QueryPageStep"));
    EXPECT_EQ(1, second.Count("PageStep"));
    // The second log is declared after the fader and so is destroyed before it; without this line
    // the fader would keep a pointer to a dead listener.
    fader.RemoveListener(&second);
}

TEST_F(CFaderInputTest, APositionFaderJumpsWithoutNotifying) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL | VQF_POSITIONFADER);
    // 28 = 10 + 1.8 * 10, so the thumb jumps straight to value 10 instead of paging. Only the drag
    // state is reported.
    Press(fader, 28, 12);
    EXPECT_EQ(10, fader.GetPos());
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(0, log.Count("Changed"));
    EXPECT_EQ((std::vector<int>{1}), log.Values("DragState"));
}

TEST_F(CFaderInputTest, DoubleClicksToggleBetweenDefaultAndTheValueBefore) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL, 50, 20);
    fader.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 12));
    EXPECT_EQ(20, fader.GetPos());
    // The value from before the reset is kept, and a double click while the fader stands at its
    // default brings it back.
    EXPECT_EQ(50, fader.GetValueBeforeReset());
    const int x = 10 + 36; // the thumb at 20
    fader.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, 12));
    EXPECT_EQ(50, fader.GetPos());
    fader.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 12));
    EXPECT_EQ(20, fader.GetPos());

    CTestFader locked;
    Make(locked, VQF_HORIZONTAL | VQF_NO_DEFAULT_VALUE_VIA_DBL_CLICK, 50, 20);
    locked.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 12));
    EXPECT_EQ(50, locked.GetPos());
}

TEST_F(CFaderInputTest, DisabledInputStillReportsThePressAndStepsByKey) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL | VQF_DISABLE_USERINPUT);
    Press(fader, 100, 12);
    EXPECT_FALSE(fader.GetState() & VQF_STATE_DRAGGING);
    Press(fader, 150, 12);
    EXPECT_EQ(50, fader.GetPos());
    // Both presses, on the thumb and beside it, are reported although neither drags nor steps. The
    // flag blocks the mouse only: the arrow key below still moves the value.
    EXPECT_EQ((std::vector<int>{1, 1}), log.Values("DragState"));
    fader.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(51, fader.GetPos());
}

TEST_F(CFaderInputTest, TheRightButtonEndsADragWithoutCommit) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL | VQF_INPUT_NOTIFICATION);
    Press(fader, 100, 12);
    Move(fader, 118, 12);
    // 18 pixels have made the value 60. The right button ends the drag with the usual
    // SB_THUMBPOSITION to the parent, but listeners get no Committed.
    fader.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(118, 12));
    EXPECT_FALSE(fader.GetState() & VQF_STATE_DRAGGING);
    EXPECT_EQ(0, log.Count("Committed"));
    EXPECT_EQ((std::vector<int>{60}), log.Values("RButtonUp"));
    const std::vector<MSG> up = host.Received(VQF_MSG_RBUTTONUP);
    ASSERT_EQ(1u, up.size());
    EXPECT_EQ(4401u, up[0].wParam);
    EXPECT_EQ(60, up[0].lParam);
    EXPECT_EQ((std::vector<WPARAM>{SB_THUMBTRACK, SB_THUMBPOSITION}), Codes());
    fader.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(118, 12));
    EXPECT_EQ(1, log.Count("RButtonDown"));
}

TEST_F(CFaderInputTest, LosingTheCaptureEndsTheDragSilently) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL);
    Press(fader, 100, 12);
    host.Clear();
    ::ReleaseCapture();
    // Windows may already have sent this message for the release above. Sending it by hand makes
    // sure the handler runs, and a second one must find nothing left to end.
    fader.SendMessage(WM_CAPTURECHANGED, 0, 0);
    EXPECT_FALSE(fader.GetState() & VQF_STATE_DRAGGING);
    EXPECT_TRUE(Codes().empty());
}

TEST_F(CFaderInputTest, ASetPosDuringADragIsIgnoredUnlessForced) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL);
    Press(fader, 100, 12);
    fader.SetPos(10, true, false);
    EXPECT_EQ(50, fader.GetPos());
    // The last argument forces the value through while the button is still down.
    fader.SetPos(10, true, true);
    EXPECT_EQ(10, fader.GetPos());
    Release(fader, 100, 12);
}

TEST_F(CFaderInputTest, KeysStepAndRepeatsAreSwallowedWithInputNotification) {
    const struct {
        UINT flags;
        int afterRepeat;
        int parentKeys; // key-down messages at the host (parent and notify window)
    } cases[] = {{VQF_HORIZONTAL, 52, 2}, {VQF_HORIZONTAL | VQF_INPUT_NOTIFICATION, 51, 2},
                 {VQF_HORIZONTAL | VQF_INPUT_NOTIFICATION | VQF_DISABLE_MESSAGES, 51, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        CTestFader fader;
        Make(fader, c.flags);
        fader.SendMessage(WM_KEYDOWN, VK_UP, MAKELPARAM(1, 0));
        // Bit 30 of lParam, 0x4000 in its high word, marks a key that was already down: an
        // automatic repeat. With input notification it is swallowed and the value stays at 51;
        // otherwise it steps to 52.
        fader.SendMessage(WM_KEYDOWN, VK_UP, MAKELPARAM(1, 0x4000));
        EXPECT_EQ(c.afterRepeat, fader.GetPos());
        EXPECT_EQ(static_cast<size_t>(c.parentKeys), host.Received(WM_KEYDOWN).size());
        fader.SendMessage(WM_KEYDOWN, VK_LEFT, MAKELPARAM(1, 0));
        fader.SendMessage(WM_KEYDOWN, VK_DOWN, MAKELPARAM(1, 0));
        EXPECT_EQ(c.afterRepeat - 2, fader.GetPos());
        fader.SendMessage(WM_KEYUP, VK_DOWN, MAKELPARAM(1, 0xC000));
        const int heard = (c.flags & VQF_INPUT_NOTIFICATION) ? 1 : 0;
        EXPECT_EQ(heard, log.Count("KeyUp"));
        // Up, Left and Down are heard; the swallowed repeat is not.
        EXPECT_EQ(heard * 3, log.Count("KeyDown"));
    }
}

TEST_F(CFaderInputTest, TheWheelStepMessage) {
    const struct {
        WPARAM w;
        bool shift;
        int expected;
    } cases[] = {{120, false, 60}, {0xFF88, false, 40}, {120, true, 51}, {0xFF88, true, 49}, {0, false, 50},
                 {0x10000 | 1, false, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        CTestFader fader;
        Make(fader, VQF_HORIZONTAL);
        fader.shift = c.shift;
        EXPECT_EQ(1, fader.SendMessage(VQF_MSG_WHEELSTEP, c.w, 0));
        EXPECT_EQ(c.expected, fader.GetPos());
    }
    // The first listener that answers false ends the question; the step happens anyway.
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL);
    CFaderLog second;
    fader.AddListener(&second, 0);
    fader.SendMessage(VQF_MSG_WHEELSTEP, 120, 0);
    EXPECT_EQ(1, log.Count("WheelStep"));
    EXPECT_EQ(0, second.Count("WheelStep"));
    log.wheelAnswer = true;
    fader.SendMessage(VQF_MSG_WHEELSTEP, 120, 0);
    EXPECT_EQ(1, second.Count("WheelStep"));
    // Two messages of 10 each from 50: the first counted too, although its listener answered
    // false.
    EXPECT_EQ(70, fader.GetPos());
    fader.RemoveListener(&second);
}

TEST_F(CFaderInputTest, AZoomFadersEdgeResizesTheThumbAboutItsCentre) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL | VQF_ZOOMFADER);
    fader.SetThumbAreas(0, 10, 4, 10);
    // The thumb 90..110 x 4..20: the top strip is rows 4..13, the right strip columns 106..109.
    Move(fader, 108, 16, 0);
    EXPECT_EQ(3, fader.GetZoomArea());
    Press(fader, 108, 16);
    // Ten pixels outward add ten on both sides, 20 to 40, so the centre and with it the value stay
    // put.
    Move(fader, 118, 16);
    EXPECT_EQ(40, fader.GetLook()->GetThumbSize().cx);
    EXPECT_EQ(50, fader.GetPos());
    // 18 pixels inward from the press at 108 would leave less than nothing; the width stops at 25.
    Move(fader, 90, 16);
    EXPECT_EQ(25, fader.GetLook()->GetThumbSize().cx);
    Release(fader, 90, 16);
    Move(fader, 100, 5, 0);
    EXPECT_EQ(2, fader.GetZoomArea());
    Move(fader, 150, 12, 0);
    EXPECT_EQ(0, fader.GetZoomArea());
}

// The glide follows values set by code, steps at least one without overshoot and then stays quiet.
TEST_F(CFaderInputTest, TheGlideSettlesAndGoesQuiet) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL | VQF_INERT_FADER);
    fader.SetPos(80, false, false);
    EXPECT_EQ(80, fader.GetGlideTarget());
    host.Clear();
    // A SetPos moves the glide target along with the value, so there is no way left to go and the
    // tick sends nothing.
    fader.GlideTick();
    EXPECT_EQ(80, fader.GetPos());
    EXPECT_TRUE(Codes().empty());
    Press(fader, 154, 12); // the thumb at 80: 10 + 144
    Move(fader, 172, 12);  // target 90: one tick at once
    EXPECT_EQ(90, fader.GetGlideTarget());
    EXPECT_EQ(81, fader.GetPos());
    Release(fader, 172, 12);
    int ticks = 0;
    // The drag left the value at 81 with 9 to go, and each tick moves at least one, so 9 ticks are
    // enough. The bound of 100 keeps a stalled glide from hanging the test.
    while (fader.GetPos() != 90 && ticks < 100) {
        fader.GlideTick();
        ++ticks;
    }
    EXPECT_EQ(90, fader.GetPos());
    EXPECT_LE(ticks, 9);
    host.Clear();
    fader.GlideTick();
    fader.GlideTick();
    EXPECT_TRUE(Codes().empty());
}

// A listener that deletes the fader in the commit: nothing touches it afterwards.
TEST_F(CFaderInputTest, AListenerDeletingTheFaderInTheCommit) {
    CTestFader* fader = new CTestFader;
    Make(*fader, VQF_HORIZONTAL);
    // The fader pointer is captured by reference, so the test can see below that the hook has run
    // and deleted it.
    log.hook = [&](const std::string& name) {
        if (name == "Committed") {
            fader->RemoveListener(&log);
            delete fader;
            fader = nullptr;
        }
    };
    Press(*fader, 100, 12);
    Move(*fader, 120, 12);
    // The handle is read beforehand, and the raw API sends the message, since the object no longer
    // exists when the call returns.
    HWND window = fader->GetSafeHwnd();
    ::SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(120, 12));
    EXPECT_EQ(nullptr, fader);
    EXPECT_FALSE(::IsWindow(window));
    log.hook = nullptr;
}

TEST_F(CFaderInputTest, AListenerDeletingTheFaderInAPageStepOrWheelStep) {
    // One press at 150, right of the thumb, raises all of these but WheelStep, which needs the
    // step message.
    for (const char* event : {"QueryPageStep", "PageStep", "WheelStep", "DragState"}) {
        SCOPED_TRACE(event);
        CTestFader* fader = new CTestFader;
        Make(*fader, VQF_HORIZONTAL);
        log.hook = [&](const std::string& name) {
            // The null check keeps an event that is reported again from deleting the fader twice.
            if (name == event && fader != nullptr) {
                fader->RemoveListener(&log);
                delete fader;
                fader = nullptr;
            }
        };
        HWND window = fader->GetSafeHwnd();
        if (std::string(event) == "WheelStep")
            ::SendMessageA(window, VQF_MSG_WHEELSTEP, 120, 0);
        else
            ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 12));
        EXPECT_EQ(nullptr, fader);
        // Taken off before the clean-up below, which deletes the fader only if its event never
        // came.
        log.hook = nullptr;
        log.events.clear();
        if (fader != nullptr) delete fader;
    }
}

} // namespace
