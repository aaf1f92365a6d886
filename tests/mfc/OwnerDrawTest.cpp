/*
 * Tests how owner-draw messages, which Windows sends to a control's parent or a menu's owner
 * window, reach the virtual functions of the control or menu object. The logging classes override
 * those virtuals and count the calls in an OwnerDrawLog that belongs to the test. Menus are really
 * tracked and closed by a timer set beforehand, because TrackPopupMenu does not return while the
 * menu is open. A timer procedure gets no context of its own, so the probing one reports through a
 * global.
 */
#include "MfcTestSupport.h"
#include "MfcTestIds.h"

#include <functional>

namespace {

struct OwnerDrawLog {
    int draws = 0;
    int measures = 0;
    int compares = 0;
    int deletes = 0;
};

// The derived object of each control class: only virtual overrides, no message-map entries.
template <class Base> class CDrawLogged : public Base {
public:
    explicit CDrawLogged(OwnerDrawLog& log) : m_log(log) {}
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        ++m_log.draws;
        ::FillRect(dis->hDC, &dis->rcItem, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
    }

protected:
    // Held by reference, so the tests declare the log before the control and it outlives the
    // object.
    OwnerDrawLog& m_log;
};

template <class Base> class CItemLogged : public CDrawLogged<Base> {
public:
    using CDrawLogged<Base>::CDrawLogged;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override {
        // this-> is needed because m_log comes from a base class that depends on the template
        // parameter.
        ++this->m_log.measures;
        mis->itemHeight = 17;
    }
    int CompareItem(LPCOMPAREITEMSTRUCT cis) override {
        ++this->m_log.compares;
        // Compares instead of subtracting, since the data is unsigned and pointer-sized and a
        // difference might not fit an int.
        return cis->itemData1 < cis->itemData2 ? -1 : cis->itemData1 > cis->itemData2 ? 1 : 0;
    }
    void DeleteItem(LPDELETEITEMSTRUCT) override { ++this->m_log.deletes; }
};

class CLoggedMenu : public CMenu {
public:
    explicit CLoggedMenu(OwnerDrawLog& log) : m_log(log) {}
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override {
        ++m_log.measures;
        // This width also serves as a mark: a record that comes back with 60 was measured by this
        // object.
        mis->itemWidth = 60;
        mis->itemHeight = 18;
    }
    void DrawItem(LPDRAWITEMSTRUCT) override { ++m_log.draws; }

private:
    OwnerDrawLog& m_log;
};

void Repaint(CWnd& wnd) {
    wnd.Invalidate();
    // Sends WM_PAINT at once instead of leaving it queued, so the draw count is up to date on
    // return.
    wnd.UpdateWindow();
}

// Adds two items with item data 2 and 1 (a sorted list without strings compares them), paints, empties.
template <class List> void FillPaintEmpty(List& list) {
    // Without a has-strings style the control stores the pointer value as item data and does not
    // read it as text. The first item has nothing to be compared with; adding the second makes the
    // control ask for the order of 1 and 2.
    list.AddString(reinterpret_cast<LPCSTR>(2));
    list.AddString(reinterpret_cast<LPCSTR>(1));
    Repaint(list);
    // Windows reports deleted items whose data is not zero, hence the data 2 and 1 and the
    // expected two deletions. Emptying here leaves none to report when the control is destroyed.
    list.ResetContent();
}

// Called from the menu's own message loop on this thread, so EndMenu closes the menu being tracked
// there.
void CALLBACK EndMenuSoon(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(NULL, id);
    ::EndMenu();
}

// What a timer saw while a menu was tracked; it also asks another window to measure the same item.
struct MenuProbe {
    HWND other = NULL;
    MEASUREITEMSTRUCT mis = {};
    HMENU trackedMenu = NULL;
    HWND trackingWindow = NULL;
};
MenuProbe g_probe;

void CALLBACK ProbeTrackingMenu(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(NULL, id);
    // Must be asked while the menu is open, since the answer is null once tracking has ended.
    g_probe.trackedMenu = AfxGetTrackingMenu(&g_probe.trackingWindow);
    ::SendMessageA(g_probe.other, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&g_probe.mis));
    ::EndMenu();
}

class OwnerDrawTest : public ::testing::Test {
protected:
    void TearDown() override {
        DrainQuit();
        AfxGetThread()->OnIdle(0);
    }
    CHangGuard guard;
};

} // namespace

