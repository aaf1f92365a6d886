/*
 * Drives CVQ_SimpleControl, mostly as a child window of a recording parent, and checks that the
 * window, the stored properties, the logged property events and the messages reaching the parent
 * agree. Make creates the control and then attaches the fixture's log; tests that compare events
 * clear the log right before the step they look at. Timer-driven behaviour shows up only while
 * messages are pumped, so those tests call PumpUntil or PumpFor before they check. The library
 * settings are one shared object, so tests that change them hold a CSettingsScope.
 */
#include "GuiCoreTestSupport.h"
#include "gui/core/VQCoreSettings.h"
#include "gui/core/VQ_SimpleControl.h"

#include <memory>

namespace {

// Given to Create and expected back as the controlID of a logged event.
const UINT kControlID = 1201;

// Restores the library settings a test changed.
class CSettingsScope {
public:
    // Copies the whole settings object, so a test may change whichever field it likes, provided
    // the scope is declared before the first change.
    CSettingsScope() : m_saved(VQCoreSettings()) {}
    // Also runs when a failed ASSERT leaves the test early, so the changed settings do not reach
    // the next test.
    ~CSettingsScope() { VQCoreSettings() = m_saved; }

private:
    CVQCoreSettings m_saved;
};

// Controls declared in a test body are destroyed before the fixture's members, so parent and log
// outlive them.
class CSimpleControlTest : public ::testing::Test {
protected:
    // A visible child control at (10, 20), 100 x 30, with its events logged.
    CVQ_SimpleControl* Make(CVQ_SimpleControl* control, const char* text = "abc") {
        // CRect takes edges, not a size: 110 - 10 = 100 wide and 50 - 20 = 30 high.
        control->Create(text, WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 50), &parent, kControlID);
        // Attached after Create, so nothing reported during creation is in the log.
        control->AddListener(&log, 0);
        return control;
    }
    // An event names its sender by a bare address. Casting to one base gives the address of that
    // base's part, so these two helpers tell which part of the control sent it.
    const void* WindowSender(CVQ_SimpleControl& c) { return static_cast<CWnd*>(&c); }
    const void* BaseSender(CVQ_SimpleControl& c) { return static_cast<CVQ_ControlBase*>(&c); }

    CRecordingParent parent;
    CPropertyLog log;
};

TEST_F(CSimpleControlTest, CreationTakesTextPositionAndSize) {
    CVQ_SimpleControl control;
    Make(&control);
    EXPECT_EQ(CString("abc"), control.ControlText.Get());
    EXPECT_EQ(CString("abc"), control.GetCaption());
    EXPECT_EQ(CVQPoint<int>(10, 20), control.Position.Get());
    EXPECT_EQ(CVQSize<int>(100, 30), control.Size.Get());
    EXPECT_EQ(parent.m_hWnd, control.GetNotifyWindow()->GetSafeHwnd());
    EXPECT_STREQ("CVQ_SimpleControl", control.GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(control.IsKindOf(RUNTIME_CLASS(CStatic)));
    // This dialog code asks a dialog to leave all keys, such as Enter and the arrows, to the
    // control.
    EXPECT_EQ(static_cast<LRESULT>(DLGC_WANTALLKEYS), control.SendMessage(WM_GETDLGCODE));
}

// Counts the paints its window receives.
class CPaintCountingControl : public CVQ_SimpleControl {
public:
    // Counts before passing the message on, so a paint is counted whatever the base class does
    // with it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PAINT) ++paints;
        return CVQ_SimpleControl::WindowProc(message, wParam, lParam);
    }
    int paints = 0;
};

// "Created" here means that OnCreated has run; having a window is not enough, as the text set
// before that call shows.
TEST_F(CSimpleControlTest, NewTextRedrawsOnlyACreatedControl) {
    CPaintCountingControl control;
    Make(&control);
    // Lets the paint left over from creation happen now, so that it cannot be counted later.
    PumpFor(20);
    control.paints = 0;
    control.SetWindowText("before");
    // Nothing is pumped between the new text and this check. A window that was merely invalidated
    // would not have painted yet, so the counts below show redraws done inside the call.
    EXPECT_EQ(0, control.paints);
    EXPECT_EQ(CString("before"), control.ControlText.Get());
    control.OnCreated();
    control.SetWindowText("after");
    EXPECT_EQ(1, control.paints);
    control.RedrawNow();
    EXPECT_EQ(2, control.paints);
}

