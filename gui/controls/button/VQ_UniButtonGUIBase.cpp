#include "gui/controls/button/VQ_UniButtonGUIBase.h"

#include "gui/controls/button/VQ_UniButtonLookState.h"
#include "gui/core/VQFontSettings.h"
#include "gui/core/VQFontSubstitution.h"
#include "gui/core/VQ_ControlBase.h"

#include <algorithm>
#include <cstring>

namespace {

RGBAColor<short> Opaque(short r, short g, short b) {
    return RGBAColor<short>(r, g, b, 255);
}

bool IsEmptyRect(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

} // namespace

bool CVQ_UniButtonMarkupKey::Same(const CVQ_UniButtonMarkupKey& other) const {
    return text == other.text && format == other.format && size.cx == other.size.cx &&
           size.cy == other.size.cy && std::memcmp(&font, &other.font, sizeof(font)) == 0;
}

CVQ_UniButtonLookState::CVQ_UniButtonLookState()
    : colors(VQB_CLR_COUNT, Opaque(0, 0, 0)), fonts(4), gdiFonts(4), generic(new tagsVQGUIGenericOptions) {
    colors[VQB_CLR_FRAME] = Opaque(255, 255, 255);
    colors[VQB_CLR_MARKER] = Opaque(255, 0, 0);
    LOGFONTA base;
    GetDefaultFont(&base);
    base.lfHeight = defaultFontHeight;
    for (auto& font : fonts)
        font = SmartPointer<LOGFONTA>(new LOGFONTA(base));
    border = tagsVQBBorderStyle{VQB_BST_DOTTED, 2, {0, 0, 0, 0}, 6, 6, 0, 0};
    for (RECT& source : sources)
        source = RECT{0, 0, 0, 0};
    tagsVQGUIGenericOptions& g = *generic;
    g.type = VQB_GENERIC_HORIZONTAL;
    g.borders = RECT{10, 0, 10, 0};
    g.left = 4;
    g.top = 2;
    g.right = 4;
    g.bottom = 2;
    g.center = 1;
    g.quality = 1;
}

CVQ_UniButtonGUIBase::CVQ_UniButtonGUIBase() : m_state(new CVQ_UniButtonLookState) {}

CVQ_UniButtonGUIBase::~CVQ_UniButtonGUIBase() = default;

void CVQ_UniButtonGUIBase::SetDirty(CVQ_ControlBase*) {
    if (m_state) m_state->flags &= ~kUpToDate;
}

bool CVQ_UniButtonGUIBase::IsUpToDate() const {
    return m_state && (m_state->flags & kUpToDate) != 0;
}

void CVQ_UniButtonGUIBase::OnPropertyChanged(CVQ_Sender*, UINT propertyId) {
    if (propertyId == VQPROP_STATE) SetDirty();
}

BYTE CVQ_UniButtonGUIBase::GetAlpha() const {
    return m_state ? m_state->alpha : 255;
}

void CVQ_UniButtonGUIBase::SetAlpha(BYTE alpha) {
    m_state->alpha = alpha;
    SetDirty();
}

RGBAColor<short> CVQ_UniButtonGUIBase::GetTextColor() const {
    return GetColor(VQB_CLR_TEXT);
}

void CVQ_UniButtonGUIBase::SetTextColor(RGBAColor<short> color) {
    SetColor(VQB_CLR_TEXT, color);
}

CVQRect<int> CVQ_UniButtonGUIBase::GetTextMargins() const {
    if (!m_state) return CVQRect<int>();
    const RECT& m = m_state->margins;
    return CVQRect<int>(m.left, m.top, m.right, m.bottom);
}

void CVQ_UniButtonGUIBase::SetTextMargins(CVQRect<int> margins) {
    m_state->margins = RECT{margins.left, margins.top, margins.right, margins.bottom};
    SetDirty();
}

UINT CVQ_UniButtonGUIBase::GetTextFormat() const {
    return m_state ? m_state->format : 0;
}

void CVQ_UniButtonGUIBase::SetTextFormat(UINT format) {
    m_state->format = format;
    SetDirty();
}

int CVQ_UniButtonGUIBase::GetAdvancedTextMode() const {
    return m_state ? m_state->angle : 0;
}

void CVQ_UniButtonGUIBase::SetAdvancedTextMode(int mode) {
    if (m_state->angle != mode) {
        // Every GDI font carries the angle.
        for (auto& font : m_state->gdiFonts)
            font = SmartPointer<CFont>();
    }
    m_state->angle = mode;
    SetDirty();
}

UINT CVQ_UniButtonGUIBase::GetTextPlacement() const {
    return m_state ? m_state->placement : 0;
}

void CVQ_UniButtonGUIBase::SetTextPlacement(UINT placement) {
    m_state->placement = placement;
    SetDirty();
}

RGBAColor<short> CVQ_UniButtonGUIBase::GetColor(int slot) const {
    if (!m_state || slot < 0 || slot >= VQB_CLR_COUNT) return RGBAColor<short>();
    return m_state->colors[slot];
}

void CVQ_UniButtonGUIBase::SetColor(int slot, RGBAColor<short> color) {
    if (slot < 0 || slot >= VQB_CLR_COUNT) return;
    m_state->colors[slot] = color;
    const bool textColor =
        slot == VQB_CLR_TEXT || slot == VQB_CLR_HILITE || slot == VQB_CLR_PRESSED || slot == VQB_CLR_DISABLED;
    if (!textColor) SetDirty();
}

CVQSize<int> CVQ_UniButtonGUIBase::GetMinTextExtent() const {
    return m_state ? CVQSize<int>(m_state->minExtent.cx, m_state->minExtent.cy) : CVQSize<int>();
}

void CVQ_UniButtonGUIBase::SetMinTextExtent(CVQSize<int> extent) {
    m_state->minExtent = SIZE{extent.cx, extent.cy};
    SetDirty();
}

CVQSize<int> CVQ_UniButtonGUIBase::GetMaxTextExtent() const {
    return m_state ? CVQSize<int>(m_state->maxExtent.cx, m_state->maxExtent.cy) : CVQSize<int>();
}

void CVQ_UniButtonGUIBase::SetMaxTextExtent(CVQSize<int> extent) {
    m_state->maxExtent = SIZE{extent.cx, extent.cy};
    SetDirty();
}

tagsVQBBorderStyle CVQ_UniButtonGUIBase::GetBorderStyle() const {
    return m_state ? m_state->border : tagsVQBBorderStyle{};
}

void CVQ_UniButtonGUIBase::SetBorderStyle(tagsVQBBorderStyle border) {
    m_state->border = border;
    m_state->colors[VQB_CLR_FRAME] =
        Opaque(GetRValue(border.color), GetGValue(border.color), GetBValue(border.color));
}

UINT CVQ_UniButtonGUIBase::GetMarkerStyle() const {
    return m_state ? m_state->markerStyle : 0;
}

void CVQ_UniButtonGUIBase::SetMarkerStyle(UINT style) {
    m_state->markerStyle = style;
}

CVQRect<int> CVQ_UniButtonGUIBase::GetMarkerRect() const {
    if (!m_state) return CVQRect<int>();
    const RECT& r = m_state->markerRect;
    return CVQRect<int>(r.left, r.top, r.right, r.bottom);
}

void CVQ_UniButtonGUIBase::SetMarkerRect(CVQRect<int> rect) {
    m_state->markerRect = RECT{rect.left, rect.top, rect.right, rect.bottom};
}

SmartPointer<CVQ_DIB> CVQ_UniButtonGUIBase::GetCurrentDIB() const {
    return m_state ? m_state->dibs[VQB_SLOT_CURRENT] : SmartPointer<CVQ_DIB>();
}

void CVQ_UniButtonGUIBase::SetCurrentDIB(SmartPointer<CVQ_DIB> dib) {
    if (m_state->dibs[VQB_SLOT_CURRENT] == dib) return;
    m_state->dibs[VQB_SLOT_CURRENT] = dib;
    SetDirty();
}

SmartPointer<CVQ_DIB> CVQ_UniButtonGUIBase::GetStateDIB(int kind) const {
    if (!m_state || kind < 0 || kind >= VQB_COUNT_DIBS) return SmartPointer<CVQ_DIB>();
    return m_state->dibs[1 + kind];
}

void CVQ_UniButtonGUIBase::SetStateDIB(int kind, SmartPointer<CVQ_DIB> dib) {
    if (kind < 0 || kind >= VQB_COUNT_DIBS) return;
    // The old picture goes with its last holder: another holder (the current slot, a cache) keeps it whole.
    m_state->dibs[1 + kind] = dib;
    SetDirty();
}

CVQ_DIB* CVQ_UniButtonGUIBase::GetStateDIBByIndex(short index) const {
    return GetStateDIB(index).Get();
}

short CVQ_UniButtonGUIBase::GetHoverDIBIndex() const {
    return m_state ? m_state->hoverIndex : -1;
}

void CVQ_UniButtonGUIBase::SetHoverDIBIndex(short index) {
    m_state->hoverIndex = index;
}

short CVQ_UniButtonGUIBase::GetHoverCheckedDIBIndex() const {
    return m_state ? m_state->hoverCheckedIndex : -1;
}

void CVQ_UniButtonGUIBase::SetHoverCheckedDIBIndex(short index) {
    m_state->hoverCheckedIndex = index;
}

short CVQ_UniButtonGUIBase::GetDisabledDIBIndex() const {
    return m_state ? m_state->disabledIndex : -1;
}

void CVQ_UniButtonGUIBase::SetDisabledDIBIndex(short index) {
    m_state->disabledIndex = index;
}

short CVQ_UniButtonGUIBase::GetDisabledCheckedDIBIndex() const {
    return m_state ? m_state->disabledCheckedIndex : -1;
}

void CVQ_UniButtonGUIBase::SetDisabledCheckedDIBIndex(short index) {
    m_state->disabledCheckedIndex = index;
}

SmartPointer<tagsVQGUIGenericOptions> CVQ_UniButtonGUIBase::GetGenericOptions() const {
    return m_state ? m_state->generic : SmartPointer<tagsVQGUIGenericOptions>();
}

void CVQ_UniButtonGUIBase::SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions> options) {
    m_state->generic = options;
    SetDirty();
}

