// The skinned dialog's flags on a shown modeless dialog: hit testing, caption buttons, frameless
// maximising, the caption bar, the mouse wheel and the designer events.
#include "DialogTestSupport.h"

#include "gui/controls/button/VQ_UniButton.h"

#include <string>

using namespace dialogtest;

namespace {

class DialogFlags : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.CreateShown()); }
    void TearDown() override {
        if (dialog.GetSafeHwnd() != NULL) dialog.DestroyWindow();
    }
    void Flags(UINT flags) { dialog.SetDialogFlags(flags, 0xFFFFFFFF, nullptr, nullptr); }
    RECT Window() const {
        RECT rect = {};
        dialog.GetWindowRect(&rect);
        return rect;
    }
    LRESULT HitTest(int dx, int dy) {
        const RECT w = Window();
        const int x = dx >= 0 ? w.left + dx : w.right + dx;
        const int y = dy >= 0 ? w.top + dy : w.bottom + dy;
        return dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y));
    }
    CTestDialog dialog;
};

} // namespace

TEST_F(DialogFlags, HitTestingFollowsTheDragFlagsBordersAndCaptionBar) {
    Flags(VQBDLG_FLG_NO_DLGFRAME | VQBDLG_FLG_DRAGNDROP);
    dialog.SetDialogBorders(RECT{6, 5, 7, 8});
    ASSERT_TRUE(dialog.IsSizable()) << "the saved style holds the sizing frame";
    const RECT w = Window();
    const int cx = (w.right - w.left) / 2;
    const int cy = (w.bottom - w.top) / 2;
    struct Case {
        const char* name;
        int dx, dy; // negative: from the right or bottom
        LRESULT expected;
    };
    const Case cases[] = {
        {"top-left", 5, 4, HTTOPLEFT},
        {"top-right", -7, 4, HTTOPRIGHT},
        {"bottom-left", 5, -8, HTBOTTOMLEFT},
        {"bottom-right", -7, -8, HTBOTTOMRIGHT},
        {"left", 0, cy, HTLEFT},
        {"top", cx, 0, HTTOP},
        {"right", -1, cy, HTRIGHT},
        {"bottom", cx, -1, HTBOTTOM},
        {"inside the left border", 6, cy, HTCLIENT},
        {"caption bar", cx, 18, HTCAPTION},
        {"below the caption bar", cx, 19, HTCLIENT},
        {"client", cx, cy, HTCLIENT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, HitTest(c.dx, c.dy)) << c.name;

    struct FlagCase {
        const char* name;
        UINT flags;
        LRESULT corner, centre;
    };
    const FlagCase flagCases[] = {
        {"no drag-and-drop beats drag-and-drop",
         VQBDLG_FLG_NO_DLGFRAME | VQBDLG_FLG_DRAGNDROP | VQBDLG_FLG_NO_DRAGNDROP, HTCLIENT, HTCLIENT},
        {"everywhere", VQBDLG_FLG_DRAGNDROP_EVERYWHERE, HTCAPTION, HTCAPTION},
        {"none of the own flags", VQBDLG_FLG_NONE, HTCLIENT, HTCLIENT},
    };
    for (const FlagCase& c : flagCases) {
        dialog.ModifyFlags(0xFFFFFFFF, true);
        dialog.ModifyFlags(c.flags, false);
        EXPECT_EQ(c.corner, HitTest(2, 2)) << c.name;
        EXPECT_EQ(c.centre, HitTest(cx, cy)) << c.name;
    }
}

TEST_F(DialogFlags, CaptionButtonsFollowTheirFlagsAndLineUpFromTheClose) {
    struct Case {
        const char* name;
        UINT flags;
        bool close, maximise, minimise;
    };
    const Case cases[] = {
        {"close", VQBDLG_FLG_CLOSE_BUTTON, true, false, false},
        {"maximise alone", VQBDLG_FLG_CLOSE_BUTTON | VQBDLG_FLG_MAXIMIZE_BUTTON, true, false, false},
        {"restore alone", VQBDLG_FLG_CLOSE_BUTTON | VQBDLG_FLG_RESTORE_BUTTON, true, false, false},
        {"maximise and restore",
         VQBDLG_FLG_CLOSE_BUTTON | VQBDLG_FLG_MAXIMIZE_BUTTON | VQBDLG_FLG_RESTORE_BUTTON, true, true, false},
        {"minimise and close", VQBDLG_FLG_CLOSE_BUTTON | VQBDLG_FLG_MINIMIZE_BUTTON, true, false, true},
        {"all", VQBDLG_FLG_ALL_MENU_BUTTONS, true, true, true},
    };
    for (const Case& c : cases) {
        Flags(c.flags);
        dialog.SetCaptionButtonOffset(3, 4);
        dialog.SendMessage(WM_SIZE, SIZE_RESTORED, 0);
        CWnd* close = nullptr;
        CWnd* maximise = nullptr;
        CWnd* restore = nullptr;
        CWnd* minimise = nullptr;
        EXPECT_EQ(c.close, dialog.GetCaptionButton(VQBDLG_CAPTION_CLOSE, &close, nullptr)) << c.name;
        dialog.GetCaptionButton(VQBDLG_CAPTION_MAXIMIZE, &maximise, nullptr);
        dialog.GetCaptionButton(VQBDLG_CAPTION_RESTORE, &restore, nullptr);
        dialog.GetCaptionButton(VQBDLG_CAPTION_MINIMIZE, &minimise, nullptr);
        EXPECT_EQ(c.maximise, maximise != nullptr) << c.name;
        EXPECT_EQ(c.maximise, restore != nullptr) << c.name;
        EXPECT_EQ(c.minimise, minimise != nullptr) << c.name;
        ASSERT_NE(nullptr, close) << c.name;
        RECT client = {}, closeRect = {};
        dialog.GetClientRect(&client);
        close->GetWindowRect(&closeRect);
        dialog.ScreenToClient(&closeRect);
        EXPECT_EQ(client.right - 3, closeRect.right) << c.name;
        EXPECT_EQ(4, closeRect.top) << c.name;
        EXPECT_EQ(10, closeRect.right - closeRect.left) << c.name;
        if (minimise != nullptr) {
            RECT m = {}, anchor = {};
            minimise->GetWindowRect(&m);
            (maximise != nullptr ? restore : close)->GetWindowRect(&anchor);
            EXPECT_EQ(anchor.left, m.right) << c.name;
            EXPECT_EQ(anchor.top, m.top) << c.name;
        }
    }
}

TEST_F(DialogFlags, AFramelessMaximisedDialogCoversTheWorkAreaUnlessFullScreen) {
    for (bool fullScreen : {false, true}) {
        Flags(VQBDLG_FLG_NO_DLGFRAME | (fullScreen ? VQBDLG_FLG_FULLSCREEN_FOR_NO_DLGFRAME : 0));
        dialog.ShowWindow(SW_SHOWMAXIMIZED);
        ASSERT_TRUE(dialog.IsZoomed());
        WINDOWPOS pos = {};
        pos.hwnd = dialog.GetSafeHwnd();
        pos.x = -40;
        pos.y = -30;
        pos.cx = 333;
        pos.cy = 222;
        pos.flags = SWP_NOZORDER;
        dialog.SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof(monitor);
        const RECT wanted = {-40, -30, 293, 192};
        ASSERT_TRUE(::GetMonitorInfoA(::MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &monitor));
        const RECT got = {pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
        if (fullScreen)
            EXPECT_TRUE(::EqualRect(&wanted, &got)) << "full screen keeps what it was asked";
        else
            EXPECT_TRUE(::EqualRect(&monitor.rcWork, &got)) << "the work area of the nearest monitor";
        dialog.ShowWindow(SW_RESTORE);
    }
}

TEST_F(DialogFlags, ACaptionBarHeightOutsideTheClientIsRefused) {
    RECT client = {};
    dialog.GetClientRect(&client);
    struct Case {
        int height;
        bool taken;
    };
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{client.bottom, true},
                          Case{client.bottom + 1, false}, Case{24, true}}) {
        const int before = dialog.GetCaptionBarHeight();
        EXPECT_EQ(c.taken, dialog.SetCaptionBarHeight(c.height)) << c.height;
        EXPECT_EQ(c.taken ? c.height : before, dialog.GetCaptionBarHeight()) << c.height;
    }
}

