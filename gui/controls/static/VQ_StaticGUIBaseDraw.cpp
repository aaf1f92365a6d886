// The static look's drawing: background, icon and text, the text extent and the generic picture.
#include "gui/controls/static/VQ_StaticGUIBase.h"

#include "gui/controls/static/VQStaticFlags.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/graphics/IVQMemoryRC.h"
#include "gui/graphics/VQGDIPlusText.h"
#include "gui/markup/VQMarkupTextDocument.h"
#include "gui/skins/VQGUIUtils.h"
#include "gui/skins/VQSkinKeyReaders.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const size_t kMaxCaption = 2048;

HDC HdcOf(IVQMemoryRC* rc) {
    CDC* dc = rc != nullptr ? rc->GetDC() : nullptr;
    return dc != nullptr ? dc->GetSafeHdc() : NULL;
}

void FillRectColor(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

COLORREF ToColorRef(const RGBAColor<short>& c) {
    return RGB(c.r & 0xFF, c.g & 0xFF, c.b & 0xFF);
}

SIZE Extent(HDC dc, const char* text, size_t length) {
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, text, static_cast<int>(length), &size);
    return size;
}

// The widest line of text.
int LongestLineWidth(HDC dc, const std::string& text) {
    int widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        size_t length = end - start;
        if (length > 0 && text[start + length - 1] == '\r') --length;
        widest = std::max(widest, static_cast<int>(Extent(dc, text.c_str() + start, length).cx));
        start = end + 1;
    }
    return widest;
}

} // namespace

EStaticTextAlign StaticTextAlignment(UINT options) {
    if (options & VQS_TEXTALIGN_CENTER) return eStaticAlignCenter;
    if (options & VQS_TEXTALIGN_LEFT) return eStaticAlignLeft;
    if (options & VQS_TEXTALIGN_RIGHT) return eStaticAlignRight;
    return eStaticAlignNone;
}

UINT StaticDrawTextFormat(UINT options, UINT windowStyle, UINT textFormat) {
    const EStaticTextAlign align = StaticTextAlignment(options);
    if (textFormat != 0xFFFFFFFFu && (options & VQS_SCROLL_STRING) == 0) return textFormat;
    if (options & VQS_DRAW_PATH_TEXT) {
        const UINT base = DT_PATH_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
        if (align == eStaticAlignLeft) return base | DT_LEFT;
        if (align == eStaticAlignRight) return base | DT_RIGHT;
        return base | DT_CENTER;
    }
    if (options & VQS_MULTILINE) {
        UINT format = DT_EXPANDTABS | DT_WORDBREAK;
        if (options & VQS_NO_PREFIX) format |= DT_NOPREFIX;
        switch (align) {
        case eStaticAlignCenter:
            return format | DT_CENTER;
        case eStaticAlignRight:
            return format | DT_RIGHT;
        case eStaticAlignLeft:
            return format;
        case eStaticAlignNone:
            break;
        }
        if ((options & VQS_GETTEXT) == 0) return format | DT_CENTER;
        const UINT type = windowStyle & SS_TYPEMASK;
        if (type == SS_RIGHT) return format | DT_RIGHT;
        if (type == SS_CENTER) return format | DT_CENTER;
        return format;
    }
    UINT format = (options & VQS_NO_PREFIX) ? DT_NOPREFIX : 0;
    if (options & VQS_TEXTALIGN_CENTER)
        format |= DT_CENTER;
    else if ((options & VQS_TEXTALIGN_RIGHT) && (options & VQS_TEXTALIGN_LEFT) == 0)
        format |= DT_RIGHT;
    return format;
}

void CVQ_StaticGUIBase::DrawAll(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    if (rc == nullptr || control == nullptr) return;
    if (m_bDirty || !rc->HasOwnDC()) {
        if (rc->IsTransparent()) rc->Clear();
        CLifeGuard life(*this);
        DrawBackground(rc, control);
        DrawIcon(rc, control);
        if (life.Destroyed()) return;
        DrawText(rc, control);
        if (life.Destroyed()) return;
        m_bDirty = false;
    }
    if (rc->GetDC() != nullptr) {
        CVQ_Sender sender(this, control->GetControlID());
        static_cast<void>(FireDrawn(&sender, rc));
    }
}

