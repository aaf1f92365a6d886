#include "gui/controls/listview/VQ_ListCtrl.h"

#include "gui/controls/scrollbar/VQ_ScrollBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVQ_ListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CVQ_ListCtrl, CListCtrl)
ON_WM_PAINT()
ON_WM_NCCALCSIZE()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_ERASEBKGND()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_NOTIFY_REFLECT_EX(NM_CUSTOMDRAW, OnCustomDraw)
ON_NOTIFY_REFLECT_EX(LVN_INSERTITEM, OnItemsChanged)
ON_NOTIFY_REFLECT_EX(LVN_DELETEITEM, OnItemsChanged)
ON_NOTIFY_REFLECT_EX(LVN_DELETEALLITEMS, OnItemsChanged)
ON_NOTIFY_REFLECT_EX(NM_CLICK, OnClick)
END_MESSAGE_MAP()

namespace {

// Whether the item in custom drawing is selected; one value for all lists.
bool g_customDrawSelected = false;

const COLORREF kPlainText = 0x8B7D71;

} // namespace

CVQ_ListCtrl::~CVQ_ListCtrl() {
    if (!(m_nOptions & VQLC_OPT_VBAR_NOT_OWNED)) delete m_pVBar;
    if (!(m_nOptions & VQLC_OPT_HBAR_NOT_OWNED)) delete m_pHBar;
}

void CVQ_ListCtrl::SetScrollBars(CVQ_ScrollBar* vertical, CVQ_ScrollBar* horizontal) {
    if (m_pVBar != vertical && !(m_nOptions & VQLC_OPT_VBAR_NOT_OWNED)) delete m_pVBar;
    if (m_pHBar != horizontal && !(m_nOptions & VQLC_OPT_HBAR_NOT_OWNED)) delete m_pHBar;
    m_pVBar = vertical;
    m_pHBar = horizontal;
}

void CVQ_ListCtrl::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
}

int CVQ_ListCtrl::HeaderHeight() const {
    if (!HeaderReady()) return 0;
    RECT r;
    m_header.GetWindowRect(&r);
    return r.bottom - r.top;
}

int CVQ_ListCtrl::RowHeight() const {
    RECT r = {0, 0, 0, 0};
    if (GetItemCount() <= 0 || !GetItemRect(0, &r, LVIR_BOUNDS)) return 0;
    return r.bottom - r.top;
}

