/*
 * Draws the plain knob: a solid or image background and, when enabled, a line from the pivot to
 * the point given by the value's angle. DrawNormal and DrawDisabled set or clear the pointer flag
 * and share Draw, which marks the picture up to date when done. Setters of background, colours,
 * pivot and needle reduction clear that mark, as do value events from the knob, so that the next
 * Draw paints again. A size event moves the pivot to the centre of the knob.
 */
#include "gui/controls/knob/VQ_KnobGUIBase.h"

#include "gui/controls/knob/VQ_Knob.h"
#include "gui/skins/VQGUIUtils.h"

#include <cmath>
#include <cstdlib>

// Pure magenta stands for no fill. The test is made after clamping and ignores alpha, so (300, -5,
// 255) counts too.
bool IsNoFillColor(const RGBAColor<short>& color) {
    return ToColorRef(color) == RGB(255, 0, 255);
}

COLORREF ToColorRef(const RGBAColor<short>& color) {
    // The channels are shorts and may leave the byte range: 300 becomes 255, where a bare cast
    // would wrap it to 44.
    auto byte = [](short v) { return static_cast<BYTE>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return RGB(byte(color.r), byte(color.g), byte(color.b));
}

// Null when control is null or is not a knob; Draw relies on this.
CVQ_Knob* KnobOf(CVQ_ControlBase* control) {
    return dynamic_cast<CVQ_Knob*>(control);
}

CVQ_KnobGUIBase::CVQ_KnobGUIBase()
    : backgroundDib(&m_self, &CVQ_KnobGUIBase::SetBackgroundDib, &CVQ_KnobGUIBase::GetBackgroundDib),
      backgroundColor(&m_self, &CVQ_KnobGUIBase::SetBackgroundColor, &CVQ_KnobGUIBase::GetBackgroundColor),
      penColor(&m_self, &CVQ_KnobGUIBase::SetPenColor, &CVQ_KnobGUIBase::GetPenColor),
      defaultColor(&m_self, &CVQ_KnobGUIBase::SetDefaultColor, &CVQ_KnobGUIBase::GetDefaultColor),
      needleReduction(&m_self, &CVQ_KnobGUIBase::SetNeedleReduction, &CVQ_KnobGUIBase::GetNeedleReduction),
      pivot(&m_self, &CVQ_KnobGUIBase::SetPivot, &CVQ_KnobGUIBase::GetPivot),
      startAngle(&m_self, &CVQ_KnobGUIBase::SetStartAngle, &CVQ_KnobGUIBase::GetStartAngle),
      sweep(&m_self, &CVQ_KnobGUIBase::SetSweep, &CVQ_KnobGUIBase::GetSweep), m_self(this) {}

CVQ_KnobGUIBase::~CVQ_KnobGUIBase() {
    // The pen is kept between drawings and owned here. Draw selects the old pen back each time, so
    // it is in no DC when deleted.
    if (m_pen != NULL) ::DeleteObject(m_pen);
    m_self = nullptr;
}

// Without a control the whole look is dirty: its kept image copies are made again.
void CVQ_KnobGUIBase::SetDirty(CVQ_ControlBase* control) {
    if (control == nullptr) m_convertedBackground.Forget();
    // Only the mark is cleared; the painting itself waits for the next Draw.
    m_record.flags &= ~KnobDrawing::kUpToDate;
}

bool CVQ_KnobGUIBase::IsUpToDate() const {
    return (m_record.flags & KnobDrawing::kUpToDate) != 0;
}

void CVQ_KnobGUIBase::DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    m_record.flags |= KnobDrawing::kDrawPointer;
    Draw(rc, control);
}

void CVQ_KnobGUIBase::DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    m_record.flags &= ~KnobDrawing::kDrawPointer;
    Draw(rc, control);
}

// The pointer flag is left as the last DrawNormal or DrawDisabled set it.
void CVQ_KnobGUIBase::DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

void CVQ_KnobGUIBase::DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

BYTE CVQ_KnobGUIBase::GetAlpha() const {
    return m_record.alpha;
}

void CVQ_KnobGUIBase::SetAlpha(BYTE alpha) {
    m_record.alpha = alpha;
}

RGBAColor<short> CVQ_KnobGUIBase::GetTextColor() const {
    return m_record.textColor;
}

void CVQ_KnobGUIBase::SetTextColor(RGBAColor<short> color) {
    m_record.textColor = color;
}

CVQRect<int> CVQ_KnobGUIBase::GetTextMargins() const {
    return m_record.textMargins;
}

void CVQ_KnobGUIBase::SetTextMargins(CVQRect<int> margins) {
    m_record.textMargins = margins;
    SetDirty(nullptr);
}

