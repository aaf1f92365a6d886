// Random input to buttons and statics whose listener deletes its control in the n-th event it hears, in
// a window host and in a windowless one: the deleted control is never touched again.
#include "button/ButtonTestSupport.h"
#include "static/StaticTestStatic.h"

#include "gui/core/VQPropertyChangedListener.h"
#include "tests/support/ParkedMemory.h"

#include <functional>
#include <random>
#include <string>

using namespace buttontest;

namespace {

// Deletes its victim in the n-th event (of any listener of the run).
struct CountDown {
    // Events still to come until the deletion; 0 means disarmed. With 3, the first two events pass
    // and the third deletes.
    int left = 0;
    std::function<void()> kill;
    void Event(const char* name) {
        // The count reaches 0 before kill runs, and 0 fails the first test. Events raised by the
        // destructor of the control therefore find the countdown disarmed and cannot delete it a
        // second time.
        if (left > 0 && --left == 0) {
            // Noted before the deletion so that the failure message can name the handler. This
            // object lives in the test and not in the control, so it stays valid while the control
            // goes.
            killedIn = name;
            kill();
        }
    }
    std::string killedIn;
    // Numbers of the actions run so far, filled by Act and printed when the check fails.
    std::string actions;
};

// Forwards each handler to the shared countdown under the handler's own name. It keeps no pointer
// to the control and ignores the sender, so nothing here refers to the control after Event has
// deleted it.
class CButtonKillListener : public CVQ_UniButtonListener {
public:
    explicit CButtonKillListener(CountDown& c) : c(c) {}
    // The comma operator runs the countdown first and then yields the fixed answer, so the button
    // gets the same answer whether or not it has just been deleted.
    bool OnUniButtonPreTranslateMessage(CVQ_Sender*, MSG*) override { return c.Event(__func__), false; }
    void OnUniButtonMouseMove(CVQ_Sender*, POINT*) override { c.Event(__func__); }
    void OnUniButtonMouseEnter(CVQ_Sender*, POINT*, UINT) override { c.Event(__func__); }
    void OnUniButtonMouseLeave(CVQ_Sender*) override { c.Event(__func__); }
    void OnUniButtonPressAborted(CVQ_Sender*) override { c.Event(__func__); }
    void OnUniButtonPressed(CVQ_Sender*, UINT, POINT*) override { c.Event(__func__); }
    bool OnUniButtonQueryPress(CVQ_Sender*, UINT, POINT*) override { return c.Event(__func__), true; }
    void OnUniButtonReleased(CVQ_Sender*, UINT, POINT*) override { c.Event(__func__); }
    void OnUniButtonClicked(CVQ_Sender*, UINT, POINT*) override { c.Event(__func__); }
    void OnUniButtonDoubleClick(CVQ_Sender*, UINT, POINT*) override { c.Event(__func__); }
    void OnUniButtonRButtonDown(CVQ_Sender*, UINT, POINT*) override { c.Event(__func__); }
    void OnUniButtonRButtonUp(CVQ_Sender*, UINT, POINT*) override { c.Event(__func__); }
    void OnUniButtonBackgroundDrawn(CVQ_Sender*, CDC*, RECT*) override { c.Event(__func__); }
    void OnUniButtonSetFocus(CVQ_Sender*, CWnd*) override { c.Event(__func__); }
    void OnUniButtonKillFocus(CVQ_Sender*, CWnd*) override { c.Event(__func__); }
    bool OnUniButtonMove(CVQ_Sender*, int, int) override { return c.Event(__func__), false; }
    CountDown& c;
};

// The counterpart for statics, sharing the countdown with the property listener: drawing, mouse
// and property events shorten the same count.
class CStaticKillListener : public CVQ_StaticListener {
public:
    explicit CStaticKillListener(CountDown& c) : c(c) {}
    void OnStaticDrawn(CVQ_Sender*, CDC*) override { c.Event(__func__); }
    bool OnStaticDrawText(CVQ_Sender*, StaticTextDrawInfo*) override { return c.Event(__func__), false; }
    void OnStaticLButtonDown(CVQ_Sender*, UINT, CPoint) override { c.Event(__func__); }
    void OnStaticLButtonUp(CVQ_Sender*, UINT, CPoint) override { c.Event(__func__); }
    void OnStaticLButtonDblClk(CVQ_Sender*, UINT, CPoint) override { c.Event(__func__); }
    void OnStaticMouseMove(CVQ_Sender*, CPoint) override { c.Event(__func__); }
    CountDown& c;
};

// Separate from the other two because both kinds of control take it, and because it can be
// switched off for a run.
class CPropertyKillListener : public CVQPropertyChangedListener {
public:
    explicit CPropertyKillListener(CountDown& c) : c(c) {}
    void OnPropertyChanged(CVQ_Sender*, UINT) override {
        if (counts) c.Event(__func__);
    }
    bool counts = true;
    CountDown& c;
};

// The order fixes the numbers in the log: "0 3 15" reads as move, double click, route.
// kActionCount must stay last, as it is the modulus of the draw. Adding an action changes what
// each seed does.
enum Action {
    kMove,
    kDown,
    kUp,
    kDoubleClick,
    kRightDown,
    kRightUp,
    kPaint,
    kHostPaint,
    kText,
    kEnable,
    kShow,
    kFocus,
    kKey,
    kTimer,
    kResize,
    kRoute,
    kActionCount
};

// One action on the control's window (or, for kRoute, on the windowless host); false once it is gone.
void Act(std::mt19937& random, CWnd* control, CWnd& host, IVQMemoryRCDrawingHandler* handler,
         const std::function<void(const char*)>& setText, std::string* log) {
    // Gives x from 0 to 69 and y from 0 to 29. The static starts 60 wide and 24 high, so some
    // points lie outside it. Both values are drawn even for actions without a position.
    const int x = static_cast<int>(random() % 70);
    const int y = static_cast<int>(random() % 30);
    const LPARAM at = MAKELPARAM(x, y);
    // Read while the control is still there. Any action below may delete it, so nothing after the
    // switch may use the control pointer.
    const HWND own = control->GetSafeHwnd();
    const Action action = static_cast<Action>(random() % kActionCount);
    // Logged before the action runs, so that the one that deletes the control is the last in the
    // list.
    if (log != nullptr) *log += std::to_string(action) + " ";
    // SendMessage, RedrawWindow with RDW_UPDATENOW and the other calls work synchronously. A
    // listener's deletion thus happens inside the call, with the control's own handlers still on
    // the stack.
    switch (action) {
    case kMove:
        ::SendMessageA(own, WM_MOUSEMOVE, random() % 2 ? MK_LBUTTON : 0, at);
        break;
    case kDown:
        ::SendMessageA(own, WM_LBUTTONDOWN, MK_LBUTTON, at);
        break;
    case kUp:
        ::SendMessageA(own, WM_LBUTTONUP, 0, at);
        break;
    case kDoubleClick:
        ::SendMessageA(own, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        break;
    case kRightDown:
        ::SendMessageA(own, WM_RBUTTONDOWN, MK_RBUTTON, at);
        break;
    case kRightUp:
        ::SendMessageA(own, WM_RBUTTONUP, 0, at);
        break;
    case kPaint:
        ::RedrawWindow(own, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        break;
    // Repaints from the host downwards, so the control may be deleted while its parent is in the
    // middle of painting.
    case kHostPaint:
        ::RedrawWindow(host.GetSafeHwnd(), NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        break;
    case kText: {
        // An empty text, one that fits, one that cannot fit and one with an ampersand. All are
        // literals, so they outlive the control.
        static const char* const texts[] = {"", "OK", "a caption far too long for this narrow control",
                                            "&Go"};
        setText(texts[random() % 4]);
        break;
    }
    case kEnable:
        ::EnableWindow(own, random() % 2);
        break;
    case kShow:
        ::ShowWindow(own, random() % 2 ? SW_SHOWNA : SW_HIDE);
        break;
    case kFocus:
        ::SetFocus(random() % 2 ? own : host.GetSafeHwnd());
        break;
    case kKey: {
        // Besides space and return, 'G' is the letter after the ampersand in the "&Go" text above.
        static const WPARAM keys[] = {VK_SPACE, VK_RETURN, 'G'};
        ::SendMessageA(own, random() % 2 ? WM_KEYDOWN : WM_KEYUP, keys[random() % 3], 0);
        break;
    }
    case kTimer: {
        // The messages are sent directly, so a tick can arrive although no such timer is running.
        static const WPARAM ids[] = {1, 2, 3, CVQ_UniButton::kRepeatTimer, CVQ_Static::kScrollTimer};
        ::SendMessageA(own, WM_TIMER, ids[random() % 5], 0);
        break;
    }
    case kResize:
        ::SetWindowPos(own, NULL, 0, 0, 20 + static_cast<int>(random() % 80),
                       10 + static_cast<int>(random() % 30), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case kRoute:
        // In a window host there is no handler and the action does nothing, yet it still counts as
        // a step.
        if (handler != nullptr) {
            static const int kinds[] = {VQMRC_MOUSE_MOVE, VQMRC_MOUSE_BUTTONDOWN, VQMRC_MOUSE_BUTTONUP,
                                        VQMRC_MOUSE_DOUBLECLICK};
            tagsVQMemoryRCMouseEvent event = {};
            event.kind = kinds[random() % 4];
            event.x = x;
            event.y = y;
            // The point in the host is the control's point moved by the static's starting corner
            // (10, 10): x 5, y 7 becomes (15, 17).
            event.parentPoint = CVQPoint<int>(x + 10, y + 10);
            event.button = event.kind == VQMRC_MOUSE_MOVE ? VQMRC_BUTTON_NONE : VQMRC_BUTTON_LEFT;
            handler->RouteMouseMessage(&event);
        }
        break;
    case kActionCount:
        break;
    }
}

// Makes 2 x 2 x 30 = 120 runs of at most 60 actions, each with a fresh host, control and
// countdown. A run ends early once a listener has deleted the control.
TEST(DeleteInAnyEvent, RandomInputNeverTouchesAControlDeletedByItsListener) {
    const int kRuns = 30;
    const int kActions = 60;
    for (bool button : {true, false})
        for (bool windowless : {false, true})
            for (int run = 0; run < kRuns; ++run) {
                // The two low bits hold the kind of control and host, so no two runs share a seed:
                // run 5 with a button in a windowless host gives 20 + 2 + 1 = 23. A failing run
                // can be repeated from the seed in its trace.
                const unsigned seed =
                    static_cast<unsigned>(run * 4 + (button ? 2 : 0) + (windowless ? 1 : 0));
                SCOPED_TRACE(testing::Message()
                             << (button ? "button" : "static") << " in a "
                             << (windowless ? "windowless" : "window") << " host, seed " << seed);
                std::mt19937 random(seed);
                CParent plain;
                CWindowlessParent managed;
                // The cast brings both branches to the common base class, so host refers to the
                // chosen parent itself.
                CWnd& host = windowless ? static_cast<CWnd&>(managed) : plain;
                CountDown countdown;
                // Between 1 and 30. The countdown is armed from here on while kill is still empty,
                // so the listeners are added only after the control has been set up.
                countdown.left = 1 + static_cast<int>(random() % 30);
                CButtonKillListener buttonListener(countdown);
                CStaticKillListener staticListener(countdown);
                CPropertyKillListener propertyListener(countdown);
                // Property events are many: in half of the runs only the others count.
                propertyListener.counts = random() % 2 != 0;
                CWnd* control = nullptr;
                std::function<void(const char*)> setText;
                if (button) {
                    static const UINT flags[] = {0, VQB_PRESS_BUTTON, VQB_STATUS,
                                                 VQB_RADIO | VQB_HANDLE_KEYS};
                    static const UINT extended[] = {0, VQB_XFLG_UPDATEWINDOW};
                    // Allocated through Parked so that its memory falls under the check at the end
                    // of the run. Deleting through CWnd* still reaches the Parked type, because
                    // the destructor of CWnd is virtual.
                    auto* made = new Parked<CVQ_UniButton>();
                    MakeButton(*made, host, flags[random() % 4], extended[random() % 2], "OK");
                    Listeners(*made).AddListener(&buttonListener, 0);
                    static_cast<CVQPropertyChangedListenerAccu*>(made)->AddListener(&propertyListener, 0);
                    // Holds the raw pointer, so it may be called only while gone is false; the
                    // step loop sees to that.
                    setText = [made](const char* text) { made->SetText(text); };
                    control = made;
                } else {
                    static const UINT flags[] = {0, VQS_UPDATE_WINDOW, VQS_SCROLL_STRING,
                                                 VQS_UPDATE_WINDOW | VQS_SCROLL_STRING};
                    auto* made = new Parked<static_tests::CTestStatic>();
                    ASSERT_TRUE(
                        made->Create(NULL, WS_CHILD | WS_VISIBLE, CRect(10, 10, 70, 34), &host, 1400));
                    made->Init(1400, "static", 16, RGB(0, 0, 0), flags[random() % 4], nullptr, nullptr, true);
                    static_cast<CVQ_StaticListenerAccu*>(made)->AddListener(&staticListener, 0);
                    static_cast<CVQPropertyChangedListenerAccu*>(made)->AddListener(&propertyListener, 0);
                    // Drawn once per run, so all text changes of a run use the same setting.
                    const bool restart = random() % 2 != 0;
                    setText = [made, restart](const char* text) { made->SetText(text, restart); };
                    control = made;
                }
                bool gone = false;
                // Captures the run's locals by reference, which works because the control is
                // deleted before they go out of scope. The flag tells the step loop not to pass
                // the dead pointer to Act again.
                countdown.kill = [&] {
                    gone = true;
                    delete control;
                };
                IVQMemoryRCDrawingHandler* handler = windowless ? &managed : nullptr;
                for (int step = 0; step < kActions && !gone; ++step)
                    Act(random, control, host, handler, setText, &countdown.actions);
                if (!gone) {
                    // Disarms first: the destructor may raise events, and a countdown that ran out
                    // there would delete the control again.
                    countdown.left = 0;
                    delete control;
                }
                // Checked in each run, also when no listener deleted the control; killedIn is then
                // empty.
                ASSERT_TRUE(CParkedMemory::UntouchedSinceFreed())
                    << "deleted in " << countdown.killedIn << " after actions " << countdown.actions;
            }
}

} // namespace