TEST_F(OwnerDrawTest, TheParentsOwnerDrawMessagesReachTheDerivedObjectsVirtuals) {
    struct Case {
        const char* name;
        std::function<void(CWnd& parent, OwnerDrawLog& log)> run;
        // True if the case must measure at least once, false if it must not measure at all;
        // compares reads the same way.
        bool measures;
        bool compares;
        bool deletes;
    };
    const CRect rect(10, 10, 150, 120);
    const Case cases[] = {
        {"static",
         [&](CWnd& parent, OwnerDrawLog& log) {
             CDrawLogged<CStatic> control(log);
             // A failed ASSERT leaves just this lambda. The caller goes on, and its check for at
             // least one draw then fails under the case's name.
             ASSERT_TRUE(control.Create("", WS_VISIBLE | SS_OWNERDRAW, rect, &parent, 9300));
             Repaint(control);
         },
         false, false, false},
        {"list box",
         [&](CWnd& parent, OwnerDrawLog& log) {
             CItemLogged<CListBox> control(log);
             // The variable style makes Windows ask for an item's height, and sorting without
             // strings makes it ask for the order, so one list reaches all four virtuals.
             ASSERT_TRUE(control.Create(WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_SORT, rect, &parent, 9301));
             FillPaintEmpty(control);
         },
         true, true, true},
        {"combo box",
         [&](CWnd& parent, OwnerDrawLog& log) {
             CItemLogged<CComboBox> control(log);
             ASSERT_TRUE(control.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT,
                                        rect, &parent, 9302));
             FillPaintEmpty(control);
         },
         true, true, true},
        {"list view",
         [&](CWnd& parent, OwnerDrawLog& log) {
             CDrawLogged<CListCtrl> control(log);
             // Owner drawing of a list view works in report view, hence the column and the row.
             // CDrawLogged counts draws alone, so the three flags are false.
             ASSERT_TRUE(control.Create(WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, rect, &parent, 9303));
             control.InsertColumn(0, "column", LVCFMT_LEFT, 100);
             ASSERT_EQ(0, control.InsertItem(0, "row"));
             Repaint(control);
         },
         false, false, false},
        {"tracked menu",
         [&](CWnd& parent, OwnerDrawLog& log) {
             CLoggedMenu menu(log);
             ASSERT_TRUE(menu.CreatePopupMenu());
             // With MF_OWNERDRAW the last argument is the item's data, not its text.
             menu.AppendMenu(MF_OWNERDRAW, 9304, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(1)));
             ::SetTimer(NULL, 0, 50, EndMenuSoon);
             CRect where;
             parent.GetWindowRect(&where);
             // Blocks until the timer set above closes the menu. TPM_RETURNCMD makes a choice the
             // return value instead of a WM_COMMAND to the parent.
             menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, where.left + 20, where.top + 20, &parent);
             EXPECT_EQ(nullptr, AfxGetTrackingMenu()) << "tracking ends with the call";
         },
         true, false, false},
    };
    for (const Case& c : cases) {
        CWnd parent;
        ASSERT_NE(nullptr, CreateTopLevel(parent, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        OwnerDrawLog log;
        c.run(parent, log);
        EXPECT_GE(log.draws, 1) << c.name;
        EXPECT_EQ(c.measures, log.measures >= 1) << c.name;
        EXPECT_EQ(c.compares, log.compares >= 1) << c.name;
        EXPECT_EQ(c.deletes, log.deletes == 2) << c.name << ": one per item with data";
    }
}

TEST_F(OwnerDrawTest, ATrackedMenuMeasuresOnlyForTheWindowItReportsTo) {
    OwnerDrawLog log;
    CLoggedMenu menu(log);
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_OWNERDRAW, 9305, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(1)));
    CWnd tracking, other;
    ASSERT_NE(nullptr, CreateTopLevel(tracking, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    ASSERT_NE(nullptr, CreateTopLevel(other));
    // The probe is a global, so values from an earlier run must be cleared first.
    g_probe = MenuProbe();
    g_probe.other = other.m_hWnd;
    g_probe.mis.CtlType = ODT_MENU;
    // The same id as the tracked item, so a lookup by id alone would match. The width then tells
    // the two apart: 0 if the record was left alone, 60 if CLoggedMenu filled it.
    g_probe.mis.itemID = 9305;
    ::SetTimer(NULL, 0, 50, ProbeTrackingMenu);
    CRect where;
    tracking.GetWindowRect(&where);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, where.left + 20, where.top + 20, &tracking);
    EXPECT_EQ(menu.m_hMenu, g_probe.trackedMenu);
    EXPECT_EQ(tracking.m_hWnd, g_probe.trackingWindow);
    EXPECT_GE(log.measures, 1) << "the tracking window measured it";
    EXPECT_EQ(0u, g_probe.mis.itemWidth) << "another window's item of the same id is not the tracked menu's";
}

TEST_F(OwnerDrawTest, ARecordNamingAWindowIsReflectedWhateverItsControlTypeReads) {
    CWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    OwnerDrawLog log;
    CDrawLogged<CStatusBarCtrl> status(log);
    ASSERT_TRUE(status.Create(WS_VISIBLE | WS_CHILD, CRect(0, 0, 100, 20), &parent, 9306));
    // A status bar's record may leave CtlType as it found it on the stack.
    for (UINT type : {0u, static_cast<UINT>(ODT_MENU), static_cast<UINT>(ODT_STATIC), 0xCCCCCCCCu}) {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = type;
        dis.CtlID = 9306;
        // The window handle stays the same in each round while the type changes, so the handle has
        // to decide where the message goes.
        dis.hwndItem = status.m_hWnd;
        CClientDC dc(&status);
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = CRect(0, 0, 10, 10);
        // Taken in each round, so that the difference below stands for the one message sent.
        const int before = log.draws;
        parent.SendMessage(WM_DRAWITEM, 9306, reinterpret_cast<LPARAM>(&dis));
        EXPECT_EQ(before + 1, log.draws) << "control type " << type;
    }
}

