// The static's settings: initialisation, colours, fonts, text box, extents and background picture, and
// the accessors that forward to its look.
#include "gui/controls/static/VQ_Static.h"

#include "gui/core/VQFontSettings.h"
#include "gui/skins/VQGUIUtils.h"

#include <cstdlib>

namespace {

RGBAColor<short> FromColorRef(COLORREF c) {
    return RGBAColor<short>(GetRValue(c), GetGValue(c), GetBValue(c), 255);
}

COLORREF ToColorRef(const RGBAColor<short>& c) {
    return RGB(c.r & 0xFF, c.g & 0xFF, c.b & 0xFF);
}

bool SameRGB(const RGBAColor<short>& a, const RGBAColor<short>& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

} // namespace

void CVQ_Static::Init(UINT id, const char* text, int textHeight, COLORREF textColor, UINT flags,
                      CVQ_DIBBase* dib, const RECT* placement, bool callOnCreated) {
    SetOptions(flags);
    SetControlID(id);
    m_nTextHeight = textHeight;
    SetColor(textColor, VQS_COLOR_TEXT | VQS_COLOR_ACTIVE);
    CString caption = text != nullptr ? text : "";
    if (caption.IsEmpty() && (flags & VQS_GETTEXT) && GetSafeHwnd() != NULL) GetWindowText(caption);
    SetText(caption, false);
    if (flags & VQS_CAPTIONSTATIC) AttachCaption();
    if (dib != nullptr && placement != nullptr && !::IsRectEmpty(placement))
        SetBackgroundDIB(dib, *placement);
    if (m_look) {
        if (GetSafeHwnd() != NULL) m_look->SetIcon(reinterpret_cast<HICON>(SendMessage(STM_GETICON)));
        m_look->SetBackgroundColor(RGBAColor<short>(212, 208, 200, 255));
    }
    LOGFONTA font;
    GetDefaultFont(&font);
    font.lfHeight = textHeight;
    font.lfWeight = FW_BOLD;
    SetStateFont(&font, VQS_FONT_ALL);
    UpdateTextScrolling();
    if (callOnCreated) OnCreated();
}

void CVQ_Static::SetActive(bool active) {
    if (SetStateBit(VQS_STATE_ACTIVE, active)) Redraw(true);
}

void CVQ_Static::SetDisabledState(bool disabled) {
    if (SetStateBit(VQS_STATE_ENABLED, !disabled)) Redraw(true);
}

void CVQ_Static::SetBkColor(COLORREF color) {
    if (m_look) m_look->SetBackgroundColor(FromColorRef(color));
    Redraw(false);
}

COLORREF CVQ_Static::SetColor(COLORREF color, UINT which) {
    if (!m_look) return 0;
    const RGBAColor<short> value = FromColorRef(color);
    COLORREF previous = 0;
    if (which & VQS_COLOR_ACTIVE) {
        previous = ToColorRef(m_look->GetActiveColor());
        m_look->SetActiveColor(value);
    }
    if (which & VQS_COLOR_TEXT) {
        previous = ToColorRef(m_look->GetTextColor());
        m_look->SetTextColor(value);
    }
    if (which & VQS_COLOR_DISABLED) {
        previous = ToColorRef(m_look->GetDisabledColor());
        m_look->SetDisabledColor(value);
    }
    return previous;
}

void CVQ_Static::SetStateFont(const LOGFONTA* font, short which) {
    if (!m_look || font == nullptr) return;
    if (which != VQS_FONT_NORMAL && which != VQS_FONT_ACTIVE && which != VQS_FONT_DISABLED &&
        which != VQS_FONT_ALL)
        return;
    SmartPointer<LOGFONTA> shared(new LOGFONTA(*font));
    if (which & VQS_FONT_NORMAL) m_look->SetNormalFont(shared);
    if (which & VQS_FONT_ACTIVE) m_look->SetActiveFont(shared);
    if (which & VQS_FONT_DISABLED) m_look->SetDisabledFont(shared);
}

RECT CVQ_Static::SetTextOffset(RECT offset) {
    if (!m_look) return RECT{0, 0, 0, 0};
    const CVQRect<int> old = m_look->GetTextMargins();
    m_look->SetTextMargins(CVQRect<int>(offset.left, offset.top, offset.right, offset.bottom));
    return RECT{old.left, old.top, old.right, old.bottom};
}

CVQSize<int> CVQ_Static::SetMinTextExtent(CVQSize<int> extent) {
    if (!m_look) return CVQSize<int>();
    const CVQSize<int> old = m_look->GetMinTextExtent();
    m_look->SetMinTextExtent(extent);
    return old;
}

CVQSize<int> CVQ_Static::SetMaxTextExtent(CVQSize<int> extent) {
    if (!m_look) return CVQSize<int>();
    const CVQSize<int> old = m_look->GetMaxTextExtent();
    m_look->SetMaxTextExtent(extent);
    return old;
}

CVQSize<int> CVQ_Static::GetMinExtent() {
    if (!m_look) return GetSize();
    CClientDC dc(GetSafeHwnd() != NULL ? this : nullptr);
    return m_look->GetTextExtent(this, &dc);
}

void CVQ_Static::FitToMinExtent(bool centre) {
    if (!m_look) return;
    const CVQSize<int> extent = GetMinExtent();
    if (centre) {
        const CVQSize<int> size = GetSize();
        const CVQPoint<int> position = GetPosition();
        if (!Position.Assign(CVQPoint<int>(position.x + (size.cx - extent.cx) / 2,
                                           position.y + (size.cy - extent.cy) / 2)))
            return;
    }
    SetSize(extent);
}

UINT CVQ_Static::SetDrawTextFlags(UINT flags, bool redraw) {
    if (!m_look) return 0xFFFFFFFFu;
    const UINT old = m_look->GetTextFormat();
    m_look->SetTextFormat(flags);
    if (redraw) Redraw(true);
    return old;
}

void CVQ_Static::SetText(const char* text, bool restart) {
    const CString value = text != nullptr ? text : "";
    // The change paints at once with VQS_UPDATE_WINDOW, and its listeners may destroy the static.
    CLife life(LifeList());
    if (GetSafeHwnd() != NULL)
        SetWindowText(value);
    else
        ControlText = value;
    if (restart && !life.Destroyed()) UpdateTextScrolling();
}

void CVQ_Static::SetGenericOptions(const tagsVQGUIGenericOptions* options) {
    if (!m_look || options == nullptr) return;
    m_look->SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions>(new tagsVQGUIGenericOptions(*options)));
}

