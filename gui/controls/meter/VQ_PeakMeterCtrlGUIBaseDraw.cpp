// Drawing of the peak meter's look: leading strip, bars in their six modes with separation and peak
// marker, the blended lit parts and the progress strip.
#include "gui/controls/meter/VQ_PeakMeterCtrl.h"
#include "gui/controls/meter/VQ_PeakMeterCtrlGUIBase.h"
#include "platform/WinMsimg32.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsNone(const RGBAColor<short>& c) {
    return c.r == -1 && c.g == -1 && c.b == -1;
}

COLORREF ToColorRef(const RGBAColor<short>& c) {
    auto byte = [](short v) { return static_cast<BYTE>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return RGB(byte(c.r), byte(c.g), byte(c.b));
}

RECT Clipped(RECT r, const RECT& clip) {
    RECT out = {0, 0, 0, 0};
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    ::IntersectRect(&out, &r, &clip);
    return out;
}

// A rectangle across s..s+t and along a..b (ordered) of a bar running horizontally or vertically.
RECT BarRect(bool horizontal, int s, int t, int a, int b) {
    if (a > b) std::swap(a, b);
    return horizontal ? RECT{a, s, b, s + t} : RECT{s, a, s + t, b};
}

// From the kept conversion of the image where it can, as the image draws itself otherwise.
void DrawImagePart(CVQConvertedImage& kept, CVQ_DIB* image, IVQMemoryRC* rc, const RECT& r) {
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    if (!kept.DrawPartToMemoryRC(rc, image, r.left, r.top, w, h, r.left, r.top))
        image->DrawPartToMemoryRC(rc, r.left, r.top, w, h, r.left, r.top, 255);
}

} // namespace

void CVQ_PeakMeterCtrlGUIBase::Draw(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    const CVQ_PeakMeterCtrl* meter = dynamic_cast<const CVQ_PeakMeterCtrl*>(control);
    CDC* dc = rc != nullptr ? rc->GetDC() : nullptr;
    if (dc == nullptr || meter == nullptr || IsUpToDate()) return;
    PeakMeterDrawing& r = *m_record;
    if (rc->IsTransparent()) rc->Clear();
    const UINT flags = meter->GetOptions();
    const bool horizontal = (flags & VQP_HORIZONTAL) != 0;
    const CVQSize<int> size = meter->GetSize();
    const int W = size.cx;
    const int H = size.cy;
    CVQ_DIB* background = r.images[VQPM_DIB_BACKGROUND].Get();
    const int start0 = r.bars[0].start;
    if ((flags & VQP_ANALOGFADING) == 0 && background != nullptr && !background->IsEmpty() && start0 > 0) {
        const RECT strip = horizontal ? RECT{0, 0, W, std::min(H, start0)} : RECT{0, 0, std::min(W, start0), H};
        DrawImagePart(m_converted[VQPM_DIB_BACKGROUND], background, rc, strip);
    }
    const RECT clip = {0, 0, W, H};
    const int count = std::min(meter->GetBarCount(), VQPM_MAX_BARS);
    for (int i = 0; i < count; ++i)
        DrawBar(dc, rc, *meter, i, clip);
    if ((flags & VQP_PROGRESS_INDICATION) && r.progressPos > 0) DrawProgress(dc, *meter);
    MarkUpToDate();
}

