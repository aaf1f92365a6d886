#include "gui/controls/listview/VQ_ListCtrl.h"

#include "tests/support/DrawingTestSupport.h"
#include "tests/support/ParkedMemory.h"
#include "tests/support/SystemCallWatch.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const UINT kListID = 4400;
const COLORREF kGround = RGB(20, 40, 60);
const COLORREF kHeaderGround = RGB(60, 20, 20);
const COLORREF kFill = RGB(0, 200, 0);

COLORREF Ground(int, int) {
    return kGround;
}
COLORREF HeaderGround(int, int) {
    return kHeaderGround;
}

class CListHost : public CWnd {
public:
    CListHost() {
        CreateEx(0, AfxRegisterWndClass(0), "list view host", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, NULL, NULL);
    }
    ~CListHost() override { DestroyWindow(); }
};

class CPaintCount : public CVQ_ListCtrlListener {
public:
    void OnListCtrlPainted(CVQ_Sender* sender, CVQDCLayer* layer) override {
        ++count;
        lastLayer = layer;
        lastID = sender->m_nControlID;
    }
    int count = 0;
    CVQDCLayer* lastLayer = nullptr;
    INT_PTR lastID = 0;
};

// A skinned list in report view with two columns, its header subclassed and a layer over the client.
struct ListFixture {
    explicit ListFixture(int rows, int height = 200, int firstWidth = 120, int secondWidth = 100) {
        EXPECT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS,
                                CRect(0, 0, 300, height), &host, kListID));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, firstWidth);
        list.InsertColumn(1, "Value", LVCFMT_LEFT, secondWidth);
        for (int i = 0; i < rows; ++i) {
            list.InsertItem(i, "row");
            list.SetItemText(i, 1, "value");
        }
        list.m_header.SubclassWindow(ListView_GetHeader(list.GetSafeHwnd()));
        list.m_header.m_bSkinned = true;
        list.m_header.m_pLayer = &list.m_layer;
        list.m_header.m_crColor = RGB(255, 255, 0);
        list.m_crSelectionFill = kFill;
        PrepareLayer();
        list.SetLayerReady(true);
        list.SetHeaderInUse(true);
        list.SetOptionBits(VQLC_OPT_SKINNED);
        static_cast<CVQ_ListCtrlListenerAccu&>(list).AddListener(&painted, 0);
    }
    ~ListFixture() { list.DestroyWindow(); }
    void PrepareLayer() {
        RECT client;
        list.GetClientRect(&client);
        HDC screen = ::GetDC(NULL);
        list.m_layer.Recreate(screen, &client, 255, false);
        ::ReleaseDC(NULL, screen);
        MakeImage(list.m_background, client.right, client.bottom, 24, false, Ground);
        MakeImage(list.m_header.m_background, client.right, 40, 24, false, HeaderGround);
        ::FillRect(list.m_layer.GetHDC(), &client, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    int HeaderHeight() {
        RECT r;
        list.m_header.GetWindowRect(&r);
        return r.bottom - r.top;
    }
    int RowHeight() {
        RECT r;
        list.GetItemRect(0, &r, LVIR_BOUNDS);
        return r.bottom - r.top;
    }
    COLORREF LayerPixel(int x, int y) { return ::GetPixel(list.m_layer.GetHDC(), x, y); }
    void SystemDrawItem(int item) {
        DRAWITEMSTRUCT info = {};
        info.CtlType = ODT_LISTVIEW;
        info.CtlID = kListID;
        info.itemID = static_cast<UINT>(item);
        info.itemAction = ODA_DRAWENTIRE;
        info.hwndItem = list.GetSafeHwnd();
        info.hDC = ::GetDC(list.GetSafeHwnd());
        host.SendMessage(WM_DRAWITEM, kListID, reinterpret_cast<LPARAM>(&info));
        ::ReleaseDC(list.GetSafeHwnd(), info.hDC);
    }
    CListHost host;
    CVQ_ListCtrl list;
    CPaintCount painted;
};

TEST(ListCtrl, SystemDrawItemRunsOnePassAndTellsOnce) {
    ListFixture f(30);
    const int passes = f.list.GetPassCount();
    const int told = f.painted.count;
    f.SystemDrawItem(3);
    EXPECT_EQ(passes + 1, f.list.GetPassCount());
    EXPECT_EQ(told + 1, f.painted.count);
    EXPECT_EQ(&f.list.m_layer, f.painted.lastLayer);
    EXPECT_EQ(static_cast<INT_PTR>(kListID), f.painted.lastID);
}

TEST(ListCtrl, RepaintDrawsEachVisibleRowOnce) {
    ListFixture f(200);
    f.list.UpdateWindow();
    const int passes = f.list.GetPassCount();
    const int rows = f.list.GetRowDrawCount();
    f.list.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT client;
    f.list.GetClientRect(&client);
    const int visible = (client.bottom - f.HeaderHeight()) / f.RowHeight();
    EXPECT_EQ(passes + 1, f.list.GetPassCount());
    EXPECT_EQ(rows + visible, f.list.GetRowDrawCount());
}

TEST(ListCtrl, RowEndingAtTheClientBottomIsDrawnAPartlyHiddenOneIsNot) {
    int header = 0, row = 0;
    {
        ListFixture probe(3);
        header = probe.HeaderHeight();
        row = probe.RowHeight();
    }
    ASSERT_GT(row, 0);
    struct Case {
        int height;
        bool lastDrawn;
    } cases[] = {{header + 3 * row, true}, {header + 3 * row - 2, false}};
    for (const Case& c : cases) {
        ListFixture f(3, c.height);
        f.list.SetItemSelected(2, true);
        f.list.RedrawVisibleItems();
        RECT r;
        f.list.GetItemRect(2, &r, LVIR_BOUNDS);
        const COLORREF expected = c.lastDrawn ? kFill : RGB(0, 0, 0);
        EXPECT_EQ(expected, f.LayerPixel(r.left + 60, r.top + 1)) << c.height;
    }
}

TEST(ListCtrl, RowAndHeaderPixelsComeFromTheLayer) {
    ListFixture f(5);
    f.list.SetItemSelected(1, true);
    f.list.SendMessage(WM_ERASEBKGND, 0, 0);
    f.list.RedrawVisibleItems();
    RECT selected, plain;
    f.list.GetItemRect(1, &selected, LVIR_BOUNDS);
    f.list.GetItemRect(3, &plain, LVIR_BOUNDS);
    EXPECT_EQ(kFill, f.LayerPixel(selected.left + 2, selected.top + 1));
    EXPECT_EQ(kFill, f.LayerPixel(219, selected.bottom - 1)) << "across both columns";
    EXPECT_EQ(kGround, f.LayerPixel(plain.left + 110, plain.top + 1)) << "restored from the bitmap";
    // The header: its background and the divider before the second column.
    EXPECT_EQ(kHeaderGround, f.LayerPixel(60, 1));
    EXPECT_EQ(RGB(255, 255, 0), f.LayerPixel(120, f.HeaderHeight() - 2));
    EXPECT_EQ(220, f.list.m_header.GetTotalWidth());
}

TEST(ListCtrl, HeaderMakesItsFontOnce) {
    ListFixture f(5);
    for (int i = 0; i < 3; ++i)
        f.list.m_header.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(1, f.list.m_header.GetFontsMade());
}

TEST(ListCtrl, ScrollingRightStopsOnceTheColumnsFit) {
    struct Case {
        int secondWidth;
        int expectedPosition;
    } cases[] = {{100, 0}, {400, 1}};
    for (const Case& c : cases) {
        ListFixture f(5, 200, 120, c.secondWidth);
        f.list.m_header.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const int told = f.painted.count;
        f.list.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        EXPECT_EQ(c.expectedPosition, f.list.GetHorizontalPosition()) << c.secondWidth;
        EXPECT_EQ(-10 * c.expectedPosition, f.list.m_header.GetScrollOffset());
        EXPECT_EQ(c.expectedPosition != 0, f.painted.count > told);
        // Left always goes.
        f.list.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
        EXPECT_EQ(0, f.list.GetHorizontalPosition());
    }
}

TEST(ListCtrl, HorizontalScrollWithoutHeaderChangesNothing) {
    ListFixture f(5, 200, 120, 400);
    f.list.SetHeaderInUse(false);
    const int told = f.painted.count;
    f.list.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5), 0);
    f.list.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(0, f.list.GetHorizontalPosition());
    EXPECT_EQ(told, f.painted.count);
}

