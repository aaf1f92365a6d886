// The skinned list view and list box beside the standard controls: with 10,000 rows a repaint and a
// page scroll; the row draws of one repaint against the visible rows; the list box's erase with 10,000
// items against one with 100.
#include "bench/BenchClock.h"
#include "gui/controls/listbox/VQ_ListBox.h"
#include "gui/controls/listview/VQ_ListCtrl.h"
#include "gui/controls/scrollbar/VQ_ScrollBarFlags.h"
#include "platform/mfc/Mfc.h"

#include <cstdio>
#include <string>

namespace {

// Fills standard and skinned lists with the same rows and times repaints and page scrolls of each.
// The lists of one function share the same place in the host, so just one is shown while it is
// measured, and Pump() works off the pending messages after each switch. Repaint() and
// PageScroll() then make the window paint before they return, so the measurements need no message
// loop. ListViews() also counts the row draws of a single repaint, and ListBoxes() compares
// erasing a long list with erasing a short one.
const int kRows = 10000;

class CBenchHost : public CWnd {
public:
    CBenchHost() {
        // Shown once filled: the list view inserts slowly into a window on the screen.
        CreateEx(0, AfxRegisterWndClass(0), "lists bench", WS_POPUP, 0, 0, 340, 300, NULL, NULL);
    }
    ~CBenchHost() override { DestroyWindow(); }
};

// Returns only once the queue is empty. WM_PAINT keeps coming back while a window has an invalid
// area, so a paint handler that failed to validate it would keep this loop running.
void Pump() {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&msg);
}

// RDW_UPDATENOW has WM_PAINT handled before the call returns, and RDW_ERASE includes the
// background in the timing.
void Repaint(CWnd& window) {
    window.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Pages down, and back to the top after the last page.
void PageScroll(CListCtrl& list) {
    // Goes back to the top while a full page is still left, so that each call really scrolls. With
    // 14 rows a page and 10,000 rows, the jump happens from top row 9,972 on (9,972 + 28 =
    // 10,000).
    if (list.GetTopIndex() + 2 * list.GetCountPerPage() >= list.GetItemCount())
        list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    list.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    list.UpdateWindow();
}

void FillRows(CListCtrl& list) {
    list.InsertColumn(0, "Preset", LVCFMT_LEFT, 140);
    list.InsertColumn(1, "Value", LVCFMT_LEFT, 120);
    // Lets the list view reserve room for all rows at once instead of growing as they are
    // inserted.
    list.SetItemCount(kRows);
    for (int i = 0; i < kRows; ++i) {
        const std::string text = "Preset " + std::to_string(i);
        list.InsertItem(i, text.c_str());
        list.SetItemText(i, 1, "0.5 dB");
    }
}

void MakeBackground(CVQ_DIB& image, int width, int height, COLORREF colour) {
    image.Create(width, height, 24, 0);
    HDC screen = ::GetDC(NULL);
    HDC dc = ::CreateCompatibleDC(screen);
    // Made compatible with the screen and not with the new memory DC, which still holds a
    // monochrome bitmap and would yield another one.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(NULL, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    RECT all = {0, 0, width, height};
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);
    ::SelectObject(dc, old);
    // The bitmap is out of the DC by now, as GDI requires when a bitmap's bits are fetched.
    image.LoadFromBitmap(bitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

void ListViews() {
    // Declared before the lists, so it is destroyed after them and the children go before their
    // parent.
    CBenchHost host;
    CListCtrl standard;
    standard.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 260), &host, 1);
    FillRows(standard);
    CVQ_ListCtrl skinned;
    skinned.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(0, 0, 300, 260), &host, 2);
    // The host is still hidden here, so this time covers inserting without drawing.
    const double fillStart = Now();
    FillRows(skinned);
    const double fill = Now() - fillStart;
    // Attaches m_header to the header control that the list view has already created for its
    // columns.
    skinned.m_header.SubclassWindow(ListView_GetHeader(skinned.GetSafeHwnd()));
    RECT client;
    skinned.GetClientRect(&client);
    HDC screen = ::GetDC(NULL);
    // The layer and the background below take the size of the client area, so this has to follow
    // the creation of the list.
    skinned.m_layer.Recreate(screen, &client, 255, false);
    ::ReleaseDC(NULL, screen);
    MakeBackground(skinned.m_background, client.right, client.bottom, RGB(30, 32, 40));
    MakeBackground(skinned.m_header.m_background, client.right, 30, RGB(60, 64, 80));
    skinned.m_header.m_bSkinned = true;
    skinned.m_header.m_pLayer = &skinned.m_layer;
    skinned.SetLayerReady(true);
    skinned.SetHeaderInUse(true);
    // The option bit comes last, when the layer, both images and the header settings are in place.
    skinned.SetOptionBits(VQLC_OPT_SKINNED);
    // Hidden before the host appears, as both lists cover the same rectangle.
    standard.ShowWindow(SW_HIDE);
    host.ShowWindow(SW_SHOWNOACTIVATE);
    Pump();

    const double skinnedRepaint = BestSecondsPerCall([&] { Repaint(skinned); }, 0.5);
    const double skinnedScroll = BestSecondsPerCall([&] { PageScroll(skinned); }, 0.5);
    // Back to the top, so that the counted repaint starts from row 0. The counters keep running,
    // hence the values taken before and after.
    skinned.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    const int rowsBefore = skinned.GetRowDrawCount();
    const int passesBefore = skinned.GetPassCount();
    Repaint(skinned);
    const int rowDraws = skinned.GetRowDrawCount() - rowsBefore;
    const int passes = skinned.GetPassCount() - passesBefore;
    RECT header;
    skinned.m_header.GetWindowRect(&header);
    RECT row;
    skinned.GetItemRect(0, &row, LVIR_BOUNDS);
    // Counts whole rows only: a client height of 260 with a 24-pixel header and 17-pixel rows
    // gives 236 / 17 = 13. A row cut off at the bottom may therefore add one to the row draws.
    const int visible = (client.bottom - (header.bottom - header.top)) / (row.bottom - row.top);
    const int fonts = skinned.m_header.GetFontsMade();
    skinned.ShowWindow(SW_HIDE);
    standard.ShowWindow(SW_SHOW);
    Pump();
    const double standardRepaint = BestSecondsPerCall([&] { Repaint(standard); }, 0.5);
    const double standardScroll = BestSecondsPerCall([&] { PageScroll(standard); }, 0.5);
    std::printf("list view of %d rows: repaint %.3f ms (standard report view %.3f ms, ratio %.2f), page scroll "
                "%.3f ms (standard %.3f ms, ratio %.2f)\n",
                kRows, skinnedRepaint * 1e3, standardRepaint * 1e3, skinnedRepaint / standardRepaint,
                skinnedScroll * 1e3, standardScroll * 1e3, skinnedScroll / standardScroll);
    std::printf("one repaint: %d pass(es), %d row draws for %d visible rows; header fonts made: %d (filling the "
                "hidden list: %.0f ms)\n",
                passes, rowDraws, visible, fonts, fill * 1e3);
}

