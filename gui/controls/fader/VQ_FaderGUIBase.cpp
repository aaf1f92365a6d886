/*
 * Holds the look's drawing data, converts values to track positions and back, and places and
 * hit-tests the thumb. One FaderDrawing record is shared by the setters, getters and property
 * members; a change to the background also drops the cached track picture. The geometry depends on
 * order: UpdateTrackRange sets the track's ends from the control and thumb sizes, ValueToPos maps
 * a value between them, and PlaceThumb turns thumbPos into the rectangle that HitThumb tests.
 * PosToValue goes the other way for mouse points. Value events from the fader arrive in
 * OnPropertyChanged and refresh thumbPos.
 */
#include "gui/controls/fader/VQ_FaderGUIBase.h"

#include "gui/controls/fader/VQ_Fader.h"
#include "gui/controls/fader/VQ_FaderTrackCache.h"

#include <cmath>
#include <cstdlib>

namespace {

RGBAColor<short> Colour(short r, short g, short b) {
    return RGBAColor<short>(r, g, b, 255);
}

SmartPointer<tagsVQGUIGenericOptions> DefaultBackgroundGeneric() {
    SmartPointer<tagsVQGUIGenericOptions> options(new tagsVQGUIGenericOptions);
    options->type = VQF_GENERIC_HORIZONTAL;
    // The borders are widths in a RECT, not a rectangle: 10 on the left and right, none at the top
    // and bottom.
    options->borders = RECT{10, 0, 10, 0};
    options->left = 4;
    options->top = 2;
    options->right = 4;
    options->bottom = 2;
    options->center = 1;
    options->quality = 1;
    return options;
}

// Differences of the range in 64 bits, so that wide ranges do not overflow.
double Span(int minimum, int maximum) {
    // From -2000000000 to 2000000000 this gives 4000000000, and a double holds any difference of
    // two ints exactly.
    return static_cast<double>(static_cast<long long>(maximum) - minimum);
}

} // namespace

FaderDrawing::FaderDrawing()
    : colours{Colour(13, 13, 128), Colour(50, 50, 50), Colour(50, 50, 50), Colour(240, 13, 13),
              Colour(190, 190, 190), Colour(50, 50, 50)},
      thumbStyle(new tagsVQFThumbStyle), backgroundGeneric(DefaultBackgroundGeneric()),
      thumbGeneric(new tagsVQGUIGenericOptions) {}