void CVQ_StaticGUIBase::DrawBackground(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    const HDC dc = HdcOf(rc);
    if (dc == NULL || control == nullptr) return;
    const UINT options = control->GetOptions();
    const CVQSize<int> size = control->GetSize();
    const RECT client = {0, 0, size.cx, size.cy};
    if (options & VQS_BLACK_BACKGRND)
        FillRectColor(dc, client, RGB(0, 0, 0));
    else if (options & VQS_USER_BACKGRND)
        FillRectColor(dc, client, ToColorRef(m_backgroundColor));
    else if (!m_bHasPicture && (options & VQS_NO_BACKGRND) == 0)
        ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)));
    CVQ_DIB* picture = m_backgroundDIB.Get();
    if (!m_bHasPicture || picture == nullptr || picture->IsEmpty()) return;
    if (options & VQS_GENERIC_GRAPHICS) {
        if (!m_genericOptions.Get()) return;
        if (options & VQS_TRANSPARENT_BACKGRND)
            picture->DrawSkinKeyed(rc->GetDC(), &client, m_genericOptions.Get());
        else
            picture->DrawSkinToMemoryRC(rc, &client, m_genericOptions.Get());
    } else if (options & VQS_TRANSPARENT_BACKGRND) {
        const int w = std::min(size.cx, picture->GetWidth());
        const int h = std::min(size.cy, std::abs(picture->GetHeight()));
        picture->DrawTransparent(rc->GetDC(), 0, 0, 0, 0, w, h, 0xFF00FF);
    } else {
        picture->DrawStretchedToMemoryRC(rc, 0, 0, size.cx, size.cy, 0, 0, picture->GetWidth(),
                                         std::abs(picture->GetHeight()), SRCCOPY, 255);
    }
}

void CVQ_StaticGUIBase::DrawIcon(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    if (control == nullptr) return;
    RECT rect = {m_iconRect.left, m_iconRect.top, m_iconRect.right, m_iconRect.bottom};
    CVQ_Sender sender(this, control->GetControlID());
    CLifeGuard life(*this);
    if (FireDrawIcon(&sender, rc, m_hIcon, &rect) || life.Destroyed() || m_hIcon == NULL) return;
    const HDC dc = HdcOf(rc);
    if (dc == NULL) return;
    const CVQSize<int> size = control->GetSize();
    if (control->GetControlStyle() & SS_CENTERIMAGE) {
        const int cx = ::GetSystemMetrics(SM_CXICON);
        const int cy = ::GetSystemMetrics(SM_CYICON);
        ::DrawIconEx(dc, size.cx / 2 - cx / 2 - 1, size.cy / 2 - cy / 2 - 1, m_hIcon, cx, cy, 0, NULL,
                     DI_NORMAL);
    } else {
        ::DrawIconEx(dc, 0, 0, m_hIcon, size.cx, size.cy, 0, NULL, DI_NORMAL);
    }
}

void CVQ_StaticGUIBase::DrawText(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    if (HdcOf(rc) == NULL || control == nullptr) return;
    if (control->GetOptions() & VQS_FLG_MARKUPTEXTFORMAT)
        DrawMarkupText(rc, control);
    else
        DrawPlainText(rc, control);
}

void CVQ_StaticGUIBase::DrawMarkupText(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    if (!m_document.Get()) m_document = SmartPointer<CVQMarkupTextDocument>(new CVQMarkupTextDocument(0));
    // Bounded as the plain text is.
    const CString caption = control->GetCaption().Left(static_cast<int>(kMaxCaption));
    const CVQSize<int> size = control->GetSize();
    const RECT box = {m_textMargins.left, m_textMargins.top, size.cx - m_textMargins.right,
                      size.cy - m_textMargins.bottom};
    // Parsed and laid out again only when the caption, its format, font or box changed.
    MarkupKey key;
    key.caption = caption;
    key.format = m_nTextFormat;
    key.hasFont = m_normalFont.Get() != nullptr;
    if (key.hasFont) key.font = *m_normalFont;
    key.box = box;
    if (!m_bMarkupKeySet || !m_markupKey.Same(key)) {
        m_document->SetText(caption, m_nTextFormat, m_normalFont);
        m_markupKey = key;
        m_bMarkupKeySet = true;
    }
    m_document->Draw(rc, box);
}