UINT CVQ_KnobGUIBase::GetTextFormat() const {
    return m_record.textFormat;
}

void CVQ_KnobGUIBase::SetTextFormat(UINT format) {
    m_record.textFormat = format;
    SetDirty(nullptr);
}

BOOL CVQ_KnobGUIBase::SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement, CVQ_ControlBase*) {
    // This look has a background image only; other kinds are refused. Each FALSE leaves the
    // present background in place.
    if (kind != VQK_DIB_BACKGROUND || image == nullptr || image->IsEmpty()) return FALSE;
    const RECT source = {placement.left, placement.top, placement.right, placement.bottom};
    RECT clipped = {0, 0, 0, 0};
    if (IsRectEmpty(&source) || !ClipRectToDIBHeader(&clipped, &image->m_pHeader->bmiHeader, &source))
        return FALSE;
    // The look keeps its own copy of the clipped part, so the caller's image is not held.
    SmartPointer<CVQ_DIB> dib(new CVQ_DIB);
    if (!dib->CopyFrom(image, &clipped)) return FALSE;
    SetBackgroundDib(dib);
    return TRUE;
}

SmartPointer<CVQ_DIB> CVQ_KnobGUIBase::GetDib(int kind) const {
    return kind == VQK_DIB_BACKGROUND ? m_record.backgroundDib : SmartPointer<CVQ_DIB>();
}

SmartPointer<CVQ_DIB> CVQ_KnobGUIBase::GetBackgroundDib() const {
    return m_record.backgroundDib;
}

void CVQ_KnobGUIBase::SetBackgroundDib(SmartPointer<CVQ_DIB> dib) {
    // Free acts on the shared image itself, not just on this reference, so other holders of the
    // old image are affected. Setting the same image again must skip it, or the image about to be
    // kept would be freed.
    if (m_record.backgroundDib.Get() != nullptr && m_record.backgroundDib.Get() != dib.Get())
        m_record.backgroundDib->Free();
    m_record.backgroundDib = dib;
    m_convertedBackground.Forget();
    SetDirty(nullptr);
}

RGBAColor<short> CVQ_KnobGUIBase::GetBackgroundColor() const {
    return m_record.backgroundColor;
}

void CVQ_KnobGUIBase::SetBackgroundColor(RGBAColor<short> color) {
    m_record.backgroundColor = color;
    SetDirty(nullptr);
}

RGBAColor<short> CVQ_KnobGUIBase::GetPenColor() const {
    return m_record.penColor;
}

void CVQ_KnobGUIBase::SetPenColor(RGBAColor<short> color) {
    m_record.penColor = color;
    SetDirty(nullptr);
}

RGBAColor<short> CVQ_KnobGUIBase::GetDefaultColor() const {
    return m_record.defaultColor;
}

void CVQ_KnobGUIBase::SetDefaultColor(RGBAColor<short> color) {
    m_record.defaultColor = color;
    SetDirty(nullptr);
}

int CVQ_KnobGUIBase::GetNeedleReduction() const {
    return m_record.needleReduction;
}

void CVQ_KnobGUIBase::SetNeedleReduction(int reduction) {
    m_record.needleReduction = reduction;
    SetDirty(nullptr);
}

CVQPoint<int> CVQ_KnobGUIBase::GetPivot() const {
    return m_record.pivot;
}

void CVQ_KnobGUIBase::SetPivot(CVQPoint<int> point) {
    m_record.pivot = point;
    SetDirty(nullptr);
}

float CVQ_KnobGUIBase::GetStartAngle() const {
    return m_record.startAngle;
}

void CVQ_KnobGUIBase::SetStartAngle(float degrees) {
    m_record.startAngle = degrees;
}

float CVQ_KnobGUIBase::GetSweep() const {
    return m_record.sweep;
}

void CVQ_KnobGUIBase::SetSweep(float degrees) {
    m_record.sweep = degrees;
}

void CVQ_KnobGUIBase::CentrePivot() {
    if (m_pKnob == nullptr) return;
    const CVQSize<int> size = m_pKnob->GetSize();
    // Integer halves: a knob of 65 by 60 gets the pivot (32, 30).
    SetPivot(CVQPoint<int>(size.cx / 2, size.cy / 2));
}

void CVQ_KnobGUIBase::OnPropertyChanged(CVQ_Sender*, UINT propertyId) {
    // This overwrites a pivot set by hand, so a custom pivot has to be set after the last size
    // change.
    if (propertyId == VQPROP_SIZE) CentrePivot();
    // Only the pointer moves with the value, so the converted background is kept.
    if (propertyId == VQKPROP_VALUE) m_record.flags &= ~KnobDrawing::kUpToDate;
}