// The properties are given the address of m_self, so none of them may be used before both m_self
// and m_drawing are set.
CVQ_FaderGUIBase::CVQ_FaderGUIBase()
    : thumbPos(&m_self, &CVQ_FaderGUIBase::SetThumbPos, &CVQ_FaderGUIBase::GetThumbPos),
      trackEnd(&m_self, &CVQ_FaderGUIBase::SetTrackEnd, &CVQ_FaderGUIBase::GetTrackEnd),
      trackStart(&m_self, &CVQ_FaderGUIBase::SetTrackStart, &CVQ_FaderGUIBase::GetTrackStart),
      defaultPos(&m_self, &CVQ_FaderGUIBase::SetDefaultPos, &CVQ_FaderGUIBase::GetDefaultPos),
      thumbSize(&m_self, &CVQ_FaderGUIBase::SetThumbSize, &CVQ_FaderGUIBase::GetThumbSize),
      minThumbSize(&m_self, &CVQ_FaderGUIBase::SetMinThumbSize, &CVQ_FaderGUIBase::GetMinThumbSize),
      thumbRect(&m_self, &CVQ_FaderGUIBase::SetThumbRect, &CVQ_FaderGUIBase::GetThumbRect),
      thumbMargins(&m_self, &CVQ_FaderGUIBase::SetThumbMargins, &CVQ_FaderGUIBase::GetThumbMargins),
      thumbSizePercent(&m_self, &CVQ_FaderGUIBase::SetThumbSizePercent, &CVQ_FaderGUIBase::GetThumbSizePercent),
      thumbStyle(&m_self, &CVQ_FaderGUIBase::SetThumbStyle, &CVQ_FaderGUIBase::GetThumbStyle),
      colour0(&m_self, &CVQ_FaderGUIBase::SetColourAt<0>, &CVQ_FaderGUIBase::GetColourAt<0>),
      colour1(&m_self, &CVQ_FaderGUIBase::SetColourAt<1>, &CVQ_FaderGUIBase::GetColourAt<1>),
      colour2(&m_self, &CVQ_FaderGUIBase::SetColourAt<2>, &CVQ_FaderGUIBase::GetColourAt<2>),
      colour3(&m_self, &CVQ_FaderGUIBase::SetColourAt<3>, &CVQ_FaderGUIBase::GetColourAt<3>),
      colour4(&m_self, &CVQ_FaderGUIBase::SetColourAt<4>, &CVQ_FaderGUIBase::GetColourAt<4>),
      colour5(&m_self, &CVQ_FaderGUIBase::SetColourAt<5>, &CVQ_FaderGUIBase::GetColourAt<5>),
      bitmap0(&m_self, &CVQ_FaderGUIBase::SetBitmapAt<0>, &CVQ_FaderGUIBase::GetBitmapAt<0>),
      bitmap1(&m_self, &CVQ_FaderGUIBase::SetBitmapAt<1>, &CVQ_FaderGUIBase::GetBitmapAt<1>),
      bitmap2(&m_self, &CVQ_FaderGUIBase::SetBitmapAt<2>, &CVQ_FaderGUIBase::GetBitmapAt<2>),
      bitmap3(&m_self, &CVQ_FaderGUIBase::SetBitmapAt<3>, &CVQ_FaderGUIBase::GetBitmapAt<3>),
      bitmap4(&m_self, &CVQ_FaderGUIBase::SetBitmapAt<4>, &CVQ_FaderGUIBase::GetBitmapAt<4>),
      bitmap5(&m_self, &CVQ_FaderGUIBase::SetBitmapAt<5>, &CVQ_FaderGUIBase::GetBitmapAt<5>),
      bitmap6(&m_self, &CVQ_FaderGUIBase::SetBitmapAt<6>, &CVQ_FaderGUIBase::GetBitmapAt<6>),
      bitmap7(&m_self, &CVQ_FaderGUIBase::SetBitmapAt<7>, &CVQ_FaderGUIBase::GetBitmapAt<7>),
      backgroundGeneric(&m_self, &CVQ_FaderGUIBase::SetBackgroundGeneric,
                        &CVQ_FaderGUIBase::GetBackgroundGeneric),
      thumbGeneric(&m_self, &CVQ_FaderGUIBase::SetThumbGeneric, &CVQ_FaderGUIBase::GetThumbGeneric),
      indicatorGeneric(&m_self, &CVQ_FaderGUIBase::SetIndicatorGeneric, &CVQ_FaderGUIBase::GetIndicatorGeneric),
      m_self(this), m_drawing(new FaderDrawing) {}

// Without a control the whole look is dirty: the kept track picture is made again from its bitmap.
void CVQ_FaderGUIBase::SetDirty(CVQ_ControlBase* control) {
    if (control == nullptr) DropTrackCache();
    Touch();
}

bool CVQ_FaderGUIBase::IsUpToDate() const {
    // A const method can clear the bit because the record is reached through a pointer. The answer
    // is false in every case, so the look never claims that its last picture can be reused.
    m_drawing->flags &= ~1;
    return false;
}

// The four state entry points all lead to the same Draw, so a difference between states can only
// come from what Draw itself reads.
void CVQ_FaderGUIBase::DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

void CVQ_FaderGUIBase::DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

void CVQ_FaderGUIBase::DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

void CVQ_FaderGUIBase::DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

BYTE CVQ_FaderGUIBase::GetAlpha() const {
    return m_drawing->alpha;
}

void CVQ_FaderGUIBase::SetAlpha(BYTE alpha) {
    m_drawing->alpha = alpha;
    Touch();
}

RGBAColor<short> CVQ_FaderGUIBase::GetTextColor() const {
    // The text colour is slot 0 of the colour table, so SetColour(0, ...) changes it too.
    return m_drawing->colours[0];
}

void CVQ_FaderGUIBase::SetTextColor(RGBAColor<short> color) {
    m_drawing->colours[0] = color;
}

