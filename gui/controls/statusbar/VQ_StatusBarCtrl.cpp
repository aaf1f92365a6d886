#include "gui/controls/statusbar/VQ_StatusBarCtrl.h"

IMPLEMENT_DYNAMIC(CVQ_StatusBarCtrl, CStatusBarCtrl)

BEGIN_MESSAGE_MAP(CVQ_StatusBarCtrl, CStatusBarCtrl)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

void Fill(HDC dc, const RECT& rect, COLORREF color) {
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

} // namespace

CVQ_StatusBarCtrl::CVQ_StatusBarCtrl()
    : m_texts(1), m_colors{0x808080, 0x000000, 0xC0C0C0, 0xFFFFFF, 0x404040, 0x000000} {}

CVQ_StatusBarCtrl::~CVQ_StatusBarCtrl() {
    m_panes.RemoveAll();
}

COLORREF CVQ_StatusBarCtrl::GetStatusColor(short index) const {
    const unsigned short i = static_cast<unsigned short>(index);
    return i < VQSBC_COLOR_COUNT ? m_colors[i] : 0xFFFFFFFF;
}

BOOL CVQ_StatusBarCtrl::OnEraseBkgnd(CDC* dc) {
    const LRESULT result = Default();
    if ((m_nStatusFlags & VQSBC_FLAG_SKINNED) && dc != NULL) {
        RECT all;
        GetWindowRect(&all);
        ::OffsetRect(&all, -all.left, -all.top);
        Fill(dc->GetSafeHdc(), all, m_colors[VQSBC_COLOR_BACKGROUND]);
    }
    return static_cast<BOOL>(result);
}

void CVQ_StatusBarCtrl::DrawItem(LPDRAWITEMSTRUCT info) {
    if (!(m_nStatusFlags & VQSBC_FLAG_SKINNED)) {
        CStatusBarCtrl::DrawItem(info);
        return;
    }
    if (info == nullptr || static_cast<int>(info->itemID) < 0 || info->itemID >= m_texts.size()) return;
    const HDC dc = info->hDC;
    const RECT part = info->rcItem;
    RECT r = part;
    Fill(dc, r, m_colors[VQSBC_COLOR_OUTER_DARK]);
    --r.right;
    --r.bottom;
    Fill(dc, r, m_colors[VQSBC_COLOR_DARK_EDGE]);
    ++r.left;
    ++r.top;
    Fill(dc, r, m_colors[VQSBC_COLOR_INNER_LIGHT]);
    --r.right;
    --r.bottom;
    Fill(dc, r, m_colors[VQSBC_COLOR_INTERIOR]);

    const int saved = ::SaveDC(dc);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, m_colors[VQSBC_COLOR_TEXT]);
    if (HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))) ::SelectObject(dc, font);
    RECT text = {part.left + m_textMargins.left, part.top + m_textMargins.top, part.right - m_textMargins.right,
                 part.bottom - m_textMargins.bottom};
    const CString& value = m_texts[info->itemID];
    ::DrawTextA(dc, value, value.GetLength(), &text, DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    ::RestoreDC(dc, saved);
}
