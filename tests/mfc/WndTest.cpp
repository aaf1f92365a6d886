/*
 * Checks CWnd and its message maps through windows made with the Win32 API: small CWnd subclasses
 * record what reaches them, in their own counters or in the shared g_log, and the tests send, post
 * or pump messages and compare the record. A message is looked up in the most derived map first
 * and then in the base maps, while a notification sent to a parent may first be handed back to the
 * object of the control it came from. Creating a window can already write to g_log, so the tests
 * clear it again before the step they measure. Windows belong to C++ objects, and reverse
 * destruction of locals decides which window goes first.
 */
#include "MfcTestSupport.h"

#include <string>
#include <thread>
#include <vector>

namespace {

// Handlers append here without a lock, so only windows of the test's own thread may write to it.
std::vector<std::string> g_log;

// The system assigns this number at run time, so unlike WM_APP + 1 it can't be a constant
// expression. The static makes the registration run once, and the map entry names the variable
// initialised from it.
UINT RegisteredTestMessage() {
    static const UINT message = ::RegisterWindowMessageA("MfcStandInTestMessage");
    return message;
}
const UINT g_registered = RegisteredTestMessage();

// Base and derived maps: the derived entry wins, unhandled messages chain to the base.
class CBaseWnd : public CWnd {
public:
    // A window can be created without a name, and adding a null pointer to a std::string is
    // undefined, hence the test for null. The base result must be returned, since -1 from
    // WM_CREATE would cancel the creation.
    int OnCreate(LPCREATESTRUCT cs) {
        g_log.push_back(std::string("base create ") + (cs->lpszName ? cs->lpszName : ""));
        return CWnd::OnCreate(cs);
    }
    void OnTimer(UINT_PTR id) {
        g_log.push_back("base timer " + std::to_string(id));
        CWnd::OnTimer(id);
    }
    void OnSize(UINT, int cx, int cy) {
        g_log.push_back("base size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    // Gives a fixed 1, so a result computed by the derived handler can't be mistaken for this one.
    LRESULT OnApp(WPARAM, LPARAM) { return 1; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_SIZE()
ON_MESSAGE(WM_APP + 1, OnApp)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
    // Logs before calling the base, so the log shows the call order: derived first, then base.
    void OnTimer(UINT_PTR id) {
        g_log.push_back("derived timer " + std::to_string(id));
        CBaseWnd::OnTimer(id);
    }
    LRESULT OnApp(WPARAM w, LPARAM) { return 7 + static_cast<LRESULT>(w); }
    // Doubling lParam shows both that the argument arrived and that the result travelled back to
    // the sender: 21 comes back as 42.
    LRESULT OnRegistered(WPARAM, LPARAM l) { return l * 2; }
    void OnLButtonDown(UINT flags, CPoint point) {
        g_log.push_back("down " + std::to_string(flags) + " " + std::to_string(point.x) + "," +
                        std::to_string(point.y));
    }
    DECLARE_MESSAGE_MAP()
};
// The handlers aren't virtual, so the derived ones take effect through their entries here; without
// the entry for OnApp the base version would answer. WM_CREATE and WM_SIZE have no entry in this
// map and are therefore found in the CBaseWnd map.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
ON_WM_TIMER()
ON_MESSAGE(WM_APP + 1, OnApp)
ON_REGISTERED_MESSAGE(g_registered, OnRegistered)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// Learns of its window's end; may delete itself there.
class CLifeWnd : public CWnd {
public:
    // The counter behind the pointer must outlive the object, because the destructor writes to it.
    // Pass true only for objects made with new.
    explicit CLifeWnd(bool selfDeleting = false, int* destructions = nullptr)
        : m_selfDeleting(selfDeleting), m_destructions(destructions) {}
    ~CLifeWnd() override {
        if (m_destructions) ++*m_destructions;
    }
    void OnDestroy() {
        ++destroys;
        CWnd::OnDestroy();
    }
    // The increment has to come before the delete, and nothing may touch a member after it.
    // Objects on the stack keep the default of false, so they survive their window and their
    // counters can be read.
    void PostNcDestroy() override {
        ++postNcDestroys;
        if (m_selfDeleting) delete this;
    }
    int destroys = 0;
    int postNcDestroys = 0;
    DECLARE_MESSAGE_MAP()

private:
    bool m_selfDeleting;
    int* m_destructions;
};
BEGIN_MESSAGE_MAP(CLifeWnd, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

// Takes WM_NCDESTROY without the base class.
class CGreedyNcDestroyWnd : public CWnd {
public:
    // Leaves out the call to CWnd::OnNcDestroy, so whatever cleanup depends on that handler alone
    // does not happen for this class.
    void OnNcDestroy() { ++ncDestroys; }
    void PostNcDestroy() override { ++postNcDestroys; }
    int ncDestroys = 0;
    int postNcDestroys = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CGreedyNcDestroyWnd, CWnd)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

class CCharSpy : public CWnd {
public:
    void PreSubclassWindow() override { ++preSubclass; }
    // Default() passes the message being handled on to the window procedure that was there before
    // subclassing. Without it the spy would record the character, but the edit control would never
    // insert it.
    void OnChar(UINT ch, UINT, UINT) {
        chars += static_cast<char>(ch);
        Default();
    }
    std::string chars;
    int preSubclass = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CCharSpy, CWnd)
ON_WM_CHAR()
END_MESSAGE_MAP()

// An owner-drawn button that draws itself from the reflected WM_DRAWITEM.
class COwnerButton : public CWnd {
public:
    // The structure belongs to the sender and is valid only during the call, so the values checked
    // later are copied into members.
    void DrawItem(LPDRAWITEMSTRUCT dis) {
        ++draws;
        lastId = dis->CtlID;
        lastItem = dis->hwndItem;
        ::FillRect(dis->hDC, &dis->rcItem, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    // A reflected handler without a result counts as having dealt with the notification, so the
    // parent's map does not get it.
    void OnClickedReflect() { ++reflectedClicks; }
    // FALSE means the notification is not finished and goes on to the parent; TRUE would end it
    // here.
    BOOL OnClickedReflectEx() {
        ++reflectedClicks;
        return FALSE;
    }
    int draws = 0;
    UINT lastId = 0;
    HWND lastItem = NULL;
    int reflectedClicks = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(COwnerButton, CWnd)
ON_WM_DRAWITEM_REFLECT()
ON_CONTROL_REFLECT(BN_CLICKED, OnClickedReflect)
END_MESSAGE_MAP()

// The same button letting the parent see the click as well.
class CSharingButton : public COwnerButton {
    DECLARE_MESSAGE_MAP()
};
// This entry has the same notification code as the one in the COwnerButton map and is found first.
// Only OnClickedReflectEx runs, so one click adds 1 to reflectedClicks, not 2.
BEGIN_MESSAGE_MAP(CSharingButton, COwnerButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClickedReflectEx)
END_MESSAGE_MAP()

class CClickParent : public CWnd {
public:
    void OnButton() { ++clicks; }
    // What is stored in *result becomes the return value of the sender's SendMessage, so idFrom
    // 9051 comes back as 9051.
    void OnNotifyTest(NMHDR* hdr, LRESULT* result) {
        ++notifies;
        *result = static_cast<LRESULT>(hdr->idFrom);
    }
    int clicks = 0;
    int notifies = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CClickParent, CWnd)
ON_BN_CLICKED(9050, OnButton)
ON_NOTIFY(NM_CLICK, 9051, OnNotifyTest)
END_MESSAGE_MAP()

class COwnerMenu : public CMenu {
public:
    void DrawItem(LPDRAWITEMSTRUCT dis) override { drawnId = dis->itemID; }
    // The sizes are the handler's answer: they are written into the caller's structure, where the
    // test finds the 80 again.
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override {
        measuredId = mis->itemID;
        mis->itemWidth = 80;
        mis->itemHeight = 20;
    }
    UINT drawnId = 0;
    UINT measuredId = 0;
};

// Counts what the thread's pre-translation offers it; optionally translates it.
class CPreTranslateWnd : public CWnd {
public:
    // Keeps the pointer and not a copy of the text, so the name must outlive the object; the tests
    // pass string literals.
    explicit CPreTranslateWnd(const char* name, BOOL answer = FALSE) : m_name(name), m_answer(answer) {}
    // Does not call the base class, so m_answer alone decides whether the walk through the parents
    // goes on.
    BOOL PreTranslateMessage(MSG* msg) override {
        g_log.push_back(std::string(m_name) + " " + std::to_string(msg->message));
        return m_answer;
    }

private:
    const char* m_name;
    BOOL m_answer;
};

// Can fail at two stages. A refusal in PreCreateWindow comes before any window exists, while the
// -1 from OnCreate comes when the window is already there and has to be taken down again.
class CFailingCreateWnd : public CWnd {
public:
    explicit CFailingCreateWnd(bool refusePreCreate) : m_refusePreCreate(refusePreCreate) {}
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override {
        return !m_refusePreCreate && CWnd::PreCreateWindow(cs);
    }
    int OnCreate(LPCREATESTRUCT) { return -1; }
    void PostNcDestroy() override { ++postNcDestroys; }
    int postNcDestroys = 0;
    DECLARE_MESSAGE_MAP()

private:
    bool m_refusePreCreate;
};
BEGIN_MESSAGE_MAP(CFailingCreateWnd, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

class WndTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // Runs after the locals of the test body are gone, so their windows have already been closed.
    // The idle call then discards temporary CWnd objects, which would otherwise be counted by a
    // later test that checks AfxGetTempObjectCount.
    void TearDown() override {
        DrainQuit();
        AfxGetThread()->OnIdle(0);
    }
    CHangGuard guard;
};

} // namespace

TEST_F(WndTest, DerivedAndBaseMessageMapsHandleInOrder) {
    CDerivedWnd wnd;
    ASSERT_NE(nullptr, CreateTopLevel(wnd));
    EXPECT_EQ((std::vector<std::string>{"base create stand-in test"}), g_log) << "the object sees WM_CREATE";

    g_log.clear();
    // SendMessage calls the handler directly and returns when it is done. No timer is running, and
    // 5 is just the id placed in wParam.
    wnd.SendMessage(WM_TIMER, 5);
    EXPECT_EQ((std::vector<std::string>{"derived timer 5", "base timer 5"}), g_log);

    g_log.clear();
    // Width is in the low word and height in the high word of lParam, so the handler receives 120
    // and 45.
    wnd.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 45));
    EXPECT_EQ((std::vector<std::string>{"base size 120x45"}), g_log) << "chained to the base map";

    // 7 + 3 gives 10; a result of 1 would mean that the base entry had been taken.
    EXPECT_EQ(10, wnd.SendMessage(WM_APP + 1, 3)) << "the derived entry wins";
    EXPECT_EQ(42, wnd.SendMessage(g_registered, 0, 21));

    g_log.clear();
    // -3 & 0xFFFF is 0xFFFD, which must be read back as a signed 16-bit value. Read as unsigned it
    // would be logged as 65533. MK_LBUTTON is the 1 in the expected text.
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3 & 0xFFFF, 9));
    EXPECT_EQ((std::vector<std::string>{"down 1 -3,9"}), g_log) << "signed coordinates";

    wnd.SetWindowText("through DefWindowProc");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ("through DefWindowProc", text);
    EXPECT_EQ(21, wnd.GetWindowTextLength());
}

TEST_F(WndTest, SubclassedStandardControlKeepsWorkingAndReachesOurHandlers) {
    CWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent));
    // Created directly through the API, so the control starts without a CWnd object. For a child
    // window the menu argument carries the control id, here 9040.
    HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent.m_hWnd,
                                  reinterpret_cast<HMENU>(9040), NULL, NULL);
    ASSERT_NE(nullptr, edit);
    // Remembered so that the end of the test can show that unsubclassing puts back exactly this
    // procedure.
    LONG_PTR original = ::GetWindowLongPtrA(edit, GWLP_WNDPROC);