namespace {

class CWheelLog : public CVQ_BeautyDialogDesignerListener {
public:
    void OnDesignerMouseWheel(CVQ_Sender*, short delta, POINT*) override { deltas.push_back(delta); }
    std::vector<short> deltas;
};

} // namespace

TEST_F(DialogFlags, TheWheelReachesAWindowInsideTheDialogAsAStepAndNothingOutside) {
    Flags(VQBDLG_FLG_MOUSE_REFLECT);
    CWheelLog log;
    dialog.CVQ_BeautyDialogDesignerListenerAccu::AddListener(&log, 0);
    // The log leaves the dialog's list however the test ends.
    struct Unlisten {
        CVQ_BeautyDialog& dialog;
        CWheelLog& log;
        ~Unlisten() { dialog.CVQ_BeautyDialogDesignerListenerAccu::RemoveListener(&log); }
    } unlisten{dialog, log};
    CRecorder child;
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), "child", WS_CHILD | WS_VISIBLE, CRect(220, 40, 280, 70),
                             &dialog, 4100));
    child.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CRecorder outside;
    ASSERT_TRUE(outside.CreateEx(0, AfxRegisterWndClass(0), "outside", WS_POPUP | WS_VISIBLE, 700, 500, 60,
                                 40, NULL, NULL));
    RECT c = {};
    child.GetWindowRect(&c);
    const POINT inside = {(c.left + c.right) / 2, (c.top + c.bottom) / 2};
    ASSERT_EQ(child.GetSafeHwnd(), ::WindowFromPoint(inside));
    EXPECT_EQ(TRUE,
              dialog.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -120), MAKELPARAM(inside.x, inside.y)));
    ASSERT_EQ(1, child.Count(VQBDLG_MSG_WHEELSTEP));
    for (const MSG& msg : child.messages) {
        if (msg.message != VQBDLG_MSG_WHEELSTEP) continue;
        EXPECT_EQ(-120, static_cast<INT_PTR>(msg.wParam)) << "the delta sign-extended";
        EXPECT_EQ(MK_SHIFT, msg.lParam);
    }
    const POINT over = {730, 520};
    ASSERT_EQ(outside.GetSafeHwnd(), ::WindowFromPoint(over));
    dialog.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(over.x, over.y));
    EXPECT_EQ(0, outside.Count(VQBDLG_MSG_WHEELSTEP));
    EXPECT_EQ(1, child.Count(VQBDLG_MSG_WHEELSTEP));
    EXPECT_EQ((std::vector<short>{-120, 120}), log.deltas);
    outside.DestroyWindow();
}

