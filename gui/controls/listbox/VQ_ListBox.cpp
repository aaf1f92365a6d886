/*
 * Draws the list's items in its own font and colours and keeps skinned scroll bars in step with
 * it. WindowProc watches the messages that change items, so that the widest text width stays
 * cached and the whole list is measured only when needed. That width sets the horizontal extent,
 * from which the horizontal bar gets its range. Selection changes, erasing and resizing each start
 * a sync, and a bar is told only when its data differs.
 */
#include "gui/controls/listbox/VQ_ListBox.h"

#include "gui/controls/scrollbar/VQ_ScrollBar.h"
#include "gui/core/VQFontSubstitution.h"
#include "gui/core/VQCoreSettings.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CVQ_ListBox, CListBox)

BEGIN_MESSAGE_MAP(CVQ_ListBox, CListBox)
ON_CONTROL_REFLECT_EX(LBN_SELCHANGE, OnSelChange)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR_REFLECT()
ON_WM_NCCALCSIZE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CVQ_ListBox::CVQ_ListBox()
    : m_crSelectedText(::GetSysColor(COLOR_HIGHLIGHTTEXT)), m_crSelectedBackground(::GetSysColor(COLOR_HIGHLIGHT)) {}

// The list owns the font handle and both bars, so none of them may be deleted elsewhere.
CVQ_ListBox::~CVQ_ListBox() {
    if (m_hFont != NULL) ::DeleteObject(m_hFont);
    delete m_pVBar;
    delete m_pHBar;
}

// Only stores the flags; the bars are built or hidden by separate calls that read them.
bool CVQ_ListBox::SetListBoxFlags(int flags) {
    m_nFlags = static_cast<UINT>(flags);
    return true;
}

void CVQ_ListBox::SetColors(COLORREF text, COLORREF background, COLORREF selectedText,
                            COLORREF selectedBackground) {
    m_crText = text;
    m_crBackground = background;
    m_crSelectedText = selectedText;
    m_crSelectedBackground = selectedBackground;
    // Dropping the brush makes CtlColor build a new one in the new background colour.
    m_brBackground.DeleteObject();
}

bool CVQ_ListBox::SetItemFont(const LOGFONTA* font) {
    if (font == nullptr) return false;
    // Substitution and scaling work on a copy, so the caller's record stays unchanged.
    LOGFONTA description = *font;
    SubstituteFontFace(NULL, &description, true, 0, 0);
    // At 144 dpi a height of -12 becomes -18; the sign, which selects character height, is kept.
    if (m_bScaleDpi) description.lfHeight = ::MulDiv(description.lfHeight, VQCoreSettings().dpiY, 96);
    const HFONT made = ::CreateFontIndirectA(&description);
    if (m_hFont != NULL) ::DeleteObject(m_hFont);
    // If the creation failed this is NULL, and drawing and measuring use whatever font the device
    // context has.
    m_hFont = made;
    // Widths measured in the old font no longer hold.
    m_nMaxWidth = -1;
    return made != NULL;
}

// Without LBS_HASSTRINGS an owner-draw list keeps only item data, and DrawItem and MeasureText
// would get no text.
DWORD CVQ_ListBox::GetRequiredCreateStyle() const {
    return LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
}

void CVQ_ListBox::PreSubclassWindow() {
    CListBox::PreSubclassWindow();
    ModifyStyle(0, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
}

// The caller must have selected the item font into the context. An empty item or a bad index
// counts as 0 wide.
int CVQ_ListBox::MeasureText(HDC dc, int index) {
    const int length = GetTextLen(index);
    if (length <= 0) return 0;
    // One byte more than the length, for the terminating zero.
    std::vector<char> text(static_cast<size_t>(length) + 1);
    if (GetText(index, text.data()) == LB_ERR) return 0;
    SIZE size = {0, 0};
    ++m_nMeasured;
    ::GetTextExtentPoint32A(dc, text.data(), length, &size);
    return size.cx;
}

int CVQ_ListBox::GetMaxItemTextWidth() {
    if (GetSafeHwnd() == NULL) return 0;
    // Zero is a valid cached width, as for an empty list; only -1 leads to measuring.
    if (m_nMaxWidth >= 0) return m_nMaxWidth;
    const HDC dc = ::GetDC(m_hWnd);
    if (dc == NULL) return 0;
    // A fresh context has the system font, so the item font must be selected for the widths to
    // match the drawing.
    const HGDIOBJ old = m_hFont != NULL ? ::SelectObject(dc, m_hFont) : NULL;
    int widest = 0;
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, MeasureText(dc, i));
    if (old != NULL) ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    m_nMaxWidth = widest;
    return widest;
}