int CVQ_UniButtonGUIBase::GetNormalDIBSelector() const {
    return m_state ? m_state->normalSelector : 0;
}

void CVQ_UniButtonGUIBase::SetNormalDIBSelector(int selector) {
    m_state->normalSelector = selector;
}

SmartPointer<LOGFONTA> CVQ_UniButtonGUIBase::GetStateFont(int slot) const {
    if (!m_state || slot < 0 || slot >= 4) return SmartPointer<LOGFONTA>();
    return m_state->fonts[slot];
}

void CVQ_UniButtonGUIBase::SetStateFont(int slot, SmartPointer<LOGFONTA> font) {
    if (!font || slot < 0 || slot >= 4) return;
    SmartPointer<LOGFONTA>& stored = m_state->fonts[slot];
    if (stored && std::memcmp(stored.Get(), font.Get(), sizeof(LOGFONTA)) == 0) return;
    stored = font;
    m_state->gdiFonts[slot] = SmartPointer<CFont>();
    SetDirty();
}

SmartPointer<CFont> CVQ_UniButtonGUIBase::GetFont() const {
    return m_state ? m_state->font : SmartPointer<CFont>();
}

HICON CVQ_UniButtonGUIBase::GetIcon() const {
    return m_state ? m_state->icon : NULL;
}