void CVQ_StaticGUIBase::DrawPlainText(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    const HDC dc = HdcOf(rc);
    const UINT options = control->GetOptions();
    char text[kMaxCaption + 1] = {0};
    const CString caption = control->GetCaption();
    std::strncpy(text, caption, kMaxCaption);

    const CVQSize<int> size = control->GetSize();
    const CVQRect<int> inset = control->GetRect();
    RECT box = {inset.left + m_textMargins.left, inset.top + m_textMargins.top,
                size.cx - inset.right - m_textMargins.right, size.cy - inset.bottom - m_textMargins.bottom};

    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const int oldGraphics = m_nAdvancedTextMode != 0 ? ::SetGraphicsMode(dc, GM_ADVANCED) : 0;
    HGDIOBJ oldFont = m_font.Get() ? ::SelectObject(dc, m_font->GetSafeHandle()) : NULL;
    if (options & VQS_TRUNCATE_STRING) TruncateTextToFit(this, rc, control, text, true);
    const COLORREF oldColor = ::SetTextColor(dc, m_pCurrentColor ? ToColorRef(*m_pCurrentColor) : 0);

    const int textHeight = Extent(dc, text, std::strlen(text)).cy;
    const int y = box.top + 1 + (box.bottom - box.top) / 2 - textHeight / 2;
    const EStaticTextAlign align = StaticTextAlignment(options);
    UINT textAlign = TA_CENTER | TA_BASELINE;
    int x = box.left + (box.right - box.left) / 2;
    if (align == eStaticAlignCenter) {
        textAlign = TA_CENTER;
    } else if (align == eStaticAlignLeft) {
        textAlign = TA_LEFT;
        x = box.left;
    } else if (align == eStaticAlignRight) {
        textAlign = TA_RIGHT;
        x = box.right;
    }
    const UINT oldAlign = ::SetTextAlign(dc, textAlign);
    const UINT format = StaticDrawTextFormat(options, control->GetControlStyle(), m_nTextFormat);
    const bool singleLine = (m_nTextFormat == 0xFFFFFFFFu || (options & VQS_SCROLL_STRING)) &&
                            (options & (VQS_DRAW_PATH_TEXT | VQS_MULTILINE)) == 0;
    if (singleLine) {
        if (options & VQS_SCROLL_STRING) {
            const RECT plain = box;
            box.left = 2 * plain.left - m_nScrollOffset;
            box.top = plain.top + y;
            box.right = plain.right + plain.left;
            box.bottom = plain.bottom + y;
        } else if (options & VQS_3DTEXT) {
            const COLORREF shadow = ::SetTextColor(dc, RGB(255, 255, 255));
            ::TextOutA(dc, x + 1, y + 1, text, static_cast<int>(std::strlen(text)));
            ::SetTextColor(dc, shadow);
        }
    }
    // DrawText lays out by its format alone.
    ::SetTextAlign(dc, TA_LEFT | TA_TOP);
    // A listener that destroyed the static took the context and this look with it.
    if (!WriteText(rc, control, text, &box, format, 0, POINT{x, y})) return;

    ::SetTextAlign(dc, oldAlign);
    ::SetTextColor(dc, oldColor);
    if (oldFont != NULL) ::SelectObject(dc, oldFont);
    if (m_nAdvancedTextMode != 0) ::SetGraphicsMode(dc, oldGraphics);
    ::SetBkMode(dc, oldMode);
}

bool CVQ_StaticGUIBase::WriteText(IVQMemoryRC* rc, CVQ_ControlBase* control, const char* text, RECT* box,
                                  UINT format, int useTextOut, POINT point) {
    CDC* dc = rc->GetDC();
    const UINT options = control->GetOptions();
    if ((options & VQS_SCROLL_STRING) == 0) DrawTextMarkOverflow(dc, box, text, format, control);
    const bool alphaText =
        (m_backgroundDIB.Get() && m_backgroundDIB->IsPremultiplied()) || rc->IsTransparent();
    CVQRect<int> boxRect(box->left, box->top, box->right, box->bottom);
    StaticTextDrawInfo info = {rc,           text,          box,
                               &boxRect,     m_nTextFormat, m_pCurrentColor,
                               m_font.Get(), useTextOut,    alphaText ? 1 : 0,
                               format};
    CVQ_Sender sender(this, control->GetControlID());
    CLifeGuard life(*this);
    const bool handled = FireDrawText(&sender, &info);
    if (life.Destroyed()) return false;
    if (handled) return true;
    if (alphaText) {
        RECT target = *box;
        if (useTextOut) ::OffsetRect(&target, point.x, point.y);
        const RGBAColor<short> colour = m_pCurrentColor ? *m_pCurrentColor : RGBAColor<short>(0, 0, 0, 255);
        DrawAlphaText(dc, text, &target, nullptr, m_font.Get(), format, colour);
    } else if (useTextOut) {
        ::TextOutA(dc->GetSafeHdc(), point.x, point.y, text, static_cast<int>(std::strlen(text)));
    } else {
        ::DrawTextA(dc->GetSafeHdc(), text, -1, box, format);
    }
    return true;
}