    CCharSpy spy;
    ASSERT_TRUE(spy.SubclassDlgItem(9040, &parent));
    EXPECT_EQ(1, spy.preSubclass);
    EXPECT_EQ(&spy, CWnd::FromHandlePermanent(edit));
    EXPECT_EQ(&spy, parent.GetDlgItem(9040));
    CCharSpy second;
    // The handle already leads to spy in the permanent map. A second object would make that lookup
    // ambiguous, so the call has to fail and leave spy in place.
    EXPECT_FALSE(second.SubclassWindow(edit)) << "one object per window";

    spy.SendMessage(WM_CHAR, 'h');
    spy.SendMessage(WM_CHAR, 'i');
    EXPECT_EQ("hi", spy.chars);
    CString text;
    spy.GetWindowText(text);
    EXPECT_STREQ("hi", text) << "the edit still did its work";
    // Selects everything from 0 to the end, and WM_CLEAR then deletes the selection. Neither
    // message has an entry in the spy's map, so this also shows that unhandled messages reach the
    // edit control.
    spy.SendMessage(EM_SETSEL, 0, -1);
    spy.SendMessage(WM_CLEAR);
    EXPECT_EQ(0, spy.GetWindowTextLength());

    // Gives the handle back and leaves the window alive. The next 'x' therefore goes straight to
    // the edit: spy.chars stays "hi", and the length is 1 because the text was emptied before.
    EXPECT_EQ(edit, spy.UnsubclassWindow());
    EXPECT_EQ(original, ::GetWindowLongPtrA(edit, GWLP_WNDPROC));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(edit));
    ::SendMessageA(edit, WM_CHAR, 'x', 0);
    EXPECT_EQ("hi", spy.chars);
    EXPECT_EQ(1, ::GetWindowTextLengthA(edit));
}

