/*
 * Keeps the meter's drawing data and does its geometry: laying out bars, turning levels into pixel
 * lengths and working out which rectangle a change touches. All of it sits in one record, whose
 * kUpToDate flag is cleared when a change calls for a new drawing. Setting an image also drops the
 * converted copy kept for it. The meter passes itself in as the control argument, and size,
 * options and scale are read from it on each call. OnControlChanged must therefore follow a change
 * of size, since the length used by LevelToPixel is a stored value.
 */
#include "gui/controls/meter/VQ_PeakMeterCtrlGUIBase.h"

#include "gui/controls/meter/VQ_PeakMeterCtrl.h"
#include "gui/skins/VQGUIUtils.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives null for a null control and for one that is no peak meter. LevelToPixel then returns 0,
// and OnControlChanged assumes a single bar.
const CVQ_PeakMeterCtrl* MeterOf(CVQ_ControlBase* control) {
    return dynamic_cast<const CVQ_PeakMeterCtrl*>(control);
}

// trunc(v) limited to 0..top; NaN gives 0.
int TruncWithin(double v, int top) {
    if (!(v > 0)) return 0;
    if (v >= top) return top;
    return static_cast<int>(v);
}

// A quotient whose divisor is 0 (or not finite) counts as 0.
float Ratio(float numerator, float divisor) {
    if (divisor == 0.0f || !std::isfinite(divisor)) return 0.0f;
    return numerator / divisor;
}

} // namespace

// Colour entry 0 is the fallback and must always exist: SetMaxColor writes to it, SetMaxColors
// keeps it and MarkerColour starts from it.
PeakMeterDrawing::PeakMeterDrawing()
    : maxColors{MaxColorEntry{0x0000FF, 0}}, genericOptions(new tagsVQGUIGenericOptions) {
    bars[0].colour = RGBAColor<short>(255, 255, 255, 255);
}

CVQ_PeakMeterCtrlGUIBase::CVQ_PeakMeterCtrlGUIBase()
    : separationColor(&m_self, &CVQ_PeakMeterCtrlGUIBase::SetSeparationColor,
                      &CVQ_PeakMeterCtrlGUIBase::GetSeparationColor),
      backgroundDib(&m_self, &CVQ_PeakMeterCtrlGUIBase::SetBackgroundDib, &CVQ_PeakMeterCtrlGUIBase::GetBackgroundDib),
      ledDib(&m_self, &CVQ_PeakMeterCtrlGUIBase::SetLedDib, &CVQ_PeakMeterCtrlGUIBase::GetLedDib),
      progressDib(&m_self, &CVQ_PeakMeterCtrlGUIBase::SetProgressDib, &CVQ_PeakMeterCtrlGUIBase::GetProgressDib),
      genericOptions(&m_self, &CVQ_PeakMeterCtrlGUIBase::SetGenericOptions,
                     &CVQ_PeakMeterCtrlGUIBase::GetGenericOptions),
      length(&m_self, &CVQ_PeakMeterCtrlGUIBase::SetLength, &CVQ_PeakMeterCtrlGUIBase::GetLength),
      headBuffer(&m_self, &CVQ_PeakMeterCtrlGUIBase::SetHeadBuffer, &CVQ_PeakMeterCtrlGUIBase::GetHeadBuffer),
      highPos(&m_self, &CVQ_PeakMeterCtrlGUIBase::SetHighPos, &CVQ_PeakMeterCtrlGUIBase::GetHighPos),
      lowPos(&m_self, &CVQ_PeakMeterCtrlGUIBase::SetLowPos, &CVQ_PeakMeterCtrlGUIBase::GetLowPos),
      maxDeflate(&m_self, &CVQ_PeakMeterCtrlGUIBase::SetMaxDeflate, &CVQ_PeakMeterCtrlGUIBase::GetMaxDeflate),
      barDrawing(&m_self, &CVQ_PeakMeterCtrlGUIBase::GetBarDrawing), m_record(new PeakMeterDrawing),
      m_self(this) {}

CVQ_PeakMeterCtrlGUIBase::~CVQ_PeakMeterCtrlGUIBase() {
    m_self = nullptr;
}