CVQSize<int> CVQ_StaticGUIBase::GetTextExtent(CVQ_ControlBase* control, CDC* dc) {
    if (control == nullptr || dc == nullptr || dc->GetSafeHdc() == NULL) return CVQSize<int>();
    const HDC hdc = dc->GetSafeHdc();
    if (!m_font.Get()) SelectFont(m_normalFont, control);
    HGDIOBJ oldFont = m_font.Get() ? ::SelectObject(hdc, m_font->GetSafeHandle()) : NULL;
    const UINT options = control->GetOptions();
    const std::string caption = static_cast<const char*>(control->GetCaption());
    int width = (options & VQS_MULTILINE) ? LongestLineWidth(hdc, caption)
                                          : Extent(hdc, caption.c_str(), caption.size()).cx;
    if (m_maxTextExtent.cx != 0) width = std::min(width, m_maxTextExtent.cx);
    int height = 0;
    if (options & VQS_MULTILINE) {
        CString longest;
        GetLongestToken(&longest, caption.c_str(), " \t\r\n");
        width = std::max(width, static_cast<int>(Extent(hdc, longest, longest.GetLength()).cx));
        RECT calc = {0, 0, width, 0};
        const UINT format =
            DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK | ((options & VQS_NO_PREFIX) ? DT_NOPREFIX : 0);
        ::DrawTextA(hdc, caption.c_str(), -1, &calc, format);
        height = calc.bottom - calc.top;
    } else {
        height =
            Extent(hdc, caption.empty() ? " " : caption.c_str(), caption.empty() ? 1 : caption.size()).cy;
    }
    if (m_maxTextExtent.cy != 0) height = std::min(height, m_maxTextExtent.cy);
    if (m_minTextExtent.cx != 0) width = std::max(width, m_minTextExtent.cx);
    if (m_minTextExtent.cy != 0) height = std::max(height, m_minTextExtent.cy);
    if (oldFont != NULL) ::SelectObject(hdc, oldFont);
    return CVQSize<int>(width + m_textMargins.left + m_textMargins.right,
                        height + m_textMargins.top + m_textMargins.bottom);
}

bool CVQ_StaticGUIBase::PrepareGenericDIB(CVQ_DIB* target, const CVQ_DIBBase* source, const RECT* placement,
                                          CVQ_ControlBase* control) {
    const tagsVQGUIGenericOptions* options = m_genericOptions.Get();
    if (target == nullptr || source == nullptr || placement == nullptr || control == nullptr ||
        options == nullptr)
        return false;
    target->Free();
    const CVQSize<int> size = control->GetSize();
    switch (options->type) {
    case VQS_GENERIC_HORIZONTAL:
        return target->CopyFromEx(source, placement, &options->borders, size.cx, size.cy, 2, nullptr,
                                  options->quality);
    case VQS_GENERIC_VERTICAL:
        return target->CopyFromEx(source, placement, &options->borders, size.cx, size.cy, 4, nullptr,
                                  options->quality);
    case VQS_GENERIC_GENERATE: {
        const DWORD edges[4] = {options->left, options->top, options->right, options->bottom};
        const bool anyEdge = edges[0] != 0 || edges[1] != 0 || edges[2] != 0 || edges[3] != 0;
        const int height =
            (control->GetOptions() & VQS_BITMAP_SIZE) ? placement->bottom - placement->top : size.cy;
        return target->CopyFromEx(source, placement, &options->borders, size.cx, height, options->center,
                                  anyEdge ? edges : nullptr, options->quality);
    }
    default:
        return false;
    }
}
