#include "gui/controls/button/VQ_UniButtonGUIBase.h"

#include "gui/controls/button/VQ_UniButtonLookState.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/graphics/IVQMemoryRC.h"
#include "gui/graphics/VQGDIPlusText.h"
#include "gui/graphics/VQGDIPlusToken.h"
#include "platform/WinGdiPlus.h"

#include <cstdlib>

namespace {

COLORREF ToColorRef(const RGBAColor<short>& c) {
    return RGB(c.r, c.g, c.b);
}

bool HasPixels(const SmartPointer<CVQ_DIB>& dib) {
    return dib && !dib->IsEmpty();
}

HDC DcOf(IVQMemoryRC* rc) {
    CDC* dc = rc != nullptr ? rc->GetDC() : nullptr;
    return dc != nullptr ? dc->GetSafeHdc() : NULL;
}

void FillRect(HDC dc, int x, int y, int w, int h, COLORREF color) {
    if (w <= 0 || h <= 0) return;
    const RECT r = {x, y, x + w, y + h};
    const COLORREF old = ::SetBkColor(dc, color);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, NULL, 0, NULL);
    ::SetBkColor(dc, old);
}

// A segment count below 1 counts as 1.
int Divided(int length, int segments) {
    return length / (segments > 0 ? segments : 1);
}

} // namespace

void CVQ_UniButtonGUIBase::UseTextColor(int slot) {
    m_state->currentTextColor = &m_state->colors[slot];
}

void CVQ_UniButtonGUIBase::DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    CVQ_UniButtonLookState& s = *m_state;
    SmartPointer<CVQ_DIB> picture;
    switch (s.normalSelector) {
    case 0:
        picture = s.dibs[1 + VQB_DIB_STANDARD];
        break;
    case 1:
        picture = s.dibs[1 + VQB_DIB_SECOND] ? s.dibs[1 + VQB_DIB_SECOND] : s.dibs[1 + VQB_DIB_PRESSED];
        break;
    case 2:
        picture = s.dibs[1 + VQB_DIB_THIRD];
        break;
    case 3:
        picture = s.dibs[1 + VQB_DIB_FOURTH];
        break;
    case 4:
        picture = s.dibs[1 + VQB_DIB_FIFTH];
        break;
    default:
        s.normalSelector = -1;
        break;
    }
    SetCurrentDIB(picture);
    SelectStateFont(VQB_FONT_NORMAL, control);
    UseTextColor(VQB_CLR_TEXT);
    DrawAll(rc, control);
}

void CVQ_UniButtonGUIBase::DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    const HDC dc = DcOf(rc);
    if (dc == NULL || control == nullptr) return;
    CVQ_UniButtonLookState& s = *m_state;
    SmartPointer<CVQ_DIB> picture = GetStateDIB(s.disabledIndex);
    if ((control->GetState() & VQB_STATE_CHECKED) && s.disabledCheckedIndex != -1)
        picture = GetStateDIB(s.disabledCheckedIndex);
    if (!HasPixels(picture)) {
        const SmartPointer<CVQ_DIB> hover = s.dibs[1 + VQB_DIB_MOUSEOVER];
        const SmartPointer<CVQ_DIB> current = s.dibs[VQB_SLOT_CURRENT];
        const SmartPointer<CVQ_DIB> standard = s.dibs[1 + VQB_DIB_STANDARD];
        const SmartPointer<CVQ_DIB> substitute = ((control->GetState() & VQB_STATE_HOVER) && HasPixels(hover))
                                                     ? hover
                                                 : HasPixels(current)  ? current
                                                 : HasPixels(standard) ? standard
                                                                       : SmartPointer<CVQ_DIB>();
        if (substitute) substitute->DrawGrey(rc->GetDC(), 0, 0, -1.0f);
    }
    SetCurrentDIB(picture);
    SelectStateFont(VQB_FONT_DISABLED, control);
    UseTextColor(VQB_CLR_DISABLED);
    DrawAll(rc, control);
}

void CVQ_UniButtonGUIBase::DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    SetCurrentDIB(m_state->dibs[1 + VQB_DIB_MOUSEOVER]);
    SelectStateFont(VQB_FONT_HIGHLIGHT, control);
    const UINT state = control != nullptr ? control->GetState() : 0;
    if (state & VQB_STATE_CAPTION) {
        const bool heldDown = (state & VQB_STATE_DOWN) && !(state & VQB_STATE_CHECKED);
        UseTextColor(heldDown ? VQB_CLR_TEXT : VQB_CLR_MOUSEOVER);
    }
    DrawAll(rc, control);
}