// Without a control the whole look is dirty: its kept image copies are made again.
void CVQ_PeakMeterCtrlGUIBase::SetDirty(CVQ_ControlBase* control) {
    if (control == nullptr)
        for (CVQConvertedImage& kept : m_converted)
            kept.Forget();
    // With a null control this comes down to marking the look dirty; no length is rescaled.
    OnControlChanged(control);
}

bool CVQ_PeakMeterCtrlGUIBase::IsUpToDate() const {
    return (m_record->flags & PeakMeterDrawing::kUpToDate) != 0;
}

// Normal, disabled, highlighted and pressed all lead to the same Draw call, so the control's state
// does not change the picture.
void CVQ_PeakMeterCtrlGUIBase::DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

void CVQ_PeakMeterCtrlGUIBase::DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

void CVQ_PeakMeterCtrlGUIBase::DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

void CVQ_PeakMeterCtrlGUIBase::DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    Draw(rc, control);
}

BYTE CVQ_PeakMeterCtrlGUIBase::GetAlpha() const {
    return m_record->alpha;
}

void CVQ_PeakMeterCtrlGUIBase::SetAlpha(BYTE alpha) {
    m_record->alpha = alpha;
}

void CVQ_PeakMeterCtrlGUIBase::MarkDirty() {
    m_record->flags &= ~PeakMeterDrawing::kUpToDate;
}

void CVQ_PeakMeterCtrlGUIBase::MarkUpToDate() {
    m_record->flags |= PeakMeterDrawing::kUpToDate;
}

RGBAColor<short> CVQ_PeakMeterCtrlGUIBase::GetSeparationColor() const {
    return m_record->separationColor;
}

void CVQ_PeakMeterCtrlGUIBase::SetSeparationColor(RGBAColor<short> color) {
    m_record->separationColor = color;
}

// The kind is used as an index unchecked; callers must pass 0 to 2, as SetDib ensures by its range
// test.
void CVQ_PeakMeterCtrlGUIBase::SetImage(int kind, SmartPointer<CVQ_DIB> dib) {
    SmartPointer<CVQ_DIB>& slot = m_record->images[kind];
    // The old image is freed even while others hold it, so don't keep a pointer from a getter
    // across a change. Setting the same object again must skip this, or the image being set would
    // be emptied.
    if (slot.Get() != nullptr && slot.Get() != dib.Get()) slot->Free();
    slot = dib;
    // The converted copy belongs to the previous image and would otherwise be drawn again.
    m_converted[kind].Forget();
    MarkDirty();
}

SmartPointer<CVQ_DIB> CVQ_PeakMeterCtrlGUIBase::GetBackgroundDib() const {
    return m_record->images[VQPM_DIB_BACKGROUND];
}

void CVQ_PeakMeterCtrlGUIBase::SetBackgroundDib(SmartPointer<CVQ_DIB> dib) {
    SetImage(VQPM_DIB_BACKGROUND, dib);
}

SmartPointer<CVQ_DIB> CVQ_PeakMeterCtrlGUIBase::GetLedDib() const {
    return m_record->images[VQPM_DIB_LED];
}

void CVQ_PeakMeterCtrlGUIBase::SetLedDib(SmartPointer<CVQ_DIB> dib) {
    SetImage(VQPM_DIB_LED, dib);
}

SmartPointer<CVQ_DIB> CVQ_PeakMeterCtrlGUIBase::GetProgressDib() const {
    return m_record->images[VQPM_DIB_PROGRESS];
}

void CVQ_PeakMeterCtrlGUIBase::SetProgressDib(SmartPointer<CVQ_DIB> dib) {
    SetImage(VQPM_DIB_PROGRESS, dib);
}

SmartPointer<tagsVQGUIGenericOptions> CVQ_PeakMeterCtrlGUIBase::GetGenericOptions() const {
    return m_record->genericOptions;
}

void CVQ_PeakMeterCtrlGUIBase::SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions> options) {
    m_record->genericOptions = options;
}

int CVQ_PeakMeterCtrlGUIBase::GetLength() const {
    return m_record->length;
}

void CVQ_PeakMeterCtrlGUIBase::SetLength(int pixels) {
    m_record->length = pixels;
}

int CVQ_PeakMeterCtrlGUIBase::GetHeadBuffer() const {
    return m_record->headBuffer;
}

