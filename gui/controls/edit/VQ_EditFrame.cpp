// The edit box's frame: non-client insets and picture, level strip, colours and background brushes.
#include "gui/controls/edit/VQ_Edit.h"

#include "gui/controls/edit/VQEditValueFormat.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// All bits set means "no colour given". RGB() leaves the top byte zero, so no colour built with it
// can equal this value, and the tests below can skip painting on it.
const COLORREF kNone = static_cast<COLORREF>(-1);

bool AnySide(const RECT& r) {
    return r.left != 0 || r.top != 0 || r.right != 0 || r.bottom != 0;
}

} // namespace

// Shrinks the proposed window rectangle to the client area in this order: system frame, own scroll
// bars, edge, owner-drawn border. The total is kept in m_rcInsets, which the painting below relies
// on to find the frame.
void CVQ_Edit::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    if (lpncsp == nullptr) {
        Default();
        return;
    }
    // Default overwrites rgrc[0] with the client rectangle, so the window rectangle has to be
    // copied before the call.
    const RECT proposed = lpncsp->rgrc[0];
    Default();
    RECT& r = lpncsp->rgrc[0];
    if (m_pBarH != nullptr || m_pBarV != nullptr) {
        // The bars stand at the window's own edges, in place of the system ones.
        RECT reduced = proposed;
        if (LayoutScrollBarsInFrame(m_pBarH, m_pBarV, &reduced)) {
            if (m_pBarV != nullptr) r.right = reduced.right;
            if (m_pBarH != nullptr) r.bottom = reduced.bottom;
        }
    }
    if (AnySide(m_rcEdge)) {
        r.left += m_rcEdge.left;
        r.top += m_rcEdge.top;
        r.right -= m_rcEdge.right;
        r.bottom -= m_rcEdge.bottom;
    }
    if (m_nFlags & VQE_BORDER_OWNERDRAWN) {
        r.left += m_rcBorder.left;
        r.top += m_rcBorder.top;
        r.right -= m_rcBorder.right;
        r.bottom -= m_rcBorder.bottom;
    }
    // A frame larger than the window leaves an empty client area, never a reversed one.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    // The insets are measured on the final rectangle, so they include what Default took. A window
    // from 0,0 to 100,20 with a client area from 2,2 to 98,18 gives 2 on all four sides. With the
    // clamping above, left and right together never exceed the width.
    m_rcInsets = RECT{r.left - proposed.left, r.top - proposed.top, proposed.right - r.right,
                      proposed.bottom - r.bottom};
}

// The order decides the look: an owner-drawn border goes first, then the static look without hover
// frame, then the skin picture, and the system frame is left for the rest.
void CVQ_Edit::OnNcPaint() {
    if (m_nFlags & VQE_BORDER_OWNERDRAWN) {
        DrawOwnFrame();
        return;
    }
    if (m_bLikeStatic && (m_nRuntime & VQE_RUNTIME_HAS_EDITFRAME) == 0) {
        // The static look: the frame's place takes the static background, so no frame of the last hover
        // stays behind.
        FillFrameArea(m_crStaticBackground);
        return;
    }
    if (!m_frame.IsEmpty() && AnySide(m_rcInsets)) {
        DrawOwnFrame();
        return;
    }
    Default();
}

// A window DC has its origin at the window's upper left corner, hence the rectangle moved to 0,0.
// The client area is cut out of the clip region, so the callback may fill the whole window without
// touching the text.
void CVQ_Edit::PaintFrameArea(const std::function<void(CDC&, const RECT&)>& paint) {
    if (GetSafeHwnd() == NULL) return;
    CWindowDC dc(this);
    RECT window = {0, 0, 0, 0};
    GetWindowRect(&window);
    ::OffsetRect(&window, -window.left, -window.top);
    const RECT client = {m_rcInsets.left, m_rcInsets.top, window.right - m_rcInsets.right,
                         window.bottom - m_rcInsets.bottom};
    dc.ExcludeClipRect(&client);
    paint(dc, window);
}