void CVQ_UniButtonGUIBase::SetIcon(HICON icon) {
    m_state->icon = icon;
    SetDirty();
}

CVQRect<int> CVQ_UniButtonGUIBase::GetIconRect() const {
    if (!m_state) return CVQRect<int>();
    const RECT& r = m_state->iconRect;
    return CVQRect<int>(r.left, r.top, r.right, r.bottom);
}

void CVQ_UniButtonGUIBase::SetIconRect(CVQRect<int> rect) {
    m_state->iconRect = RECT{rect.left, rect.top, rect.right, rect.bottom};
    SetDirty();
}

RECT CVQ_UniButtonGUIBase::GetSourceRect(int kind) const {
    if (!m_state || kind < 0 || kind >= VQB_COUNT_DIBS) return RECT{0, 0, 0, 0};
    return m_state->sources[kind];
}

int CVQ_UniButtonGUIBase::CutStateDIB(int kind, const CVQ_DIBBase* skin, const RECT* source,
                                      CVQ_ControlBase* control) {
    if (skin == nullptr || source == nullptr || control == nullptr || skin->IsEmpty()) return 0;
    const RECT s = *source;
    if (IsEmptyRect(s) || s.left < 0 || s.top < 0 || s.right > skin->GetWidth() ||
        s.bottom > std::abs(skin->GetHeight()))
        return 0;
    if (kind < 0 || kind >= VQB_COUNT_DIBS) return 0;
    m_state->sources[kind] = s;
    SmartPointer<CVQ_DIB> made(new CVQ_DIB);
    const bool ok = (control->GetOptions() & VQB_GENERIC_GRAPHICS) != 0
                        ? GenerateStateDIB(made.Get(), skin, &s, control)
                        : made->CopyFrom(skin, &s);
    if (!ok) return 0;
    SetStateDIB(kind, made);
    if (kind == VQB_DIB_STANDARD) SetCurrentDIB(made);
    return 1;
}