CVQRect<int> CVQ_FaderGUIBase::GetTextMargins() const {
    return m_drawing->textMargins;
}

void CVQ_FaderGUIBase::SetTextMargins(CVQRect<int> margins) {
    m_drawing->textMargins = margins;
    Touch();
}

UINT CVQ_FaderGUIBase::GetTextFormat() const {
    return static_cast<UINT>(m_drawing->textFormat);
}

void CVQ_FaderGUIBase::SetTextFormat(UINT format) {
    m_drawing->textFormat = static_cast<int>(format);
    Touch();
}

long CVQ_FaderGUIBase::GetThumbPos() const {
    return m_drawing->thumbPos;
}

void CVQ_FaderGUIBase::SetThumbPos(long pos) {
    // This is the centre of the thumb along the track, not its edge. The thumb rectangle does not
    // follow until PlaceThumb runs.
    m_drawing->thumbPos = pos;
    Touch();
}

long CVQ_FaderGUIBase::GetTrackEnd() const {
    return m_drawing->trackEnd;
}

// The track's ends are results rather than settings: UpdateTrackRange overwrites them whenever it
// runs, so a value set here lasts only until then.
void CVQ_FaderGUIBase::SetTrackEnd(long pos) {
    m_drawing->trackEnd = pos;
}

long CVQ_FaderGUIBase::GetTrackStart() const {
    return m_drawing->trackStart;
}

void CVQ_FaderGUIBase::SetTrackStart(long pos) {
    m_drawing->trackStart = pos;
}

long CVQ_FaderGUIBase::GetDefaultPos() const {
    return m_drawing->defaultPos;
}

void CVQ_FaderGUIBase::SetDefaultPos(long pos) {
    m_drawing->defaultPos = pos;
}

CVQSize<int> CVQ_FaderGUIBase::GetThumbSize() const {
    return CVQSize<int>(m_drawing->thumbWidth, m_drawing->thumbHeight);
}

void CVQ_FaderGUIBase::SetThumbSize(CVQSize<int> size) {
    // Loading a thumb picture or applying a percentage replaces this size later.
    m_drawing->thumbWidth = size.cx;
    m_drawing->thumbHeight = size.cy;
    Touch();
}

int CVQ_FaderGUIBase::GetMinThumbSize() const {
    return m_drawing->minThumbSize;
}

void CVQ_FaderGUIBase::SetMinThumbSize(int size) {
    // The limit is used when ApplyThumbSizePercent works out a length; a thumb size already stored
    // is not raised here.
    m_drawing->minThumbSize = size;
    Touch();
}

CVQRect<int> CVQ_FaderGUIBase::GetThumbRect() const {
    const RECT& r = m_drawing->thumbRect;
    return CVQRect<int>(r.left, r.top, r.right, r.bottom);
}

void CVQ_FaderGUIBase::SetThumbRect(CVQRect<int> rect) {
    m_drawing->thumbRect = RECT{rect.left, rect.top, rect.right, rect.bottom};
    Touch();
}

CVQRect<int> CVQ_FaderGUIBase::GetThumbMargins() const {
    return m_drawing->thumbMargins;
}

// Stores the margins as they are, while ApplyThumbMargins also shrinks a thumb that no longer
// fits.
void CVQ_FaderGUIBase::SetThumbMargins(CVQRect<int> margins) {
    m_drawing->thumbMargins = margins;
    Touch();
}

float CVQ_FaderGUIBase::GetThumbSizePercent() const {
    return m_drawing->thumbSizePercent;
}

// Records the percentage without touching the thumb's width or height; ApplyThumbSizePercent does
// that work.
void CVQ_FaderGUIBase::SetThumbSizePercent(float percent) {
    m_drawing->thumbSizePercent = percent;
    Touch();
}

SmartPointer<tagsVQFThumbStyle> CVQ_FaderGUIBase::GetThumbStyle() const {
    return m_drawing->thumbStyle;
}

void CVQ_FaderGUIBase::SetThumbStyle(SmartPointer<tagsVQFThumbStyle> style) {
    m_drawing->thumbStyle = style;
    Touch();
}