void CVQ_Edit::FillFrameArea(COLORREF colour) {
    if (colour == kNone) return;
    PaintFrameArea([colour](CDC& dc, const RECT& window) { dc.FillSolidRect(&window, colour); });
}

void CVQ_Edit::DrawOwnFrame() {
    PaintFrameArea([this](CDC& dc, const RECT& window) {
        if (m_nRuntime & VQE_RUNTIME_HAS_EDITFRAME) {
            if (!m_frame.IsEmpty()) {
                m_frame.DrawSkin(&dc, &window, &m_frameOptions);
            } else {
                // An owner-drawn border without picture takes the background.
                dc.FillSolidRect(&window, m_crBackground != kNone ? m_crBackground : ::GetSysColor(COLOR_WINDOW));
            }
        }
        // The strip comes after the picture, which would otherwise cover it.
        if (m_nFlags & VQE_LEVELDISPLAY) DrawLevelStrip(&dc);
    });
}

// Works in window coordinates, so it needs a window DC. The strip starts where the bottom inset
// begins, below the client area.
void CVQ_Edit::DrawLevelStrip(CDC* dc) {
    if (dc == nullptr || GetSafeHwnd() == NULL) return;
    RECT window = {0, 0, 0, 0};
    GetWindowRect(&window);
    const int width = window.right - window.left, height = window.bottom - window.top;
    const int top = height - m_rcInsets.bottom;
    const RECT strip = {m_rcInsets.left, top, width - m_rcInsets.right, top + m_nLevelOffset + m_nLevelHeight};
    dc->FillSolidRect(&strip, m_crLevelBackground);
    const int stripWidth = strip.right - strip.left;
    double v = 0.0;
    // The level follows the visible text, not m_dValue. Text that is no number counts as the
    // minimum and gives an empty bar.
    if (!ReadEditValue(WindowText(), &v)) v = m_fMinimum;
    v -= m_fMinimum;
    // With limits 0 and 100, a strip 200 pixels wide and the text "25", the fill is 200 * 25 / 100
    // = 50 pixels. Equal limits would divide by zero, so they leave the bar empty.
    const double range = static_cast<double>(m_fMaximum) - m_fMinimum;
    int filled = 0;
    if (range != 0.0) {
        // Truncated in double: a huge or infinite value typed into the text fills the strip, NaN leaves it.
        const double f = std::trunc(stripWidth * v) / range;
        filled = f >= stripWidth ? stripWidth : f > 0.0 ? static_cast<int>(f) : 0;
    }
    if (filled <= 0 || m_nLevelHeight == 0) return;
    const RECT bar = {strip.left, strip.top + m_nLevelOffset, strip.left + filled,
                      strip.top + m_nLevelOffset + m_nLevelHeight};
    dc->FillSolidRect(&bar, m_crLevel);
}

void CVQ_Edit::OnPaint() {
    // The strip lies outside the client area, where Default does not draw, so it is painted here
    // through a window DC. That keeps it in step with the text without waiting for a non-client
    // paint.
    if ((m_nFlags & VQE_LEVELDISPLAY) && GetSafeHwnd() != NULL) {
        CWindowDC dc(this);
        DrawLevelStrip(&dc);
    }
    Default();
}

BOOL CVQ_Edit::OnEraseBkgnd(CDC* pDC) {
    // Default runs first, since its own erasing would otherwise cover the fill below. Its result
    // is still the one returned.
    const BOOL result = static_cast<BOOL>(Default());
    if ((m_nFlags & VQE_ERASE_BKGND) && pDC != nullptr && m_crBackground != kNone) {
        RECT client = {0, 0, 0, 0};
        GetClientRect(&client);
        pDC->FillSolidRect(&client, m_crBackground);
    }
    return result;
}