bool CVQ_ListCtrl::IsItemSelected(int item) const {
    return GetSafeHwnd() != NULL && (GetItemState(item, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

void CVQ_ListCtrl::SetItemSelected(int item, bool selected) {
    if (GetSafeHwnd() != NULL) SetItemState(item, selected ? 0xFF : 0, LVIS_SELECTED);
}

bool CVQ_ListCtrl::FirePainted() {
    CVQ_Sender sender(this, GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
    return FireListCtrlPainted(&sender, &m_layer);
}

void CVQ_ListCtrl::RedrawVisibleItems() {
    if (GetSafeHwnd() == NULL) return;
    const int first = GetTopIndex();
    const int count = GetItemCount();
    const int below = first + GetCountPerPage();
    RedrawItems(first, below < count ? below : count - 1);
}

void CVQ_ListCtrl::RedrawItems(int first, int last) {
    if (GetSafeHwnd() == NULL) return;
    CLife life(LifeList());
    m_bInPass = true;
    ++m_nPasses;
    for (int item = std::max(first, 0); item <= last; ++item) {
        DRAWITEMSTRUCT info = {};
        info.CtlType = ODT_LISTVIEW;
        info.CtlID = static_cast<UINT>(GetDlgCtrlID());
        info.itemID = static_cast<UINT>(item);
        info.itemAction = ODA_DRAWENTIRE;
        info.itemState = GetItemState(item, LVIS_FOCUSED);
        info.hwndItem = m_hWnd;
        DrawItem(&info);
        if (life.Destroyed()) return;
    }
    if (HeaderReady()) m_header.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (life.Destroyed() || !FirePainted()) return;
    m_bInPass = false;
}

void CVQ_ListCtrl::DrawItem(LPDRAWITEMSTRUCT info) {
    if (!m_bInPass) {
        // The system asks row by row: the first request of a paint draws every visible row.
        if (m_bInPaint && m_bPaintPassDone) return;
        if (m_bInPaint) m_bPaintPassDone = true;
        RedrawVisibleItems();
        return;
    }
    if (!m_bLayerReady || info == nullptr || info->CtlType != ODT_LISTVIEW || static_cast<int>(info->itemID) < 0 ||
        m_header.GetSafeHwnd() == NULL || m_layer.GetHDC() == NULL)
        return;
    DrawRow(*info);
}

void CVQ_ListCtrl::RestoreFromBitmap(HDC dc, const RECT& r) {
    m_background.DrawPart(CDC::FromHandle(dc), r.left, r.top, r.right - r.left, r.bottom - r.top, r.left, r.top,
                          255);
}

void CVQ_ListCtrl::DrawCellText(HDC dc, const char* text, RECT r, COLORREF color) {
    ::SetTextColor(dc, color);
    ::OffsetRect(&r, m_nTextOffsetX, m_nTextOffsetY);
    ::DrawTextA(dc, text, -1, &r, 0);
}

void CVQ_ListCtrl::DrawRow(const DRAWITEMSTRUCT& info) {
    const HDC dc = m_layer.GetHDC();
    const int item = static_cast<int>(info.itemID);
    const int previous = m_nLastSelected;
    const bool selected = IsItemSelected(item);
    RECT client;
    GetClientRect(&client);
    const int saved = ::SaveDC(dc);
    ::SetBkMode(dc, TRANSPARENT);
    if (m_font.GetSafeHandle() != NULL) ::SelectObject(dc, m_font.GetSafeHandle());
    const HBRUSH fill = ::CreateSolidBrush(m_crSelectionFill);
    bool drawn = false;
    const int columns = m_header.GetItemCount();
    for (int column = 0; column < columns; ++column) {
        char text[257] = {};
        char previousText[257] = {};
        GetItemText(item, column, text, 256);
        CRect r, q;
        if (!GetSubItemRect(item, column, LVIR_BOUNDS, r)) continue;
        const bool hasPrevious = previous >= 0 && previous < GetItemCount();
        if (hasPrevious) {
            GetItemText(previous, column, previousText, 256);
            GetSubItemRect(previous, column, LVIR_BOUNDS, q);
        }
        // A row reaching below the client area is not drawn; one ending at its bottom is.
        if (r.bottom > client.bottom) continue;
        drawn = true;
        RestoreFromBitmap(dc, r);
        if (selected && item != previous) {
            ::FillRect(dc, &r, fill);
            DrawCellText(dc, text, r, m_crSelectionText);
            if (hasPrevious) {
                RestoreFromBitmap(dc, q);
                DrawCellText(dc, previousText, q, m_crSelectionFill);
            }
        } else if (selected) {
            ::FillRect(dc, &q, fill);
            DrawCellText(dc, text, r, m_crSelectionText);
        } else {
            DrawCellText(dc, text, r, kPlainText);
        }
    }
    ::DeleteObject(fill);
    ::RestoreDC(dc, saved);
    if (selected) m_nLastSelected = item;
    if (!drawn) return;
    ++m_nRowDraws;
    // The page count only restarts here: the pass that drew these rows tells the listeners at its end.
    if (++m_nRowsDrawn >= GetCountPerPage()) {
        if (HeaderReady()) m_header.Invalidate();
        m_nRowsDrawn = 0;
    }
}

void CVQ_ListCtrl::OnPaint() {
    m_bInPaint = true;
    m_bPaintPassDone = false;
    // The system's paint draws rows through DrawItem, whose pass tells the listeners.
    CLife life(LifeList());
    Default();
    if (life.Destroyed()) return;
    m_bInPaint = false;
}

void CVQ_ListCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
    // No default processing: no frame, no native scroll bars.
}

BOOL CVQ_ListCtrl::OnMouseWheel(UINT, short, CPoint) {
    CLife life(LifeList());
    const LRESULT result = Default();
    if (life.Destroyed()) return static_cast<BOOL>(result);
    SyncScrollBars(false);
    if (!life.Destroyed()) RedrawVisibleItems();
    return static_cast<BOOL>(result);
}

void CVQ_ListCtrl::OnKeyDown(UINT, UINT, UINT) {
    CLife life(LifeList());
    Default();
    if (life.Destroyed()) return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(SB_VERT, &info, SIF_ALL);
    const int selection = GetNextItem(-1, LVNI_SELECTED);
    if (info.nPos == m_nVPos && selection == m_nKeySelection) return;
    m_bSuppressScroll = true;
    RedrawVisibleItems();
    if (life.Destroyed()) return;
    SyncScrollBars(false);
    m_nVPos = info.nPos;
    m_nKeySelection = selection;
}

void CVQ_ListCtrl::OnKeyUp(UINT, UINT, UINT) {
    Default();
}

BOOL CVQ_ListCtrl::OnEraseBkgnd(CDC*) {
    if (!(m_nOptions & VQLC_OPT_SKINNED) || !m_bLayerReady) return static_cast<BOOL>(Default());
    RECT client;
    GetClientRect(&client);
    const int top = HeaderHeight();
    if (m_layer.GetHDC() != NULL)
        m_background.DrawPart(CDC::FromHandle(m_layer.GetHDC()), 0, top, client.right, client.bottom - top, 0, 0,
                              255);
    if (HeaderReady()) m_header.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (GetItemCount() == 0) FirePainted();
    return TRUE;
}

void CVQ_ListCtrl::OnVScroll(UINT code, UINT position, CScrollBar*) {
    int target = static_cast<int>(position);
    const bool thumb = code == SB_THUMBPOSITION || code == SB_THUMBTRACK;
    CLife life(LifeList());
    // The list's own thumb handling reads its native track position, which an own bar never sets: the
    // thumb codes are scrolled here, the others by the list itself.
    if (!thumb) {
        Default();
        if (life.Destroyed()) return;
    }
    if (m_bSuppressScroll || m_bSyncing) {
        m_bSuppressScroll = false;
        return;
    }
    if (!thumb) {
        target = GetScrollPos(SB_VERT);
        if (target == m_nVPos) return;
        m_nVPos = target;
        RedrawVisibleItems();
        return;
    }
    if (target == m_nVPos) return;
    int distance = target - m_nVPos;
    if (!m_bPixelPositions) distance *= RowHeight();
    SendMessage(LVM_SCROLL, 0, distance);
    if (life.Destroyed()) return;
    m_nVPos = target;
    RedrawVisibleItems();
}

void CVQ_ListCtrl::OnHScroll(UINT code, UINT position, CScrollBar*) {
    if (!HeaderReady()) return;
    int target = m_nHPos;
    RECT headerClient;
    m_header.GetClientRect(&headerClient);
    switch (code) {
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: target = static_cast<int>(position); break;
    case SB_LINERIGHT: target = m_nHPos + 1; break;
    case SB_LINELEFT: target = m_nHPos - 1; break;
    case SB_PAGERIGHT: target = m_nHPos + std::max(1L, headerClient.right / 10); break;
    case SB_PAGELEFT: target = m_nHPos - std::max(1L, headerClient.right / 10); break;
    default: return;
    }
    if (target == m_nHPos) return;
    // Right only while columns reach past the header; left always.
    if (target > m_nHPos && headerClient.right - headerClient.left >= m_header.GetTotalWidth()) return;
    CLife life(LifeList());
    SendMessage(LVM_SCROLL, 10 * (target - m_nHPos), 0);
    if (life.Destroyed()) return;
    m_nHPos = target;
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (life.Destroyed()) return;
    m_header.SetScrollOffset(-10 * target);
    FirePainted();
}

BOOL CVQ_ListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
    if (!(m_nOptions & VQLC_OPT_SKINNED) || header == nullptr || result == nullptr) return FALSE;
    NMLVCUSTOMDRAW* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    const int item = static_cast<int>(draw->nmcd.dwItemSpec);
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: *result = CDRF_NOTIFYITEMDRAW; break;
    case CDDS_ITEMPREPAINT:
        g_customDrawSelected = IsItemSelected(item);
        if (g_customDrawSelected) {
            draw->clrText = m_crCustomText;
            draw->clrTextBk = m_crCustomTextBk;
        }
        *result = CDRF_NOTIFYPOSTPAINT;
        break;
    case CDDS_ITEMPOSTPAINT:
        if (g_customDrawSelected) SetItemSelected(item, true);
        *result = CDRF_DODEFAULT;
        break;
    default: *result = CDRF_DODEFAULT; break;
    }
    return TRUE;
}

BOOL CVQ_ListCtrl::OnItemsChanged(NMHDR*, LRESULT*) {
    CLife life(LifeList());
    SyncScrollBars(false);
    if (!life.Destroyed()) RedrawVisibleItems();
    return FALSE;
}

BOOL CVQ_ListCtrl::OnClick(NMHDR* header, LRESULT*) {
    const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
    CLife life(LifeList());
    // The parent hears of the changed item while it is set.
    if (click != nullptr && click->iItem >= 0) SetItemState(click->iItem, LVIS_FOCUSED, LVIS_FOCUSED);
    if (life.Destroyed()) return TRUE;
    SyncScrollBars(false);
    if (!life.Destroyed()) RedrawVisibleItems();
    // The parent hears the click too.
    return FALSE;
}

void CVQ_ListCtrl::CopyBarInfo(int bar, CVQ_ScrollBar* target, int* stored) {
    if (target == nullptr || target->GetSafeHwnd() == NULL) return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(bar, &info, SIF_ALL) || info.nMax == info.nMin) return;
    target->SetBarScrollInfo(&info, FALSE);
    *stored = info.nPos;
}