TEST_F(WndTest, ReflectedDrawItemReachesTheOwnerDrawnChild) {
    CWnd parent;
    // The parent has to be visible, because a hidden window is not painted and would send no
    // WM_DRAWITEM.
    ASSERT_NE(nullptr, CreateTopLevel(parent, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    COwnerButton button;
    ASSERT_TRUE(
        button.Create("BUTTON", "draw me", WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 110, 40), &parent, 9050));
    EXPECT_EQ(&button, CWnd::FromHandlePermanent(button.m_hWnd))
        << "a standard class, subclassed at creation";
    // Invalidate only marks the area; UpdateWindow has it painted at once, without a message loop.
    // The count is checked with "at least 1" because showing the button may already have drawn it.
    button.Invalidate();
    button.UpdateWindow();
    EXPECT_GE(button.draws, 1);
    EXPECT_EQ(9050u, button.lastId);
    EXPECT_EQ(button.m_hWnd, button.lastItem);
}

TEST_F(WndTest, ReflectedCommandsReachTheControlAndOptionallyTheParent) {
    struct Case {
        bool sharing;
        int parentClicks;
    };
    // Parent and buttons are made anew in each pass, so both counters start at 0 and the expected
    // values are those of a single click.
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        CClickParent parent;
        ASSERT_NE(nullptr, CreateTopLevel(parent, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        COwnerButton plain;
        CSharingButton sharing;
        // Both objects exist in each pass, but only the chosen one gets a window. Through the base
        // reference the rest of the loop is the same for both.
        COwnerButton& button = c.sharing ? static_cast<COwnerButton&>(sharing) : plain;
        ASSERT_TRUE(
            button.Create("BUTTON", "click", WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 80, 24), &parent, 9050));
        // The button acts out a press and release and sends BN_CLICKED to its parent, from where
        // it is reflected to the button object.
        button.SendMessage(BM_CLICK);
        EXPECT_EQ(1, button.reflectedClicks) << c.sharing;
        EXPECT_EQ(c.parentClicks, parent.clicks) << c.sharing;
    }

    // Without an object for the control the parent's map has the notification.
    CClickParent parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent));
    // The handle has no CWnd object, so there is nothing to reflect to and the parent's own map is
    // searched. NM_CLICK is negative while the code field is unsigned, hence the cast.
    NMHDR hdr = {reinterpret_cast<HWND>(0x1234), 9051, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(9051, parent.SendMessage(WM_NOTIFY, 9051, reinterpret_cast<LPARAM>(&hdr)));
    EXPECT_EQ(1, parent.notifies);
    // No entry matches id 9052, so the sender gets 0 and the counter stays at 1.
    hdr.idFrom = 9052;
    EXPECT_EQ(0, parent.SendMessage(WM_NOTIFY, 9052, reinterpret_cast<LPARAM>(&hdr)));
    EXPECT_EQ(1, parent.notifies);
}