void CVQ_UniButtonGUIBase::DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    CVQ_UniButtonLookState& s = *m_state;
    const UINT options = control != nullptr ? control->GetOptions() : 0;
    const UINT state = control != nullptr ? control->GetState() : 0;
    const bool hoverChecked =
        (options & VQB_STATUS) && (state & VQB_STATE_HOVER) && s.hoverCheckedIndex != -1;
    SetCurrentDIB(hoverChecked ? GetStateDIB(s.hoverCheckedIndex) : s.dibs[1 + VQB_DIB_PRESSED]);
    SelectStateFont(VQB_FONT_PRESSED, control);
    UseTextColor((options & VQB_HILITE_PRESSED_TXT) ? VQB_CLR_HILITE : VQB_CLR_PRESSED);
    DrawAll(rc, control);
}

void CVQ_UniButtonGUIBase::DrawAll(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    if (rc == nullptr || control == nullptr || rc->GetDC() == nullptr) return;
    if (IsUpToDate() && rc->HasOwnDC()) return;
    CDC* dc = rc->GetDC();
    CVQ_Sender sender = MakeSender(control);
    // A listener of any of the events below may destroy the button and this look with it.
    CLifeGuard life(*this);
    DrawBackground(rc, control);
    if (!FireBackgroundDrawn(&sender, dc)) return;
    const UINT state = control->GetState();
    if (state & VQB_STATE_CAPTION) DrawCaption(rc, control);
    if (life.Destroyed()) return;
    const RECT& marker = m_state->markerRect;
    if (marker.right - marker.left != 0 && marker.bottom - marker.top != 0) DrawMarker(rc);
    if (!FireDrawIcon(&sender, rc, m_state->icon, &m_state->iconRect)) return;
    if ((control->GetOptions() & VQB_NO_FOCUSFRAME) == 0 && (state & VQB_STATE_FOCUSED))
        DrawFocusFrame(rc, control);
    m_state->flags |= kUpToDate;
}

void CVQ_UniButtonGUIBase::DrawBackground(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    const SmartPointer<CVQ_DIB> picture = m_state->dibs[VQB_SLOT_CURRENT];
    if (!picture) return;
    const HDC dc = DcOf(rc);
    const CVQSize<int> size = control->GetSize();
    RECT rect = {0, 0, size.cx, size.cy};
    FillRect(dc, 0, 0, size.cx, size.cy, ToColorRef(m_state->colors[VQB_CLR_BACKGROUND]));
    if (control->GetExtendedFlags() & VQB_XFLG_GENERICDRAWING) {
        const SmartPointer<tagsVQGUIGenericOptions> generic = m_state->generic;
        if (!generic) return;
        if (generic->type == VQB_GENERIC_HORIZONTAL) rect.bottom = rect.top + std::abs(picture->GetHeight());
        // The picture is cut already: all of it is the source.
        tagsVQGUIGenericOptions whole = *generic;
        whole.source = RECT{0, 0, 0, 0};
        picture->DrawSkinToMemoryRC(rc, &rect, &whole);
    } else {
        picture->DrawToMemoryRC(rc, rect.left, rect.top, SRCCOPY);
    }
}

void CVQ_UniButtonGUIBase::DrawCaption(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    CVQ_Sender sender = MakeSender(control);
    const CVQSize<int> size = control->GetSize();
    RECT rect = {0, 0, size.cx, size.cy};
    CLifeGuard life(*this);
    if (!FireDrawTextAndIcon(&sender, rc->GetDC(), &rect)) return;
    if (control->GetExtendedFlags() & VQB_XFLG_MARKUPTEXTFORMAT)
        DrawMarkupText(rc, control);
    else
        DrawPlainText(rc, control);
}