RGBAColor<short> CVQ_FaderGUIBase::GetColour(int index) const {
    // A bad index yields a default-made colour here and is ignored in SetColour.
    if (index < 0 || index >= static_cast<int>(m_drawing->colours.size())) return RGBAColor<short>();
    return m_drawing->colours[index];
}

void CVQ_FaderGUIBase::SetColour(int index, RGBAColor<short> colour) {
    if (index < 0 || index >= static_cast<int>(m_drawing->colours.size())) return;
    m_drawing->colours[index] = colour;
    Touch();
}

SmartPointer<CVQ_DIB> CVQ_FaderGUIBase::GetBitmap(int slot) const {
    // A bad slot gives an empty pointer, so callers test Get() before using the result.
    if (slot < 0 || slot >= eFaderSlotCount) return SmartPointer<CVQ_DIB>();
    return m_drawing->bitmaps[slot];
}

void CVQ_FaderGUIBase::SetBitmap(int slot, SmartPointer<CVQ_DIB> bitmap) {
    if (slot < 0 || slot >= eFaderSlotCount) return;
    SmartPointer<CVQ_DIB>& held = m_drawing->bitmaps[slot];
    // The old pixels are freed only if the look holds the last reference and the new bitmap is a
    // different one; anyone else still holding the old bitmap keeps it intact.
    if (held.Get() && held.Get() != bitmap.Get() && held.GetRefCount() <= 1) held->Free();
    held = bitmap;
    // The cached track was made from the old background and must not outlive it. The thumb counter
    // goes up on every set, so a picture derived from an earlier thumb can be told from a current
    // one.
    if (slot == eFaderBackground) DropTrackCache();
    if (slot == eFaderThumb) ++m_nThumbGeneration;
    Touch();
}

SmartPointer<tagsVQGUIGenericOptions> CVQ_FaderGUIBase::GetBackgroundGeneric() const {
    return m_drawing->backgroundGeneric;
}

void CVQ_FaderGUIBase::SetBackgroundGeneric(SmartPointer<tagsVQGUIGenericOptions> options) {
    m_drawing->backgroundGeneric = options;
    // The cached track also depends on these options. The record is shared through the pointer, so
    // editing it elsewhere does not drop the cache; setting it again does.
    DropTrackCache();
    Touch();
}

SmartPointer<tagsVQGUIGenericOptions> CVQ_FaderGUIBase::GetThumbGeneric() const {
    return m_drawing->thumbGeneric;
}

void CVQ_FaderGUIBase::SetThumbGeneric(SmartPointer<tagsVQGUIGenericOptions> options) {
    m_drawing->thumbGeneric = options;
    Touch();
}

SmartPointer<tagsVQGUIGenericOptions> CVQ_FaderGUIBase::GetIndicatorGeneric() const {
    return m_drawing->indicatorGeneric;
}

void CVQ_FaderGUIBase::SetIndicatorGeneric(SmartPointer<tagsVQGUIGenericOptions> options) {
    m_drawing->indicatorGeneric = options;
    Touch();
}

void CVQ_FaderGUIBase::UpdateTrackRange(const CVQ_Fader* fader) {
    if (fader == nullptr) return;
    FaderDrawing& d = *m_drawing;
    const UINT options = fader->GetOptions();
    const CVQSize<int> size = fader->GetSize();
    const bool horizontal = (options & VQF_HORIZONTAL) != 0;
    // These styles use the full length of the control as track, with no allowance for a thumb.
    if (options & (VQF_SMALLCONTROL | VQF_SMART_CONTROL)) {
        d.trackEnd = horizontal ? size.cx : size.cy;
        d.trackStart = 0;
    } else if (horizontal) {
        // The ends are where the thumb's centre may go while the thumb stays inside. With width
        // 200, thumb 15 and no margins they are 7 and 192: at 7 the thumb covers 0 to 15, at 192
        // it covers 185 to 200. The uneven halves, 7 and 8, account for odd widths.
        d.trackEnd = size.cx - (d.thumbWidth + 1) / 2 - d.thumbMargins.right;
        d.trackStart = d.thumbWidth / 2 + d.thumbMargins.left;
    } else {
        // On a vertical fader trackEnd is the lower end, where the minimum lies.
        d.trackEnd = size.cy - (d.thumbHeight + 1) / 2 - d.thumbMargins.bottom;
        d.trackStart = d.thumbHeight / 2 + d.thumbMargins.top;
    }
}