TEST_F(WndTest, OwnerDrawnMenuItemsReachTheAttachedMenu) {
    CWnd frame;
    ASSERT_NE(nullptr, CreateTopLevel(frame));
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    COwnerMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    // For an owner-drawn item the last argument is a value of the program's choice and not a text.
    popup.AppendMenu(MF_OWNERDRAW, 9060, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(1)));
    // With MF_POPUP the id argument carries the handle of the submenu, so this links popup into
    // bar.
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.m_hMenu), "File");
    ASSERT_TRUE(frame.SetMenu(&bar));
    EXPECT_EQ(&bar, frame.GetMenu());

    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_MENU;
    dis.itemID = 9060;
    // For menus this field holds a menu handle, which leads directly to the popup object.
    dis.hwndItem = reinterpret_cast<HWND>(popup.m_hMenu);
    frame.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    EXPECT_EQ(9060u, popup.drawnId);

    // This structure has no field for a menu handle, unlike the one for drawing. The window has to
    // look for item 9060 in its own menu and the submenus, which works only because SetMenu was
    // called before.
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    mis.itemID = 9060;
    frame.SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    EXPECT_EQ(9060u, popup.measuredId) << "found inside the window's menu";
    EXPECT_EQ(80u, mis.itemWidth);

    // The locals go in the order popup, bar, frame. A menu still set on the window is destroyed
    // with it, and destroying a bar also destroys its submenus, so both links are cut first to
    // keep each handle from being destroyed twice.
    frame.SetMenu(NULL);
    bar.RemoveMenu(0, MF_BYPOSITION); // the popup object destroys its own menu
}