void CVQ_PeakMeterCtrlGUIBase::SetHeadBuffer(int pixels) {
    m_record->headBuffer = pixels;
}

int CVQ_PeakMeterCtrlGUIBase::GetHighPos() const {
    return m_record->highPos;
}

void CVQ_PeakMeterCtrlGUIBase::SetHighPos(int pixels) {
    m_record->highPos = pixels;
}

int CVQ_PeakMeterCtrlGUIBase::GetLowPos() const {
    return m_record->lowPos;
}

void CVQ_PeakMeterCtrlGUIBase::SetLowPos(int pixels) {
    m_record->lowPos = pixels;
}

CVQRect<int> CVQ_PeakMeterCtrlGUIBase::GetMaxDeflate() const {
    return m_record->maxDeflate;
}

void CVQ_PeakMeterCtrlGUIBase::SetMaxDeflate(CVQRect<int> deflate) {
    m_record->maxDeflate = deflate;
}

const tagsVQPMBARDrawing* CVQ_PeakMeterCtrlGUIBase::GetBarDrawing() const {
    return m_record->bars;
}

// Places bar i on an even grid: thickness 10, gap 2 and offset 5 put bars 0, 1 and 2 at 5, 17 and
// 29. Gap and offset are shared by all bars, and a negative offset keeps the one already stored.
// The shown length restarts at 0.
void CVQ_PeakMeterCtrlGUIBase::SetBar(int i, int thickness, int gap, int firstOffset) {
    if (i < 0 || i >= VQPM_MAX_BARS) return;
    PeakMeterDrawing& r = *m_record;
    if (firstOffset >= 0) r.firstOffset = firstOffset;
    r.gap = gap;
    tagsVQPMBARDrawing& bar = r.bars[i];
    bar.shown = 0;
    bar.start = i * (thickness + gap) + r.firstOffset;
    bar.thickness = thickness;
    bar.colour = RGBAColor<short>(255, 255, 255, 255);
}

// Gives bar i a share of the extent across the bars and then moves all bars up against each other.
// Example: extent 100, offset 0, gap 2, two visible bars at 50 percent. The space is 100 - 2 - 2 =
// 96, and (96 + 2) * 50 / 100 = 49 pixels each, with starts at 0 and 51.
void CVQ_PeakMeterCtrlGUIBase::SetBarThickness(int i, float percent, int count, CVQ_ControlBase* control) {
    count = std::min(count, VQPM_MAX_BARS);
    if (control == nullptr || i < 0 || i >= count || !std::isfinite(percent)) return;
    PeakMeterDrawing& r = *m_record;
    const CVQSize<int> size = control->GetSize();
    const int cross = (control->GetOptions() & VQP_HORIZONTAL) ? size.cy : size.cx;
    int avail = cross - r.firstOffset;
    int lastLit = -1;
    // A bar of thickness 0 is hidden and takes no gap. Bar i is counted here by its thickness from
    // before the call.
    for (int j = 0; j < count; ++j)
        if (r.bars[j].thickness != 0) avail -= r.gap;
    // One gap is added back because n bars have n - 1 gaps between them. The limits keep the
    // conversion to int in range for extreme percentages.
    int t = static_cast<int>(std::max(-1e9, std::min(1e9, (avail + r.gap) * static_cast<double>(percent) / 100.0)));
    // A bar with a positive share stays visible, however small the share.
    if (percent > 0 && t == 0) t = 1;
    r.bars[i].thickness = t;
    // Searched again after the new thickness is stored, as bar i may just have become visible or
    // hidden.
    for (int j = 0; j < count; ++j)
        if (r.bars[j].thickness != 0) lastLit = j;
    int pos = r.firstOffset;
    for (int j = 0; j < count; ++j) {
        tagsVQPMBARDrawing& bar = r.bars[j];
        bar.start = pos;
        // Setting the last bar lets the last visible one take what is left up to the edge, so
        // rounding leaves no unused strip. Set the bars in rising order for this to come out
        // right.
        if (i == count - 1 && j == lastLit) bar.thickness = std::max(1, cross - bar.start);
        pos += bar.thickness;
        if (bar.thickness != 0) pos += r.gap;
    }
    MarkDirty();
}