// Works with the track ends as last stored, so UpdateTrackRange must have run since the control or
// thumb size changed.
int CVQ_FaderGUIBase::ValueToPos(int value, const CVQ_Fader* fader) const {
    const FaderDrawing& d = *m_drawing;
    if (fader == nullptr) return d.trackEnd;
    const int minimum = fader->GetMinimum();
    const int maximum = fader->GetMaximum();
    // An empty range would divide by zero below, so the thumb goes to the track's end.
    if (maximum == minimum) return d.trackEnd;
    const double range = Span(minimum, maximum);
    const double offset = Span(minimum, value);
    const UINT options = fader->GetOptions();
    if (options & VQF_HORIZONTAL) {
        // With this option the position is a share of the whole control width, and the track's
        // ends play no part.
        if (options & VQF_GADGETFADER_FOR_ARQPOS)
            return static_cast<int>(fader->GetSize().cx / range * offset + 0.5);
        // Rounded to the nearest pixel: on a track from 7 to 192 with range 0 to 100, value 25 is
        // 46.25 pixels along, which gives 46 + 7 = 53.
        return static_cast<int>((d.trackEnd - d.trackStart) / range * offset + 0.5) + d.trackStart;
    }
    // Counted upwards from the lower end, and the fraction is cut instead of rounded: with the
    // same numbers value 25 gives 192 - 46 = 146.
    return d.trackEnd - static_cast<int>((d.trackEnd - d.trackStart) / range * offset);
}

int CVQ_FaderGUIBase::PosToValue(POINT point, const CVQ_Fader* fader) {
    if (fader == nullptr) return 0;
    // The track is refreshed first, so a mouse point is measured against the fader's present size.
    UpdateTrackRange(fader);
    const FaderDrawing& d = *m_drawing;
    const int minimum = fader->GetMinimum();
    const int maximum = fader->GetMaximum();
    // A track without length would divide by zero.
    if (d.trackEnd == d.trackStart) return maximum;
    const double range = Span(minimum, maximum);
    const double length = d.trackEnd - d.trackStart;
    double v;
    // The fraction is cut, so this is not an exact inverse of ValueToPos: on the track from 7 to
    // 192 with range 0 to 100, x = 53 gives 24.86 and so 24. Points beyond the ends give values
    // outside the range, for example -3 at x = 0, which the caller has to clamp.
    if (fader->GetOptions() & VQF_HORIZONTAL)
        v = (point.x - d.trackStart) * range / length + minimum;
    else
        v = (d.trackEnd - point.y) * range / length + minimum;
    // Far outside the track the value may pass the int range: SetPos clamps it later.
    if (v > 2147483647.0) return 2147483647;
    // Converting a double that does not fit an int is undefined, so both ends are cut before the
    // cast.
    if (v < -2147483648.0) return static_cast<int>(-2147483647 - 1);
    return static_cast<int>(v);
}

void CVQ_FaderGUIBase::PlaceThumb(RECT origin, const CVQ_Fader* fader) {
    if (fader == nullptr) return;
    FaderDrawing& d = *m_drawing;
    const UINT options = fader->GetOptions();
    RECT r = origin;
    // These styles show no thumb to grab. The empty rectangle can never be hit, because HitThumb
    // widens it along one axis only.
    if (options & (VQF_SMALLCONTROL | VQF_SMART_CONTROL)) {
        d.thumbRect = RECT{0, 0, 0, 0};
        return;
    }
    const CVQSize<int> size = fader->GetSize();
    if (options & VQF_HORIZONTAL) {
        // The centre position becomes the left edge: thumbPos 53 with width 15 and origin 0 covers
        // 46 to 61. Across the track the thumb is centred in the control.
        r.left += d.thumbPos - d.thumbWidth / 2;
        r.top += (size.cy - d.thumbHeight) / 2;
    } else {
        r.left += (size.cx - d.thumbWidth) / 2;
        r.top += d.thumbPos - d.thumbHeight / 2;
    }
    // Only the origin's left and top are used; the far edges come from the thumb's own size.
    r.right = r.left + d.thumbWidth;
    r.bottom = r.top + d.thumbHeight;
    d.thumbRect = r;
}