TEST_F(WndTest, FromHandleGivesThePermanentObjectOrACleanedUpTemporary) {
    CWnd wnd;
    HWND mine = CreateTopLevel(wnd);
    ASSERT_NE(nullptr, mine);
    EXPECT_EQ(&wnd, CWnd::FromHandle(mine));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(mine));
    EXPECT_EQ(nullptr, CWnd::FromHandle(NULL));

    // Clears temporaries left from creating the window, so that the count of 1 below is exact.
    AfxGetThread()->OnIdle(0);
    HWND foreign = ::CreateWindowExA(0, "STATIC", "foreign", WS_CHILD, 0, 0, 10, 10, mine, NULL, NULL, NULL);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(foreign));
    CWnd* temp = CWnd::FromHandle(foreign);
    ASSERT_NE(nullptr, temp);
    EXPECT_EQ(foreign, temp->m_hWnd);
    EXPECT_EQ(temp, CWnd::FromHandle(foreign)) << "one temporary per window";
    EXPECT_EQ(&wnd, temp->GetParent());
    // Looking up foreign made the one temporary. GetParent added none, because it led to the
    // permanent object wnd.
    EXPECT_EQ(1u, AfxGetTempObjectCount());

    // The thread's pre-translation at the top of a loop is its idle point.
    MSG msg = {};
    msg.hwnd = mine;
    msg.message = WM_NULL;
    AfxPreTranslateMessage(&msg);
    // From here on temp points to a deleted object and must not be used; only the wrapper is gone,
    // the window itself remains.
    EXPECT_EQ(0u, AfxGetTempObjectCount());
    EXPECT_TRUE(::IsWindow(foreign));

    // Attach makes it permanent, Detach gives it back.
    CWnd attached;
    ASSERT_TRUE(attached.Attach(foreign));
    EXPECT_EQ(&attached, CWnd::FromHandle(foreign));
    // The handle already has a permanent object, so a second one is turned away.
    EXPECT_FALSE(CWnd().Attach(foreign));
    // Needed before attached goes out of scope, since a CWnd that still has a handle destroys that
    // window in its destructor.
    EXPECT_EQ(foreign, attached.Detach());
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(foreign));
    EXPECT_TRUE(::IsWindow(foreign)) << "detaching leaves the window";

    // The map is per thread.
    CWnd* seenElsewhere = &wnd;
    bool permanentElsewhere = true;
    std::thread([&] {
        permanentElsewhere = CWnd::FromHandlePermanent(mine) != nullptr;
        seenElsewhere = CWnd::FromHandle(mine);
        // Deletes the temporary that FromHandle made in this thread. Afterwards seenElsewhere is
        // only compared as an address and never dereferenced.
        AfxGetThread()->OnIdle(0);
        AfxThreadDetach();
    }).join();
    EXPECT_FALSE(permanentElsewhere);
    EXPECT_NE(&wnd, seenElsewhere);
}

namespace {
// While a message is handled, the temporaries made for it stay, whatever runs inside.
class CTempHolderWnd : public CWnd {
public:
    // Tries both calls that discard temporaries at other times, the idle call and a nested
    // pre-translation, while the message is still being handled. The count and the lookup are
    // compared before temp is dereferenced, so a deleted object ends the test with false and is
    // not read.
    LRESULT OnHold(WPARAM, LPARAM lParam) {
        CWnd* temp = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
        size_t count = AfxGetTempObjectCount();
        AfxGetThread()->OnIdle(0);
        MSG msg = {};
        msg.hwnd = m_hWnd;
        AfxPreTranslateMessage(&msg);
        kept = AfxGetTempObjectCount() == count && CWnd::FromHandle(reinterpret_cast<HWND>(lParam)) == temp &&
               temp->m_hWnd == reinterpret_cast<HWND>(lParam);
        return 1;
    }
    bool kept = false;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTempHolderWnd, CWnd)
ON_MESSAGE(WM_APP + 2, OnHold)
END_MESSAGE_MAP()
} // namespace

TEST_F(WndTest, TemporariesOutliveTheMessageTheyWereMadeFor) {
    CTempHolderWnd holder;
    ASSERT_NE(nullptr, CreateTopLevel(holder));
    HWND foreign = ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, holder.m_hWnd, NULL, NULL, NULL);
    holder.SendMessage(WM_APP + 2, 0, reinterpret_cast<LPARAM>(foreign));
    EXPECT_TRUE(holder.kept);
    // The handler is finished, but its temporaries stay until the next idle call. The check is "at
    // least 1" because other temporaries may exist as well.
    EXPECT_GE(AfxGetTempObjectCount(), 1u);
    AfxGetThread()->OnIdle(0);
    EXPECT_EQ(0u, AfxGetTempObjectCount());
}

TEST_F(WndTest, DestroyingAParentTellsEachObjectOnce) {
    enum Way { kDestroyWindow, kParentObjectGoes };
    for (Way way : {kDestroyWindow, kParentObjectGoes}) {
        int destructions = 0;
        // On the heap so that the second way can end the parent by deleting the object, while
        // child and grandChild outlive it and can still be examined.
        CLifeWnd* parent = new CLifeWnd;
        ASSERT_NE(nullptr, CreateTopLevel(*parent));
        CLifeWnd child;
        // Never deleted by the test. After the parent has gone this pointer is dead, so its end is
        // read from destructions only.
        CLifeWnd* selfDeleting = new CLifeWnd(true, &destructions);
        CLifeWnd grandChild;
        ASSERT_TRUE(CreateChild(child, *parent, 1));
        ASSERT_TRUE(CreateChild(*selfDeleting, *parent, 2));
        ASSERT_TRUE(CreateChild(grandChild, child, 3));
        // Saved now, because m_hWnd is null once a window has ended and the handles are checked
        // afterwards.
        HWND handles[] = {parent->m_hWnd, child.m_hWnd, selfDeleting->m_hWnd, grandChild.m_hWnd};

        // The parent's counters can be read only in this way; in the other one they disappear
        // together with the object.
        if (way == kDestroyWindow) {
            EXPECT_TRUE(parent->DestroyWindow());
            EXPECT_EQ(1, parent->destroys);
            EXPECT_EQ(1, parent->postNcDestroys);
            EXPECT_EQ(nullptr, parent->m_hWnd);
        }
        delete parent; // else the destructor destroys the window (as a plain CWnd by then)
        for (CLifeWnd* w : {&child, &grandChild}) {
            EXPECT_EQ(1, w->destroys) << way;
            EXPECT_EQ(1, w->postNcDestroys) << way;
            EXPECT_EQ(nullptr, w->m_hWnd) << way;
        }
        EXPECT_EQ(1, destructions) << way << ": the self-deleting child went once";
        for (HWND h : handles) {
            EXPECT_FALSE(::IsWindow(h)) << way;
            EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h)) << way;
        }
    }
}

