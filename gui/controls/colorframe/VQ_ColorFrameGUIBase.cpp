#include "gui/controls/colorframe/VQ_ColorFrameGUIBase.h"

#include "gui/controls/colorframe/VQColorFrameFlags.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/graphics/IVQMemoryRC.h"

namespace {

RGBAColor<short> SystemSlot(int index) {
    const COLORREF c = ::GetSysColor(index);
    return RGBAColor<short>(GetRValue(c), GetGValue(c), GetBValue(c), 255);
}

} // namespace

DWORD ColorFrameWindowStyle(CVQ_ControlBase* control, bool extended) {
    CWnd* window = dynamic_cast<CWnd*>(control);
    if (window == nullptr || window->GetSafeHwnd() == NULL) return 0;
    return extended ? window->GetExStyle() : window->GetStyle();
}

CVQ_ColorFrameGUIBase::CVQ_ColorFrameGUIBase()
    : frameMargins(&m_self, &CVQ_ColorFrameGUIBase::SetFrameMargins, &CVQ_ColorFrameGUIBase::GetFrameMargins),
      genericOptions(&m_self, &CVQ_ColorFrameGUIBase::SetGenericOptions,
                     &CVQ_ColorFrameGUIBase::GetGenericOptions),
      captionFont(&m_self, &CVQ_ColorFrameGUIBase::SetCaptionFont, &CVQ_ColorFrameGUIBase::GetCaptionFont),
      captionHeight(&m_self, &CVQ_ColorFrameGUIBase::SetCaptionHeight,
                    &CVQ_ColorFrameGUIBase::GetCaptionHeight),
      transparencyColor(&m_self, &CVQ_ColorFrameGUIBase::SetTransparencyColor), m_bands(1, 1, 1, 1),
      m_self(this) {
    m_colors[0] = RGBAColor<short>(0, 0, 0, 255);
    m_colors[1] = RGBAColor<short>(128, 128, 128, 255);
    m_colors[2] = RGBAColor<short>(192, 192, 192, 255);
    m_colors[3] = RGBAColor<short>(255, 255, 255, 255);
    m_colors[4] = RGBAColor<short>(1, 1, 1, 255);
    m_colors[5] = SystemSlot(COLOR_BTNFACE);
    m_colors[6] = SystemSlot(COLOR_3DLIGHT);
    m_colors[7] = SystemSlot(COLOR_BTNHIGHLIGHT);
    m_colors[8] = SystemSlot(COLOR_BTNSHADOW);
    m_colors[9] = SystemSlot(COLOR_3DDKSHADOW);
    m_colors[10] = RGBAColor<short>(0, 0, 0, 255);
    m_colors[11] = RGBAColor<short>(255, 255, 255, 255);
    m_colors[12] = RGBAColor<short>(0, 0, 0, 255);
}

CVQ_ColorFrameGUIBase::~CVQ_ColorFrameGUIBase() {
    m_self = nullptr;
}

void CVQ_ColorFrameGUIBase::SetDirty(CVQ_ControlBase*) {
    m_nDirty = 1;
}

bool CVQ_ColorFrameGUIBase::IsUpToDate() const {
    return m_nDirty == 0;
}

void CVQ_ColorFrameGUIBase::DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}
void CVQ_ColorFrameGUIBase::DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}
void CVQ_ColorFrameGUIBase::DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}
void CVQ_ColorFrameGUIBase::DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

BYTE CVQ_ColorFrameGUIBase::GetAlpha() const {
    return 0;
}
void CVQ_ColorFrameGUIBase::SetAlpha(BYTE) {}
RGBAColor<short> CVQ_ColorFrameGUIBase::GetTextColor() const {
    return RGBAColor<short>();
}
void CVQ_ColorFrameGUIBase::SetTextColor(RGBAColor<short>) {}
CVQRect<int> CVQ_ColorFrameGUIBase::GetTextMargins() const {
    return CVQRect<int>();
}
void CVQ_ColorFrameGUIBase::SetTextMargins(CVQRect<int>) {}
UINT CVQ_ColorFrameGUIBase::GetTextFormat() const {
    return 0;
}
void CVQ_ColorFrameGUIBase::SetTextFormat(UINT) {}