bool CVQ_FaderGUIBase::HitThumb(POINT point, const CVQ_Fader* fader) const {
    const RECT& r = m_drawing->thumbRect;
    // PtInRect leaves out the right and bottom edges.
    if (::PtInRect(&r, point)) return true;
    if (fader == nullptr) return false;
    RECT wide = r;
    if (fader->GetOptions() & VQF_HORIZONTAL) {
        // A thumb narrower than 7 pixels is hard to hit, so it gains 3 on each side along the
        // track: 50 to 55 also accepts 47 to 57.
        if (r.right - r.left >= 7) return false;
        wide.left -= 3;
        wide.right += 3;
    } else {
        if (r.bottom - r.top >= 7) return false;
        wide.top -= 3;
        wide.bottom += 3;
    }
    return ::PtInRect(&wide, point) != FALSE;
}

// True means that the point lies beside the thumb and a page step is due. The caller's step is
// kept towards the maximum and negated towards the minimum; when the result is false it is left
// untouched.
bool CVQ_FaderGUIBase::PageStepDirection(POINT point, int& step, const CVQ_Fader* fader) const {
    if (fader == nullptr) return false;
    const FaderDrawing& d = *m_drawing;
    const int c = d.thumbPos;
    if (fader->GetOptions() & VQF_HORIZONTAL) {
        const int h = d.thumbWidth / 2;
        // Points at exactly the half width still count as the thumb: with thumbPos 100 and width
        // 15, 93 to 107 give no step, 108 keeps the sign and 92 reverses it.
        if (point.x > c + h) return true;
        if (point.x < c - h) {
            step = -step;
            return true;
        }
        return false;
    }
    const int h = d.thumbHeight / 2;
    // The maximum is at the top, so a point above the thumb keeps the sign.
    if (point.y < c - h) return true;
    if (point.y > c + h) {
        step = -step;
        return true;
    }
    return false;
}

void CVQ_FaderGUIBase::ApplyThumbSizePercent(float percent, const CVQ_Fader* fader) {
    // NaN would pass both limits below and reach the conversion to int, so it is refused here.
    if (fader == nullptr || (fader->GetOptions() & VQF_GADGETFADER) == 0 || std::isnan(percent)) return;
    FaderDrawing& d = *m_drawing;
    if (percent < 0.0f) percent = 0.0f;
    if (percent > 100.0f) percent = 100.0f;
    d.thumbSizePercent = percent;
    const CVQSize<int> size = fader->GetSize();
    const CVQ_DIB* thumb = d.bitmaps[eFaderThumb].Get();
    const CVQRect<int>& m = d.thumbMargins;
    if (fader->GetOptions() & VQF_HORIZONTAL) {
        // The percentage applies to the length between the margins: width 200 with margins of 5
        // leaves 190, and 25 percent of that is 47.5, rounded to 48. The minimum size is applied
        // afterwards, so a small percentage still leaves a thumb of that length.
        const float product = static_cast<float>(size.cx - m.right - m.left) * percent;
        d.thumbWidth = static_cast<int>(product / 100.0 + 0.5);
        if (d.thumbWidth < d.minThumbSize) d.thumbWidth = d.minThumbSize;
        // The size across the track comes from the thumb picture if there is one; otherwise the
        // thumb fills the space between the margins.
        const int height = thumb != nullptr && !thumb->IsEmpty() ? std::abs(thumb->GetHeight()) : 0;
        d.thumbHeight = height != 0 ? height : size.cy - m.bottom - m.top;
    } else {
        const float product = static_cast<float>(size.cy - m.bottom - m.top) * percent;
        d.thumbHeight = static_cast<int>(product / 100.0 + 0.5);
        if (d.thumbHeight < d.minThumbSize) d.thumbHeight = d.minThumbSize;
        const int width = thumb != nullptr && !thumb->IsEmpty() ? thumb->GetWidth() : 0;
        d.thumbWidth = width != 0 ? width : size.cx - m.right - m.left;
    }
    Touch();
}