TEST_F(WndTest, AHandlerTakingNcDestroyStillEndsTheObjectsWindow) {
    CGreedyNcDestroyWnd wnd;
    HWND h = CreateTopLevel(wnd);
    ASSERT_NE(nullptr, h);
    EXPECT_TRUE(wnd.DestroyWindow());
    // The 1 proves that the class's own handler took the message. The checks after it show that
    // PostNcDestroy was still called once and that handle and map entry were cleared.
    EXPECT_EQ(1, wnd.ncDestroys);
    EXPECT_EQ(1, wnd.postNcDestroys);
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));
}

TEST_F(WndTest, AnAttachedOnlyWindowIsForgottenWhenDestroyed) {
    // Attach only records the handle and does not subclass the window, so its messages do not pass
    // through the object's map. The object must nevertheless lose the handle when DestroyWindow
    // succeeds.
    HWND foreign = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 5, 5, NULL, NULL, NULL, NULL);
    CWnd attached;
    ASSERT_TRUE(attached.Attach(foreign));
    EXPECT_TRUE(attached.DestroyWindow());
    EXPECT_EQ(nullptr, attached.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(foreign));
}

TEST_F(WndTest, FailedCreationsTellTheObjectOnce) {
    for (bool refusePreCreate : {true, false}) {
        CFailingCreateWnd wnd(refusePreCreate);
        EXPECT_FALSE(
            wnd.CreateEx(0, AfxRegisterWndClass(0), "fails", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL))
            << refusePreCreate;
        EXPECT_EQ(nullptr, wnd.m_hWnd) << refusePreCreate;
        EXPECT_EQ(1, wnd.postNcDestroys) << refusePreCreate;
    }
    CWnd existing;
    ASSERT_NE(nullptr, CreateTopLevel(existing));
    EXPECT_FALSE(existing.CreateEx(0, AfxRegisterWndClass(0), "again", 0, 0, 0, 1, 1, NULL, NULL))
        << "an object has one window";
}

TEST_F(WndTest, MessageOnlyWindowsGetTheirMessages) {
    CDerivedWnd wnd;
    ASSERT_TRUE(
        wnd.CreateEx(0, AfxRegisterWndClass(0), "CVQ_MessageWindow", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL));
    // Message-only windows are not found by a search among ordinary top-level windows, so
    // HWND_MESSAGE has to be named as the parent here too.
    EXPECT_EQ(::FindWindowExA(HWND_MESSAGE, NULL, NULL, "CVQ_MessageWindow"), wnd.m_hWnd);
    // 7 + 2 from the derived handler.
    EXPECT_EQ(9, wnd.SendMessage(WM_APP + 1, 2));
    ASSERT_TRUE(wnd.PostMessage(WM_TIMER, 8));
    // The posted message is still in the queue, so clearing here removes only what the creation
    // logged.
    g_log.clear();
    PumpPending();
    EXPECT_EQ((std::vector<std::string>{"derived timer 8", "base timer 8"}), g_log);
}

TEST_F(WndTest, RegisteredClassesAreSharedPerCombination) {
    LPCSTR a =
        AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, NULL, static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)),
                            ::LoadIconA(NULL, reinterpret_cast<LPCSTR>(IDI_APPLICATION)));
    LPCSTR b =
        AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, NULL, static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)),
                            ::LoadIconA(NULL, reinterpret_cast<LPCSTR>(IDI_APPLICATION)));
    LPCSTR c = AfxRegisterWndClass(0);
    // Compares the pointers and not the text: equal arguments must give the very same name. The
    // next check compares the characters, as two different pointers could still hold the same
    // name.
    EXPECT_EQ(a, b);
    EXPECT_STRNE(a, c);
    WNDCLASSA wc = {};
    ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), a, &wc));
    EXPECT_EQ(static_cast<UINT>(CS_HREDRAW | CS_VREDRAW), wc.style);
    EXPECT_EQ(::GetStockObject(NULL_BRUSH), wc.hbrBackground);
}