// Replaces the fallback colour and the marker's thickness; the threshold entries behind it stay.
void CVQ_PeakMeterCtrlGUIBase::SetMaxColor(COLORREF colour, int thickness) {
    m_record->maxColors[0] = MaxColorEntry{colour, 0};
    m_record->markerThickness = static_cast<short>(thickness);
    MarkDirty();
}

void CVQ_PeakMeterCtrlGUIBase::SetMaxColors(const MaxColorEntry* entries, int count) {
    if (entries == nullptr) return;
    std::vector<MaxColorEntry>& table = m_record->maxColors;
    // Cuts the table back to the fallback, so a new list replaces the old one instead of adding to
    // it. A count of 0 leaves the fallback alone; a null list changes nothing.
    table.resize(1);
    for (int k = 0; k < count; ++k)
        table.push_back(entries[k]);
    MarkDirty();
}

// Picks the entry with the smallest threshold that is not below pixels, whatever the order of the
// table. With thresholds 50, 100 and 150, a length of 70 takes the colour of 100, and a length of
// 200 falls back to entry 0. Of two equal thresholds the later entry wins.
COLORREF CVQ_PeakMeterCtrlGUIBase::MarkerColour(int pixels) const {
    const std::vector<MaxColorEntry>& table = m_record->maxColors;
    size_t chosen = 0;
    for (size_t k = 1; k < table.size(); ++k) {
        const int threshold = table[k].threshold;
        const int current = table[chosen].threshold;
        // A current threshold of 0 means that the fallback is still chosen, so the first fitting
        // entry replaces it.
        if (threshold >= pixels && (current == 0 || current >= threshold)) chosen = k;
    }
    return table[chosen].colour;
}

// Copies the placed part of the image into a DIB of its own, so the look does not depend on the
// caller's image afterwards. A null image returns TRUE and changes nothing.
BOOL CVQ_PeakMeterCtrlGUIBase::SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement,
                                      CVQ_ControlBase* control) {
    if (kind < VQPM_DIB_BACKGROUND || kind > VQPM_DIB_PROGRESS) return FALSE;
    PeakMeterDrawing& r = *m_record;
    if (image != nullptr) {
        if (image->IsEmpty()) return FALSE;
        const RECT source = {placement.left, placement.top, placement.right, placement.bottom};
        RECT clipped = {0, 0, 0, 0};
        // The part is clipped to the image, and the stored placement changes only if something is
        // left of it.
        if (!ClipRectToDIBHeader(&clipped, &image->m_pHeader->bmiHeader, &source)) return FALSE;
        r.placement[kind] = CVQRect<int>(clipped.left, clipped.top, clipped.right, clipped.bottom);
    }
    if (image == nullptr) return TRUE;
    const CVQRect<int>& part = r.placement[kind];
    const RECT partRect = {part.left, part.top, part.right, part.bottom};
    SmartPointer<CVQ_DIB> dib(new CVQ_DIB);
    bool filled = false;
    const tagsVQGUIGenericOptions* generic = r.genericOptions.Get();
    // Under VQP_GENERIC_GRAPHICS, background and bar images are copied for generic type 1 only;
    // with another type nothing is taken and the result is FALSE. The progress image goes the
    // plain way.
    if (kind != VQPM_DIB_PROGRESS && control != nullptr && (control->GetOptions() & VQP_GENERIC_GRAPHICS)) {
        if (generic != nullptr && generic->type == 1) {
            const bool horizontal = (control->GetOptions() & VQP_HORIZONTAL) != 0;
            const CVQSize<int> size = control->GetSize();
            // Along the bar the copy gets the control's present length, across it the height or
            // width of the part: a 30 x 12 part in a horizontal meter 200 wide becomes 200 x 12.
            const int w = horizontal ? size.cx : partRect.right - partRect.left;
            const int h = horizontal ? partRect.bottom - partRect.top : size.cy;
            filled = dib->CopyFromEx(image, &partRect, &generic->borders, w, h, horizontal ? 2 : 4, nullptr, 1);
        }
    } else {
        filled = dib->CopyFrom(image, &partRect);
    }
    // A failed copy leaves the previous image in use.
    if (filled) SetImage(kind, dib);
    // The real result: whether the image was taken.
    return filled ? TRUE : FALSE;
}

