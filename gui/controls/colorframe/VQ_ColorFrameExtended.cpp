#include "gui/controls/colorframe/VQ_ColorFrameExtended.h"

#include "gui/controls/colorframe/VQColorFrameFlags.h"
#include "gui/core/VQFontSubstitution.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/skins/VQGUIUtils.h"

#include <cstring>

RECT ColorFrameCaptionBox(const CVQRect<int>& m, int width, int height) {
    RECT box = {m.left, m.top, width - m.right, height - m.bottom};
    if (m.left < 0) box.left = m.left + width - m.right;
    if (m.top < 0) box.top = m.top + height - m.bottom;
    if (m.right < 0) box.right = box.left - m.right;
    if (m.bottom < 0) box.bottom = box.top - m.bottom;
    return box;
}

UINT ColorFrameBandFormat(DWORD style) {
    const UINT base = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
    const bool a = (style & 0x100) != 0;
    const bool b = (style & 0x200) != 0;
    if (a && b) return base | DT_CENTER;
    if (b) return base | DT_RIGHT;
    if (a) return base | DT_LEFT;
    return base | DT_CENTER;
}

CVQ_ColorFrameExtended::CVQ_ColorFrameExtended()
    : frameDIB(&m_selfExt, &CVQ_ColorFrameExtended::GetFrameDIB),
      m_genericOptions(new tagsVQGUIGenericOptions), m_selfExt(this) {
    m_genericOptions->quality = 0;
}

CVQ_ColorFrameExtended::~CVQ_ColorFrameExtended() {
    m_selfExt = nullptr;
}

BYTE CVQ_ColorFrameExtended::GetAlpha() const {
    return static_cast<BYTE>(m_nAlpha & 0xFF);
}
void CVQ_ColorFrameExtended::SetAlpha(BYTE alpha) {
    m_nAlpha = alpha;
    m_nDirty = 1;
}
RGBAColor<short> CVQ_ColorFrameExtended::GetTextColor() const {
    return m_captionColor;
}
void CVQ_ColorFrameExtended::SetTextColor(RGBAColor<short> color) {
    m_captionColor = color;
    m_nDirty = 1;
}
CVQRect<int> CVQ_ColorFrameExtended::GetTextMargins() const {
    return m_textMargins;
}
void CVQ_ColorFrameExtended::SetTextMargins(CVQRect<int> margins) {
    m_textMargins = margins;
    m_nDirty = 1;
}
UINT CVQ_ColorFrameExtended::GetTextFormat() const {
    return m_nTextFormat;
}
void CVQ_ColorFrameExtended::SetTextFormat(UINT format) {
    m_nTextFormat = format;
    m_nDirty = 1;
}
CVQRect<int> CVQ_ColorFrameExtended::GetFrameMargins() const {
    return m_frameMargins;
}
void CVQ_ColorFrameExtended::SetFrameMargins(CVQRect<int> margins) {
    m_frameMargins = margins;
    m_nDirty = 1;
}
int CVQ_ColorFrameExtended::GetCaptionHeight() const {
    return m_nCaptionHeight;
}
void CVQ_ColorFrameExtended::SetCaptionHeight(int height) {
    m_nCaptionHeight = height;
    m_nDirty = 1;
}
SmartPointer<LOGFONTA> CVQ_ColorFrameExtended::GetCaptionFont() const {
    return m_captionFont;
}

void CVQ_ColorFrameExtended::SetCaptionFont(SmartPointer<LOGFONTA> font) {
    if (!font.Get()) return;
    if (m_captionFont.Get() && std::memcmp(m_captionFont.Get(), font.Get(), sizeof(LOGFONTA)) == 0) return;
    m_captionFont = font;
    m_gdiFont.reset();
    m_nDirty = 1;
}

SmartPointer<tagsVQGUIGenericOptions> CVQ_ColorFrameExtended::GetGenericOptions() const {
    return m_genericOptions;
}

void CVQ_ColorFrameExtended::SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions> options) {
    if (!options.Get()) return;
    m_genericOptions = options;
    RECT& source = m_genericOptions->source;
    if (source.left == 0 && source.top == 0 && source.right == 0 && source.bottom == 0 && HasPicture())
        source = RECT{0, 0, m_frameDIB->GetWidth(), abs(m_frameDIB->GetHeight())};
    if (m_genericOptions->rop == 0) m_genericOptions->rop = SRCCOPY;
    m_nDirty = 1;
}