TEST_F(CSimpleControlTest, SubclassingTakesTextAndGeometryFromTheWindow) {
    // A plain system window that exists before the control object does. Its position and size are
    // given as x, y, width, height, unlike the edges Make passes.
    HWND hWnd = ::CreateWindowExA(0, "STATIC", "from a dialog", WS_CHILD | WS_VISIBLE, 15, 25, 40, 10,
                                  parent.m_hWnd, NULL, NULL, NULL);
    ASSERT_NE(static_cast<HWND>(NULL), hWnd);
    CVQ_SimpleControl control;
    // Attaching runs no Create call, so text, position, size and notify window have to be read
    // from the existing window.
    ASSERT_TRUE(control.SubclassWindow(hWnd));
    EXPECT_EQ(CString("from a dialog"), control.ControlText.Get());
    EXPECT_EQ(CVQPoint<int>(15, 25), control.Position.Get());
    EXPECT_EQ(CVQSize<int>(40, 10), control.Size.Get());
    EXPECT_EQ(parent.m_hWnd, control.GetNotifyWindow()->GetSafeHwnd());
}

TEST_F(CSimpleControlTest, GetTextCopiesWhatTheBufferHolds) {
    CVQ_SimpleControl control;
    Make(&control);
    struct Case {
        WPARAM size;
        LRESULT copied;
        const char* text;
    };
    // The size counts the terminator and the result does not: a buffer of 3 takes "ab" plus the
    // null and answers 2. Size 1 leaves room for the terminator alone, and size 0 must not write
    // at all, so the filler stays.
    const Case cases[] = {{10, 3, "abc"}, {4, 3, "abc"}, {3, 2, "ab"}, {1, 0, ""}, {0, 0, "#####"}};
    for (const Case& c : cases) {
        // Refilled for each case, so text left from the previous one cannot pass for a copy.
        char buffer[16] = "#####";
        EXPECT_EQ(c.copied, control.SendMessage(WM_GETTEXT, c.size, reinterpret_cast<LPARAM>(buffer)));
        EXPECT_STREQ(c.text, buffer) << "buffer of " << c.size;
    }
    EXPECT_EQ(3, control.SendMessage(WM_GETTEXTLENGTH));
}

TEST_F(CSimpleControlTest, SetTextStoresItselfAndReportsIt) {
    CVQ_SimpleControl control;
    Make(&control);
    log.events.clear();
    control.SetWindowText("longer text");
    EXPECT_EQ(CString("longer text"), control.ControlText.Get());
    // Fatal on a wrong count, because the lines below index the first event.
    ASSERT_EQ(1u, log.events.size());
    EXPECT_EQ(VQPROP_CONTROL_TEXT, log.events[0].propertyId);
    EXPECT_EQ(WindowSender(control), log.events[0].object);
    EXPECT_EQ(static_cast<INT_PTR>(kControlID), log.events[0].controlID);
    CString read;
    control.GetWindowText(read);
    EXPECT_EQ(CString("longer text"), read);
    // The caption setter goes through the window text.
    control.Caption = CString("via caption");
    EXPECT_EQ(CString("via caption"), control.ControlText.Get());
    // A null text pointer is answered with TRUE and keeps the stored text instead of clearing it.
    EXPECT_EQ(TRUE, control.SendMessage(WM_SETTEXT, 0, 0));
    EXPECT_EQ(CString("via caption"), control.ControlText.Get());
}

TEST_F(CSimpleControlTest, ShowCommandsOtherThanHidingOnesKeepTheControlVisible) {
    struct Case {
        int command;
        EVisibility stored;
        int windowVisible; // -1: as the system keeps a minimised child
    };
    const Case cases[] = {
        {SW_SHOWNORMAL, VQ_VISIBLE, true},     {SW_SHOWNA, VQ_VISIBLE, true},
        {SW_SHOWNOACTIVATE, VQ_VISIBLE, true}, {SW_SHOW, VQ_VISIBLE, true},
        {SW_HIDE, VQ_HIDDEN, false},           {SW_MINIMIZE, VQ_HIDDEN, -1},
    };
    for (const Case& c : cases) {
        // A new control for each command, so each one starts visible and no earlier command
        // colours the result.
        CVQ_SimpleControl control;
        Make(&control);
        control.ShowWindow(c.command);
        // The qualified call reads the value kept by the control base, which may differ from what
        // the window itself shows.
        EXPECT_EQ(c.stored, control.CVQ_ControlBase::GetVisibility()) << "command " << c.command;
        // For SW_MINIMIZE the stored value alone is checked: it becomes VQ_HIDDEN, while the
        // window's own flag is left open.
        if (c.windowVisible >= 0) {
            EXPECT_EQ(c.windowVisible != 0, control.IsWindowVisible() != FALSE) << "command " << c.command;
        }
    }
}