void CVQ_Static::SetGenericDrawing(RECT offset, UINT type) {
    if (!m_look) return;
    const SmartPointer<tagsVQGUIGenericOptions> current = m_look->GetGenericOptions();
    tagsVQGUIGenericOptions options = current.Get() ? *current : tagsVQGUIGenericOptions();
    if (type != 0) options.type = static_cast<WORD>(type);
    options.borders = offset;
    SetGenericOptions(&options);
}

bool CVQ_Static::SetBackgroundDIB(CVQ_DIBBase* source, RECT placement) {
    if (source == nullptr || !m_look || source->m_pHeader == nullptr) return false;
    RECT part = placement;
    if (!ClipRectToDIBHeader(&part, &source->m_pHeader->bmiHeader, &placement)) return false;
    SmartPointer<CVQ_DIB> picture(new CVQ_DIB);
    const bool made = (GetOptions() & VQS_GENERIC_GRAPHICS)
                          ? m_look->PrepareGenericDIB(picture.Get(), source, &part, this)
                          : picture->CopyFrom(source, &part);
    if (!made || picture->IsEmpty()) return false;
    m_look->SetBackgroundDIB(picture);
    const int width = picture->GetWidth();
    const int height = std::abs(picture->GetHeight());
    if (GetOptions() & VQS_BITMAP_SIZE_CENTERED) {
        const CVQSize<int> size = GetSize();
        const CVQPoint<int> position = GetPosition();
        if (!Position.Assign(
                CVQPoint<int>(position.x + (size.cx - width) / 2, position.y + (size.cy - height) / 2)))
            return true;
    }
    if (GetOptions() & VQS_BITMAP_SIZE) SetSize(CVQSize<int>(width, height));
    return true;
}

SmartPointer<tagsVQGUIGenericOptions> CVQ_Static::GetGenericOptions() const {
    return m_look ? m_look->GetGenericOptions() : SmartPointer<tagsVQGUIGenericOptions>();
}