void CVQ_UniButtonGUIBase::DrawPlainText(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    CDC* cdc = rc->GetDC();
    const HDC dc = cdc->GetSafeHdc();
    CVQ_UniButtonLookState& s = *m_state;
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    CFont* font = s.font.Get();
    HGDIOBJ oldFont = font != nullptr ? ::SelectObject(dc, static_cast<HFONT>(*font)) : NULL;
    const CString caption = control->GetCaption();
    SIZE extent = {0, 0};
    ::GetTextExtentPoint32A(dc, caption, caption.GetLength(), &extent);
    const RGBAColor<short> color =
        s.currentTextColor != nullptr ? *s.currentTextColor : RGBAColor<short>(128, 128, 128, 255);
    const CVQSize<int> size = control->GetSize();
    const int w = size.cx, h = size.cy;
    const RECT controlRect = {0, 0, w, h};
    RECT rect = controlRect;
    const UINT options = control->GetOptions();
    if ((options & (VQB_MULTILINE | VQB_MULTIPLE_FONTS)) == 0) {
        rect = RECT{w / 2 - extent.cx / 2, h / 2 - extent.cy / 2, w, h};
        if (options & VQB_TEXT_LEFT) {
            rect.left = 1;
            rect.right = w;
        }
        if (options & VQB_TEXT_RIGHT) {
            rect.right = w;
            rect.left = w - s.margins.left - s.margins.right - extent.cx;
        }
        if (options & VQB_TEXT_TOP) {
            rect.top = 1;
            rect.bottom = 1 + extent.cy;
        }
        if (options & VQB_TEXT_BOTTOM) {
            rect.bottom = h;
            rect.top = h - extent.cy;
        }
    }
    rect.left += s.margins.left;
    rect.top += s.margins.top;
    rect.right -= s.margins.right;
    rect.bottom -= s.margins.bottom;
    const SmartPointer<CVQ_DIB> picture = s.dibs[VQB_SLOT_CURRENT];
    if (s.angle != 0) {
        DrawRotatedText(cdc, caption, &rect, &controlRect, font, s.angle, color);
    } else if (picture && picture->IsPremultiplied()) {
        DrawAlphaText(cdc, caption, &rect, &controlRect, font, s.format, color);
    } else {
        const COLORREF oldColor = ::SetTextColor(dc, RGB(color.r, color.g, color.b));
        ::DrawTextA(dc, caption, caption.GetLength(), &rect, s.format);
        ::SetTextColor(dc, oldColor);
    }
    if (oldFont != NULL) ::SelectObject(dc, oldFont);
    ::SetBkMode(dc, oldMode);
}

void CVQ_UniButtonGUIBase::DrawMarkupText(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    CVQ_UniButtonLookState& s = *m_state;
    const CVQSize<int> size = control->GetSize();
    CVQ_UniButtonMarkupKey key;
    key.text = static_cast<LPCSTR>(control->GetCaption());
    key.format = s.format;
    if (s.fonts[VQB_FONT_NORMAL]) key.font = *s.fonts[VQB_FONT_NORMAL];
    key.size = SIZE{size.cx, size.cy};
    // Built again whenever what it was built from changed.
    if (!s.markup || !s.markupKey.Same(key)) {
        SmartPointer<CVQMarkupTextDocument> document(new CVQMarkupTextDocument);
        document->SetText(key.text.c_str(), key.format, s.fonts[VQB_FONT_NORMAL]);
        s.markup = document;
        s.markupKey = key;
    }
    const RECT rect = {s.margins.left, s.margins.top, size.cx - s.margins.right, size.cy - s.margins.bottom};
    s.markup->Draw(rc, rect);
}

void CVQ_UniButtonGUIBase::DrawMarker(IVQMemoryRC* rc) {
    const HDC dc = DcOf(rc);
    CVQ_UniButtonLookState& s = *m_state;
    const RECT& r = s.markerRect;
    const SmartPointer<CVQ_DIB> picture = s.dibs[1 + VQB_DIB_MARKER];
    const COLORREF color = ToColorRef(s.colors[VQB_CLR_MARKER]);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (HasPixels(picture)) {
        picture->Draw(rc->GetDC(), r.left, r.top, SRCCOPY, 255);
    } else if (rc->IsTransparent() && vqlibs::graphics::EnsureGdiplusStarted()) {
        Gdiplus::Graphics graphics(dc);
        Gdiplus::SolidBrush brush(Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color)));
        graphics.FillRectangle(&brush, static_cast<INT>(r.left), static_cast<INT>(r.top), w - 1, h - 1);
    } else {
        FillRect(dc, r.left, r.top, w, h, color);
    }
    if ((s.markerStyle & VQB_MST_BORDER) == 0) return;
    const COLORREF dark = 0x878281, light = 0xF2F2F2;
    FillRect(dc, r.left, r.top, w - 1, 1, dark);
    FillRect(dc, r.left + w - 2, r.top, 1, h - 1, dark);
    FillRect(dc, r.left, r.top + h - 2, w - 1, 1, dark);
    FillRect(dc, r.left, r.top, 1, h - 1, dark);
    FillRect(dc, r.left + w - 1, r.top + 1, 1, h - 1, light);
    FillRect(dc, r.left + 1, r.top + h - 1, w - 1, 1, light);
}

