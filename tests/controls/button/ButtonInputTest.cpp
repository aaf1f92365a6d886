/*
 * Sends mouse, key, timer and control messages to buttons and checks three results: the button's
 * state, the events its listeners hear and the messages its parent gets. A press reaches the
 * parent at once by sent messages, whereas release and click are posted, so tests pump messages
 * before they count those. Further tests cover auto-repeat, check and radio behaviour, dialog
 * codes and a listener that deletes the button. The last ones answer a modal colour dialog from a
 * timer and pass drop messages on to the parent.
 */
#include "ButtonTestSupport.h"

#include <colordlg.h>

#include <memory>

using namespace buttontest;

namespace {

class CButtonInputTest : public ::testing::Test {
protected:
    void Make(UINT flags = 0, UINT extendedFlags = 0) {
        MakeButton(button, parent, flags, extendedFlags, "OK");
        Listeners(button).AddListener(&log, 0);
        // Cleared last, so that messages caused by making the button do not count in the test.
        parent.messages.clear();
    }
    CParent parent;
    CVQ_UniButton button;
    CEventLog log;
};

TEST_F(CButtonInputTest, PressSendsAtOnceReleaseInsidePostsTheClick) {
    Make();
    Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    // Sent: both are there before any message is dispatched.
    std::vector<UINT> sent;
    for (const MSG& msg : parent.messages)
        if (msg.message == VQB_MSG_PRESSED || msg.message == WM_COMMAND) sent.push_back(msg.message);
    EXPECT_EQ((std::vector<UINT>{VQB_MSG_PRESSED, WM_COMMAND}), sent);
    EXPECT_EQ(std::vector<UINT>{VQB_NOTIFY_PRESSED}, parent.Commands());
    // A control's WM_COMMAND carries its id in the low word of wParam, the code in the high word
    // and the window handle in lParam.
    const std::vector<MSG> command = parent.Received(WM_COMMAND);
    EXPECT_EQ(kButtonID, LOWORD(command[0].wParam));
    EXPECT_EQ(reinterpret_cast<LPARAM>(button.m_hWnd), command[0].lParam);
    // VQB_STATE_HOVER is part of the mask but not of the expected value, so it has to be clear
    // during the press.
    EXPECT_EQ(VQB_STATE_LPRESSED | VQB_STATE_DOWN,
              button.GetState() & (VQB_STATE_LPRESSED | VQB_STATE_DOWN | VQB_STATE_HOVER));
    EXPECT_EQ(button.m_hWnd, ::GetCapture());
    EXPECT_STREQ("CVQ_UniButton", button.GetRuntimeClass()->m_lpszClassName);

    Send(button, WM_LBUTTONUP, 5, 5);
    EXPECT_EQ((std::vector<std::string>{"QueryPress", "Pressed", "PressAborted", "Released", "Clicked"}),
              log.Input());
    EXPECT_EQ(0u, button.GetState() & (VQB_STATE_LPRESSED | VQB_STATE_DOWN));
    // Posted: they come only with the message loop.
    EXPECT_EQ(std::vector<UINT>{VQB_NOTIFY_PRESSED}, parent.Commands());
    PumpUntil([&] { return parent.Commands().size() == 3; });
    EXPECT_EQ((std::vector<UINT>{VQB_NOTIFY_PRESSED, VQB_NOTIFY_RELEASED, BN_CLICKED}), parent.Commands());
}

// Leaving the button while it is held clears VQB_STATE_DOWN and coming back sets it again, so the
// press itself survives the trip. Only the place of the release decides about the click.
TEST_F(CButtonInputTest, ReleaseOutsideGivesNoClick) {
    Make();
    Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    Send(button, WM_MOUSEMOVE, 100, 5, MK_LBUTTON);
    EXPECT_EQ(0u, button.GetState() & VQB_STATE_DOWN);
    Send(button, WM_MOUSEMOVE, 6, 6, MK_LBUTTON);
    EXPECT_NE(0u, button.GetState() & VQB_STATE_DOWN);
    Send(button, WM_LBUTTONUP, 100, 5);
    // Posted messages get time to arrive, otherwise their absence would prove nothing. Listeners
    // hear Released here, but the parent gets neither VQB_NOTIFY_RELEASED nor BN_CLICKED.
    PumpFor(30);
    EXPECT_EQ((std::vector<std::string>{"QueryPress", "Pressed", "PressAborted", "Released"}), log.Input());
    EXPECT_EQ(std::vector<UINT>{VQB_NOTIFY_PRESSED}, parent.Commands());
}

// The veto comes before any change: no state bit, no message to the parent and no later event,
// even though the release still arrives.
TEST_F(CButtonInputTest, VetoedPressChangesNothing) {
    Make();
    log.queryAnswer = false;
    const UINT before = button.GetState();
    Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    Send(button, WM_LBUTTONUP, 5, 5);
    PumpFor(30);
    EXPECT_EQ(before, button.GetState());
    EXPECT_TRUE(parent.Received(VQB_MSG_PRESSED).empty());
    EXPECT_TRUE(parent.Commands().empty());
    EXPECT_EQ(std::vector<std::string>{"QueryPress"}, log.Input());
}

// Each tick takes 1 off the interval, with extra drops at ticks 10, 20, 25 and 45 of 40, 30, 20
// and 5. Tick 9 leaves 151; tick 10 would give 150 but gives 110. At 0 the interval stays there
// and does not go negative. Ticks are sent by hand, so the count is exact and no waiting is
// needed.
TEST_F(CButtonInputTest, AutoRepeatIntervalsShrinkToZero) {
    Make(VQB_PRESS_BUTTON);
    Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    // The interval in force after each tick (0: the press).
    const std::pair<int, int> expected[] = {{0, 160},  {1, 159}, {9, 151}, {10, 110}, {11, 109},
                                            {19, 101}, {20, 70}, {24, 66}, {25, 45},  {44, 26},
                                            {45, 20},  {63, 2},  {64, 1},  {65, 0},   {66, 0}};
    int ticks = 0;
    for (const auto& step : expected) {
        while (ticks < step.first) {
            button.SendMessage(WM_TIMER, CVQ_UniButton::kRepeatTimer, 0);
            ++ticks;
        }
        EXPECT_EQ(step.second, button.GetRepeatInterval()) << "after tick " << step.first;
    }
    // The press itself counts as well: 66 ticks make 67 Pressed events.
    EXPECT_EQ(1 + ticks, log.Count("Pressed"));
    Send(button, WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(CVQ_UniButton::kFirstRepeatInterval, button.GetRepeatInterval());
    PumpFor(30);
    // One click per tick, then the release's click.
    int clicks = 0;
    for (UINT code : parent.Commands())
        clicks += code == BN_CLICKED;
    EXPECT_EQ(ticks + 1, clicks);
}

// Here the real timer does the work. One press comes from the mouse, so a count of 2 needs at
// least one tick, and pumping after the release shows whether the timer was stopped.
TEST_F(CButtonInputTest, AutoRepeatTimerRunsWhileHeld) {
    Make(VQB_PRESS_BUTTON);
    Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    EXPECT_TRUE(PumpUntil([&] { return log.Count("Pressed") >= 2; }, 60000));
    Send(button, WM_LBUTTONUP, 5, 5);
    const int pressed = log.Count("Pressed");
    PumpFor(400);
    EXPECT_EQ(pressed, log.Count("Pressed"));
}

// A second click unchecks a plain status button but leaves a radio button checked. Without
// VQB_STATUS a click checks nothing.
TEST_F(CButtonInputTest, StatusButtonTogglesAndRadioOnlyChecks) {
    struct Case {
        UINT flags;
        bool checkedAfterOne, checkedAfterTwo;
    } cases[] = {{VQB_STATUS, true, false}, {VQB_STATUS | VQB_RADIO, true, true}, {0, false, false}};
    for (const Case& c : cases) {
        CVQ_UniButton b;
        MakeButton(b, parent, c.flags, 0, "x");
        Send(b, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
        Send(b, WM_LBUTTONUP, 5, 5);
        EXPECT_EQ(c.checkedAfterOne ? 1 : 0, b.SendMessage(BM_GETCHECK)) << c.flags;
        Send(b, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
        Send(b, WM_LBUTTONUP, 5, 5);
        EXPECT_EQ(c.checkedAfterTwo ? 1 : 0, b.SendMessage(BM_GETCHECK)) << c.flags;
    }
}

// WS_GROUP on the first and third button starts a group each, as in a dialog. The click on the
// second button clears the first and leaves the third, which gives 0, 1, 1, 0. Checking the fourth
// from code then clears the third in the same way and does not reach the second.
TEST_F(CButtonInputTest, RadioUnchecksOnlyItsGroup) {
    // Two groups: a b | c d.
    CVQ_UniButton radios[4];
    const DWORD styles[4] = {WS_GROUP, 0, WS_GROUP, 0};
    for (int i = 0; i < 4; ++i)
        MakeButton(radios[i], parent, VQB_STATUS | VQB_RADIO, 0, "r", 60, 24, kButtonID + i,
                   WS_CHILD | WS_VISIBLE | styles[i]);
    radios[0].SetCheck(1, true);
    radios[2].SetCheck(1, true);
    Send(radios[1], WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    Send(radios[1], WM_LBUTTONUP, 5, 5);
    const LRESULT expected[4] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], radios[i].SendMessage(BM_GETCHECK)) << i;
    radios[3].SetCheck(1, true);
    EXPECT_EQ(0, radios[2].SendMessage(BM_GETCHECK));
    EXPECT_EQ(1, radios[1].SendMessage(BM_GETCHECK));
}

TEST_F(CButtonInputTest, SetCheckMessageIgnoresTwoButStillRemovesTheTabStop) {
    struct Case {
        WPARAM value;
        UINT extendedFlags;
        LRESULT checked;
        bool tabStop;
    } cases[] = {{1, 0, 1, false},
                 {2, 0, 0, false},
                 {1, VQB_XFLG_NOTABSTOPREMOVE, 1, true},
                 {2, VQB_XFLG_NOTABSTOPREMOVE, 0, true}};
    for (const Case& c : cases) {
        CVQ_UniButton b;
        MakeButton(b, parent, VQB_STATUS, c.extendedFlags, "x", 60, 24, kButtonID, WS_CHILD | WS_TABSTOP);
        // The message answers 1 even when it ignores the value, so the caller cannot tell from the
        // result whether the check changed.
        EXPECT_EQ(1, b.SendMessage(BM_SETCHECK, c.value));
        EXPECT_EQ(c.checked, b.SendMessage(BM_GETCHECK)) << c.value;
        EXPECT_EQ(c.tabStop, (b.GetStyle() & WS_TABSTOP) != 0) << c.value;
    }
    // The direct form counts 2 as checked.
    CVQ_UniButton b;
    MakeButton(b, parent, VQB_STATUS, 0, "x");
    b.SetCheck(2, false);
    EXPECT_EQ(1, b.SendMessage(BM_GETCHECK));
}

// The key down message alone makes the click, with no key up needed. Space is not part of
// VQB_HANDLE_DEFAULT and clicks only when VQB_HANDLE_SPACE is set.
TEST_F(CButtonInputTest, HandledKeysClickTheButton) {
    struct Case {
        UINT keys;
        UINT key;
        bool clicks;
    } cases[] = {{VQB_HANDLE_DEFAULT, VK_RETURN, true}, {VQB_HANDLE_DEFAULT, VK_PRIOR, true},
                 {VQB_HANDLE_DEFAULT, VK_NEXT, true},   {VQB_HANDLE_DEFAULT, VK_SPACE, false},
                 {VQB_HANDLE_SPACE, VK_SPACE, true},    {VQB_HANDLE_DEFAULT, 'A', false}};
    for (const Case& c : cases) {
        CVQ_UniButton b;
        CEventLog events;
        MakeButton(b, parent, 0, 0, "x");
        Listeners(b).AddListener(&events, 0);
        b.SetHandledKeys(c.keys);
        b.SendMessage(WM_KEYDOWN, c.key, 1);
        EXPECT_EQ(c.clicks ? 1 : 0, events.Count("Clicked")) << c.key;
    }
}

// The radio flag decides without any other flag, and a button with no flags asks for all keys.
// With VQB_HANDLE_SHORTCUTS a status button is a plain button, while others report whether they
// are the default one, which depends on the focus.
TEST_F(CButtonInputTest, DialogCodeByKind) {
    struct Case {
        UINT flags;
        bool focused;
        LRESULT code;
    } cases[] = {{0, false, DLGC_WANTALLKEYS},
                 {VQB_RADIO, false, DLGC_RADIOBUTTON},
                 {VQB_HANDLE_SHORTCUTS | VQB_STATUS, false, DLGC_BUTTON},
                 {VQB_HANDLE_SHORTCUTS, true, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
                 {VQB_HANDLE_SHORTCUTS, false, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON}};
    for (const Case& c : cases) {
        CVQ_UniButton b;
        MakeButton(b, parent, c.flags, 0, "x");
        if (c.focused) {
            b.SetFocus();
            if (::GetFocus() != b.m_hWnd) continue; // no focus without a window manager's help
        } else {
            // Takes the focus away from any button, so that the new one is surely unfocused when
            // it is asked.
            parent.SetFocus();
        }
        EXPECT_EQ(c.code, b.SendMessage(WM_GETDLGCODE)) << c.flags;
    }
}

// Deletes the button from inside the click.
class CDeletingListener : public CVQ_UniButtonListener {
public:
    void OnUniButtonClicked(CVQ_Sender*, UINT, POINT*) override {
        delete button;
        button = nullptr;
    }
    CVQ_UniButton* button = nullptr;
};

// The object disappears while its own mouse handler is still running, so nothing after the Clicked
// event may touch a member. The messages go to a saved handle because the pointer becomes null on
// the way.
TEST_F(CButtonInputTest, ListenerDeletingTheButtonInsideTheClickIsSafe) {
    CDeletingListener deleting;
    CEventLog after;
    deleting.button = new CVQ_UniButton;
    MakeButton(*deleting.button, parent, VQB_STATUS, 0, "x");
    Listeners(*deleting.button).AddListener(&deleting, 0);
    Listeners(*deleting.button).AddListener(&after, 0);
    const HWND window = deleting.button->m_hWnd;
    parent.messages.clear();
    ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(nullptr, deleting.button);
    EXPECT_FALSE(::IsWindow(window));
    // The round ends with the deletion, so the listener added after the deleting one is not
    // called.
    EXPECT_EQ(0, after.Count("Clicked"));
    PumpFor(30);
    // Nothing was posted through the deleted button.
    EXPECT_EQ(std::vector<UINT>{VQB_NOTIFY_PRESSED}, parent.Commands());
}

// Answers the colour dialog from a thread timer: types the colour and presses OK (or cancels).
struct ColourAnswer {
    // The state is static because a timer callback has no parameter for a pointer of the caller's
    // own.
    static COLORREF colour;
    static bool ok;
    static bool answered;
    static BOOL CALLBACK Find(HWND window, LPARAM found) {
        char name[16] = {};
        ::GetClassNameA(window, name, sizeof(name));
        // #32770 is the window class of Windows dialogs. TRUE goes on to the next window; FALSE
        // ends the search once a visible dialog is found.
        if (lstrcmpA(name, "#32770") != 0 || !::IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
        HWND dialog = NULL;
        ::EnumThreadWindows(::GetCurrentThreadId(), Find, reinterpret_cast<LPARAM>(&dialog));
        // The dialog may not be open yet. The timer then keeps running and the next tick looks
        // again; it is ended only when there is something to answer.
        if (dialog == NULL) return;
        ::KillTimer(NULL, id);
        answered = true;
        if (ok) {
            ::SetDlgItemInt(dialog, COLOR_RED, GetRValue(colour), FALSE);
            ::SetDlgItemInt(dialog, COLOR_GREEN, GetGValue(colour), FALSE);
            ::SetDlgItemInt(dialog, COLOR_BLUE, GetBValue(colour), FALSE);
        }
        // The command is posted, not sent, so this callback returns before the dialog handles the
        // button and closes.
        const int command = ok ? IDOK : IDCANCEL;
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, command)));
    }
};
COLORREF ColourAnswer::colour = 0;
bool ColourAnswer::ok = true;
bool ColourAnswer::answered = false;

TEST_F(CButtonInputTest, ColourDialogAnsweredByATimerSetsTheMarker) {
    Make(VQB_COLORBUTTON);
    for (bool ok : {true, false}) {
        log.events.clear();
        parent.messages.clear();
        ColourAnswer::colour = RGB(12, 200, 99);
        ColourAnswer::ok = ok;
        ColourAnswer::answered = false;
        const RGBAColor<short> before = button.GetLook()->GetColor(VQB_CLR_MARKER);
        ::SetTimer(NULL, 0, 50, ColourAnswer::Tick);
        // The dialog is modal, so its own message loop runs inside these mouse calls and
        // dispatches the timer. That is why the timer has to be set beforehand: nothing after the
        // calls runs until the dialog is closed.
        Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
        Send(button, WM_LBUTTONUP, 5, 5);
        EXPECT_TRUE(ColourAnswer::answered);
        const RGBAColor<short> expected = ok ? RGBAColor<short>(12, 200, 99, 255) : before;
        EXPECT_TRUE(expected == button.GetLook()->GetColor(VQB_CLR_MARKER)) << ok;
        // Cancelled or not, the release goes on.
        EXPECT_EQ(1, log.Count("Released"));
        EXPECT_EQ(1, log.Count("Clicked"));
        PumpFor(30);
        EXPECT_EQ((std::vector<UINT>{VQB_NOTIFY_PRESSED, VQB_NOTIFY_RELEASED, BN_CLICKED}),
                  parent.Commands());
    }
}

// Registering the same string again gives the same number, so the test and the button agree on
// both messages by their names. The parent gets the button's own message instead, with the control
// id in wParam and lParam passed through unchanged.
TEST_F(CButtonInputTest, DropMessagesNeedANotifyWindow) {
    Make();
    const UINT doDrop = ::RegisterWindowMessageA("MyListBox.DoDrop");
    const UINT queryDrop = ::RegisterWindowMessageA("MyListBox.QueryDrop");
    EXPECT_EQ(1, button.SendMessage(doDrop, 0, 77));
    const std::vector<MSG> drop = parent.Received(VQB_MSG_DODROP);
    ASSERT_EQ(1u, drop.size());
    EXPECT_EQ(kButtonID, drop[0].wParam);
    EXPECT_EQ(77, drop[0].lParam);
    button.SendMessage(queryDrop, 0, 78);
    EXPECT_EQ(1u, parent.Received(VQB_MSG_QUERYDROP).size());
    // A button made without a parent has no notify window.
    CVQ_UniButton lonely;
    // Calls the base class's creation directly and makes a popup, which can exist without a
    // parent. With nobody to notify, a drop is still answered with 1 but the query with 0.
    ASSERT_TRUE(lonely.CWnd::CreateEx(0, "Button", NULL, WS_POPUP, 0, 0, 20, 20, NULL, NULL));
    EXPECT_EQ(1, lonely.SendMessage(doDrop, 0, 1));
    EXPECT_EQ(0, lonely.SendMessage(queryDrop, 0, 1));
}

} // namespace
