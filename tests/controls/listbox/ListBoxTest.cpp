#include "gui/controls/listbox/VQ_ListBox.h"

#include "gui/controls/scrollbar/VQ_ScrollBar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <vector>

namespace {

const UINT kListID = 4300;

// Hears the list's selection change through its own message map.
class CListParent : public CWnd {
public:
    CListParent() {
        CreateEx(0, AfxRegisterWndClass(0), "list host", WS_POPUP, 0, 0, 400, 300, NULL, NULL);
    }
    ~CListParent() override { DestroyWindow(); }
    void OnSelChange() { codes.push_back(LBN_SELCHANGE); }
    std::vector<int> codes;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListParent, CWnd)
ON_LBN_SELCHANGE(kListID, OnSelChange)
END_MESSAGE_MAP()

// Answers a chosen item height, as a list whose height query fails would.
class CHeightList : public CVQ_ListBox {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == LB_GETITEMHEIGHT && answerHeight) return height;
        return CVQ_ListBox::WindowProc(message, wParam, lParam);
    }
    bool answerHeight = false;
    LRESULT height = 0;
};

ScrollBarOptions PlainBar(UINT direction) {
    ScrollBarOptions bar;
    bar.options = VQSB_OPT_CREATE;
    bar.flags = direction;
    bar.creation.style = WS_CHILD | WS_VISIBLE | (direction == VQSB_FLAG_VERTICAL ? SBS_VERT : 0);
    return bar;
}

struct ListFixture {
    explicit ListFixture(UINT flags, CVQ_ListBox* made = nullptr, int height = 100) : list(made ? made : new CVQ_ListBox) {
        vBar = PlainBar(VQSB_FLAG_VERTICAL);
        hBar = PlainBar(VQSB_FLAG_HORIZONTAL);
        ListBoxOptions o;
        o.options = VQL_OPT_CREATE | VQL_OPT_INIT | VQL_OPT_SETCOLOR | VQL_OPT_VQSCROLLBARS | VQL_OPT_SETITEMHEIGHT;
        o.creation.style = WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
        o.creation.rect = RECT{10, 10, 160, 10 + height};
        o.flags = flags;
        o.textColor = RGB(10, 10, 10);
        o.backgroundColor = RGB(250, 250, 250);
        o.selectedTextColor = RGB(255, 255, 255);
        o.backgroundSelectedColor = RGB(200, 30, 40);
        o.itemHeight = 16;
        o.vScrollBar = &vBar;
        o.hScrollBar = &hBar;
        result = list->CreateFromTemplate(&parent, kListID, &o);
    }
    SCROLLINFO BarInfo(CVQ_ScrollBar* bar) {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        if (bar != nullptr) bar->GetBarScrollInfo(&info, SIF_ALL);
        return info;
    }
    void Erase() {
        HDC dc = ::GetDC(list->GetSafeHwnd());
        list->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ::ReleaseDC(list->GetSafeHwnd(), dc);
    }
    CListParent parent;
    ScrollBarOptions vBar, hBar;
    std::unique_ptr<CVQ_ListBox> list;
    int result = -1;
};

TEST(ListBox, CreationWithoutParentOrRecordFails) {
    CListParent parent;
    ListBoxOptions o;
    o.options = VQL_OPT_CREATE;
    struct Case {
        CWnd* parent;
        ListBoxOptions* record;
    } cases[] = {{nullptr, &o}, {&parent, nullptr}, {nullptr, nullptr}};
    for (const Case& c : cases) {
        CVQ_ListBox list;
        EXPECT_EQ(0, list.CreateFromTemplate(c.parent, kListID, c.record));
        EXPECT_EQ(NULL, list.GetSafeHwnd());
    }
}

TEST(ListBox, CreationAsksForOwnerDrawnItemsAndBuildsTheBarBeside) {
    ListFixture f(VQL_FLG_VQ_VSCROLLBAR);
    ASSERT_EQ(1, f.result);
    EXPECT_EQ(static_cast<DWORD>(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS),
              f.list->GetStyle() & (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS));
    ASSERT_NE(nullptr, f.list->GetVerticalBar());
    EXPECT_EQ(nullptr, f.list->GetHorizontalBar());
    RECT strip;
    f.list->GetScrollBarStrip(false, &strip);
    EXPECT_EQ(160, strip.left);
    EXPECT_EQ(160 + ::GetSystemMetrics(SM_CXVSCROLL), strip.right);
    EXPECT_EQ(10, strip.top);
    EXPECT_EQ(110, strip.bottom);
    f.list->GetScrollBarStrip(true, &strip);
    EXPECT_TRUE(strip.left == 10 && strip.top == 110 && strip.right == 160 && strip.bottom == 125)
        << "15 pixels under the list";
    // No frame and no native bars: the client area is the whole window.
    RECT client;
    f.list->GetClientRect(&client);
    EXPECT_EQ(100, client.bottom);
}

TEST(ListBox, MissingBarTemplateFailsTheCreation) {
    CListParent parent;
    ListBoxOptions o;
    o.options = VQL_OPT_CREATE | VQL_OPT_INIT | VQL_OPT_VQSCROLLBARS;
    o.creation.style = WS_CHILD;
    o.creation.rect = RECT{0, 0, 100, 100};
    o.flags = VQL_FLG_VQ_VSCROLLBAR;
    CVQ_ListBox list;
    EXPECT_EQ(0, list.CreateFromTemplate(&parent, kListID, &o));
}