TEST(ListCtrl, ErasingAnEmptyListTellsOnlyWhenSkinnedAndReady) {
    struct Case {
        BYTE options;
        bool ready;
        int told;
    } cases[] = {{VQLC_OPT_SKINNED, true, 1}, {0, true, 0}, {VQLC_OPT_SKINNED, false, 0}};
    for (const Case& c : cases) {
        ListFixture f(0);
        f.list.SetOptionBits(c.options);
        f.list.SetLayerReady(c.ready);
        const int told = f.painted.count;
        HDC dc = ::GetDC(f.list.GetSafeHwnd());
        f.list.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ::ReleaseDC(f.list.GetSafeHwnd(), dc);
        EXPECT_EQ(told + c.told, f.painted.count) << int(c.options) << c.ready;
    }
}

TEST(ListCtrl, ThumbPositionScrollsByRows) {
    ListFixture f(60);
    f.list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5), 0);
    EXPECT_EQ(5, f.list.GetTopIndex());
    EXPECT_EQ(5, f.list.GetVerticalPosition());
    f.list.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(6, f.list.GetTopIndex());
    EXPECT_EQ(6, f.list.GetVerticalPosition());
}

// A listener that destroys the list while it is told.
class CDestroyer : public CVQ_ListCtrlListener {
public:
    void OnListCtrlPainted(CVQ_Sender*, CVQDCLayer*) override {
        ++count;
        list.reset();
    }
    std::unique_ptr<CVQ_ListCtrl> list;
    int count = 0;
};

