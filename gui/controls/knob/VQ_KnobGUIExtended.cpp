/*
 * Paints a knob in three layers: the background image, an indicator clipped to a sector that grows
 * with the angle, and a knob image rotated to that angle. DrawNormal and DrawDisabled both end in
 * Draw, which gets the angle from the base's GetAngle and passes it to DrawIndicator and
 * DrawKnobImage. Pivot and background come from the base's Record(), while the other images, the
 * rest point and the up-to-date flag are held here. The setters and a value event clear that flag;
 * the next Draw repaints and sets it again.
 */
#include "gui/controls/knob/VQ_KnobGUIExtended.h"

#include "gui/controls/knob/VQ_Knob.h"
#include "gui/graphics/VQGDIPlusText.h"
#include "gui/skins/VQGUIUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const float kPi = 3.1415927f;

// A plain cast cuts towards zero; this rounds halves outwards on both sides of it: 2.5 becomes 3
// and -2.5 becomes -3.
LONG RoundHalfAway(float v) {
    return static_cast<LONG>(v < 0 ? std::ceil(v - 0.5f) : std::floor(v + 0.5f));
}

POINT Turned(CVQPoint<int> centre, CVQPoint<int> point, float degrees) {
    CVQPoint<float> result;
    RotatePoint(result, CVQPoint<float>(static_cast<float>(centre.x), static_cast<float>(centre.y)),
                CVQPoint<float>(static_cast<float>(point.x), static_cast<float>(point.y)), degrees * kPi / 180.0f);
    return POINT{RoundHalfAway(result.x), RoundHalfAway(result.y)};
}

// Cuts the placement, clipped to the image, into a new image. On failure *out stays untouched, so
// SetDib can give up with the current images still in place.
bool CopyPart(CVQ_DIBBase* image, const CVQRect<int>& placement, SmartPointer<CVQ_DIB>* out) {
    if (image == nullptr || image->IsEmpty()) return false;
    const RECT source = {placement.left, placement.top, placement.right, placement.bottom};
    RECT clipped = {0, 0, 0, 0};
    if (IsRectEmpty(&source) || !ClipRectToDIBHeader(&clipped, &image->m_pHeader->bmiHeader, &source))
        return false;
    SmartPointer<CVQ_DIB> dib(new CVQ_DIB);
    if (!dib->CopyFrom(image, &clipped)) return false;
    *out = dib;
    return true;
}

} // namespace

// The properties take the address of m_selfExtended, not its value, so it does no harm that this
// member, declared last, is initialised after them.
CVQ_KnobGUIExtended::CVQ_KnobGUIExtended()
    : indicatorDib(&m_selfExtended, &CVQ_KnobGUIExtended::SetIndicatorDib, &CVQ_KnobGUIExtended::GetIndicatorDib),
      knobDib(&m_selfExtended, &CVQ_KnobGUIExtended::SetKnobDib, &CVQ_KnobGUIExtended::GetKnobDib),
      m_selfExtended(this) {}

CVQ_KnobGUIExtended::~CVQ_KnobGUIExtended() {
    m_selfExtended = nullptr;
}

// The base setters (pivot, colours, background) mark the look dirty without a control: they change
// this picture too.
void CVQ_KnobGUIExtended::SetDirty(CVQ_ControlBase* control) {
    CVQ_KnobGUIBase::SetDirty(control);
    // The converted copy depends on the indicator image alone, so a call for one control keeps it.
    if (control == nullptr) m_convertedIndicator.Forget();
    m_flags &= ~KnobDrawing::kUpToDate;
}

bool CVQ_KnobGUIExtended::IsUpToDate() const {
    return (m_flags & KnobDrawing::kUpToDate) != 0;
}

void CVQ_KnobGUIExtended::DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    m_flags |= KnobDrawing::kDrawPointer;
    Draw(rc, control);
}

void CVQ_KnobGUIExtended::DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    m_flags &= ~KnobDrawing::kDrawPointer;
    Draw(rc, control);
}

// Alpha, text colour, margins and format are kept in this class; setting them here leaves the
// base's Record() unchanged.
BYTE CVQ_KnobGUIExtended::GetAlpha() const {
    return m_alpha;
}

void CVQ_KnobGUIExtended::SetAlpha(BYTE alpha) {
    m_alpha = alpha;
    m_flags &= ~KnobDrawing::kUpToDate;
}

RGBAColor<short> CVQ_KnobGUIExtended::GetTextColor() const {
    return m_textColor;
}

void CVQ_KnobGUIExtended::SetTextColor(RGBAColor<short> color) {
    m_textColor = color;
    m_flags &= ~KnobDrawing::kUpToDate;
}