namespace {

class CDesignerLog : public CVQ_BeautyDialogDesignerListener {
public:
    void OnDesignerDialogTextChanged(CVQ_Sender*, CWnd*) override { events.push_back("text"); }
    void OnDesignerActivate(CVQ_Sender*, CWnd*, UINT state, CWnd*, BOOL) override {
        events.push_back(state == WA_INACTIVE ? "inactive" : "active");
    }
    void OnDesignerWindowPosChanging(CVQ_Sender*, WINDOWPOS*) override { ++positions; }
    std::vector<std::string> events;
    int positions = 0;
};

} // namespace

TEST_F(DialogFlags, TextActivationAndPositionChangesReachTheDesignerListeners) {
    CDesignerLog log;
    dialog.CVQ_BeautyDialogDesignerListenerAccu::AddListener(&log, 0);
    dialog.SetWindowText("new text");
    dialog.SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    dialog.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    dialog.SetWindowPos(nullptr, 70, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ((std::vector<std::string>{"text", "active", "inactive"}), log.events);
    EXPECT_GT(log.positions, 0);
    dialog.CVQ_BeautyDialogDesignerListenerAccu::RemoveListener(&log);
}

TEST_F(DialogFlags, FlagsAreModifiedAndThePositionIsTheWindowRectangle) {
    EXPECT_EQ(0u, dialog.ModifyFlags(VQBDLG_FLG_HANDLE_KEYS | VQBDLG_FLG_CUSTOMBKGND, false));
    EXPECT_EQ(VQBDLG_FLG_HANDLE_KEYS,
              dialog.ModifyFlags(VQBDLG_FLG_HANDLE_KEYS | VQBDLG_FLG_MOUSE_REFLECT, true));
    EXPECT_EQ(VQBDLG_FLG_CUSTOMBKGND, dialog.GetDialogFlags());
    dialog.SetPosition(CVQPoint<int>(90, 80));
    dialog.SetSize(CVQSize<int>(300, 200));
    const RECT w = Window();
    EXPECT_EQ(90, w.left);
    EXPECT_EQ(80, w.top);
    EXPECT_EQ(300, dialog.GetSize().cx);
    EXPECT_EQ(200, dialog.GetSize().cy);
    EXPECT_EQ(90, dialog.GetPosition().x);
}

TEST_F(DialogFlags, ToolHitTestingFindsTheVisibleChildUnderThePoint) {
    CWnd* edit = dialog.GetDlgItem(IDC_DLG_EDIT);
    CWnd* ok = dialog.GetDlgItem(IDOK);
    ASSERT_NE(nullptr, edit);
    ASSERT_NE(nullptr, ok);
    auto centre = [this](CWnd* child) {
        RECT rect = {};
        child->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    };
    struct Case {
        const char* name;
        CPoint point;
        INT_PTR id;
        HWND tool;
        UINT flags;
    };
    const Case cases[] = {
        {"edit box", centre(edit), IDC_DLG_EDIT, edit->GetSafeHwnd(),
         TTF_IDISHWND | TTF_CENTERTIP | TTF_NOTBUTTON},
        {"push button", centre(ok), IDOK, ok->GetSafeHwnd(), TTF_IDISHWND},
        {"no child", CPoint(2, 60), -1, NULL, 0},
    };
    for (const Case& c : cases) {
        TOOLINFOA info = {};
        info.cbSize = sizeof(info);
        EXPECT_EQ(c.id, dialog.OnToolHitTest(c.point, &info)) << c.name;
        EXPECT_EQ(reinterpret_cast<UINT_PTR>(c.tool), info.uId) << c.name;
        EXPECT_EQ(c.flags, info.uFlags) << c.name;
        EXPECT_EQ(c.id, dialog.OnToolHitTest(c.point, nullptr)) << c.name;
    }
    ok->ShowWindow(SW_HIDE);
    EXPECT_EQ(-1, dialog.OnToolHitTest(centre(ok), nullptr)) << "a hidden child is no tool";
}

namespace {

class CSpaceDialog : public CTestDialog {
public:
    bool OnSpaceKey(UINT id) override {
        spaces.push_back(id);
        return true;
    }
    std::vector<UINT> spaces;
};

} // namespace

TEST(DialogKeys, HandledKeysOfferTheSpaceKeyWithTheFocusedControl) {
    CSpaceDialog dialog;
    ASSERT_TRUE(dialog.CreateShown());
    CWnd* edit = dialog.GetDlgItem(IDC_DLG_EDIT);
    MSG space = {edit->GetSafeHwnd(), WM_KEYDOWN, VK_SPACE, 0, 0, {0, 0}};
    EXPECT_FALSE(dialog.PreTranslateMessage(&space) && !dialog.spaces.empty()) << "not without HANDLE_KEYS";
    EXPECT_TRUE(dialog.spaces.empty());
    dialog.ModifyFlags(VQBDLG_FLG_HANDLE_KEYS, false);
    EXPECT_TRUE(dialog.PreTranslateMessage(&space));
    ASSERT_EQ(1u, dialog.spaces.size());
    CWnd* focus = CWnd::GetFocus();
    EXPECT_EQ(focus != nullptr ? static_cast<UINT>(focus->GetDlgCtrlID()) : 0u, dialog.spaces[0]);
    MSG other = {edit->GetSafeHwnd(), WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    dialog.PreTranslateMessage(&other);
    EXPECT_EQ(1u, dialog.spaces.size()) << "other keys are not dialog keys";
    dialog.DestroyWindow();
}

TEST_F(DialogFlags, AChildForwardsItsNonClientHitTestsToAParentSkinnedDialog) {
    Flags(VQBDLG_FLG_DRAGNDROP_EVERYWHERE);
    CTestDialog child(IDD_DLG_CHILD, &dialog);
    ASSERT_TRUE(child.Create(IDD_DLG_CHILD, &dialog));
    child.ModifyFlags(VQBDLG_FLG_PARENT_NOTIFY_HITTEST, false);
    RECT w = {};
    child.GetWindowRect(&w);
    const LPARAM inside = MAKELPARAM((w.left + w.right) / 2, (w.top + w.bottom) / 2);
    EXPECT_EQ(HTCAPTION, child.SendMessage(WM_NCHITTEST, 0, inside)) << "the parent's answer";
    child.ModifyFlags(VQBDLG_FLG_PARENT_NOTIFY_HITTEST, true);
    EXPECT_EQ(HTCLIENT, child.SendMessage(WM_NCHITTEST, 0, inside)) << "its own answer";
    child.DestroyWindow();
}

TEST_F(DialogFlags, WithoutNonClientAreaTheTrackingSizesCountTheBorders) {
    Flags(VQBDLG_FLG_NO_NONCLIENT);
    dialog.SetDialogBorders(RECT{2, 3, 4, 5});
    MINMAXINFO info = {};
    info.ptMaxPosition = {10, 20};
    info.ptMaxSize = {800, 600};
    info.ptMinTrackSize = {100, 50};
    info.ptMaxTrackSize = {900, 700};
    dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(8, info.ptMaxPosition.x);
    EXPECT_EQ(17, info.ptMaxPosition.y);
    EXPECT_EQ(806, info.ptMaxSize.x);
    EXPECT_EQ(608, info.ptMaxSize.y);
    EXPECT_EQ(106, info.ptMinTrackSize.x);
    EXPECT_EQ(58, info.ptMinTrackSize.y);
    EXPECT_EQ(906, info.ptMaxTrackSize.x);
    EXPECT_EQ(708, info.ptMaxTrackSize.y);
    // The region cuts the frame away: the client area in window coordinates.
    RECT window = {}, client = {};
    dialog.GetWindowRect(&window);
    dialog.GetClientRect(&client);
    dialog.ClientToScreen(&client);
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, ::GetWindowRgn(dialog.GetSafeHwnd(), region));
    RECT box = {};
    ::GetRgnBox(region, &box);
    ::DeleteObject(region);
    EXPECT_EQ(client.left - window.left, box.left);
    EXPECT_EQ(client.top - window.top, box.top);
    EXPECT_EQ(client.right - client.left, box.right - box.left);
    RECT outer = {};
    dialog.GetOuterWindowRect(&outer);
    EXPECT_TRUE(::EqualRect(&outer, &client)) << "the outer rectangle is the visible part";
}

TEST_F(DialogFlags, MoveWindowOptionSetsTheOuterSizeAndKeepsThePlace) {
    const RECT before = Window();
    BeautyDialogOptions look;
    look.options = VQBDLG_OPT_MOVEWINDOW;
    look.rect = RECT{500, 500, 821, 711};
    ASSERT_TRUE(dialog.ApplyTemplateOptions(&look));
    EXPECT_FALSE(dialog.ApplyTemplateOptions(nullptr));
    const RECT after = Window();
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.top, after.top);
    EXPECT_EQ(321, after.right - after.left);
    EXPECT_EQ(211, after.bottom - after.top);
}