TEST_F(CSimpleControlTest, VisibilityActsOnTheWindowAndIsReportedTwice) {
    CVQ_SimpleControl control;
    Make(&control);
    log.events.clear();
    control.Visibility = VQ_HIDDEN;
    EXPECT_FALSE(control.IsWindowVisible());
    EXPECT_EQ(VQ_HIDDEN, control.Visibility.Get());
    // The stored change (control-base sender), then the window's own message (both senders).
    std::vector<UINT> expected(3, VQPROP_VISIBILITY);
    // One assignment gives three events with the same id, so the ids prove just the count; the
    // senders of the second and third tell them apart.
    EXPECT_EQ(expected, log.Ids());
    EXPECT_EQ(BaseSender(control), log.events[1].object);
    EXPECT_EQ(WindowSender(control), log.events[2].object);

    control.Visibility = VQ_VISIBLE;
    EXPECT_TRUE(control.IsWindowVisible());
    EXPECT_EQ(VQ_VISIBLE, control.CVQ_ControlBase::GetVisibility());
}

TEST_F(CSimpleControlTest, EnableKeepsStateBitAndReportsIt) {
    CVQ_SimpleControl control;
    Make(&control);
    // Bit 0 follows the enabled state and 0x10 is a bystander: disabling turns 0x11 into 0x10,
    // enabling turns it back into 0x11.
    control.State = 0x11u;
    log.events.clear();
    control.Enabled = 0;
    EXPECT_FALSE(control.IsWindowEnabled());
    EXPECT_EQ(0x10u, control.State.Get());
    EXPECT_EQ(0, control.Enabled.Get());
    // The state change is reported before the enabled change; the order is part of the comparison.
    EXPECT_EQ(std::vector<UINT>({VQPROP_STATE, VQPROP_WINDOW_ENABLED}), log.Ids());
    control.EnableWindow(TRUE);
    EXPECT_EQ(0x11u, control.State.Get());
}

TEST_F(CSimpleControlTest, GeometryFollowsTheWindow) {
    CVQ_SimpleControl control;
    Make(&control);
    log.events.clear();
    control.Position = CVQPoint<int>(30, 40);
    control.Size = CVQSize<int>(60, 25);
    RECT window;
    control.GetWindowRect(&window);
    // GetWindowRect answers in screen coordinates, while Position is relative to the parent's
    // client area.
    parent.ScreenToClient(&window);
    EXPECT_EQ(30, window.left);
    EXPECT_EQ(40, window.top);
    EXPECT_EQ(60, window.right - window.left);
    EXPECT_EQ(CVQPoint<int>(30, 40), control.Position.Get());
    EXPECT_EQ(CVQSize<int>(60, 25), control.Size.Get());
    // Moving reports no size and resizing reports no position, so two assignments give exactly two
    // events.
    EXPECT_EQ(std::vector<UINT>({VQPROP_POSITION, VQPROP_SIZE}), log.Ids());
    EXPECT_EQ(WindowSender(control), log.events[0].object);
}

TEST_F(CSimpleControlTest, ScaleForDpiMovesAndSizesTheWindow) {
    CSettingsScope settings;
    // 120 against the standard 96 dpi is a factor of 1.25: left 8 becomes 10, top 16 becomes 20,
    // and 100 x 40 becomes 125 x 50.
    VQCoreSettings().dpiX = VQCoreSettings().dpiY = 120;
    CVQ_SimpleControl control;
    control.Create("", WS_CHILD | WS_VISIBLE, CRect(8, 16, 108, 56), &parent, kControlID);
    control.ScaleWithDpi = 1;
    control.ScaleForDpi(0);
    RECT window;
    control.GetWindowRect(&window);
    parent.ScreenToClient(&window);
    EXPECT_EQ(10, window.left);
    EXPECT_EQ(20, window.top);
    EXPECT_EQ(CVQSize<int>(125, 50), control.Size.Get());
}

TEST_F(CSimpleControlTest, KeysGoToTheParentFirst) {
    CVQ_SimpleControl control;
    Make(&control);
    const UINT messages[] = {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP};
    for (UINT message : messages) {
        // Packs to 0x001C0002. Both halves are non-zero, so a forwarded key that loses either one
        // fails the comparison.
        const LPARAM flags = MAKELPARAM(2, 0x1C);
        control.SendMessage(message, VK_RETURN, flags);
        const std::vector<MSG> got = parent.Received(message);
        ASSERT_EQ(1u, got.size()) << "message " << message;
        EXPECT_EQ(static_cast<WPARAM>(VK_RETURN), got[0].wParam);
        EXPECT_EQ(flags, got[0].lParam);
    }
}