TEST_F(WndTest, StylesTextAndGeometry) {
    CWnd wnd;
    ASSERT_NE(nullptr, CreateTopLevel(wnd));
    // The result tells whether a style was changed, so adding one that is already set gives FALSE.
    EXPECT_FALSE(wnd.ModifyStyle(0, WS_CAPTION)) << "already there";
    // The first mask is removed and the second added. A changed border takes effect only when the
    // frame is calculated again, which the flag asks for.
    EXPECT_TRUE(wnd.ModifyStyle(WS_THICKFRAME, WS_CLIPCHILDREN, SWP_FRAMECHANGED));
    EXPECT_EQ(0u, wnd.GetStyle() & WS_THICKFRAME);
    EXPECT_EQ(static_cast<DWORD>(WS_CLIPCHILDREN), wnd.GetStyle() & WS_CLIPCHILDREN);
    EXPECT_TRUE(wnd.ModifyStyleEx(0, WS_EX_TOOLWINDOW));
    EXPECT_EQ(static_cast<DWORD>(WS_EX_TOOLWINDOW), wnd.GetExStyle() & WS_EX_TOOLWINDOW);

    // MoveWindow takes width and height, GetWindowRect gives edges: 10 + 200 = 210 and 20 + 100 =
    // 120.
    wnd.MoveWindow(10, 20, 200, 100);
    CRect rect;
    wnd.GetWindowRect(&rect);
    EXPECT_EQ(CRect(10, 20, 210, 120), rect);
    CWnd child;
    ASSERT_TRUE(CreateChild(child, wnd, 77));
    // A child is placed relative to its parent's client area, but GetWindowRect answers in screen
    // coordinates. After the conversion the edges are 5 + 30 = 35 and 6 + 20 = 26.
    child.MoveWindow(5, 6, 30, 20);
    CRect childRect;
    child.GetWindowRect(&childRect);
    wnd.ScreenToClient(&childRect);
    EXPECT_EQ(CRect(5, 6, 35, 26), childRect);
    EXPECT_EQ(77, child.GetDlgCtrlID());
    EXPECT_EQ(&child, wnd.GetDlgItem(77));
    EXPECT_EQ(&child, wnd.GetDescendantWindow(77, TRUE));
    EXPECT_EQ(&wnd, child.GetParent());
    EXPECT_EQ(&wnd, child.GetTopLevelParent());
    EXPECT_EQ(&wnd, child.GetParentOwner());
    EXPECT_TRUE(wnd.IsChild(&child));

    // The number is stored as the child's window text and parsed back as signed, so -12 survives
    // the way through UINT.
    wnd.SetDlgItemInt(77, static_cast<UINT>(-12));
    BOOL ok = FALSE;
    EXPECT_EQ(static_cast<UINT>(-12), wnd.GetDlgItemInt(77, &ok));
    EXPECT_TRUE(ok);
    wnd.SetDlgItemText(77, "item text");
    CString text;
    EXPECT_EQ(9, wnd.GetDlgItemText(77, text));
    EXPECT_STREQ("item text", text);
    // No child has id 78. The string still holds "item text" from the call before, so this also
    // shows that a failed lookup empties it.
    EXPECT_EQ(0, wnd.GetDlgItemText(78, text));
    EXPECT_TRUE(text.IsEmpty());

    // wndTop stands for a place in the z-order and not for a real window. The flags leave position
    // and size alone, so the zeros are ignored.
    EXPECT_TRUE(child.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_TRUE(wnd.SetWindowPos(NULL, 0, 0, 100, 50, SWP_NOMOVE | SWP_NOZORDER));
}

TEST_F(WndTest, ToolHitTestFindsTheVisibleChildUnderThePoint) {
    CWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent, WS_POPUP | WS_VISIBLE));
    // The children stand in a row, all from y 10 to 30: the button from x 10 to 50, the label from
    // 60 to 100 and the hidden one from 110 to 150. The points at x 15, 65 and 115 therefore each
    // lie inside one child, and (5, 5) lies in none.
    HWND button = ::CreateWindowExA(0, "BUTTON", "b", WS_CHILD | WS_VISIBLE, 10, 10, 40, 20, parent.m_hWnd,
                                    reinterpret_cast<HMENU>(61), NULL, NULL);
    HWND label = ::CreateWindowExA(0, "STATIC", "s", WS_CHILD | WS_VISIBLE, 60, 10, 40, 20, parent.m_hWnd,
                                   reinterpret_cast<HMENU>(62), NULL, NULL);
    ::CreateWindowExA(0, "STATIC", "hidden", WS_CHILD, 110, 10, 40, 20, parent.m_hWnd,
                      reinterpret_cast<HMENU>(63), NULL, NULL);
    TOOLINFOA info = {};
    info.cbSize = sizeof info;
    EXPECT_EQ(61, parent.OnToolHitTest(CPoint(15, 15), &info));
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(button), info.uId);
    EXPECT_EQ(parent.m_hWnd, info.hwnd);
    EXPECT_EQ(static_cast<UINT>(TTF_IDISHWND), info.uFlags) << "a button is a plain window tool";
    TOOLINFOA labelInfo = {};
    labelInfo.cbSize = sizeof labelInfo;
    EXPECT_EQ(62, parent.OnToolHitTest(CPoint(65, 15), &labelInfo));
    EXPECT_EQ(label, reinterpret_cast<HWND>(labelInfo.uId));
    EXPECT_NE(0u, labelInfo.uFlags & TTF_CENTERTIP);
    // The structure may be null when only the id is wanted; -1 means that there is no tool at the
    // point.
    EXPECT_EQ(-1, parent.OnToolHitTest(CPoint(115, 15), NULL)) << "hidden children are no tools";
    EXPECT_EQ(-1, parent.OnToolHitTest(CPoint(5, 5), NULL));
}