TEST(ListCtrl, ListenerMayDestroyTheListWhileTold) {
    CListHost host;
    CDestroyer destroyer;
    destroyer.list.reset(new CVQ_ListCtrl);
    CVQ_ListCtrl* list = destroyer.list.get();
    ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(0, 0, 200, 100), &host,
                             kListID));
    static_cast<CVQ_ListCtrlListenerAccu&>(*list).AddListener(&destroyer, 0);
    list->RedrawVisibleItems();
    EXPECT_EQ(1, destroyer.count);
    EXPECT_EQ(nullptr, destroyer.list.get());
}

// A listener that deletes its list in the first pass it is told of once armed.
class CPaintKiller : public CVQ_ListCtrlListener {
public:
    void OnListCtrlPainted(CVQ_Sender*, CVQDCLayer*) override {
        if (!armed || list == nullptr) return;
        CVQ_ListCtrl* victim = list;
        list = nullptr;
        delete victim;
    }
    CVQ_ListCtrl* list = nullptr;
    bool armed = false;
};

// Painting and scrolling run the system's list code, whose paint reaches the listeners: a list deleted
// there is not touched again.
TEST(ListCtrl, ListDeletedWhilePaintingOrScrollingIsNotTouched) {
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
    } cases[] = {{"paint", WM_PAINT, 0},
                 {"thumb", WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20)},
                 {"line down", WM_VSCROLL, SB_LINEDOWN},
                 {"page down", WM_VSCROLL, SB_PAGEDOWN},
                 {"wheel", WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))},
                 {"key", WM_KEYDOWN, VK_NEXT},
                 {"left", WM_HSCROLL, SB_LINELEFT}};
    for (const Case& c : cases) {
        CListHost host;
        CPaintKiller killer;
        auto* list = new Parked<CVQ_ListCtrl>();
        killer.list = list;
        ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS,
                                 CRect(0, 0, 200, 100), &host, kListID));
        list->InsertColumn(0, "Name", LVCFMT_LEFT, 150);
        list->InsertColumn(1, "Value", LVCFMT_LEFT, 300);
        for (int i = 0; i < 60; ++i)
            list->InsertItem(i, "row");
        list->SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
        list->m_header.SubclassWindow(ListView_GetHeader(list->GetSafeHwnd()));
        list->SetHeaderInUse(true);
        static_cast<CVQ_ListCtrlListenerAccu&>(*list).AddListener(&killer, 0);
        list->UpdateWindow();
        const HWND window = list->GetSafeHwnd();
        killer.armed = true;
        if (c.message == WM_PAINT) {
            ::InvalidateRect(window, NULL, TRUE);
            ::UpdateWindow(window);
        } else {
            ::SendMessageA(window, c.message, c.wParam, 0);
        }
        EXPECT_EQ(nullptr, killer.list) << c.name;
        delete killer.list;
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed()) << c.name;
    }
}