RGBAColor<short> CVQ_Static::GetDisabledColor() const {
    return m_look ? m_look->GetDisabledColor() : RGBAColor<short>();
}

void CVQ_Static::SetDisabledColor(RGBAColor<short> color) {
    if (!m_look || SameRGB(color, m_look->GetDisabledColor())) return;
    m_look->SetDisabledColor(color);
    Redraw(false);
}

RGBAColor<short> CVQ_Static::GetActiveColor() const {
    return m_look ? m_look->GetActiveColor() : RGBAColor<short>();
}

void CVQ_Static::SetActiveColor(RGBAColor<short> color) {
    if (!m_look || SameRGB(color, m_look->GetActiveColor())) return;
    m_look->SetActiveColor(color);
    Redraw(false);
}

SmartPointer<LOGFONTA> CVQ_Static::GetActiveFont() const {
    return m_look ? m_look->GetActiveFont() : SmartPointer<LOGFONTA>();
}

void CVQ_Static::SetActiveFont(SmartPointer<LOGFONTA> font) {
    if (m_look) m_look->SetActiveFont(font);
}

SmartPointer<LOGFONTA> CVQ_Static::GetNormalFont() const {
    return m_look ? m_look->GetNormalFont() : SmartPointer<LOGFONTA>();
}

void CVQ_Static::SetNormalFont(SmartPointer<LOGFONTA> font) {
    if (m_look) m_look->SetNormalFont(font);
}

SmartPointer<LOGFONTA> CVQ_Static::GetDisabledFont() const {
    return m_look ? m_look->GetDisabledFont() : SmartPointer<LOGFONTA>();
}

void CVQ_Static::SetDisabledFont(SmartPointer<LOGFONTA> font) {
    if (m_look) m_look->SetDisabledFont(font);
}

UINT CVQ_Static::GetControlStyle() const {
    return GetSafeHwnd() != NULL ? GetStyle() : CVQ_SimpleControl::GetControlStyle();
}

void CVQ_Static::SetControlStyle(UINT style) {
    if (GetSafeHwnd() != NULL)
        ModifyStyle(0, style);
    else
        CVQ_SimpleControl::SetControlStyle(CVQ_SimpleControl::GetControlStyle() | style);
}

BYTE CVQ_Static::GetAlpha() const {
    return m_look ? m_look->GetAlpha() : 255;
}

void CVQ_Static::SetAlpha(BYTE alpha) {
    if (!m_look) return;
    m_look->SetAlpha(alpha);
    Redraw(false);
}

RGBAColor<short> CVQ_Static::GetBackgroundColor() const {
    return m_look ? m_look->GetBackgroundColor() : RGBAColor<short>(255, 0, 0, 255);
}

void CVQ_Static::SetBackgroundColor(RGBAColor<short> color) {
    if (!m_look) return;
    m_look->SetBackgroundColor(color);
    Redraw(false);
}

RGBAColor<short> CVQ_Static::GetTextColor() const {
    return m_look ? m_look->GetTextColor() : RGBAColor<short>(0, 0, 0, 255);
}

void CVQ_Static::SetTextColor(RGBAColor<short> color) {
    if (!m_look || SameRGB(color, m_look->GetTextColor())) return;
    m_look->SetTextColor(color);
    Redraw(false);
}

CVQRect<int> CVQ_Static::GetTextMargins() const {
    return m_look ? m_look->GetTextMargins() : CVQRect<int>();
}

void CVQ_Static::SetTextMargins(CVQRect<int> margins) {
    if (!m_look) return;
    m_look->SetTextMargins(margins);
    Redraw(false);
}

UINT CVQ_Static::GetTextFormat() const {
    return m_look ? m_look->GetTextFormat() : 0;
}

void CVQ_Static::SetTextFormat(UINT format) {
    if (!m_look) return;
    m_look->SetTextFormat(format);
    Redraw(false);
}

int CVQ_Static::GetAdvancedTextMode() const {
    return m_look ? m_look->GetAdvancedTextMode() : 0;
}

void CVQ_Static::SetAdvancedTextMode(int mode) {
    if (!m_look) return;
    m_look->SetAdvancedTextMode(mode);
    Redraw(false);
}