// Must run before the list handles the message, because a deleted item's text can be measured only
// while it still exists.
void CVQ_ListBox::NoteItemChange(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case LB_RESETCONTENT:
        m_nMaxWidth = 0;
        break;
    case LB_DELETESTRING:
        // Only a deleted widest item makes the others count again.
        if (m_nMaxWidth > 0) {
            // With widths 40, 80 and 80, deleting an 80 drops the cache although the other 80
            // remains, while deleting the 40 keeps it.
            const HDC dc = ::GetDC(m_hWnd);
            const HGDIOBJ old = m_hFont != NULL ? ::SelectObject(dc, m_hFont) : NULL;
            if (MeasureText(dc, static_cast<int>(wParam)) >= m_nMaxWidth) m_nMaxWidth = -1;
            if (old != NULL) ::SelectObject(dc, old);
            ::ReleaseDC(m_hWnd, dc);
        }
        break;
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
        // A new item can only widen the list: 95 replaces a cached 80, and 60 changes nothing.
        // With the cache at -1 measuring here would be wasted, since the next request measures
        // every item.
        if (m_nMaxWidth >= 0 && lParam != 0 && (GetStyle() & LBS_HASSTRINGS)) {
            const char* text = reinterpret_cast<const char*>(lParam);
            const HDC dc = ::GetDC(m_hWnd);
            const HGDIOBJ old = m_hFont != NULL ? ::SelectObject(dc, m_hFont) : NULL;
            SIZE size = {0, 0};
            ++m_nMeasured;
            ::GetTextExtentPoint32A(dc, text, static_cast<int>(::lstrlenA(text)), &size);
            if (old != NULL) ::SelectObject(dc, old);
            ::ReleaseDC(m_hWnd, dc);
            m_nMaxWidth = std::max(m_nMaxWidth, static_cast<int>(size.cx));
        }
        break;
    default:
        break;
    }
}

LRESULT CVQ_ListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == LB_ADDSTRING || message == LB_INSERTSTRING || message == LB_DELETESTRING ||
        message == LB_RESETCONTENT) {
        NoteItemChange(message, wParam, lParam);
        const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        // A refused insert may have widened the cache: measure again next time.
        if (result == LB_ERR || result == LB_ERRSPACE) m_nMaxWidth = -1;
        return result;
    }
    // These messages can change the contents without passing through NoteItemChange.
    if (message == WM_SETTEXT || message == LB_SETCOUNT) m_nMaxWidth = -1;
    return CListBox::WindowProc(message, wParam, lParam);
}

void CVQ_ListBox::GetScrollBarStrip(bool horizontal, RECT* rect) {
    if (rect == nullptr) return;
    *rect = RECT{0, 0, 0, 0};
    if (GetSafeHwnd() == NULL) return;
    RECT r;
    GetWindowRect(&r);
    // The bars are siblings of the list, so their place is given in the parent's coordinates.
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&r);
    if (horizontal)
        *rect = RECT{r.left, r.bottom, r.right, r.bottom + 15};
    else
        *rect = RECT{r.right, r.top, r.right + ::GetSystemMetrics(SM_CXVSCROLL), r.bottom};
}

// Works in items, not pixels: the position is the top item and the page the number of whole items
// that fit. A client height of 200 with items 16 high gives a page of 12.
void CVQ_ListBox::SyncVertical() {
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    info.nPos = GetTopIndex();
    const int count = GetCount();
    info.nPage = 1;
    if (count > 0) {
        RECT client;
        GetClientRect(&client);
        const int height = GetItemHeight(info.nPos);
        // A zero or failed item height gives one item a page.
        if (height > 0) info.nPage = static_cast<UINT>(std::max(0L, client.bottom - client.top) / height);
    }
    info.nMin = 0;
    // With 50 items the range is 0 to 49; an empty list gives -1.
    info.nMax = count - 1;
    info.nTrackPos = 0;
    GiveBarInfo(m_pVBar, &info, &m_lastV);
}

// Works in pixels, and takes the position from the bar itself, so a sync does not move it.
void CVQ_ListBox::SyncHorizontal() {
    const int widest = GetMaxItemTextWidth();
    // The extent is set only when it differs, as this runs on every erase.
    if (widest != GetHorizontalExtent()) SetHorizontalExtent(widest);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    info.nPos = m_pHBar != nullptr && m_pHBar->GetSafeHwnd() != NULL ? m_pHBar->GetScrollPos() : 0;
    RECT client;
    GetClientRect(&client);
    info.nPage = static_cast<UINT>(std::max(0L, client.right - client.left));
    info.nMin = 0;
    info.nMax = GetHorizontalExtent();
    GiveBarInfo(m_pHBar, &info, &m_lastH);
}