CVQRect<int> CVQ_KnobGUIExtended::GetTextMargins() const {
    return m_textMargins;
}

void CVQ_KnobGUIExtended::SetTextMargins(CVQRect<int> margins) {
    m_textMargins = margins;
    m_flags &= ~KnobDrawing::kUpToDate;
}

UINT CVQ_KnobGUIExtended::GetTextFormat() const {
    return m_textFormat;
}

void CVQ_KnobGUIExtended::SetTextFormat(UINT format) {
    m_textFormat = format;
    m_flags &= ~KnobDrawing::kUpToDate;
}

BOOL CVQ_KnobGUIExtended::SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement,
                                 CVQ_ControlBase* control) {
    if (kind == VQK_DIB_BACKGROUND) {
        CVQ_KnobGUIBase::SetDib(kind, image, placement, control);
        return FALSE;
    }
    SmartPointer<CVQ_DIB> part;
    if (kind != VQK_DIB_INDICATOR && kind != VQK_DIB_KNOB) return FALSE;
    if (!CopyPart(image, placement, &part)) return FALSE;
    if (kind == VQK_DIB_INDICATOR)
        SetIndicatorDib(part);
    else
        SetKnobDib(part);
    return TRUE;
}

SmartPointer<CVQ_DIB> CVQ_KnobGUIExtended::GetDib(int) const {
    return SmartPointer<CVQ_DIB>();
}

// Replaces the base handler without calling it, so a size event does not centre the pivot here.
// While pivot x is 0, IndicatorCentre and DrawKnobImage use the middle of the background instead.
void CVQ_KnobGUIExtended::OnPropertyChanged(CVQ_Sender*, UINT propertyId) {
    if (propertyId == VQKPROP_VALUE) m_flags &= ~KnobDrawing::kUpToDate;
}

SmartPointer<CVQ_DIB> CVQ_KnobGUIExtended::GetIndicatorDib() const {
    return m_indicatorDib;
}

void CVQ_KnobGUIExtended::SetIndicatorDib(SmartPointer<CVQ_DIB> dib) {
    m_indicatorDib = dib;
    m_convertedIndicator.Forget();
    m_flags &= ~KnobDrawing::kUpToDate;
}

SmartPointer<CVQ_DIB> CVQ_KnobGUIExtended::GetKnobDib() const {
    return m_knobDib;
}

// Has no converted copy to forget: DrawKnobImage turns the image afresh on each repaint.
void CVQ_KnobGUIExtended::SetKnobDib(SmartPointer<CVQ_DIB> dib) {
    m_knobDib = dib;
    m_flags &= ~KnobDrawing::kUpToDate;
}

// Only x decides whether a pivot is set, so (0, 40) counts as unset. GetHeight can be negative, as
// DIB heights mark the row order by sign, hence the abs: a 101 x 80 background gives (50, 40).
CVQPoint<int> CVQ_KnobGUIExtended::IndicatorCentre() const {
    const CVQPoint<int> pivotPoint = Record().pivot;
    if (pivotPoint.x != 0) return pivotPoint;
    const CVQ_DIB* background = Record().backgroundDib.Get();
    if (background == nullptr || background->IsEmpty()) return CVQPoint<int>();
    return CVQPoint<int>(background->GetWidth() / 2, std::abs(background->GetHeight()) / 2);
}

// Does nothing without a background image, so that must be set first. The point is worked out
// once: after a change of pivot or background this has to be called again. With a 100 x 100
// background, no pivot and 0 degrees it is (50, 100).
void CVQ_KnobGUIExtended::SetIndicatorStart(float degrees) {
    const CVQ_DIB* background = Record().backgroundDib.Get();
    if (background == nullptr || background->IsEmpty()) return;
    const CVQPoint<int> centre = IndicatorCentre();
    const POINT rest = Turned(centre, CVQPoint<int>(centre.x, std::abs(background->GetHeight())), degrees);
    m_restPoint = CVQPoint<int>(rest.x, rest.y);
    m_flags &= ~KnobDrawing::kUpToDate;
}

// Walks from the centre to the rest point, then round the knob's corners already passed, to the
// end point at the angle. The corners lie at 45, 135, 225 and 315 degrees, as on a square knob.
// For 100 x 100, centre and rest point as above and 180 degrees, the points are (50,50), (50,100),
// (0,100), (0,0), (50,0): the left half. At most 7 points are written, and the caller's array must
// hold them.
int CVQ_KnobGUIExtended::IndicatorPolygon(float angle, int w, int h, POINT* points) const {
    const CVQPoint<int> c = IndicatorCentre();
    int n = 0;
    points[n++] = POINT{c.x, c.y};
    if (m_restPoint.x != 0) points[n++] = POINT{m_restPoint.x, m_restPoint.y};
    if (angle > 45.0f) points[n++] = POINT{0, h};
    if (angle > 135.0f) points[n++] = POINT{0, 0};
    if (angle > 225.0f) points[n++] = POINT{w, 0};
    if (angle > 315.0f) points[n++] = POINT{w, h};
    points[n++] = Turned(c, CVQPoint<int>(c.x, h), angle);
    return n;
}