// A host that deletes the list when the list tells it of a changed item.
class CItemChangeKiller : public CListHost {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NOTIFY && list != nullptr &&
            reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(LVN_ITEMCHANGED)) {
            CVQ_ListCtrl* victim = list;
            list = nullptr;
            delete victim;
            return 0;
        }
        return CListHost::WindowProc(message, wParam, lParam);
    }
    CVQ_ListCtrl* list = nullptr;
};

// The click focuses its item, which the parent hears of at once.
TEST(ListCtrl, ListDeletedByItsParentWhileAClickFocusesAnItemIsNotTouched) {
    CItemChangeKiller host;
    auto* list = new Parked<CVQ_ListCtrl>();
    ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(0, 0, 200, 100), &host,
                             kListID));
    list->InsertColumn(0, "Name", LVCFMT_LEFT, 150);
    for (int i = 0; i < 5; ++i)
        list->InsertItem(i, "row");
    host.list = list;
    NMITEMACTIVATE click = {};
    click.hdr.hwndFrom = list->GetSafeHwnd();
    click.hdr.idFrom = kListID;
    click.hdr.code = NM_CLICK;
    click.iItem = 2;
    host.SendMessage(WM_NOTIFY, kListID, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(nullptr, host.list);
    delete host.list;
    EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
}

} // namespace

namespace {

using CWatchedList = CWatched<CVQ_ListCtrl>;

// The system's list code erases the list inside its own processing (clearing it, destroying its window):
// a listener that deletes the list there leaves that code nothing freed to run on.
TEST(ListCtrl, ListDeletedByItsListenerInsideTheSystemsClearOrDestroyIsNotTouched) {
    enum How { kClear, kDeleteLast, kDestroyWindow, kDestroyParent };
    const struct {
        const char* name;
        How how;
    } cases[] = {{"clear", kClear},
                 {"delete the last row", kDeleteLast},
                 {"destroy the window", kDestroyWindow},
                 {"destroy the parent", kDestroyParent}};
    for (const auto& c : cases) {
        auto host = std::make_unique<CListHost>();
        CPaintKiller killer;
        auto* list = new Parked<CWatchedList>();
        killer.list = list;
        ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED,
                                 CRect(0, 0, 200, 100), host.get(), kListID));
        list->Watch();
        list->InsertColumn(0, "Name", LVCFMT_LEFT, 150);
        const int rows = c.how == kDeleteLast ? 1 : 30;
        for (int i = 0; i < rows; ++i)
            list->InsertItem(i, "row");
        list->m_header.SubclassWindow(ListView_GetHeader(list->GetSafeHwnd()));
        RECT client;
        list->GetClientRect(&client);
        HDC screen = ::GetDC(NULL);
        list->m_layer.Recreate(screen, &client, 255, false);
        ::ReleaseDC(NULL, screen);
        MakeImage(list->m_background, client.right, client.bottom, 24, false, Ground);
        list->SetLayerReady(true);
        list->SetHeaderInUse(true);
        list->SetOptionBits(VQLC_OPT_SKINNED);
        static_cast<CVQ_ListCtrlListenerAccu&>(*list).AddListener(&killer, 0);
        list->UpdateWindow();
        const HWND window = list->GetSafeHwnd();
        killer.armed = true;
        switch (c.how) {
        case kClear:
            list->DeleteAllItems();
            break;
        case kDeleteLast:
            list->DeleteItem(0);
            break;
        case kDestroyWindow:
            ::DestroyWindow(window);
            break;
        case kDestroyParent:
            host.reset();
            break;
        }
        ::RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        const bool deleted = killer.list == nullptr;
        delete killer.list;
        EXPECT_FALSE(CWatchedList::EndWatch()) << c.name;
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed()) << c.name;
        if (deleted) {
            EXPECT_FALSE(::IsWindow(window)) << c.name;
        }
    }
}

} // namespace