void CVQ_UniButtonGUIBase::DrawFocusFrame(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    const HDC dc = DcOf(rc);
    if (dc == NULL || control == nullptr) return;
    const tagsVQBBorderStyle& b = m_state->border;
    const COLORREF color = ToColorRef(m_state->colors[VQB_CLR_FRAME]);
    const CVQSize<int> size = control->GetSize();
    const int l0 = b.insets.left, t0 = b.insets.top, r0 = size.cx - b.insets.right,
              b0 = size.cy - b.insets.bottom;
    const int fw = r0 - l0, fh = b0 - t0;
    if (b.style & VQB_BST_DOTTED) {
        DrawDottedFrame(rc, RECT{l0, t0, r0, b0}, color);
        return;
    }
    int sx = fw, sy = fh;
    if (b.style & VQB_BST_RELATIVE) {
        sx = Divided(fw, b.segmentX);
        sy = Divided(fh, b.segmentY);
    }
    if (b.style & VQB_BST_ABSOLUTE) {
        sx = b.segmentX;
        sy = b.segmentY;
    }
    const int n = b.thickness;
    const bool complete = (b.style & VQB_BST_COMPLETE) != 0;
    if (b.style & VQB_BST_FILLSOLID) {
        if (!complete) {
            FillRect(dc, l0, b0 - n, sx, n, color);
            FillRect(dc, l0, b0 - sy, n, sy, color);
        }
        FillRect(dc, r0 - sx, b0 - n, sx, n, color);
        FillRect(dc, r0 - n, b0 - sy, n, sy, color);
        if (!complete) {
            FillRect(dc, r0 - sx, t0, sx, n, color);
            FillRect(dc, r0 - n, t0, n, sy, color);
        }
        FillRect(dc, l0, t0, sx, n, color);
        FillRect(dc, l0, t0, n, sy, color);
    }
    if ((b.style & VQB_BST_PENLINES) == 0) return;
    if (complete) {
        sx = (fw + 1) / 2;
        sy = (fh + 1) / 2;
    }
    const int m = (n + 1) / 2;
    HPEN pen = ::CreatePen(b.penStyle, n, b.color);
    if (pen == NULL) return;
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    const POINT corners[4][3] = {
        {{l0 + m + sx, b0 - m}, {l0 + m, b0 - m}, {l0 + m, b0 - m - sy}},
        {{r0 - m - sx, b0 - m}, {r0 - m, b0 - m}, {r0 - m, b0 - m - sy}},
        {{r0 - m, t0 + m + sy}, {r0 - m, t0 + m}, {r0 - m - sx, t0 + m}},
        {{l0 + m + sx, t0 + m}, {l0 + m, t0 + m}, {l0 + m, t0 + m + sy}},
    };
    for (const auto& corner : corners)
        ::Polyline(dc, corner, 3);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
}

void CVQ_UniButtonGUIBase::DrawDottedFrame(IVQMemoryRC* rc, const RECT& rect, COLORREF color) {
    const HDC dc = DcOf(rc);
    if (dc == NULL || rect.left >= rect.right || rect.top >= rect.bottom) return;
    if (rc->IsTransparent() && vqlibs::graphics::EnsureGdiplusStarted()) {
        Gdiplus::Graphics graphics(dc);
        Gdiplus::Pen pen(Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color)), 1.0f);
        pen.SetDashStyle(Gdiplus::DashStyleDash);
        graphics.DrawRectangle(&pen, static_cast<INT>(rect.left), static_cast<INT>(rect.top),
                               static_cast<INT>(rect.right - rect.left - 1),
                               static_cast<INT>(rect.bottom - rect.top - 1));
        return;
    }
    for (int x = rect.left; x < rect.right; ++x) {
        if ((x + rect.top) & 1) ::SetPixel(dc, x, rect.top, color);
        if ((x + rect.bottom - 1) & 1) ::SetPixel(dc, x, rect.bottom - 1, color);
    }
    for (int y = rect.top; y < rect.bottom; ++y) {
        if ((y + rect.left) & 1) ::SetPixel(dc, rect.left, y, color);
        if ((y + rect.right - 1) & 1) ::SetPixel(dc, rect.right - 1, y, color);
    }
}