void CVQ_ListCtrl::PlaceBars() {
    if (m_pVBar != nullptr && m_pHBar != nullptr) m_pHBar->ShowBar(SW_HIDE);
    RECT client;
    GetClientRect(&client);
    const RECT& f = m_rcFull;
    // Without a full rectangle from the owner the list stays where it is.
    if (::IsRectEmpty(&f)) return;
    const UINT flags = SWP_NOACTIVATE | SWP_NOZORDER;
    const bool rowsOverflow = GetItemCount() * RowHeight() > client.bottom - HeaderHeight();
    if (rowsOverflow) {
        if (m_pVBar == nullptr || m_pHBar == nullptr || m_pVBar->GetSafeHwnd() == NULL) return;
        RECT bar;
        m_pVBar->GetBarRect(&bar);
        const int width = bar.right - bar.left;
        SetWindowPos(NULL, f.left, f.top, f.right - f.left - width, f.bottom - f.top, flags);
        ::SetWindowPos(m_pVBar->GetSafeHwnd(), NULL, f.right - width, f.top, width, f.bottom - f.top, flags);
        m_pVBar->ShowBar(SW_SHOW);
        return;
    }
    SetWindowPos(NULL, f.left, f.top, f.right - f.left, f.bottom - f.top, flags);
    if (m_pVBar != nullptr) m_pVBar->ShowBar(SW_HIDE);
}

void CVQ_ListCtrl::SyncScrollBars(bool force) {
    if (force) m_bSyncSuspended = false;
    if (m_bSyncSuspended || GetSafeHwnd() == NULL) return;
    m_bSyncing = true;
    if (GetItemCount() > 0) {
        RECT row = {0, 0, 0, 0};
        GetItemRect(0, &row, LVIR_BOUNDS);
        if (m_pVBar != nullptr && m_bPixelPositions) m_pVBar->SetLineSteps({1, row.bottom - row.top});
        if (m_pHBar != nullptr) m_pHBar->SetLineSteps({row.right - row.left, 1});
    }
    CopyBarInfo(SB_VERT, m_pVBar, &m_nVPos);
    CopyBarInfo(SB_HORZ, m_pHBar, &m_nHPos);
    PlaceBars();
    m_bSyncing = false;
}