TEST_F(OwnerDrawTest, AnOwnerDrawnPopupEntryIsMeasuredByTheMenuHoldingIt) {
    OwnerDrawLog log;
    CLoggedMenu root(log);
    ASSERT_TRUE(root.CreatePopupMenu());
    // Once appended, the submenu belongs to root and is destroyed together with it.
    HMENU sub = ::CreatePopupMenu();
    ::AppendMenuA(sub, MF_STRING, 9307, "inner");
    // Its item id is the submenu's handle.
    root.AppendMenu(MF_OWNERDRAW | MF_POPUP, reinterpret_cast<UINT_PTR>(sub),
                    reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(2)));
    CWnd owner;
    ASSERT_NE(nullptr, CreateTopLevel(owner, WS_OVERLAPPEDWINDOW | WS_VISIBLE));

    // As the menu's own measuring asks it while tracking, and as a window's menu bar is asked.
    ::SetTimer(NULL, 0, 50, EndMenuSoon);
    CRect where;
    owner.GetWindowRect(&where);
    root.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, where.left + 20, where.top + 20, &owner);
    EXPECT_GE(log.measures, 1) << "tracked";

    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(root.m_hMenu), "root");
    owner.SetMenu(&bar);
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    // itemID is a UINT, so a 64-bit handle is cut to its low 32 bits, which hold all the
    // significant bits of a menu handle.
    mis.itemID = static_cast<UINT>(reinterpret_cast<UINT_PTR>(sub));
    // No menu is tracked by now, so the item has to be found through the window's menu bar: bar
    // holds root, and root holds the entry whose id is sub.
    owner.SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    EXPECT_EQ(60u, mis.itemWidth) << "the menu bar's submenu holds it";
    // Destroying a window also destroys the menu assigned to it, so bar is taken off first and
    // stays its own object's to destroy.
    owner.SetMenu(NULL);
    // Takes root out of the bar without destroying it. Otherwise bar's destruction would take
    // root's menu along, and root would then hold a dead handle.
    bar.RemoveMenu(0, MF_BYPOSITION);
}

namespace {
// As the skinned combo box and list box ask for their owner-drawn items.
template <class Base, DWORD kStyle> class CSkinnedStyle : public CDrawLogged<Base> {
public:
    using CDrawLogged<Base>::CDrawLogged;
    // Create adds this to the caller's style: the combo box below is created without owner-draw
    // flags and still reports them.
    DWORD GetRequiredCreateStyle() const override { return kStyle; }
};
typedef CSkinnedStyle<CComboBox, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS> CSkinnedStyleCombo;
typedef CSkinnedStyle<CListBox, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS> CSkinnedStyleList;

template <class List> void FillAndPaint(List& list) {
    list.AddString("first");
    list.AddString("second");
    // The selection gives the closed combo box an item to draw in its field.
    list.SetCurSel(0);
    Repaint(list);
}
} // namespace

TEST_F(OwnerDrawTest, ControlsAskingForOwnerDrawStylesDrawTheirItemsCreatedOrSubclassed) {
    CWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    {
        OwnerDrawLog log;
        CSkinnedStyleCombo combo(log);
        ASSERT_TRUE(
            combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(5, 5, 120, 100), &parent, 9310));
        EXPECT_EQ(static_cast<DWORD>(CBS_OWNERDRAWFIXED | CBS_HASSTRINGS),
                  combo.GetStyle() & (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS));
        FillAndPaint(combo);
        EXPECT_GE(log.draws, 1) << "created combo box";
        CString text;
        combo.GetLBText(1, text);
        EXPECT_STREQ("second", text) << "its strings are kept";
    }
    {
        OwnerDrawLog log;
        CSkinnedStyleList list(log);
        ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_NOTIFY, CRect(5, 5, 120, 100), &parent, 9311));
        FillAndPaint(list);
        EXPECT_GE(log.draws, 1) << "created list box";
    }

    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_MFC_OWNERDRAW, &parent));
    OwnerDrawLog comboLog, listLog;
    CSkinnedStyleCombo combo(comboLog);
    CSkinnedStyleList list(listLog);
    // Here the windows come first: the dialog makes them from its template, and the objects are
    // attached afterwards. Filling waits until then, so that the draw messages find an object to
    // go to.
    ASSERT_TRUE(combo.SubclassDlgItem(IDC_MFC_ODCOMBO, &dialog));
    ASSERT_TRUE(list.SubclassDlgItem(IDC_MFC_ODLIST, &dialog));
    FillAndPaint(combo);
    FillAndPaint(list);
    EXPECT_GE(comboLog.draws, 1) << "subclassed combo box";
    EXPECT_GE(listLog.draws, 1) << "subclassed list box";
    // Destroys the controls while their objects still exist. At the end of the scope combo and
    // list, declared later, would go before the dialog.
    dialog.DestroyWindow();
}
