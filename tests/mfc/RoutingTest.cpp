/*
 * Sends window messages to small CWnd subclasses and checks which message-map handler answers and
 * which arguments it gets. The handlers store what they saw in public fields; each test creates
 * real windows, sends or relays a message and then reads the fields back. Results are also checked
 * on the sending side, through the return value of SendMessage or the structure the message
 * carried.
 */
#include "MfcTestSupport.h"

namespace {

// A window with its own background brush (WM_CTLCOLORDLG names the window itself).
class CColouredWnd : public CWnd {
public:
    HBRUSH CtlColor(CDC*, UINT nCtlColor) {
        ++asked;
        type = nCtlColor;
        // The window object keeps ownership of the brush; the caller only borrows the handle.
        return m_brush;
    }
    CBrush m_brush{RGB(1, 2, 3)};
    int asked = 0;
    UINT type = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CColouredWnd, CWnd)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// Handles tool-tip text requests for any tool, and sees capture changes, style changes and WM_CHARTOITEM.
class CRoutingWnd : public CWnd {
public:
    BOOL OnToolTipText(UINT id, NMHDR* hdr, LRESULT* result) {
        ++textRequests;
        routedId = id;
        NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(hdr);
        // A string literal outlives the handler, so the pointer is still good when the sender
        // reads it.
        info->lpszText = const_cast<LPSTR>("tip text");
        *result = 0;
        // TRUE ends the routing of the notification here; FALSE would pass it on to further
        // handlers.
        return TRUE;
    }
    // Keeps the handle, not the CWnd pointer, since the framework may have made that object for
    // this one message only.
    void OnCaptureChanged(CWnd* pWnd) { newCapture = pWnd != NULL ? pWnd->m_hWnd : NULL; }
    void OnStyleChanging(int type, LPSTYLESTRUCT style) {
        // Runs before the system applies the style, so a bit cleared here never reaches the
        // window. Changes of the extended style pass untouched.
        if (type == GWL_STYLE) style->styleNew &= ~WS_VSCROLL;
    }
    int OnCharToItem(UINT ch, CListBox* list, UINT index) {
        charToItem = ch;
        charList = reinterpret_cast<CWnd*>(list)->m_hWnd;
        // The offset ties the result to this handler: index 7 comes back as 107.
        return static_cast<int>(index) + 100;
    }
    int textRequests = 0;
    // Starts outside the 0 to 0xFFFF range of the map entry, so a call with id 0 differs from no
    // call.
    UINT routedId = 0xFFFFFFFF;
    HWND newCapture = NULL;
    UINT charToItem = 0;
    HWND charList = NULL;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRoutingWnd, CWnd)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
ON_WM_CAPTURECHANGED()
ON_WM_STYLECHANGING()
ON_WM_CHARTOITEM()
END_MESSAGE_MAP()

class RoutingTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves the test early; the windows, being locals of the test body,
    // are gone by then.
    void TearDown() override {
        DrainQuit();
        AfxGetThread()->OnIdle(0);
    }
    CHangGuard guard;
};

} // namespace

TEST_F(RoutingTest, AWindowsOwnColourMessageReachesItsReflectedHandler) {
    CColouredWnd wnd;
    ASSERT_NE(nullptr, CreateTopLevel(wnd));
    CClientDC dc(&wnd);
    LRESULT brush = wnd.SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                    reinterpret_cast<LPARAM>(wnd.m_hWnd));
    EXPECT_EQ(reinterpret_cast<LRESULT>(static_cast<HBRUSH>(wnd.m_brush)), brush);
    EXPECT_EQ(1, wnd.asked);
    // The handler gets a CTLCOLOR_ index, not the message number: WM_CTLCOLORDLG (0x136) less
    // WM_CTLCOLORMSGBOX (0x132) is 4, CTLCOLOR_DLG.
    EXPECT_EQ(static_cast<UINT>(CTLCOLOR_DLG), wnd.type);
}

TEST_F(RoutingTest, ToolTipNotificationsGoByTheSendersControlId) {
    CRoutingWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CWnd child;
    ASSERT_TRUE(CreateChild(child, parent, 9200));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&parent));
    EXPECT_EQ(0, ::GetDlgCtrlID(tip.m_hWnd));

    // As the tool tip sends it: idFrom is the tool (the child's handle), the sender's id is 0.
    NMTTDISPINFOA info = {};
    info.hdr.hwndFrom = tip.m_hWnd;
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(child.m_hWnd);
    info.hdr.code = TTN_NEEDTEXTA;
    parent.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(1, parent.textRequests);
    // Routing by idFrom would have put the child's handle here instead.
    EXPECT_EQ(0u, parent.routedId);
    EXPECT_STREQ("tip text", info.lpszText);
}