bool CVQ_ColorFrameGUIBase::SetFrameDIB(int, CVQ_DIBBase*, RECT, CVQ_ControlBase*) {
    return false;
}
CVQRect<int> CVQ_ColorFrameGUIBase::GetFrameMargins() const {
    return m_bands;
}
void CVQ_ColorFrameGUIBase::SetFrameMargins(CVQRect<int> margins) {
    m_bands = margins;
    m_nDirty = 1;
}
int CVQ_ColorFrameGUIBase::GetCaptionHeight() const {
    return 0;
}
void CVQ_ColorFrameGUIBase::SetCaptionHeight(int) {}
SmartPointer<LOGFONTA> CVQ_ColorFrameGUIBase::GetCaptionFont() const {
    return SmartPointer<LOGFONTA>();
}
void CVQ_ColorFrameGUIBase::SetCaptionFont(SmartPointer<LOGFONTA>) {}
SmartPointer<tagsVQGUIGenericOptions> CVQ_ColorFrameGUIBase::GetGenericOptions() const {
    return SmartPointer<tagsVQGUIGenericOptions>();
}
void CVQ_ColorFrameGUIBase::SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions>) {}
void CVQ_ColorFrameGUIBase::SetTransparencyColor(RGBAColor<short>) {}

void CVQ_ColorFrameGUIBase::SetColorSlot(UINT slot, RGBAColor<short> color) {
    if (slot >= VQCOLF_SLOT_COUNT) return;
    m_colors[slot] = color;
    m_nDirty = 1;
}

RGBAColor<short> CVQ_ColorFrameGUIBase::GetColorSlot(UINT slot) const {
    return slot < VQCOLF_SLOT_COUNT ? m_colors[slot] : RGBAColor<short>();
}

void CVQ_ColorFrameGUIBase::OnPropertyChanged(CVQ_Sender*, UINT) {}

COLORREF CVQ_ColorFrameGUIBase::ToColorRef(const RGBAColor<short>& color) {
    return RGB(color.r, color.g, color.b);
}

bool CVQ_ColorFrameGUIBase::Prepare(IVQMemoryRC* rc, CVQ_ControlBase* control, CDC** dc, RECT* rect) {
    if (rc == nullptr || control == nullptr) return false;
    *dc = rc->GetDC();
    if (*dc == nullptr || (*dc)->GetSafeHdc() == NULL) return false;
    const CVQSize<int> size = control->GetSize();
    *rect = RECT{0, 0, size.cx, size.cy};
    return true;
}

void CVQ_ColorFrameGUIBase::Draw(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    CDC* dc = nullptr;
    RECT rect;
    if (!Prepare(rc, control, &dc, &rect)) return;
    const UINT flags = control->GetOptions();
    if (flags & VQCOLF_FLG_SOLID) dc->FillSolidRect(&rect, ToColorRef(m_colors[VQCOLF_SLOT_FILL]));
    if (flags & VQCOLF_FLG_SIMPLE) DrawBands(dc, rect);
    if (flags & VQCOLF_FLG_AS_LINE) DrawEtchedLine(dc, rect, control);
    m_nDirty = 0;
}

void CVQ_ColorFrameGUIBase::DrawBands(CDC* dc, const RECT& r) {
    const COLORREF c = ToColorRef(m_colors[VQCOLF_SLOT_FRAME]);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    dc->FillSolidRect(r.left, r.top, w, m_bands.top, c);
    dc->FillSolidRect(r.right - m_bands.right, r.top, m_bands.right, h, c);
    dc->FillSolidRect(r.left, r.bottom - m_bands.bottom, w, m_bands.bottom, c);
    dc->FillSolidRect(r.left, r.top, m_bands.left, h, c);
}

void CVQ_ColorFrameGUIBase::DrawEtchedLine(CDC* dc, const RECT& r, CVQ_ControlBase* control) {
    const int s = (ColorFrameWindowStyle(control, true) & WS_EX_STATICEDGE) ? -1 : 0;
    const int x0 = r.left + s;
    const int y0 = r.top + s;
    const bool vertical = r.bottom - y0 >= r.right - x0;
    CPen light;
    CPen dark;
    light.CreatePen(PS_SOLID, 1, ToColorRef(m_colors[VQCOLF_SLOT_LIGHTLINE]));
    dark.CreatePen(PS_SOLID, 1, ToColorRef(m_colors[VQCOLF_SLOT_DARKLINE]));
    CPen* old = dc->SelectObject(&light);
    dc->MoveTo(x0 + 1, y0 + 1);
    if (vertical)
        dc->LineTo(x0 + 1, r.bottom);
    else
        dc->LineTo(r.right + 1, y0 + 1);
    dc->SelectObject(&dark);
    dc->MoveTo(x0, y0);
    if (vertical)
        dc->LineTo(x0, r.bottom);
    else
        dc->LineTo(r.right, y0);
    dc->SelectObject(old);
}