void CVQ_FaderGUIBase::ApplyThumbMargins(RECT margins, const CVQ_Fader* fader) {
    FaderDrawing& d = *m_drawing;
    d.thumbMargins = CVQRect<int>(margins.left, margins.top, margins.right, margins.bottom);
    Touch();
    // Only a VQF_GADGETFADER thumb is trimmed to fit; for other faders the margins are stored and
    // the thumb keeps its size.
    if (fader == nullptr || (fader->GetOptions() & VQF_GADGETFADER) == 0) return;
    const CVQSize<int> size = fader->GetSize();
    if (fader->GetOptions() & VQF_HORIZONTAL) {
        // This only shrinks: with width 200 and margins of 20 the limit is 160, so a thumb of 180
        // becomes 160 and one of 60 stays. Smaller margins later do not restore the old length;
        // that takes another ApplyThumbSizePercent.
        const int most = size.cx - margins.right - margins.left;
        if (d.thumbWidth > most) d.thumbWidth = most;
    } else {
        const int most = size.cy - margins.bottom - margins.top;
        if (d.thumbHeight > most) d.thumbHeight = most;
    }
}

BOOL CVQ_FaderGUIBase::LoadSkinBitmap(int slot, CVQ_DIBBase* source, RECT placement, const CVQ_Fader* fader) {
    if (slot < 0 || slot >= eFaderSlotCount) return FALSE;
    // A null source counts as success and leaves the slot as it was; an empty source is a failure.
    if (source == nullptr) return TRUE;
    if (source->IsEmpty()) return FALSE;
    RECT part = placement;
    // Reversed corners are accepted: {60, 0, 20, 10} becomes {20, 0, 60, 10}.
    if (part.left > part.right) std::swap(part.left, part.right);
    if (part.top > part.bottom) std::swap(part.top, part.bottom);
    const int width = source->GetWidth();
    const int height = std::abs(source->GetHeight());
    // The part must have an area and lie wholly inside the source. An all-zero rectangle is
    // refused and does not stand for the whole picture.
    if (part.left >= part.right || part.top >= part.bottom || part.left < 0 || part.top < 0 ||
        part.right > width || part.bottom > height)
        return FALSE;
    FaderDrawing& d = *m_drawing;
    const UINT options = fader != nullptr ? fader->GetOptions() : 0;
    bool generic = false;
    // The background is built from the generic options whenever the flag is set; slots from
    // eFaderThumb upwards also need VQF_GADGETFADER. Everything else is a plain copy of the part.
    if (options & VQF_GENERIC_GRAPHICS) {
        if (slot == eFaderBackground)
            generic = true;
        else if (slot >= eFaderThumb)
            generic = (options & VQF_GADGETFADER) != 0;
    }
    // The picture is made aside first, so a failure leaves the slot's old bitmap and placement in
    // force.
    SmartPointer<CVQ_DIB> picture(new CVQ_DIB);
    const bool made = generic ? BuildGenericBitmap(picture.Get(), source, part, fader)
                              : picture->CopyFrom(source, &part);
    if (!made || picture->IsEmpty()) return FALSE;
    d.placements[slot] = part;
    // Going through SetBitmap releases the old picture and drops the track cache or raises the
    // thumb counter as the slot requires.
    SetBitmap(slot, picture);
    // The thumb takes the size of its new picture, replacing one set by hand or by percentage. The
    // track's ends depend on that size and follow at the next UpdateTrackRange.
    if (slot == eFaderThumb) {
        d.thumbWidth = picture->GetWidth();
        d.thumbHeight = std::abs(picture->GetHeight());
    }
    return TRUE;
}

void CVQ_FaderGUIBase::OnPropertyChanged(CVQ_Sender*, UINT propertyId) {
    // A state change alters the appearance but not the position. Events for the minimum, maximum
    // and default are not acted on here.
    if (propertyId == VQPROP_STATE) {
        Touch();
    } else if (propertyId == VQF_PROP_VALUE) {
        // The fader stores its value before firing the event, so GetValue already returns the new
        // one.
        if (m_pFader != nullptr) m_drawing->thumbPos = ValueToPos(m_pFader->GetValue(), m_pFader);
        Touch();
    }
}