int CVQ_PeakMeterCtrlGUIBase::GetBarPixel(int i) const {
    return (i < 0 || i >= VQPM_MAX_BARS) ? 0 : m_record->bars[i].shown;
}

// Setting the length already shown does not mark the look dirty, which saves a new drawing.
void CVQ_PeakMeterCtrlGUIBase::SetBarPixel(int i, int pixels) {
    if (i < 0 || i >= VQPM_MAX_BARS || m_record->bars[i].shown == pixels) return;
    m_record->bars[i].shown = pixels;
    MarkDirty();
}

// Maps a level to a length of 0 to L pixels, where the range ends at U, the length without the
// head buffer. Linear example: L 200, head buffer 20, range 1. Level 0.5 gives 90 and level 1
// gives 180; level 1.0625 adds 0.0625 * 180 = 11.25 and ends at 191. Level 1.25 would reach 225
// and is cut to 200.
int CVQ_PeakMeterCtrlGUIBase::LevelToPixel(float x, CVQ_ControlBase* control) const {
    const CVQ_PeakMeterCtrl* meter = MeterOf(control);
    if (meter == nullptr || !std::isfinite(x)) return 0;
    const PeakMeterDrawing& r = *m_record;
    const UINT flags = meter->GetOptions();
    const float rangeValue = meter->GetRange();
    // Stands in for a range of 0 as divisor.
    const float R = rangeValue == 0.0f ? 1.0f : rangeValue;
    const float v = std::min(std::max(x, 0.0f), std::max(rangeValue, 0.0f));
    const int L = r.length;
    const float U = static_cast<float>(L - r.headBuffer);
    double result = 0;
    // Floor -50, ceiling 0, U 180 and range 1 put level 0.1 at -20 dB, thus at 180 * 30 / 50 = 108
    // pixels. Level 0 has no logarithm and takes the floor. Levels above the range are not
    // extended into the head buffer here.
    if (flags & VQP_LOGARITHMIC) {
        const float dbFloorValue = meter->GetDbFloor();
        const float dbCeilingValue = meter->GetDbCeiling();
        float d = dbFloorValue;
        if (v > 0) {
            d = 20.0f * std::log10(v / R);
            d = std::max(std::min(d, dbCeilingValue), dbFloorValue);
        }
        result = U * Ratio(d - dbFloorValue, dbCeilingValue - dbFloorValue);
    } else {
        if (flags & VQP_KELPEAK) {
            // Three straight pieces meet at P2 and P1. Example: range 60, low -40, high -10, L and
            // U 200, no positions set, so P1 is 140 and P2 is 20. Level 10 (u -50) gives 10
            // pixels, level 30 (u -30) gives 10 * 4 + 20 = 60, and level 55 (u -5) gives 5 * 6 +
            // 140 = 170.
            const float u = v - R;
            // A position that is set counts from the far end of the meter; 0 selects the default
            // share of U.
            const float P1 = r.highPos != 0 ? static_cast<float>(L - r.highPos) : static_cast<float>(static_cast<int>(0.7 * U));
            const float P2 = r.lowPos != 0 ? static_cast<float>(L - r.lowPos) : static_cast<float>(static_cast<int>(0.1 * U));
            const float hi = std::trunc(std::max(-R, static_cast<float>(meter->GetHighLevel())));
            // A low level beneath the scale is raised to its bottom: -70 with range 60 becomes
            // -60. The lowest piece then has no width, and Ratio turns its zero divisor into 0.
            const float lo = std::trunc(std::max(-R, static_cast<float>(meter->GetLowLevel())));
            if (u <= lo)
                result = (u + R) * Ratio(P2, lo + R);
            else if (u <= hi)
                result = (u - lo) * Ratio(P1 - P2, hi - lo) + P2;
            else
                result = (u - hi) * Ratio(U - P1, -hi) + P1;
        } else {
            result = U * v / R;
        }
        // Values above the range grow into the head buffer.
        if (x > rangeValue) result = static_cast<double>(TruncWithin(result, L)) + static_cast<double>((x - v) * U / R);
    }
    return TruncWithin(result, L);
}