void CVQ_PeakMeterCtrlGUIBase::DrawBar(CDC* dc, IVQMemoryRC* rc, const CVQ_PeakMeterCtrl& meter, int i,
                                       const RECT& clip) {
    PeakMeterDrawing& r = *m_record;
    const UINT flags = meter.GetOptions();
    const bool horizontal = (flags & VQP_HORIZONTAL) != 0;
    const bool reduction = (flags & VQP_REDUCTION) != 0;
    const bool reverse = (flags & VQP_REVERSE) != 0 && !reduction;
    const CVQSize<int> size = meter.GetSize();
    const int W = size.cx;
    const int H = size.cy;
    const int E = horizontal ? W : H;
    const int cross = horizontal ? H : W;
    const tagsVQPMBARDrawing& bar = r.bars[i];
    const int s = bar.start;
    const int t = bar.thickness;
    const int d = bar.shown;
    const int P = std::max(LevelToPixel(meter.GetBarValues()[i].peak, const_cast<CVQ_PeakMeterCtrl*>(&meter)), d);
    const int mt = r.markerThickness;
    const int m = (E + 1) / 2;
    // Positions along the bar: the vertical plain mode and the horizontal reverse mode grow from the end.
    const bool fromEnd = horizontal == reverse;
    RECT unlit;
    RECT lit;
    RECT marker = {0, 0, 0, 0};
    if (reduction) {
        unlit = BarRect(horizontal, s, t, 0, E);
        lit = horizontal ? BarRect(true, s, t, m, d) : BarRect(false, s, t, H - m, H - d);
    } else if (fromEnd) {
        unlit = BarRect(horizontal, s, t, 0, E - d);
        lit = BarRect(horizontal, s, t, E - d, E);
        marker = BarRect(horizontal, s, t, E - P, E - P + mt);
    } else {
        unlit = BarRect(horizontal, s, t, d, E);
        lit = BarRect(horizontal, s, t, 0, d);
        marker = BarRect(horizontal, s, t, P - mt, P);
    }
    const int next = i + 1 < std::min(meter.GetBarCount(), VQPM_MAX_BARS) ? r.bars[i + 1].start : cross;
    RECT separation = BarRect(horizontal, s + t, next - (s + t), 0, E);
    unlit = Clipped(unlit, clip);
    lit = Clipped(lit, clip);
    separation = next > s + t ? Clipped(separation, clip) : RECT{0, 0, 0, 0};
    CVQ_DIB* background = r.images[VQPM_DIB_BACKGROUND].Get();
    if (background != nullptr && background->IsEmpty()) background = nullptr;
    CVQ_DIB* led = r.images[VQPM_DIB_LED].Get();
    if (led != nullptr && led->IsEmpty()) led = nullptr;
    if ((flags & VQP_ANALOGFADING) == 0 && background != nullptr && !IsRectEmpty(&unlit)) {
        if ((flags & VQP_GENERIC_DRAWING) && r.genericOptions.Get() != nullptr)
            background->DrawSkinToMemoryRC(rc, &unlit, r.genericOptions.Get());
        else
            DrawImagePart(m_converted[VQPM_DIB_BACKGROUND], background, rc, unlit);
    }
    if (!IsRectEmpty(&lit)) DrawLit(dc, rc, meter, i, lit);
    if (!IsRectEmpty(&separation)) {
        if ((flags & VQP_DRAWSEPARATION) && !IsNone(r.separationColor))
            dc->FillSolidRect(&separation, ToColorRef(r.separationColor));
        else if (background != nullptr)
            DrawImagePart(m_converted[VQPM_DIB_BACKGROUND], background, rc, separation);
    }
    if ((flags & VQP_DRAWPEAKMAX) && !reduction) {
        const RECT M = Clipped(marker, clip);
        const CVQRect<int>& deflate = r.maxDeflate;
        RECT inner;
        inner.left = M.left + deflate.left;
        inner.top = M.top;
        inner.right = std::max<LONG>(M.right - deflate.right, inner.left);
        inner.bottom = std::max<LONG>(M.bottom - 2 * deflate.bottom, M.top);
        // A solid marker covers its inner part whole: only under an image marker the background may show.
        const bool ledMarker = (flags & VQP_DRAWPEAKMAXDIB) && led != nullptr;
        if (background != nullptr && !IsRectEmpty(&M) && ledMarker) {
            const int w = inner.right - inner.left;
            const int h = inner.bottom - inner.top;
            if (!m_converted[VQPM_DIB_BACKGROUND].DrawPart(dc->GetSafeHdc(), background, inner.left, inner.top, w, h,
                                                           inner.left, inner.top))
                background->DrawPart(dc, inner.left, inner.top, w, h, inner.left, inner.top, 255);
        }
        if (!IsRectEmpty(&inner)) {
            if (ledMarker)
                DrawImagePart(m_converted[VQPM_DIB_LED], led, rc, inner);
            else
                dc->FillSolidRect(&inner, MarkerColour(P));
        }
    }
}