void CVQ_ColorFrameExtended::SetTransparencyColor(RGBAColor<short> color) {
    m_transparencyColor = color;
    m_nDirty = 1;
}

SmartPointer<CVQ_DIB> CVQ_ColorFrameExtended::GetFrameDIB() const {
    return m_frameDIB;
}

bool CVQ_ColorFrameExtended::HasPicture() const {
    return m_frameDIB.Get() != nullptr && !m_frameDIB->IsEmpty();
}

bool CVQ_ColorFrameExtended::SetFrameDIB(int flag, CVQ_DIBBase* source, RECT placement,
                                         CVQ_ControlBase* control) {
    if (source == nullptr || control == nullptr || flag != 0 || IsRectEmpty(&placement)) return false;
    if (source->m_pHeader == nullptr) return false;
    RECT part = placement;
    if (!ClipRectToDIBHeader(&part, &source->m_pHeader->bmiHeader, &placement)) return false;
    SmartPointer<CVQ_DIB> picture(new CVQ_DIB);
    const bool copied = picture->CopyFrom(source, &part);
    if (copied) {
        if (m_frameDIB.Get()) m_frameDIB->Free();
        m_frameDIB = picture;
        m_nDirty = 1;
    }
    return copied;
}

CFont* CVQ_ColorFrameExtended::GetCaptionGdiFont() {
    if (!m_captionFont.Get()) return nullptr;
    if (!m_gdiFont) {
        LOGFONTA description = *m_captionFont;
        SubstituteFontFace(NULL, &description, true, 0, 0);
        std::unique_ptr<CFont> font(new CFont);
        if (!font->CreateFontIndirect(&description)) return nullptr;
        m_gdiFont = std::move(font);
    }
    return m_gdiFont.get();
}

void CVQ_ColorFrameExtended::Draw(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    CDC* dc = nullptr;
    RECT rect;
    if (!Prepare(rc, control, &dc, &rect)) return;
    const UINT flags = control->GetOptions();
    const bool picture = HasPicture();
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (flags & VQCOLF_FLG_SOLID) {
        if (picture)
            m_frameDIB->DrawStretched(dc, 0, 0, width, height, 0, 0, m_frameDIB->GetWidth(),
                                      abs(m_frameDIB->GetHeight()), SRCCOPY, 255);
        else
            dc->FillSolidRect(&rect, ToColorRef(m_colors[VQCOLF_SLOT_FILL]));
    }
    if ((flags & VQCOLF_FLG_DRAWTRANSPARENT) && picture)
        m_frameDIB->DrawTransparent(dc, 0, 0, 0, 0, -1, -1, ToColorRef(m_transparencyColor));
    if ((flags & VQCOLF_FLG_GENERICDRAWING) && picture && m_genericOptions.Get())
        m_frameDIB->DrawSkin(dc, &rect, m_genericOptions.Get());
    if (flags & VQCOLF_FLG_AS_LINE) {
        if (picture && m_genericOptions.Get()) {
            tagsVQGUIGenericOptions line = *m_genericOptions;
            line.center = 6;
            m_frameDIB->DrawSkin(dc, &rect, &line);
        }
        DrawEtchedLine(dc, rect, control);
    }
    m_nDirty = 0;
    if (flags & VQCOLF_FLG_NOCAPTION) return;
    DrawCaption(dc, rect, control);
}

void CVQ_ColorFrameExtended::DrawCaption(CDC* dc, const RECT& rect, CVQ_ControlBase* control) {
    const CString text = control->GetCaption();
    if (text.IsEmpty()) return;
    CFont* font = GetCaptionGdiFont();
    if (font == nullptr) return;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const CVQRect<int> m = m_textMargins;
    RECT box;
    UINT format;
    if (m.left == 0 && m.top == 0 && m.right == 0 && m.bottom == 0) {
        if (m_nCaptionHeight == 0) return;
        box = RECT{0, 0, width, m_nCaptionHeight};
        format = ColorFrameBandFormat(ColorFrameWindowStyle(control, false));
    } else {
        box = ColorFrameCaptionBox(m, width, height);
        format = m_nTextFormat;
    }
    CFont* old = dc->SelectObject(font);
    const COLORREF oldColor = dc->SetTextColor(ToColorRef(m_captionColor));
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    DrawTextMarkOverflow(dc, &box, text, format, control);
    dc->DrawText(text, &box, format);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
    dc->SelectObject(old);
}