void CVQ_PeakMeterCtrlGUIBase::OnControlChanged(CVQ_ControlBase* control) {
    if (control != nullptr) {
        PeakMeterDrawing& r = *m_record;
        // At least 1, because it divides below.
        const int old = r.length < 2 ? 1 : r.length;
        const CVQSize<int> size = control->GetSize();
        r.length = (control->GetOptions() & VQP_HORIZONTAL) ? size.cx : size.cy;
        const CVQ_PeakMeterCtrl* meter = MeterOf(control);
        const int count = std::min(meter != nullptr ? meter->GetBarCount() : 1, VQPM_MAX_BARS);
        if (old != r.length)
            for (int i = 0; i < count; ++i) {
                // Shown lengths keep their proportion: 50 of 200 pixels becomes 75 of 300. The
                // product is formed in 64 bits so it cannot overflow.
                const long long scaled = static_cast<long long>(r.length) * r.bars[i].shown / old;
                r.bars[i].shown = static_cast<int>(std::max<long long>(0, std::min<long long>(scaled, r.length)));
            }
    }
    MarkDirty();
}

// Expects rect to hold the whole client area and narrows it. Across the meter it is cut to bar i,
// along it to the strip between old and new length. A horizontal bar going from 150 to 100 in a
// width of 200 leaves 100 to 150, or 50 to 100 when reversed.
void CVQ_PeakMeterCtrlGUIBase::GetBarUpdateRect(int i, int newShown, int oldShown, RECT* rect,
                                                CVQ_ControlBase* control) const {
    if (rect == nullptr || control == nullptr || i < 0 || i >= VQPM_MAX_BARS) return;
    const UINT flags = control->GetOptions();
    const CVQSize<int> size = control->GetSize();
    const bool horizontal = (flags & VQP_HORIZONTAL) != 0;
    // With analog fading the rectangle stays as it came in.
    if ((flags & VQP_ANALOGFADING) == 0) {
        const tagsVQPMBARDrawing& bar = m_record->bars[i];
        if (horizontal) {
            rect->top = bar.start;
            rect->bottom = bar.start + bar.thickness;
        } else {
            rect->left = bar.start;
            rect->right = bar.start + bar.thickness;
        }
        // With the peak marker drawn, the bar's full length stays in, as the marker may lie
        // outside the changed strip.
        if ((flags & VQP_DRAWPEAKMAX) == 0) {
            const bool reverse = (flags & VQP_REVERSE) != 0;
            const bool reduction = (flags & VQP_REDUCTION) != 0;
            if (!horizontal) {
                const int H = size.cy;
                if (reverse && !reduction) {
                    rect->top = oldShown;
                    rect->bottom = newShown;
                } else {
                    // Upright bars grow from the bottom, so lengths are subtracted from the
                    // height: 30 to 60 in a height of 100 gives the edges 70 and 40.
                    rect->top = H - oldShown;
                    rect->bottom = H - newShown;
                }
            } else {
                const int W = size.cx;
                if (reduction) {
                    rect->left = oldShown;
                    rect->right = newShown;
                } else if (reverse) {
                    rect->left = W - oldShown;
                    rect->right = W - newShown;
                } else {
                    rect->left = newShown;
                    rect->right = oldShown;
                }
            }
        }
    }
    // Rising and falling bars yield their edges in opposite order; unsorted, the rectangle would
    // count as empty and SetLevel would not invalidate it.
    if (rect->left > rect->right) std::swap(rect->left, rect->right);
    if (rect->top > rect->bottom) std::swap(rect->top, rect->bottom);
}

void CVQ_PeakMeterCtrlGUIBase::StepProgress(int kind, CVQ_ControlBase* control) {
    const CVQ_DIB* image = m_record->images[VQPM_DIB_PROGRESS].Get();
    if (image == nullptr || image->IsEmpty()) return;
    float& pos = m_record->progressPos;
    if (kind == 1) {
        const int W = control != nullptr ? control->GetSize().cx : 0;
        // The position counts in control widths and may pass the end by the image's own width. An
        // image 50 wide in a control of 200 gives limit 1.25, so 63 steps of 0.02 reach 1.26 and
        // the next one starts over at 0.
        const float limit = (W > 0 ? static_cast<float>(image->GetWidth()) / static_cast<float>(W) : 0.0f) + 1.0f;
        if (limit > pos)
            pos += 0.02f;
        else
            pos = 0.0f;
    } else if (kind == 2) {
        pos = 0.0f;
    }
    MarkDirty();
}