// Sets the text and background colours and picks the brush: static colour, plain background or
// frame picture. The brushes are members because the control uses them after this method has
// returned, so they must outlive the call.
HBRUSH CVQ_Edit::CtlColor(CDC* pDC, UINT) {
    if (pDC == nullptr) return NULL;
    if (m_bTextSet && m_crText != kNone) pDC->SetTextColor(m_crText);
    // An edit with the static look shows its normal colours while it has the focus, unless it is
    // read-only. Without a static background the code goes on to the normal one but keeps the
    // static text colour.
    if (m_bLikeStatic && (!m_bFocused || (GetStyle() & ES_READONLY))) {
        if (m_crStaticText != kNone) pDC->SetTextColor(m_crStaticText);
        if (m_crStaticBackground != kNone) {
            pDC->SetBkColor(m_crStaticBackground);
            if (m_hStaticBrush != NULL) ::DeleteObject(m_hStaticBrush);
            // The hatch lines take this colour and the gaps take the DC's background colour, set
            // to the same value above, so the area looks evenly filled.
            m_hStaticBrush = ::CreateHatchBrush(HS_CROSS, m_crStaticBackground);
            return m_hStaticBrush;
        }
    }
    if (m_crBackground != kNone) {
        pDC->SetBkColor(m_crBackground);
        if (m_hBackgroundBrush != NULL) ::DeleteObject(m_hBackgroundBrush);
        m_hBackgroundBrush = ::CreateHatchBrush(HS_CROSS, m_crBackground);
    }
    if (m_frame.IsEmpty()) return m_hBackgroundBrush;
    // With a transparent background mode the text does not paint boxes of plain colour over the
    // picture.
    if (m_hBackgroundBrush == NULL || (m_nXFlags & VQE_XFLG_FIXSMEAREDCHARS)) pDC->SetBkMode(TRANSPARENT);
    // The cached brush is returned without comparing sizes, so a change of client size or picture
    // must drop it before the next call here.
    if (m_clientPicture.GetSafeHandle() != NULL && m_hPictureBrush != NULL) return m_hPictureBrush;
    RECT client = {0, 0, 0, 0};
    GetClientRect(&client);
    // A bitmap with no width or height cannot be created, so an empty client area counts as one
    // pixel.
    const int w = std::max(1, static_cast<int>(client.right)), h = std::max(1, static_cast<int>(client.bottom));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    // The negative height makes the rows run from top to bottom.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP section = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (section == NULL) return m_hBackgroundBrush;
    CDC memory;
    if (memory.CreateCompatibleDC(pDC)) {
        // The bitmap is taken out of the memory DC again before the brush is made from it, and
        // before the DC goes away.
        HGDIOBJ previous = ::SelectObject(memory.GetSafeHdc(), section);
        m_frame.DrawStretched(&memory, 0, 0, w, h, 0, 0, m_frame.GetWidth(), std::abs(m_frame.GetHeight()), SRCCOPY,
                              255);
        ::SelectObject(memory.GetSafeHdc(), previous);
    }
    // The old bitmap is released first, because Attach expects an object without a handle. From
    // here m_clientPicture owns the section.
    m_clientPicture.DeleteObject();
    m_clientPicture.Attach(section);
    if (m_hPictureBrush != NULL) ::DeleteObject(m_hPictureBrush);
    m_hPictureBrush = ::CreatePatternBrush(section);
    return m_hPictureBrush;
}

void CVQ_Edit::OnCaptureChanged(CWnd* pWnd) {
    Default();
    // Losing the capture to another window, or to none, ends the hover state. If the edit itself
    // is the new holder, the hover state stays.
    if (m_bLikeStatic && (pWnd == nullptr || pWnd->GetSafeHwnd() != m_hWnd)) {
        m_nRuntime &= ~VQE_RUNTIME_MOUSE_ON_EDIT;
        InvalidateRect(NULL, FALSE);
    }
}