TEST_F(RoutingTest, EnabledToolTipsFollowTheMouseOverTheChildren) {
    CRoutingWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CWnd child;
    ASSERT_TRUE(CreateChild(child, parent, 9201));
    ASSERT_TRUE(parent.EnableToolTips());

    CToolTipCtrl* tip = AfxGetThreadToolTip(&parent);
    ASSERT_NE(nullptr, tip) << "made on first need";
    // Cuts the initial delay to 1 ms so that the tip appears within the polling loop below.
    tip->SendMessage(TTM_SETDELAYTIME, TTDT_INITIAL, 1);
    CRect rect;
    child.GetWindowRect(&rect);
    MSG msg = {child.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, {rect.left + 5, rect.top + 5}};
    ::SetCursorPos(msg.pt.x, msg.pt.y); // the tip checks the real cursor before it shows
    // FALSE means the move was only relayed to the tip and would still be dispatched normally.
    ASSERT_FALSE(parent.PreTranslateMessage(&msg));
    ASSERT_EQ(1, tip->GetToolCount()) << "the child under the mouse became the tool";
    TOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    ASSERT_TRUE(tip->SendMessage(TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&ti)));
    // The tool is registered for the parent with the child's handle as its id, so text requests
    // arrive at the parent.
    EXPECT_EQ(parent.m_hWnd, ti.hwnd);
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(child.m_hWnd), ti.uId);
    EXPECT_EQ(0u, ti.uFlags & 0xC0000000u) << "the framework's own flags stay out of the control";

    // Shown, the tip asks its tool's window for the text: the handler for id 0 answers.
    for (int i = 0; i < 200 && parent.textRequests == 0; ++i) {
        ::Sleep(5);
        // The tip appears from a timer, so messages must be pumped; the loop gives up after 200
        // rounds of 5 ms.
        PumpPending();
    }
    EXPECT_GE(parent.textRequests, 1);

    // Away from every child the tool goes; disabled, nothing is relayed any more.
    msg.hwnd = parent.m_hWnd;
    msg.pt = {rect.right + 100, rect.bottom + 100};
    parent.PreTranslateMessage(&msg);
    EXPECT_EQ(0, tip->GetToolCount());
    parent.EnableToolTips(FALSE);
    msg.hwnd = child.m_hWnd;
    msg.pt = {rect.left + 5, rect.top + 5};
    // The same mouse position created a tool earlier, so a count of 0 is due to the disabling
    // alone.
    parent.PreTranslateMessage(&msg);
    EXPECT_EQ(0, tip->GetToolCount());
}

TEST_F(RoutingTest, HandlersGetTheMessagesOwnArguments) {
    CRoutingWnd wnd;
    ASSERT_NE(nullptr, CreateTopLevel(wnd));
    CWnd other;
    ASSERT_NE(nullptr, CreateTopLevel(other));
    wnd.SendMessage(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(other.m_hWnd));
    EXPECT_EQ(other.m_hWnd, wnd.newCapture) << "the window taking the capture is in lParam";

    // Changing the style makes the system send WM_STYLECHANGING first, where OnStyleChanging
    // removes the bit again.
    wnd.ModifyStyle(0, WS_VSCROLL);
    EXPECT_FALSE(wnd.GetStyle() & WS_VSCROLL) << "the handler edited the new style";

    HWND list = ::CreateWindowExA(0, "LISTBOX", "", WS_CHILD, 0, 0, 50, 50, wnd.m_hWnd, NULL, NULL, NULL);
    ASSERT_NE(nullptr, list);
    // The character travels in the low word of wParam and the caret index, 7, in the high word.
    EXPECT_EQ(107, wnd.SendMessage(WM_CHARTOITEM, MAKEWPARAM('k', 7), reinterpret_cast<LPARAM>(list)));
    EXPECT_EQ(static_cast<UINT>('k'), wnd.charToItem);
    EXPECT_EQ(list, wnd.charList);

    EXPECT_EQ(FALSE, wnd.SendMessage(WM_COMMANDHELP)) << "no help";
}