void FillItems(CListBox& list, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string text = "Preset number " + std::to_string(i) + (i % 7 == 0 ? " with a longer name" : "");
        list.AddString(text.c_str());
    }
}

// Sends WM_ERASEBKGND directly with a DC of the list, so the erase is timed without the painting
// of items. The list must be visible, since drawing through the DC of a hidden window is clipped
// away entirely.
double Erase(CWnd& list) {
    HDC dc = ::GetDC(list.GetSafeHwnd());
    const double seconds =
        BestSecondsPerCall([&] { list.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0); }, 0.3);
    ::ReleaseDC(list.GetSafeHwnd(), dc);
    return seconds;
}

void PageScroll(CListBox& list) {
    // CListBox has no call for the rows per page, so a fixed 40 stands for two pages; that is
    // enough for a list 260 pixels high if its rows are at least 13 pixels high.
    if (list.GetTopIndex() + 40 >= list.GetCount())
        list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    list.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    list.UpdateWindow();
}

void ListBoxes() {
    CBenchHost host;
    ScrollBarOptions bar;
    bar.options = VQSB_OPT_CREATE;
    bar.flags = VQSB_FLAG_VERTICAL;
    bar.creation.style = WS_CHILD | WS_VISIBLE | SBS_VERT;
    ListBoxOptions record;
    record.options = VQL_OPT_CREATE | VQL_OPT_INIT | VQL_OPT_SETCOLOR | VQL_OPT_VQSCROLLBARS;
    // The own bars stand in for the native ones, which the list then does not keep.
    record.creation.style = WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    record.creation.rect = RECT{0, 0, 280, 260};
    record.flags = VQL_FLG_VQ_VSCROLLBAR | VQL_FLG_VQ_HSCROLLBAR;
    record.textColor = RGB(230, 230, 230);
    record.backgroundColor = RGB(30, 30, 40);
    // The record holds only pointers to the bar options, so bar and hBar must live until both
    // lists have been created.
    record.vScrollBar = &bar;
    ScrollBarOptions hBar(bar);
    hBar.flags = VQSB_FLAG_HORIZONTAL;
    record.hScrollBar = &hBar;
    CVQ_ListBox big, small;
    big.CreateFromTemplate(&host, 10, &record);
    small.CreateFromTemplate(&host, 11, &record);
    FillItems(big, kRows);
    // At usual row heights 100 items still overfill the list, so both lists have something to
    // scroll and differ in their item count alone.
    FillItems(small, 100);
    CListBox standard;
    standard.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, CRect(0, 0, 280, 260),
                    &host, 12);
    FillItems(standard, kRows);
    small.ShowWindow(SW_HIDE);
    standard.ShowWindow(SW_HIDE);
    host.ShowWindow(SW_SHOWNOACTIVATE);
    Pump();
    const double eraseBig = Erase(big);
    // The small list is brought to the screen for its own erase, then the big one returns for the
    // repaint and scroll figures.
    big.ShowWindow(SW_HIDE);
    small.ShowWindow(SW_SHOW);
    Pump();
    const double eraseSmall = Erase(small);
    small.ShowWindow(SW_HIDE);
    big.ShowWindow(SW_SHOW);
    Pump();
    const double repaint = BestSecondsPerCall([&] { Repaint(big); }, 0.5);
    const double scroll = BestSecondsPerCall([&] { PageScroll(big); }, 0.5);
    big.ShowWindow(SW_HIDE);
    standard.ShowWindow(SW_SHOW);
    Pump();
    const double standardRepaint = BestSecondsPerCall([&] { Repaint(standard); }, 0.5);
    const double standardScroll = BestSecondsPerCall([&] { PageScroll(standard); }, 0.5);
    std::printf("list box of %d items: repaint %.3f ms (standard list box %.3f ms, ratio %.2f), page scroll "
                "%.3f ms (standard %.3f ms, ratio %.2f)\n",
                kRows, repaint * 1e3, standardRepaint * 1e3, repaint / standardRepaint, scroll * 1e3,
                standardScroll * 1e3, scroll / standardScroll);
    // A ratio near 1 means that the cost of an erase does not grow with the number of items.
    std::printf("list box erase with own bars: %d items %.4f ms, 100 items %.4f ms, ratio %.2f\n", kRows,
                eraseBig * 1e3, eraseSmall * 1e3, eraseBig / eraseSmall);
}

} // namespace

int main() {
    ListViews();
    ListBoxes();
    return 0;
}
