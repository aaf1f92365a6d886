#include "gui/controls/listview/VQ_HeaderCtrl.h"

#include "gui/core/VQFontSubstitution.h"
#include "gui/graphics/VQDCLayer.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CVQ_HeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CVQ_HeaderCtrl, CHeaderCtrl)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CVQ_HeaderCtrl::~CVQ_HeaderCtrl() {
    if (m_hTitleFont != NULL) ::DeleteObject(m_hTitleFont);
}

void CVQ_HeaderCtrl::SetScrollOffset(int x) {
    m_nScrollOffset = x;
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CVQ_HeaderCtrl::OnEraseBkgnd(CDC*) {
    if (!m_bSkinned) return FALSE;
    if (m_pLayer != nullptr && m_pLayer->GetHDC() != NULL) {
        RECT client;
        GetClientRect(&client);
        CDC* layer = CDC::FromHandle(m_pLayer->GetHDC());
        m_background.DrawPart(layer, 0, 0, client.right, client.bottom, 0, 0, 255);
    }
    return TRUE;
}

HFONT CVQ_HeaderCtrl::TitleFont() {
    if (m_hTitleFont != NULL) return m_hTitleFont;
    LOGFONTA font = {};
    font.lfHeight = 14;
    font.lfWeight = FW_BOLD;
    font.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(font.lfFaceName, "Arial");
    SubstituteFontFace(NULL, &font, true, 0, 0);
    m_hTitleFont = ::CreateFontIndirectA(&font);
    ++m_nFontsMade;
    return m_hTitleFont;
}

void CVQ_HeaderCtrl::PaintColumns(HDC dc) {
    const int count = GetItemCount();
    int total = 0;
    const HFONT font = TitleFont();
    const int saved = ::SaveDC(dc);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, m_crColor);
    if (font != NULL) ::SelectObject(dc, font);
    const HBRUSH divider = ::CreateSolidBrush(m_crColor);
    for (int i = 0; i < count; ++i) {
        char title[256] = {};
        HDITEMA item = {};
        item.mask = HDI_TEXT | HDI_FORMAT | HDI_ORDER;
        item.pszText = title;
        item.cchTextMax = 255;
        RECT r;
        if (!GetItem(i, &item) || !GetItemRect(i, &r)) continue;
        if (item.iOrder != 0) {
            RECT line = {r.left + m_nScrollOffset, r.top + 3, r.left + m_nScrollOffset + 2, r.bottom};
            ::FillRect(dc, &line, divider);
            if (i == count - 1) {
                RECT last = {r.right + m_nScrollOffset, r.top + 3, r.right + m_nScrollOffset + 2, r.bottom};
                ::FillRect(dc, &last, divider);
            }
        }
        RECT text = r;
        ::OffsetRect(&text, m_nScrollOffset + m_nTextOffsetX, m_nTextOffsetY);
        ::DrawTextA(dc, title, -1, &text, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        total += r.right - r.left;
    }
    ::DeleteObject(divider);
    ::RestoreDC(dc, saved);
    m_nTotalWidth = total;
}

void CVQ_HeaderCtrl::OnPaint() {
    if (!m_bSkinned || m_pLayer == nullptr || m_pLayer->GetHDC() == NULL) {
        Default();
        return;
    }
    // The paint DC only validates the window; everything goes into the layer.
    PAINTSTRUCT paint;
    ::BeginPaint(m_hWnd, &paint);
    PaintColumns(m_pLayer->GetHDC());
    ::EndPaint(m_hWnd, &paint);
}