void CVQ_PeakMeterCtrlGUIBase::DrawLit(CDC* dc, IVQMemoryRC* rc, const CVQ_PeakMeterCtrl& meter, int i,
                                       const RECT& lit) {
    PeakMeterDrawing& r = *m_record;
    const bool blend = (meter.GetOptions() & VQP_USE_ALPHABLENDING) != 0 && GetAlphaBlendProc() != nullptr;
    CVQ_DIB* led = r.images[VQPM_DIB_LED].Get();
    if (led == nullptr || led->IsEmpty()) {
        const RGBAColor<short>& colour = r.bars[i].colour;
        if (IsNone(colour)) return;
        if (blend)
            BlendFill(dc, lit, ToColorRef(colour));
        else
            dc->FillSolidRect(&lit, ToColorRef(colour));
        return;
    }
    if (blend)
        BlendLed(dc, lit);
    else
        DrawImagePart(m_converted[VQPM_DIB_LED], led, rc, lit);
}

// Blends through one kept 1 x 1 surface stretched over the rectangle: no layer per bar and draw.
void CVQ_PeakMeterCtrlGUIBase::BlendFill(CDC* dc, const RECT& rect, COLORREF colour) {
    if (m_fillSource.Dc() == NULL && !m_fillSource.Make(1, 1)) return;
    m_fillSource.Bits()[0] = 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, m_record->alpha, 0};
    GetAlphaBlendProc()(dc->GetSafeHdc(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                        m_fillSource.Dc(), 0, 0, 1, 1, blend);
}

// Blends from a copy of the LED image kept in a surface of its own until the image changes.
void CVQ_PeakMeterCtrlGUIBase::BlendLed(CDC* dc, const RECT& rect) {
    CVQ_DIB* led = m_record->images[VQPM_DIB_LED].Get();
    const int w = led->GetWidth();
    const int h = std::abs(led->GetHeight());
    const CVQImageSurface* source = m_converted[VQPM_DIB_LED].Of(led);
    if (source == nullptr) return;
    RECT part = {0, 0, 0, 0};
    const RECT all = {0, 0, w, h};
    if (!::IntersectRect(&part, &rect, &all)) return;
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, m_record->alpha, 0};
    GetAlphaBlendProc()(dc->GetSafeHdc(), part.left, part.top, part.right - part.left, part.bottom - part.top,
                        source->Dc(), part.left, part.top, part.right - part.left, part.bottom - part.top, blend);
}

void CVQ_PeakMeterCtrlGUIBase::DrawProgress(CDC* dc, const CVQ_PeakMeterCtrl& meter) {
    if ((meter.GetOptions() & VQP_HORIZONTAL) == 0) return;
    CVQ_DIB* image = m_record->images[VQPM_DIB_PROGRESS].Get();
    if (image == nullptr || image->IsEmpty()) return;
    const int W = meter.GetSize().cx;
    const int w = image->GetWidth();
    const int h = std::abs(image->GetHeight());
    const int p = std::min(static_cast<int>(W * m_record->progressPos), W + w);
    const int e = std::min(p, W);
    const int x = p >= w ? p - w : 0;
    const int srcX = e < w ? w - e : 0;
    const int width = e < w ? e : w + e - p;
    if (width <= 0) return;
    image->DrawPart(dc, x, 0, width, h, srcX, 0, 255);
}