TEST(ListBox, VerticalBarFollowsTheItems) {
    ListFixture f(VQL_FLG_VQ_VSCROLLBAR);
    ASSERT_EQ(1, f.result);
    f.list->SyncScrollBars();
    SCROLLINFO info = f.BarInfo(f.list->GetVerticalBar());
    EXPECT_EQ(1u, info.nPage) << "an empty list";
    // The native bar keeps its maximum at least its minimum: the -1 given shows as 0 there.
    EXPECT_LE(info.nMax, 0);
    for (int i = 0; i < 20; ++i)
        f.list->AddString("item");
    f.Erase();
    info = f.BarInfo(f.list->GetVerticalBar());
    EXPECT_EQ(6u, info.nPage) << "100 / 16";
    EXPECT_EQ(19, info.nMax);
    EXPECT_EQ(0, info.nMin);
}

TEST(ListBox, FailedItemHeightGivesPageOne) {
    for (LRESULT height : {LRESULT(0), LRESULT(LB_ERR)}) {
        CHeightList* list = new CHeightList;
        ListFixture f(VQL_FLG_VQ_VSCROLLBAR, list);
        ASSERT_EQ(1, f.result);
        for (int i = 0; i < 5; ++i)
            f.list->AddString("item");
        list->answerHeight = true;
        list->height = height;
        f.list->SyncScrollBars();
        EXPECT_EQ(1u, f.BarInfo(f.list->GetVerticalBar()).nPage) << height;
    }
}

TEST(ListBox, LongerItemWidensTheExtentAtTheNextErase) {
    ListFixture f(VQL_FLG_VQ_HSCROLLBAR);
    ASSERT_EQ(1, f.result);
    f.list->AddString("short");
    f.Erase();
    const int before = f.list->GetHorizontalExtent();
    f.list->AddString("a much longer item than the first one");
    EXPECT_EQ(before, f.list->GetHorizontalExtent());
    f.Erase();
    EXPECT_GT(f.list->GetHorizontalExtent(), before);
    EXPECT_EQ(f.list->GetHorizontalExtent(), f.BarInfo(f.list->GetHorizontalBar()).nMax);
    // Deleting the widest item narrows it again.
    f.list->DeleteString(1);
    f.Erase();
    EXPECT_EQ(before, f.list->GetHorizontalExtent());
}

TEST(ListBox, ErasesDoNotMeasureUnchangedItems) {
    ListFixture f(VQL_FLG_VQ_HSCROLLBAR | VQL_FLG_VQ_VSCROLLBAR);
    ASSERT_EQ(1, f.result);
    for (int i = 0; i < 50; ++i)
        f.list->AddString("item text");
    f.Erase();
    const int measured = f.list->GetMeasureCount();
    for (int i = 0; i < 5; ++i)
        f.Erase();
    f.list->SetCurSel(3);
    f.list->SendMessage(WM_SIZE, 0, MAKELPARAM(150, 100));
    EXPECT_EQ(measured, f.list->GetMeasureCount());
    LOGFONTA font = {};
    font.lfHeight = 30;
    ASSERT_TRUE(f.list->SetItemFont(&font));
    f.Erase();
    EXPECT_EQ(measured + 50, f.list->GetMeasureCount()) << "a new font measures every item once";
}

TEST(ListBox, ReflectionFlagHidesSelectionChangeFromTheParent) {
    struct Case {
        UINT flags;
        bool parentHears;
    } cases[] = {{VQL_FLG_VQ_VSCROLLBAR, true}, {VQL_FLG_VQ_VSCROLLBAR | VQL_FLG_REFLECT_TO_PARENT, false}};
    for (const Case& c : cases) {
        ListFixture f(c.flags);
        ASSERT_EQ(1, f.result);
        for (int i = 0; i < 10; ++i)
            f.list->AddString("item");
        f.list->SetCurSel(0);
        f.list->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_EQ(1, f.list->GetCurSel());
        const bool heard = std::find(f.parent.codes.begin(), f.parent.codes.end(), LBN_SELCHANGE) != f.parent.codes.end();
        EXPECT_EQ(c.parentHears, heard) << c.flags;
    }
}

TEST(ListBox, SelectedRowIsFilledAcrossItsRectangle) {
    ListFixture f(VQL_FLG_VQ_VSCROLLBAR);
    ASSERT_EQ(1, f.result);
    f.list->AddString("one");
    f.list->AddString("two");
    HDC screen = ::GetDC(NULL);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 150, 40);
    ::ReleaseDC(NULL, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    struct Case {
        UINT itemState;
        COLORREF fill;
    } cases[] = {{ODS_SELECTED, RGB(200, 30, 40)}, {0, RGB(250, 250, 250)}};
    for (const Case& c : cases) {
        DRAWITEMSTRUCT info = {};
        info.CtlType = ODT_LISTBOX;
        info.itemID = 1;
        info.itemState = c.itemState;
        info.hDC = dc;
        info.rcItem = RECT{0, 10, 150, 26};
        f.list->DrawItem(&info);
        EXPECT_EQ(c.fill, ::GetPixel(dc, 0, 10));
        EXPECT_EQ(c.fill, ::GetPixel(dc, 149, 25));
        EXPECT_EQ(c.fill, ::GetPixel(dc, 140, 18)) << "right of the text";
    }
    // A negative item draws nothing.
    ::SetPixel(dc, 5, 30, RGB(1, 2, 3));
    DRAWITEMSTRUCT none = {};
    none.itemID = static_cast<UINT>(-1);
    none.hDC = dc;
    none.rcItem = RECT{0, 26, 150, 40};
    f.list->DrawItem(&none);
    EXPECT_EQ(RGB(1, 2, 3), ::GetPixel(dc, 5, 30));
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

TEST(ListBox, NativeBarsCanBeHiddenOnlyWithAWindow) {
    CVQ_ListBox list;
    EXPECT_FALSE(list.HideNativeScrollBars());
    ListFixture f(VQL_FLG_VQ_VSCROLLBAR);
    EXPECT_TRUE(f.list->HideNativeScrollBars());
}

} // namespace