// With maximum 100 and value 25, the full circle option gives 25 * 360 / 100 = 90 degrees and
// ignores the start angle. Without it, a sweep of 270 and a start angle of 45 give 67.5 + 45 =
// 112.5. A maximum of 0 or less leaves the pointer at the start.
float CVQ_KnobGUIBase::GetAngle(const CVQ_Knob& knob) const {
    const bool fullCircle = (knob.GetOptions() & VQK_360DEGREES) != 0;
    const long long top = knob.GetMaxValue();
    float angle = 0.0f;
    if (top > 0) {
        long long v = knob.GetValue();
        // SetValue stores numbers unchecked, so the value is limited here to keep the pointer
        // within its sweep.
        v = v < 0 ? 0 : (v > top ? top : v);
        // The sweep loses its fraction: 270.9 counts as 270.
        const long long span = fullCircle ? 360 : static_cast<long long>(m_record.sweep);
        // A 64-bit product: values up to the long range turn without overflow.
        angle = static_cast<float>(v * span) / static_cast<float>(top);
    }
    return fullCircle ? angle : angle + m_record.startAngle;
}

// Angle 0 points straight down and angles grow clockwise, as y grows downwards; pivot.x serves
// both axes. With pivot.x 32 and reduction 8 the length is 24: 0 degrees ends at (32, 56), and 90
// degrees at (8, 31), because 6.2832 is slightly above two pi and the cast cuts 31.9999. A
// reduction above pivot.x makes the length negative and turns the line round.
POINT CVQ_KnobGUIBase::PointerEnd(float angle) const {
    const double theta = angle * 6.2832 / 360.0;
    const int p = m_record.pivot.x;
    const int r = p - m_record.needleReduction;
    return POINT{static_cast<int>(p - std::sin(theta) * r), static_cast<int>(p + std::cos(theta) * r)};
}

void CVQ_KnobGUIBase::Draw(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    CVQ_Knob* knob = KnobOf(control);
    CDC* dc = rc != nullptr ? rc->GetDC() : nullptr;
    // Leaving here does not set the up-to-date mark, so a later call tries again.
    if (dc == nullptr || knob == nullptr) return;
    // The picture can be reused only where the RC has a DC of its own; otherwise it is painted
    // each time.
    if (IsUpToDate() && rc->HasOwnDC()) return;
    const CVQSize<int> size = knob->GetSize();
    // A real colour hides the image. With the no-fill colour and no image, nothing is painted
    // behind the pointer.
    if (!IsNoFillColor(m_record.backgroundColor)) {
        dc->FillSolidRect(0, 0, size.cx, size.cy, ToColorRef(m_record.backgroundColor));
    } else if (CVQ_DIB* background = m_record.backgroundDib.Get()) {
        // Transparent knobs are drawn keyed. Others use the converted copy, and the plain Draw
        // steps in when DrawPart fails.
        if (knob->GetOptions() & VQK_TRANSPARENT)
            background->DrawKeyed(dc, 0, 0);
        else if (!m_convertedBackground.DrawPart(dc->GetSafeHdc(), background, 0, 0, background->GetWidth(),
                                                 std::abs(background->GetHeight()), 0, 0))
            background->Draw(dc, 0, 0, SRCCOPY, 255);
    }
    if (m_record.flags & KnobDrawing::kDrawPointer) {
        // The stored numbers are compared without clamping, so a value of 120 and a default of 100
        // differ even when the maximum is 100.
        const bool atDefault = knob->GetValue() == knob->GetDefaultValue();
        const COLORREF colour = ToColorRef(atDefault ? m_record.defaultColor : m_record.penColor);
        const POINT end = PointerEnd(GetAngle(*knob));
        const int p = m_record.pivot.x;
        HDC hdc = dc->GetSafeHdc();
        // The pen is made anew only when the colour changes, such as on reaching or leaving the
        // default value.
        if (m_pen == NULL || m_penColour != colour) {
            if (m_pen != NULL) ::DeleteObject(m_pen);
            m_pen = ::CreatePen(PS_SOLID, 2, colour);
            m_penColour = colour;
        }
        // The old pen must go back in after the line: GDI does not delete a pen that is still
        // selected.
        HGDIOBJ old = ::SelectObject(hdc, m_pen);
        ::MoveToEx(hdc, p, p, nullptr);
        ::LineTo(hdc, end.x, end.y);
        ::SelectObject(hdc, old);
    }
    // Set for an RC without its own DC too, where the test at the top does not rely on it.
    m_record.flags |= KnobDrawing::kUpToDate;
}
