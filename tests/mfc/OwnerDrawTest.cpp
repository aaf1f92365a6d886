#include "MfcTestSupport.h"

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
    OwnerDrawLog& m_log;
};

template <class Base> class CItemLogged : public CDrawLogged<Base> {
public:
    using CDrawLogged<Base>::CDrawLogged;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override {
        ++this->m_log.measures;
        mis->itemHeight = 17;
    }
    int CompareItem(LPCOMPAREITEMSTRUCT cis) override {
        ++this->m_log.compares;
        return cis->itemData1 < cis->itemData2 ? -1 : cis->itemData1 > cis->itemData2 ? 1 : 0;
    }
    void DeleteItem(LPDELETEITEMSTRUCT) override { ++this->m_log.deletes; }
};

class CLoggedMenu : public CMenu {
public:
    explicit CLoggedMenu(OwnerDrawLog& log) : m_log(log) {}
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override {
        ++m_log.measures;
        mis->itemWidth = 60;
        mis->itemHeight = 18;
    }
    void DrawItem(LPDRAWITEMSTRUCT) override { ++m_log.draws; }

private:
    OwnerDrawLog& m_log;
};

void Repaint(CWnd& wnd) {
    wnd.Invalidate();
    wnd.UpdateWindow();
}

// Adds two items with item data 2 and 1 (a sorted list without strings compares them), paints, empties.
template <class List> void FillPaintEmpty(List& list) {
    list.AddString(reinterpret_cast<LPCSTR>(2));
    list.AddString(reinterpret_cast<LPCSTR>(1));
    Repaint(list);
    list.ResetContent();
}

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
        bool measures;
        bool compares;
        bool deletes;
    };
    const CRect rect(10, 10, 150, 120);
    const Case cases[] = {
        {"static",
         [&](CWnd& parent, OwnerDrawLog& log) {
             CDrawLogged<CStatic> control(log);
             ASSERT_TRUE(control.Create("", WS_VISIBLE | SS_OWNERDRAW, rect, &parent, 9300));
             Repaint(control);
         },
         false, false, false},
        {"list box",
         [&](CWnd& parent, OwnerDrawLog& log) {
             CItemLogged<CListBox> control(log);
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
             menu.AppendMenu(MF_OWNERDRAW, 9304, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(1)));
             ::SetTimer(NULL, 0, 50, EndMenuSoon);
             CRect where;
             parent.GetWindowRect(&where);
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
    g_probe = MenuProbe();
    g_probe.other = other.m_hWnd;
    g_probe.mis.CtlType = ODT_MENU;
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