TEST_F(CSimpleControlTest, WindowHelpIsSwallowedOnlyForTheLibraryIds) {
    CVQ_SimpleControl control;
    Make(&control);
    struct Case {
        int contextType;
        int controlID;
        bool reachesParent;
    };
    // Type and id must both match for the help request to stop at the control: 52411 is swallowed
    // for a window but passed on for a menu item, and id 100 is passed on for a window.
    const Case cases[] = {
        {HELPINFO_WINDOW, 52411, false}, {HELPINFO_WINDOW, 8612, false},   {HELPINFO_WINDOW, 52438, false},
        {HELPINFO_WINDOW, 100, true},    {HELPINFO_MENUITEM, 52411, true},
    };
    for (const Case& c : cases) {
        parent.messages.clear();
        HELPINFO info = {};
        info.cbSize = sizeof info;
        info.iContextType = c.contextType;
        info.iCtrlId = c.controlID;
        info.hItemHandle = control.m_hWnd;
        control.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(c.reachesParent, !parent.Received(WM_HELP).empty()) << "id " << c.controlID;
    }
    parent.messages.clear();
    // Without a HELPINFO there is no id to look at; the message is answered with 1 and not passed
    // on.
    EXPECT_EQ(1, control.SendMessage(WM_HELP, 0, 0));
    EXPECT_TRUE(parent.Received(WM_HELP).empty());
    EXPECT_EQ(1, control.SendMessage(WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS)));
}

TEST_F(CSimpleControlTest, HoverIsReportedOncePerStartedTimer) {
    CSettingsScope settings;
    VQCoreSettings().hoverReport = true;
    VQCoreSettings().hoverDelay = 10;
    CVQ_SimpleControl control;
    Make(&control);
    control.SetNotifyID(77);
    // The x value does not fit in 16 bits on purpose; see the packed value expected below.
    const CPoint point(0x12345, 6);
    control.SetHoverPoint(&point);
    ASSERT_TRUE(PumpUntil([&] { return !parent.Received(CVQ_SimpleControl::kHoverNotification).empty(); }));
    // Several times the 10 ms delay, so a timer that kept running would report again.
    PumpFor(60);
    const std::vector<MSG> got = parent.Received(CVQ_SimpleControl::kHoverNotification);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(77u, got[0].wParam);
    // x goes into the high word and y into the low word, the reverse of mouse messages. 0x12345 is
    // cut to 0x2345, and y is 6, which gives 0x23450006.
    EXPECT_EQ(static_cast<LPARAM>(0x23450006), got[0].lParam);

    // State bit 0x400 suppresses the report; a negative point stops the timer.
    parent.messages.clear();
    control.State = control.State.Get() | CVQ_SimpleControl::kStateNoHover;
    control.SetHoverPoint(&point);
    PumpFor(60);
    EXPECT_TRUE(parent.Received(CVQ_SimpleControl::kHoverNotification).empty());
    // Drops the suppressing bit again, so the silence below can come from the negative point
    // alone.
    control.State = 1u;
    control.SetHoverPoint(&point);
    const CPoint none(-1, 0);
    // Follows the start without pumping in between, so the timer message cannot have been handled
    // yet.
    control.SetHoverPoint(&none);
    PumpFor(60);
    EXPECT_TRUE(parent.Received(CVQ_SimpleControl::kHoverNotification).empty());
}