void CVQ_ListBox::GiveBarInfo(CVQ_ScrollBar* bar, SCROLLINFO* info, SCROLLINFO* last) {
    if (bar == nullptr) return;
    // A zeroed record has cbSize 0 and matches nothing, so a new bar gets its first information in
    // any case. nTrackPos is not compared.
    if (last->cbSize == sizeof(SCROLLINFO) && last->nPos == info->nPos && last->nPage == info->nPage &&
        last->nMin == info->nMin && last->nMax == info->nMax)
        return;
    *last = *info;
    bar->SetBarScrollInfo(info, TRUE);
}

void CVQ_ListBox::SyncScrollBars() {
    if (GetSafeHwnd() == NULL) return;
    if (m_nFlags & VQL_FLG_VQ_VSCROLLBAR) SyncVertical();
    if (m_nFlags & VQL_FLG_VQ_HSCROLLBAR) SyncHorizontal();
}

bool CVQ_ListBox::HideNativeScrollBars() {
    if (GetSafeHwnd() == NULL) return false;
    ::InitializeFlatSB(m_hWnd);
    if (m_nFlags & VQL_FLG_VQ_VSCROLLBAR) ::FlatSB_EnableScrollBar(m_hWnd, SB_VERT, ESB_DISABLE_BOTH);
    if (m_nFlags & VQL_FLG_VQ_HSCROLLBAR) ::FlatSB_EnableScrollBar(m_hWnd, SB_HORZ, ESB_DISABLE_BOTH);
    return true;
}

BOOL CVQ_ListBox::OnSelChange() {
    // Moving the selection by keyboard can scroll the list, so the bars must follow.
    SyncScrollBars();
    return (m_nFlags & VQL_FLG_REFLECT_TO_PARENT) ? TRUE : FALSE;
}

BOOL CVQ_ListBox::OnEraseBkgnd(CDC* dc) {
    if (dc != nullptr) {
        RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, m_crBackground);
    }
    // Erasing can happen often; the comparison in GiveBarInfo keeps an unchanged bar from being
    // repainted each time.
    SyncScrollBars();
    return TRUE;
}

HBRUSH CVQ_ListBox::CtlColor(CDC* dc, UINT) {
    // Made on first use and kept by the list, because Windows goes on using the brush after this
    // call returns.
    if (m_brBackground.GetSafeHandle() == NULL) m_brBackground.CreateSolidBrush(m_crBackground);
    if (dc != nullptr) {
        dc->SetTextColor(m_crText);
        dc->SetBkColor(m_crBackground);
    }
    return static_cast<HBRUSH>(m_brBackground.GetSafeHandle());
}

void CVQ_ListBox::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
    // With own bars the list keeps no frame and no native bars.
    if (m_nFlags & (VQL_FLG_VQ_VSCROLLBAR | VQL_FLG_VQ_HSCROLLBAR)) return;
    Default();
}

void CVQ_ListBox::OnSize(UINT, int, int) {
    RECT strip;
    if (m_pVBar != nullptr && m_pVBar->GetSafeHwnd() != NULL) {
        GetScrollBarStrip(false, &strip);
        m_pVBar->MoveWindow(&strip, TRUE);
    }
    if (m_pHBar != nullptr && m_pHBar->GetSafeHwnd() != NULL) {
        GetScrollBarStrip(true, &strip);
        m_pHBar->MoveWindow(&strip, TRUE);
    }
    // The page sizes depend on the new client area, so they are sent again after the move.
    SyncScrollBars();
    Default();
}

void CVQ_ListBox::DrawItem(LPDRAWITEMSTRUCT info) {
    // Windows passes -1 as the item for an empty list that gets the focus; there is no text to
    // fetch then.
    if (info == nullptr || static_cast<int>(info->itemID) < 0) return;
    const HDC dc = info->hDC;
    const HGDIOBJ oldFont = m_hFont != NULL ? ::SelectObject(dc, m_hFont) : NULL;
    CString text;
    GetText(static_cast<int>(info->itemID), text);
    const bool selected = (info->itemState & ODS_SELECTED) != 0;
    const COLORREF fore = selected ? m_crSelectedText : m_crText;
    const COLORREF back = selected ? m_crSelectedBackground : m_crBackground;
    const COLORREF oldText = ::SetTextColor(dc, fore);
    const COLORREF oldBack = ::SetBkColor(dc, back);
    // The whole item rectangle is filled in the background colour first, then the text is drawn
    // over it. Colours and font are put back afterwards because the context belongs to the caller.
    RECT r = info->rcItem;
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, "", 0, NULL);
    ::DrawTextA(dc, text, text.GetLength(), &r, DT_SINGLELINE | DT_VCENTER);
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
    if (oldFont != NULL) ::SelectObject(dc, oldFont);
}