TEST_F(WndTest, TimersCaptureFocusAndInvalidation) {
    CDerivedWnd wnd;
    ASSERT_NE(nullptr, CreateTopLevel(wnd, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    // Handles what the creation left in the queue, so that the first log entry after the clear
    // comes from the timer.
    PumpPending();
    g_log.clear();
    ASSERT_EQ(3u, wnd.SetTimer(3, 10));
    EXPECT_TRUE(PumpUntil([] { return !g_log.empty(); })) << "the timer fired through the message map";
    // Only the first entry is compared, since the timer may fire more than once before the loop
    // ends.
    EXPECT_EQ("derived timer 3", g_log.front());
    EXPECT_TRUE(wnd.KillTimer(3));

    wnd.SetCapture();
    EXPECT_EQ(&wnd, CWnd::GetCapture());
    ::ReleaseCapture();
    EXPECT_EQ(nullptr, CWnd::GetCapture());

    CWnd child;
    ASSERT_TRUE(CreateChild(child, wnd, 5));
    child.SetFocus();
    EXPECT_EQ(&child, CWnd::GetFocus());

    // Empties the update region first. Otherwise the new rectangle would be joined to what was
    // already invalid, and the exact comparison below would fail.
    wnd.ValidateRect(NULL);
    CRect update;
    EXPECT_FALSE(wnd.GetUpdateRect(&update));
    wnd.InvalidateRect(CRect(1, 2, 3, 4), FALSE);
    EXPECT_TRUE(wnd.GetUpdateRect(&update));
    EXPECT_EQ(CRect(1, 2, 3, 4), update);
}

TEST_F(WndTest, SendMessageToDescendantsReachesEveryLevel) {
    CDerivedWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent));
    CDerivedWnd child;
    CDerivedWnd grandChild;
    ASSERT_TRUE(CreateChild(child, parent, 1));
    ASSERT_TRUE(CreateChild(grandChild, child, 2));
    g_log.clear();
    // Each CDerivedWnd logs two lines per timer message, so child and grandChild make 4; the
    // parent itself is not addressed. With the deep flag FALSE only child is reached, which leaves
    // 2.
    parent.SendMessageToDescendants(WM_TIMER, 4, 0, TRUE, TRUE);
    EXPECT_EQ(4u, g_log.size());
    g_log.clear();
    parent.SendMessageToDescendants(WM_TIMER, 4, 0, FALSE);
    EXPECT_EQ(2u, g_log.size()) << "children only";
}

TEST_F(WndTest, ThreadPreTranslationWalksUpThroughTheParents) {
    CPreTranslateWnd top("top");
    ASSERT_NE(nullptr, CreateTopLevel(top));
    CPreTranslateWnd middle("middle");
    ASSERT_TRUE(CreateChild(middle, top, 1));
    HWND leaf = ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, middle.m_hWnd, NULL, NULL, NULL);

    MSG msg = {};
    msg.hwnd = leaf;
    msg.message = WM_KEYDOWN;
    EXPECT_FALSE(AfxGetThread()->PreTranslateMessage(&msg));
    // WM_KEYDOWN is 256. The walk begins at leaf, which has no object and logs nothing, and goes
    // on to middle and top because both answer FALSE.
    EXPECT_EQ((std::vector<std::string>{"middle 256", "top 256"}), g_log)
        << "a window without object is passed over";

    g_log.clear();
    CPreTranslateWnd eater("eater", TRUE);
    ASSERT_TRUE(CreateChild(eater, top, 2));
    msg.hwnd = eater.m_hWnd;
    // top is the parent of eater and would log as well if the walk went on.
    EXPECT_TRUE(AfxPreTranslateMessage(&msg));
    EXPECT_EQ((std::vector<std::string>{"eater 256"}), g_log) << "the walk stops at the first TRUE";

    g_log.clear();
    msg.hwnd = NULL;
    EXPECT_FALSE(AfxPreTranslateMessage(&msg)) << "a thread message goes to no window";
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(AfxPreTranslateMessage(NULL));
}