TEST_F(CSimpleControlTest, NoHoverTimerOrPressMessageWithTheSwitchesOff) {
    CVQ_SimpleControl control;
    Make(&control);
    const CPoint point(5, 5);
    control.SetHoverPoint(&point);
    control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PumpFor(VQCoreSettings().hoverDelay + 100);
    EXPECT_TRUE(parent.Received(CVQ_SimpleControl::kHoverNotification).empty());

    // Opened only here, because the part above relies on the settings as they stand.
    CSettingsScope settings;
    VQCoreSettings().pressBroadcastMessage = WM_APP + 9;
    const UINT presses[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    for (UINT press : presses)
        control.SendMessage(press, 0, MAKELPARAM(5, 5));
    // One message for each press, whichever of the three buttons it was.
    EXPECT_EQ(3u, parent.Received(WM_APP + 9).size());
}

// Ends its hover when the mouse-leave timer finds the cursor outside.
class CHoveringControl : public CVQ_SimpleControl {
public:
    void StopHover() override {
        ++stops;
        CVQ_SimpleControl::StopHover();
    }
    int stops = 0;
};

TEST_F(CSimpleControlTest, TheMouseLeaveTimerStopsTheHoverOutside) {
    CHoveringControl control;
    Make(&control);
    RECT window;
    // Screen coordinates, as SetCursorPos expects them.
    control.GetWindowRect(&window);
    ::SetCursorPos(window.right + 50, window.bottom + 50);
    // Called directly with a point inside, although the real cursor has just been sent outside.
    // The hover starts as if the mouse were there, and the timer then finds the cursor gone.
    control.OnMouseMove(0, CPoint(1, 1));
    EXPECT_FALSE(control.IsCursorInside());
    ASSERT_TRUE(PumpUntil([&] { return control.stops > 0; }));
    // Pumping on shows that the timer ended with the first stop; one still running would raise the
    // count.
    PumpFor(100);
    EXPECT_EQ(1, control.stops);
}

TEST_F(CSimpleControlTest, AControlDeletedInsideItsOwnHandlerLeavesNothingBehind) {
    struct Case {
        UINT property;
        std::function<void(CVQ_SimpleControl*)> trigger;
    };
    // Disabling a window reports the state and then the enabled change, so it is listed twice to
    // delete the control at either point. Hiding is listed twice as well, once through the system
    // call and once through the control's own method.
    const Case cases[] = {
        {VQPROP_SIZE,
         [](CVQ_SimpleControl* c) { c->SetWindowPos(NULL, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER); }},
        {VQPROP_POSITION,
         [](CVQ_SimpleControl* c) { c->SetWindowPos(NULL, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {VQPROP_WINDOW_ENABLED, [](CVQ_SimpleControl* c) { ::EnableWindow(c->m_hWnd, FALSE); }},
        {VQPROP_STATE, [](CVQ_SimpleControl* c) { ::EnableWindow(c->m_hWnd, FALSE); }},
        {VQPROP_VISIBILITY, [](CVQ_SimpleControl* c) { ::ShowWindow(c->m_hWnd, SW_HIDE); }},
        {VQPROP_VISIBILITY, [](CVQ_SimpleControl* c) { c->ShowWindow(SW_HIDE); }},
        {VQPROP_CONTROL_TEXT, [](CVQ_SimpleControl* c) { ::SetWindowTextA(c->m_hWnd, "bye"); }},
    };
    for (const Case& c : cases) {
        CVQ_SimpleControl* control = Make(new Parked<CVQ_SimpleControl>());
        // Without this call a new text skips its redraw, and the text case would cover less.
        control->OnCreated();
        // Kept apart, since the control can no longer be asked for its handle after the trigger.
        const HWND hWnd = control->m_hWnd;
        bool deleted = false;
        log.events.clear();
        log.action = [&](UINT id) {
            // The same id can come more than once, as for visibility; the flag keeps a later event
            // from deleting the control again.
            if (id == c.property && !deleted) {
                deleted = true;
                delete control;
            }
        };
        c.trigger(control);
        // The action refers to locals of this loop pass, so it must be gone before they are.
        log.action = nullptr;
        EXPECT_TRUE(deleted) << "property " << c.property;
        EXPECT_FALSE(::IsWindow(hWnd)) << "property " << c.property;
        // MFC's handle map must not keep an entry leading to the deleted object.
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed()) << "property " << c.property;
        PumpFor(20);
    }
}

TEST_F(CSimpleControlTest, WithoutAWindowTheOperationsOnlyStoreValues) {
    CVQ_SimpleControl control;
    // The call answers FALSE for want of a window, yet the hidden state is stored.
    EXPECT_FALSE(control.ShowWindow(SW_HIDE));
    EXPECT_EQ(VQ_HIDDEN, control.CVQ_ControlBase::GetVisibility());
    EXPECT_FALSE(control.EnableWindow(FALSE));
    control.Position = CVQPoint<int>(3, 4);
    control.Size = CVQSize<int>(5, 6);
    EXPECT_EQ(CVQPoint<int>(3, 4), control.Position.Get());
    EXPECT_EQ(CVQSize<int>(5, 6), control.Size.Get());
    EXPECT_FALSE(control.IsCursorInside());
    // Nothing to compare for these two: they just have to return without a window.
    control.StopHover();
    control.RedrawNow();
}

} // namespace