bool CVQ_UniButtonGUIBase::GenerateStateDIB(CVQ_DIB* target, const CVQ_DIBBase* skin, const RECT* source,
                                            CVQ_ControlBase* control) {
    const SmartPointer<tagsVQGUIGenericOptions> generic = m_state->generic;
    if (!generic) return false;
    const CVQSize<int> size = control->GetSize();
    const UINT options = control->GetOptions();
    const int sourceHeight = source->bottom - source->top;
    target->Free();
    if (generic->type == VQB_GENERIC_GENERATE) {
        const int height = (options & VQB_BITMAP_SIZE) ? sourceHeight : size.cy;
        const DWORD edges[4] = {generic->left, generic->top, generic->right, generic->bottom};
        const bool anyEdge = edges[0] | edges[1] | edges[2] | edges[3];
        return target->CopyFromEx(skin, source, &generic->borders, size.cx, height, generic->center,
                                  anyEdge ? edges : nullptr, generic->quality);
    }
    int height;
    if (options & VQB_MULTILINE)
        height = std::max(size.cy, sourceHeight);
    else
        height = control->GetScaleWithDpi() ? size.cy : sourceHeight;
    const WORD mode = control->GetScaleWithDpi() ? 3 : 6;
    return target->CopyFromEx(skin, source, &generic->borders, size.cx, height, mode, nullptr, 1);
}

void CVQ_UniButtonGUIBase::SelectStateFont(int slot, CVQ_ControlBase*) {
    const SmartPointer<LOGFONTA> description = m_state->fonts[slot];
    if (!description) return;
    SmartPointer<CFont>& made = m_state->gdiFonts[slot];
    if (!made) {
        LOGFONTA copy = *description;
        if (m_state->angle != 0) {
            copy.lfEscapement = m_state->angle * 10;
            copy.lfOrientation = m_state->angle * 10;
        }
        SubstituteFontFace(NULL, &copy, true, 0, 0);
        SmartPointer<CFont> font(new CFont);
        if (!font->CreateFontIndirect(&copy)) return;
        made = font;
    }
    m_state->font = made;
}

CVQSize<int> CVQ_UniButtonGUIBase::GetTextExtent(CVQ_ControlBase* control) {
    if (control == nullptr) return CVQSize<int>();
    const CVQSize<int> controlSize = control->GetSize();
    if ((control->GetState() & VQB_STATE_CAPTION) == 0) return controlSize;
    HDC dc = ::CreateCompatibleDC(NULL);
    if (dc == NULL) return controlSize;
    if (!m_state->font) SelectStateFont(VQB_FONT_NORMAL, control);
    HGDIOBJ previous = m_state->font ? ::SelectObject(dc, static_cast<HFONT>(*m_state->font)) : NULL;
    const CString caption = control->GetCaption();
    const std::string text(static_cast<LPCSTR>(caption));
    auto width = [dc](const std::string& piece) {
        SIZE extent = {0, 0};
        ::GetTextExtentPoint32A(dc, piece.c_str(), static_cast<int>(piece.size()), &extent);
        return extent;
    };
    const SIZE& maxExtent = m_state->maxExtent;
    SIZE result = {0, 0};
    if ((control->GetOptions() & VQB_MULTILINE) == 0) {
        result = width(text);
        if (maxExtent.cx != 0) result.cx = std::min(result.cx, maxExtent.cx);
    } else {
        auto longest = [&](const char* delimiters) {
            LONG best = 0;
            size_t start = 0;
            while (start <= text.size()) {
                const size_t end = std::min(text.find_first_of(delimiters, start), text.size());
                best = std::max(best, width(text.substr(start, end - start)).cx);
                start = end + 1;
            }
            return best;
        };
        result.cx = longest("\n");
        if (maxExtent.cx != 0) result.cx = std::min(result.cx, maxExtent.cx);
        result.cx = std::max(result.cx, longest(" \n"));
        RECT calc = {0, 0, result.cx, 0};
        ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &calc, m_state->format | DT_CALCRECT);
        result.cy = calc.bottom - calc.top;
    }
    if (previous != NULL) ::SelectObject(dc, previous);
    ::DeleteDC(dc);
    if (maxExtent.cy != 0) result.cy = std::min(result.cy, maxExtent.cy);
    if (m_state->minExtent.cx != 0) result.cx = std::max(result.cx, m_state->minExtent.cx);
    if (m_state->minExtent.cy != 0) result.cy = std::max(result.cy, m_state->minExtent.cy);
    const RECT& m = m_state->margins;
    return CVQSize<int>(result.cx + m.left + m.right, result.cy + m.top + m.bottom);
}

CVQ_Sender CVQ_UniButtonGUIBase::MakeSender(CVQ_ControlBase* control) {
    return CVQ_Sender(this, control != nullptr ? control->GetControlID() : 0);
}