void CVQ_KnobGUIExtended::DrawIndicator(CDC* dc, float angle, int w, int h) {
    CVQ_DIB* indicator = m_indicatorDib.Get();
    if (indicator == nullptr || indicator->IsEmpty() || Record().backgroundDib.Get() == nullptr) return;
    POINT points[8];
    const int count = IndicatorPolygon(angle, w, h, points);
    // The region limits the drawing to the sector. GDI clips with its own copy, so the region can
    // be deleted afterwards, and selecting NULL lifts the clip, without which the knob image drawn
    // next would be cut too.
    HRGN region = ::CreatePolygonRgn(points, count, WINDING);
    if (region == NULL) return;
    HDC hdc = dc->GetSafeHdc();
    ::SelectClipRgn(hdc, region);
    const CVQPoint<int> c = IndicatorCentre();
    const int iw = indicator->GetWidth();
    const int ih = std::abs(indicator->GetHeight());
    const int x = c.x - iw / 2;
    const int y = c.y - ih / 2;
    if (!m_convertedIndicator.DrawPart(hdc, indicator, x, y, iw, ih, 0, 0)) indicator->Draw(dc, x, y, SRCCOPY, 255);
    ::SelectClipRgn(hdc, NULL);
    ::DeleteObject(region);
}

void CVQ_KnobGUIExtended::DrawKnobImage(CDC* dc, float angle) {
    CVQ_DIB* image = m_knobDib.Get();
    if (image == nullptr || image->IsEmpty()) return;
    const int width = image->GetWidth();
    const int height = std::abs(image->GetHeight());
    const int e = std::max(width, height);
    CVQPoint<int> at;
    if (Record().pivot.x != 0) {
        at = CVQPoint<int>(Record().pivot.x - width / 2, Record().pivot.y - height / 2);
    } else {
        const CVQ_DIB* background = Record().backgroundDib.Get();
        if (background == nullptr || background->IsEmpty()) return;
        at = CVQPoint<int>(background->GetWidth() / 2 - width / 2, std::abs(background->GetHeight()) / 2 - height / 2);
    }
    // The buffer is a square with the image's longer side and is reused while side and bit depth
    // match; a 60 x 40 image gets 60 x 60.
    if (m_rotated.IsEmpty() || m_rotated.GetWidth() != e || std::abs(m_rotated.GetHeight()) != e ||
        m_rotated.GetBitCount() != image->GetBitCount()) {
        m_rotated.Free();
        if (!m_rotated.Create(e, e, image->GetBitCount(), 0)) return;
    } else {
        // Pixels the turned image does not reach start empty, as in a new image.
        std::memset(m_rotated.m_pBits, 0, static_cast<size_t>(m_rotated.GetImageSize()));
    }
    m_rotated.RotateFrom(image, e / 2.0f, e / 2.0f, angle);
    // The pixels were rewritten in place, so a bitmap cached from the previous angle must not be
    // drawn again.
    m_rotated.m_dwFlags |= CVQ_DIBBase::eCachedBitmapStale;
    m_rotated.Draw(dc, at.x, at.y, SRCCOPY, 255);
}

void CVQ_KnobGUIExtended::Draw(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    CVQ_Knob* knob = KnobOf(control);
    CDC* dc = rc != nullptr ? rc->GetDC() : nullptr;
    if (dc == nullptr || knob == nullptr) return;
    // Skipping is possible only if rc has its own DC, which still holds the last picture;
    // otherwise each call must paint.
    if (IsUpToDate() && rc->HasOwnDC()) return;
    if (CVQ_DIB* background = Record().backgroundDib.Get()) {
        if (rc->IsTransparent()) rc->Clear();
        if (!ConvertedBackground().DrawPartToMemoryRC(rc, background, 0, 0, background->GetWidth(),
                                                     std::abs(background->GetHeight()), 0, 0))
            background->DrawToMemoryRC(rc, 0, 0, SRCCOPY);
    }
    const float angle = GetAngle(*knob);
    const CVQSize<int> size = knob->GetSize();
    // The order matters: the knob image goes over the indicator, and both over the background.
    DrawIndicator(dc, angle, size.cx, size.cy);
    DrawKnobImage(dc, angle);
    m_flags |= KnobDrawing::kUpToDate;
}
