// The fader look's drawing: track, small-control bar, default marker, position indicator and thumb,
// and the generic builder of skin pictures.
#include "gui/controls/fader/VQ_FaderGUIBase.h"

#include "gui/controls/fader/VQ_Fader.h"
#include "gui/controls/fader/VQ_FaderTrackCache.h"
#include "gui/graphics/VQBlitOperations.h"
#include "gui/graphics/VQDCLayer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Colour key passed to the transparent thumb draws and, as the transparency colour, to the generic
// options of a proportional thumb.
const COLORREF kKey = RGB(255, 0, 255);

// The RGB macro keeps the low byte of each channel, so a short outside 0 to 255 wraps (256 turns
// into 0). Alpha is dropped.
COLORREF ToColorRef(const RGBAColor<short>& c) {
    return RGB(c.r, c.g, c.b);
}

// An opaque ExtTextOut without text fills the rectangle in the background colour, so there is no
// brush to create or delete. The right and bottom edges are exclusive, and the DC gets its former
// background colour back.
void FillSolid(HDC dc, int x, int y, int w, int h, COLORREF colour) {
    // Callers pass computed extents without checking them; for example, a thumb position of 0
    // gives the left fill of the small track a width of 0.
    if (w <= 0 || h <= 0) return;
    const RECT r = {x, y, x + w, y + h};
    const COLORREF old = ::SetBkColor(dc, colour);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, NULL, 0, NULL);
    ::SetBkColor(dc, old);
}

// LineTo leaves out its end point, so a line from rect.left to rect.right ends on the last column
// inside the rectangle.
void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
    HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
    // The old pen has to be selected again before DeleteObject, because GDI does not delete a pen
    // that is still selected into a DC.
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, x0, y0, NULL);
    ::LineTo(dc, x1, y1);
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

// Gate for the optional bitmap slots: a null pointer and a bitmap without a picture are treated
// alike, as not set.
bool IsUsable(const SmartPointer<CVQ_DIB>& dib) {
    return dib.Get() != nullptr && !dib->IsEmpty();
}

// A part scaled into the destination; nothing for an empty rectangle.
void Piece(CVQ_DIBBase* target, const CVQ_DIBBase* source, RECT from, RECT to) {
    // Empty parts are normal here: a border of 0, or borders that use up the whole control, leave
    // nothing to scale.
    if (from.right <= from.left || from.bottom <= from.top || to.right <= to.left || to.bottom <= to.top) return;
    CVQ_DIBBase::PasteScaledPart(target, source, &from, &to, VQDIB_IMG_STRETCH, 0);
}

// Expects low <= high. The border code ensures this by taking what is left after the first border
// as the limit of the second.
int Clamp(int v, int low, int high) {
    return v < low ? low : (v > high ? high : v);
}

} // namespace

// Defined here and not in the header, where FaderTrackCache is merely forward declared: unique_ptr
// needs the complete type to delete it.
CVQ_FaderGUIBase::~CVQ_FaderGUIBase() {
    m_trackCache.reset();
    m_self = nullptr;
}

// With no cache, the next DrawCachedTrack call finds nothing to compare with and converts the
// bitmap again.
void CVQ_FaderGUIBase::DropTrackCache() {
    m_trackCache.reset();
}

// Works out the geometry, then paints back to front: track, position indicator, thumb. The
// painting methods read thumbPos, defaultPos and thumbRect from m_drawing, so these must be set
// before the first of them runs.
void CVQ_FaderGUIBase::Draw(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    if (rc == nullptr || control == nullptr) return;
    CDC* dc = rc->GetDC();
    if (dc == nullptr || dc->GetSafeHdc() == NULL) return;
    const CVQ_Fader* fader = dynamic_cast<const CVQ_Fader*>(control);
    if (fader == nullptr) return;
    // An outside DC holds no picture of its own: it is drawn every time.
    if (!IsStale() && rc->HasOwnDC()) return;
    // The rectangle starts at 0,0, so all painting below is in the control's own coordinates.
    const CVQSize<int> size = fader->GetSize();
    const RECT rect = {0, 0, size.cx, size.cy};
    UpdateTrackRange(fader);
    thumbPos = ValueToPos(fader->GetValue(), fader);
    defaultPos = ValueToPos(fader->GetDefaultValue(), fader);
    PlaceThumb(rect, fader);
    // A transparent target keeps its earlier content wherever nothing is painted, so the old thumb
    // would remain visible without this.
    if (rc->IsTransparent()) rc->Clear();
    DrawTrack(rc, rect, fader);
    const UINT state = fader->GetState();
    if ((fader->GetOptions() & VQF_POSITIONINDICATOR) && (state & VQF_STATE_ENABLED))
        DrawPositionIndicator(rc, rect, fader);
    // The track is painted even before the fader is initialised, whereas the thumb has to wait for
    // that state.
    if (state & VQF_STATE_INITIALISED) DrawThumb(rc, rect, fader);
    // Set last, so that a property setter that marks the drawing stale during the steps above
    // cannot leave a finished picture marked as stale.
    m_drawing->flags |= 1;
}

// Converts the bitmap once to a device bitmap of the control's size and then just copies it. False
// means that the track was not painted from the cache, and DrawTrack then paints it directly.
bool CVQ_FaderGUIBase::DrawCachedTrack(CDC* dc, const RECT& rect, CVQ_DIB* bitmap,
                                       const tagsVQGUIGenericOptions* generic) {
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    // The final copy is opaque, whereas a premultiplied bitmap has to blend with what lies beneath
    // it.
    if (w <= 0 || h <= 0 || bitmap->IsPremultiplied()) return false;
    HDC target = dc->GetSafeHdc();
    // A track larger than the target can show is drawn uncached, clipped to the target.
    RECT shown = {};
    if (::GetClipBox(target, &shown) == ERROR || w > shown.right - shown.left || h > shown.bottom - shown.top)
        return false;
    FaderTrackCache* cache = m_trackCache.get();
    const bool changed = TakeChangedPixelsMark(bitmap);
    // The cache is reused if the image identity, size and drawing mode match and the pixels are
    // not marked as changed. Options are compared byte by byte, so a change to any of them leads
    // to a rebuild.
    const bool same = !changed && cache != nullptr && cache->dc != NULL &&
                      cache->source == CVQImageIdentity::Of(bitmap) && cache->width == w &&
                      cache->height == h && cache->generic == (generic != nullptr) &&
                      (generic == nullptr || std::memcmp(&cache->options, generic, sizeof *generic) == 0);
    if (!same) {
        m_trackCache.reset(new FaderTrackCache);
        cache = m_trackCache.get();
        cache->dc = ::CreateCompatibleDC(target);
        // Made compatible with the target and not with the new memory DC, which starts with a 1 by
        // 1 monochrome bitmap and would yield a monochrome cache.
        cache->bitmap = ::CreateCompatibleBitmap(target, w, h);
        // A half-built cache is dropped at once, so a later call starts afresh and does not find a
        // cache without a DC or bitmap.
        if (cache->dc == NULL || cache->bitmap == NULL) {
            m_trackCache.reset();
            return false;
        }
        // The DC's original bitmap is kept because it must be selected back before the cache
        // bitmap can be deleted.
        cache->previous = ::SelectObject(cache->dc, cache->bitmap);
        cache->source = CVQImageIdentity::Of(bitmap);
        cache->width = w;
        cache->height = h;
        cache->generic = generic != nullptr;
        // Copied by value: the pointer refers to a local variable of DrawTrack that is gone by the
        // next call.
        if (generic != nullptr) cache->options = *generic;
        CDC wrapper;
        wrapper.Attach(cache->dc);
        const RECT all = {0, 0, w, h};
        if (generic != nullptr)
            bitmap->DrawSkin(&wrapper, &all, generic);
        else
            bitmap->DrawStretched(&wrapper, 0, 0, w, h, 0, 0, bitmap->GetWidth(), std::abs(bitmap->GetHeight()),
                                  SRCCOPY, 255);
        // The wrapper merely borrows the DC. Without Detach its destructor would delete the DC
        // that the cache still needs.
        wrapper.Detach();
        ++m_nTrackCacheBuilds;
    }
    return ::BitBlt(target, rect.left, rect.top, w, h, cache->dc, 0, 0, SRCCOPY) != FALSE;
}

// Paints a plain Windows groove, the skin bitmap or the small bar, depending on the options, and
// then the default marker on top in every mode.
void CVQ_FaderGUIBase::DrawTrack(IVQMemoryRC* rc, const RECT& rect, const CVQ_Fader* fader) {
    if (rc == nullptr || fader == nullptr) return;
    CDC* dc = rc->GetDC();
    if (dc == nullptr) return;
    HDC h = dc->GetSafeHdc();
    FaderDrawing& d = *m_drawing;
    const UINT options = fader->GetOptions();
    const bool horizontal = (options & VQF_HORIZONTAL) != 0;
    if ((options & VQF_SMALLCONTROL) == 0) {
        if (options & VQF_WINDOWSBKG) {
            FillSolid(h, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                      ::GetSysColor(COLOR_BTNFACE));
            if (horizontal) {
                // Two adjacent lines form an engraved groove around the middle: at a height of 20
                // the shadow lies on row 9 and the highlight on row 10.
                const int mid = rect.top + (rect.bottom - rect.top) / 2 - 1;
                Line(h, rect.left, mid, rect.right, mid, ::GetSysColor(COLOR_BTNSHADOW));
                Line(h, rect.left, mid + 1, rect.right, mid + 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
            } else {
                const int mid = rect.left + (rect.right - rect.left) / 2 - 1;
                Line(h, mid, rect.top, mid, rect.bottom, ::GetSysColor(COLOR_BTNSHADOW));
                Line(h, mid + 1, rect.top, mid + 1, rect.bottom, ::GetSysColor(COLOR_BTNHIGHLIGHT));
            }
        } else if (IsUsable(d.bitmaps[eFaderBackground])) {
            CVQ_DIB* bitmap = d.bitmaps[eFaderBackground].Get();
            tagsVQGUIGenericOptions generic;
            const bool useGeneric = (options & VQF_GENERIC_DRAWING) && d.backgroundGeneric.Get() != nullptr;
            if (useGeneric) {
                // A copy, because the source rectangle is overwritten and the look's own options
                // must keep theirs.
                generic = *d.backgroundGeneric;
                generic.source = RECT{0, 0, 0, 0};
            }
            // A transparent target bypasses the cache, whose opaque copy would ignore the
            // transparency. If the cache declines, one of the direct draws below does the work.
            const bool cached = !rc->IsTransparent() && DrawCachedTrack(dc, rect, bitmap, useGeneric ? &generic : nullptr);
            if (!cached) {
                if (useGeneric)
                    bitmap->DrawSkinToMemoryRC(rc, &rect, &generic);
                else
                    bitmap->DrawStretchedToMemoryRC(rc, rect.left, rect.top, rect.right - rect.left,
                                                    rect.bottom - rect.top, 0, 0, bitmap->GetWidth(),
                                                    std::abs(bitmap->GetHeight()), SRCCOPY, 255);
            }
        }
    } else if (horizontal) {
        // A vertical small control gets no bar; at most the default marker below is drawn for it.
        DrawSmallTrack(dc, rect, fader);
    }
    if (IsUsable(d.bitmaps[eFaderBackgroundDefault])) {
        CVQ_DIB* marker = d.bitmaps[eFaderBackgroundDefault].Get();
        const int mw = marker->GetWidth();
        // DIB heights are negative for top-down bitmaps, hence the absolute value.
        const int mh = std::abs(marker->GetHeight());
        // The marker is centred on the default position along the track and in the middle across
        // it. With defaultPos 50 and a width of 9 it starts at 50 - 5 = 45 and covers columns 45
        // to 53.
        if (horizontal)
            marker->DrawToMemoryRC(rc, d.defaultPos + rect.left - (mw + 1) / 2,
                                   rect.top + (rect.bottom - rect.top - mh) / 2, SRCCOPY);
        else
            marker->DrawToMemoryRC(rc, rect.left + (rect.right - rect.left - mw) / 2,
                                   d.defaultPos + rect.top - (mh + 1) / 2, SRCCOPY);
    }
}

// Paints a bar filled up to the thumb position. Colour 0 fills the left side, or colour 1 when the
// value is the default; colour 4 fills the right side and colour 2 the frame. The colours vector
// must therefore hold at least five entries.
void CVQ_FaderGUIBase::DrawSmallTrack(CDC* dc, const RECT& rect, const CVQ_Fader* fader) {
    FaderDrawing& d = *m_drawing;
    HDC h = dc->GetSafeHdc();
    const int height = rect.bottom - rect.top;
    // One pixel short: the right frame line covers the last column over the full height, corners
    // included.
    const int w = rect.right - rect.left - 1;
    COLORREF fill = ToColorRef(d.colours[0]);
    COLORREF rightFill = ToColorRef(d.colours[4]);
    COLORREF frame = ToColorRef(d.colours[2]);
    bool hasRightFill = true;
    bool hasFrame = true;
    // A skin bitmap takes the place of the right fill and the frame, but the left fill is still
    // painted over it.
    if (IsUsable(d.bitmaps[eFaderBackground])) {
        CVQ_DIB* bitmap = d.bitmaps[eFaderBackground].Get();
        bitmap->DrawStretched(dc, rect.left, rect.top, rect.right - rect.left, height, 0, 0, bitmap->GetWidth(),
                              std::abs(bitmap->GetHeight()), SRCCOPY, 255);
        hasRightFill = false;
        hasFrame = false;
    }
    // At the zero end the frame changes to colour 3, and it is drawn even when a bitmap had
    // switched it off.
    if (d.thumbPos <= 1 && (fader->GetOptions() & VQF_HILITE_ZERO)) {
        frame = ToColorRef(d.colours[3]);
        hasFrame = true;
    }
    int top = rect.top;
    int inner = height;
    if (hasFrame) {
        FillSolid(h, rect.left, rect.top, w, 1, frame);
        top += 1;
        // One row each for the top and bottom frame lines: a height of 20 leaves rows 1 to 18 for
        // the fill.
        inner -= 2;
    }
    const bool atDefault = fader->GetValue() == fader->GetDefaultValue();
    if (atDefault) fill = ToColorRef(d.colours[1]);
    FillSolid(h, rect.left, top, d.thumbPos - rect.left, inner, fill);
    // The two fills meet at thumbPos without overlapping: with a width of 100 and thumbPos 30 they
    // cover columns 0 to 29 and 30 to 99.
    if (hasRightFill) FillSolid(h, d.thumbPos, top, rect.right - d.thumbPos, inner, rightFill);
    // The remaining frame lines come after the fills, which run across the first and last columns
    // and would otherwise cover them.
    if (hasFrame) {
        FillSolid(h, rect.left, rect.top + height - 1, w, 1, frame);
        FillSolid(h, rect.left, rect.top, 1, height, frame);
        FillSolid(h, rect.right - 1, rect.top, 1, height, frame);
        // The dividing line at the thumb is left out at the default value and at position 0, where
        // it would fall on the left frame line.
        if (!atDefault && d.thumbPos != 0) FillSolid(h, d.thumbPos, rect.top, 1, height, frame);
    }
}

// Shows the stretch from the track's start (left, or bottom when vertical) to the thumb's centre,
// or from the default position to that centre if the option asks for it.
void CVQ_FaderGUIBase::DrawPositionIndicator(IVQMemoryRC* rc, const RECT& rect, const CVQ_Fader* fader) {
    if (rc == nullptr || fader == nullptr) return;
    FaderDrawing& d = *m_drawing;
    if (!IsUsable(d.bitmaps[eFaderIndicator])) return;
    CVQ_DIB* bitmap = d.bitmaps[eFaderIndicator].Get();
    CDC* dc = rc->GetDC();
    if (dc == nullptr) return;
    const UINT options = fader->GetOptions();
    const RECT& t = d.thumbRect;
    RECT span = rect;
    if (options & VQF_HORIZONTAL) {
        // Measured from the right edge, so an odd width rounds up: a thumb from 10 to 21 gives 21
        // - 5 = 16. The vertical case measures from the top and rounds down.
        const int centre = t.right - (t.right - t.left) / 2;
        span.right = centre;
        if (options & VQF_POSITIONINDICATOR_FROM_DEF_VAL) {
            // The thumb can be on either side of the default position, so the ends are sorted to
            // keep the span from turning negative.
            span.left = std::min(d.defaultPos, centre);
            span.right = std::max(d.defaultPos, centre);
        }
    } else {
        const int centre = t.top + (t.bottom - t.top) / 2;
        span.top = centre;
        if (options & VQF_POSITIONINDICATOR_FROM_DEF_VAL) {
            span.top = std::min(d.defaultPos, centre);
            span.bottom = std::max(d.defaultPos, centre);
        }
    }
    const int w = span.right - span.left;
    const int h = span.bottom - span.top;
    // Nothing to show, for instance when the thumb's centre is exactly on the default position.
    if (w <= 0 || h <= 0) return;
    if ((options & VQF_GENERIC_DRAWING) && d.indicatorGeneric.Get() != nullptr) {
        tagsVQGUIGenericOptions generic = *d.indicatorGeneric;
        generic.source = RECT{0, 0, 0, 0};
        // The skin is drawn at full control size into a layer and just the span is copied out. The
        // pattern thus stays in place while the thumb moves, instead of being squeezed into the
        // span.
        CVQDCLayer layer(dc->GetSafeHdc(), &rect, false);
        if (!layer.IsValid()) return;
        CDC wrapper;
        wrapper.Attach(layer.GetHDC());
        const RECT all = {0, 0, rect.right - rect.left, rect.bottom - rect.top};
        bitmap->DrawSkin(&wrapper, &all, &generic);
        wrapper.Detach();
        // The layer starts at 0,0, so the span is shifted by the control rectangle's origin.
        const RECT from = {span.left - rect.left, span.top - rect.top, span.right - rect.left, span.bottom - rect.top};
        if (bitmap->IsPremultiplied())
            AlphaBlendBlt(dc->GetSafeHdc(), &span, layer.GetHDC(), &from, 255);
        else
            ::BitBlt(dc->GetSafeHdc(), span.left, span.top, w, h, layer.GetHDC(), from.left, from.top, SRCCOPY);
        return;
    }
    // Source and destination have the same position and size, so the bitmap is cut and not scaled;
    // it has to be laid out in control coordinates.
    bitmap->DrawStretchedToMemoryRC(rc, span.left, span.top, w, h, span.left, span.top, w, h, SRCCOPY, 255);
}

// Chooses among the drag overlay, the fixed thumb pictures and the proportional thumb. An overlay
// replaces everything else and is drawn before the initialised state is checked.
void CVQ_FaderGUIBase::DrawThumb(IVQMemoryRC* rc, const RECT& rect, const CVQ_Fader* fader) {
    if (rc == nullptr || fader == nullptr) return;
    CDC* dc = rc->GetDC();
    if (dc == nullptr) return;
    FaderDrawing& d = *m_drawing;
    const UINT options = fader->GetOptions();
    const RECT& t = d.thumbRect;
    if (options & VQF_QUILL_FADER) {
        const SmartPointer<quillFaderState> overlay = fader->GetDragOverlay();
        if (overlay.Get() != nullptr) {
            quillFaderState& o = *overlay;
            // While the overlay is active, one cap is left out: the left one if side is set,
            // otherwise the right one. When it is inactive both are drawn, and the middle is drawn
            // in either case.
            const bool band = o.active;
            if (!(band && o.side)) o.leftCap.Draw(dc, t.left, t.top, SRCCOPY, 255);
            o.middle.Draw(dc, t.left + o.insets.left, t.top, SRCCOPY, 255);
            if (!(band && !o.side)) o.rightCap.Draw(dc, t.right - o.insets.right, t.top, SRCCOPY, 255);
            return;
        }
    }
    const UINT state = fader->GetState();
    if ((state & VQF_STATE_INITIALISED) == 0) return;
    const bool horizontal = (options & VQF_HORIZONTAL) != 0;
    // Reveals the part of the thumb bitmap between the default and current positions, read from
    // the same offset it is drawn at. With positions 50 and 80, columns 50 to 79 are copied onto
    // themselves. The regular thumb is then painted over it.
    if ((options & VQF_SMART_CONTROL) && IsUsable(d.bitmaps[eFaderThumb])) {
        const int from = std::min(d.defaultPos, d.thumbPos);
        const int to = std::max(d.defaultPos, d.thumbPos);
        if (from != to) {
            CVQ_DIB* fill = d.bitmaps[eFaderThumb].Get();
            if (horizontal)
                fill->DrawPartToMemoryRC(rc, from, rect.top, to - from, rect.bottom - rect.top, from, rect.top, 255);
            else
                fill->DrawPartToMemoryRC(rc, rect.left, from, rect.right - rect.left, to - from, rect.left, from, 255);
        }
    }
    // Fixed-size thumb: disabled comes before blinking, then default, then normal. A state whose
    // bitmap is not usable falls through to the next choice.
    if ((options & VQF_GADGETFADER) == 0) {
        const bool transparent = (options & VQF_TRANSPARENT_THUMB) != 0;
        if ((options & VQF_DISABLE_USERINPUT) && IsUsable(d.bitmaps[eFaderThumbDisabled])) {
            d.bitmaps[eFaderThumbDisabled]->DrawTransparent(dc, t.left, t.top, 0, 0, -1, -1, kKey);
        } else if ((state & VQF_STATE_BLINK) && IsUsable(d.bitmaps[eFaderThumbBlink])) {
            d.bitmaps[eFaderThumbBlink]->DrawToMemoryRC(rc, t.left, t.top, SRCCOPY);
        } else if (fader->GetValue() == fader->GetDefaultValue() && IsUsable(d.bitmaps[eFaderThumbDefault])) {
            // Unlike the normal thumb, the opaque default picture is cut to the current thumb size
            // if it is larger.
            CVQ_DIB* thumb = d.bitmaps[eFaderThumbDefault].Get();
            if (transparent)
                thumb->DrawTransparent(dc, t.left, t.top, 0, 0, -1, -1, kKey);
            else
                thumb->DrawPartToMemoryRC(rc, t.left, t.top, std::min(d.thumbWidth, thumb->GetWidth()),
                                          std::min(d.thumbHeight, std::abs(thumb->GetHeight())), 0, 0, 255);
        } else if (IsUsable(d.bitmaps[eFaderThumb])) {
            CVQ_DIB* thumb = d.bitmaps[eFaderThumb].Get();
            if (transparent)
                thumb->DrawTransparent(dc, t.left, t.top, 0, 0, -1, -1, kKey);
            else
                thumb->DrawToMemoryRC(rc, t.left, t.top, SRCCOPY);
        }
        return;
    }
    if (IsUsable(d.bitmaps[eFaderThumb])) DrawProportionalThumb(rc, fader);
}

// Fits the thumb picture to a thumb rectangle of variable length, either through the generic
// options or by joining the two ends of the bitmap, and then adds the optional outline.
void CVQ_FaderGUIBase::DrawProportionalThumb(IVQMemoryRC* rc, const CVQ_Fader* fader) {
    FaderDrawing& d = *m_drawing;
    CDC* dc = rc->GetDC();
    const UINT options = fader->GetOptions();
    const RECT& t = d.thumbRect;
    CVQ_DIB* bitmap = d.bitmaps[eFaderThumb].Get();
    const bool transparent = (options & VQF_TRANSPARENT_THUMB) != 0;
    const int bw = bitmap->GetWidth();
    const int bh = std::abs(bitmap->GetHeight());
    if ((options & VQF_GENERIC_DRAWING) && d.thumbGeneric.Get() != nullptr) {
        tagsVQGUIGenericOptions generic = *d.thumbGeneric;
        // The fader's option decides in both directions: it sets or clears the flag in the copy,
        // whatever the skin's options said.
        if (transparent) {
            generic.flags |= VQDIB_IMG_FLAG_TRANSPARENT;
            generic.transparency = kKey;
        } else {
            generic.flags &= ~VQDIB_IMG_FLAG_TRANSPARENT;
        }
        generic.source = RECT{0, 0, 0, 0};
        bitmap->DrawSkinToMemoryRC(rc, &t, &generic);
    } else {
        // The two draw calls take their arguments in different orders: the transparent one wants
        // the source position before the size, the other one after it.
        auto part = [&](int x, int y, int w, int h, int sx, int sy) {
            if (w <= 0 || h <= 0) return;
            if (transparent)
                bitmap->DrawTransparent(dc, x, y, sx, sy, w, h, kKey);
            else
                bitmap->DrawPartToMemoryRC(rc, x, y, w, h, sx, sy, 255);
        };
        if (options & VQF_HORIZONTAL) {
            // Each half shows one end of the bitmap. A thumb 60 wide and a bitmap 40 wide give
            // half 30 and piece 30: the left half shows columns 0 to 29 and the right half columns
            // 10 to 39, so both rounded or bevelled ends stay whole.
            const int half = (t.right - t.left) / 2;
            const int piece = std::min(half, bw);
            const int height = std::min<int>(t.bottom - t.top, bh);
            part(t.left, t.top, piece, height, 0, 0);
            part(t.left + half + (half - piece), t.top, piece, height, bw - piece, 0);
        } else {
            const int half = (t.bottom - t.top) / 2;
            // Same scheme turned by 90 degrees; the limit to the bitmap's height keeps the source
            // rows inside the picture.
            const int piece = std::min(half, bh);
            const int width = std::min<int>(t.right - t.left, bw);
            part(t.left, t.top, width, piece, 0, 0);
            part(t.left, t.top + half + (half - piece), width, piece, 0, bh - piece);
        }
    }
    const tagsVQFThumbStyle* style = d.thumbStyle.Get();
    if (style != nullptr && style->outline != 0) {
        HDC h = dc->GetSafeHdc();
        HPEN pen = ::CreatePen(style->penStyle, style->penWidth, style->colour);
        HGDIOBJ oldPen = ::SelectObject(h, pen);
        // Rectangle also fills its interior with the current brush; the null brush leaves the
        // thumb picture visible.
        HGDIOBJ oldBrush = ::SelectObject(h, ::GetStockObject(NULL_BRUSH));
        ::Rectangle(h, t.left, t.top, t.right, t.bottom);
        ::SelectObject(h, oldBrush);
        ::SelectObject(h, oldPen);
        ::DeleteObject(pen);
    }
}

// Builds a picture for the control's size from the placement part of the source, always using the
// background's generic options. The first checks leave the destination untouched; after Free, a
// false return means there is no finished picture in it.
bool CVQ_FaderGUIBase::BuildGenericBitmap(CVQ_DIB* destination, const CVQ_DIBBase* source, const RECT& placement,
                                          const CVQ_Fader* fader) {
    if (destination == nullptr || source == nullptr || source->IsEmpty() || fader == nullptr) return false;
    const UINT options = fader->GetOptions();
    const tagsVQGUIGenericOptions* generic = m_drawing->backgroundGeneric.Get();
    if ((options & VQF_GENERIC_GRAPHICS) == 0 || generic == nullptr) return false;
    // The old pixels go before the source is read, so source and destination must be different
    // bitmaps.
    destination->Free();
    const RECT& p = placement;
    const int pw = p.right - p.left;
    const int ph = p.bottom - p.top;
    if (pw <= 0 || ph <= 0) return false;
    const CVQSize<int> size = fader->GetSize();
    const int a = size.cx;
    const int b = size.cy;
    // Damaged skins may give negative or oversized borders: they are kept inside the part.
    int L = Clamp(generic->borders.left, 0, pw);
    // The second border gets at most what the first leaves: with a part 20 wide and borders of 15
    // and 10, L is 15 and R is 5.
    int R = Clamp(generic->borders.right, 0, pw - L);
    int T = Clamp(generic->borders.top, 0, ph);
    int B = Clamp(generic->borders.bottom, 0, ph - T);
    const int bits = source->GetBitCount();
    switch (generic->type) {
    // The top and bottom borders keep their height and a single row is stretched between them.
    case VQF_GENERIC_VERTICAL: {
        if (b <= 0 || !destination->Create(pw, b, bits, 0)) return false;
        // The borders must fit the control too: with b 10, T 8 and B 6, T stays 8, B shrinks to 2
        // and the middle is empty.
        T = std::min(T, b);
        B = std::min(B, b - T);
        // If the top border takes up the whole part, the row below it would lie outside, so the
        // last row is used.
        const int row = std::min(p.top + T, p.bottom - 1);
        Piece(destination, source, RECT{p.left, p.top, p.right, p.top + T}, RECT{0, 0, pw, T});
        Piece(destination, source, RECT{p.left, row, p.right, row + 1}, RECT{0, T, pw, b - B});
        Piece(destination, source, RECT{p.left, p.bottom - B, p.right, p.bottom}, RECT{0, b - B, pw, b});
        return true;
    }
    // Like the vertical case, with a mark at the default value. The left and right borders have
    // another meaning here: offset and height of the mark piece.
    case VQF_GENERIC_VDEFAULT: {
        if (b <= 0 || !destination->Create(pw, b, bits, 0)) return false;
        // The mark piece: R rows, L rows below the top.
        const int markTop = std::min(p.top + L, p.bottom);
        const int mark = std::min<int>(R, p.bottom - markTop);
        T = std::min(T, b);
        B = std::min(B, b - T);
        // Without a range (no INIT or SETRANGE yet) the mark stands at the minimum.
        const double range = static_cast<double>(static_cast<long long>(fader->GetMaximum()) - fader->GetMinimum());
        // The differences are taken in long long, because minimum and maximum at opposite ends of
        // the int range would overflow an int.
        double fraction = range > 0.0
                              ? static_cast<double>(static_cast<long long>(fader->GetDefaultValue()) -
                                                    fader->GetMinimum()) / range
                              : 0.0;
        fraction = std::min(1.0, std::max(0.0, fraction));
        // The maximum is at the top. With b 100, mark 10, T and B 5 and fraction 0.5, m is 100 - 5
        // - 5 - 5 - 45 = 40, so the mark covers rows 45 to 54.
        int m = static_cast<int>(b - (mark + 1) / 2 - T - mark / 2 - (b - mark) * fraction);
        // Keeps the mark between the borders: in the same example fraction 0 gives 85, limited to
        // 80, and fraction 1 gives -5, raised to 0.
        m = Clamp(m, 0, std::max(0, b - T - mark - B));
        const int markAt = T + m;
        // In a control too short for the whole mark it is cut at the bottom border; the source
        // piece is shortened equally, so it is not squeezed.
        const int markEnd = std::min(markAt + mark, b - B);
        const int upperRow = std::min(p.top + T, p.bottom - 1);
        // The area below the mark repeats the row just above the bottom border, so it can look
        // different from the area above the mark.
        const int lowerRow = std::max(p.bottom - B - 1, p.top);
        Piece(destination, source, RECT{p.left, p.top, p.right, p.top + T}, RECT{0, 0, pw, T});
        Piece(destination, source, RECT{p.left, upperRow, p.right, upperRow + 1}, RECT{0, T, pw, markAt});
        Piece(destination, source, RECT{p.left, markTop, p.right, markTop + (markEnd - markAt)},
              RECT{0, markAt, pw, markEnd});
        Piece(destination, source, RECT{p.left, lowerRow, p.right, lowerRow + 1}, RECT{0, markEnd, pw, b - B});
        Piece(destination, source, RECT{p.left, p.bottom - B, p.right, p.bottom}, RECT{0, b - B, pw, b});
        return true;
    }
    // The vertical scheme turned sideways: fixed left and right borders with one column stretched
    // between them.
    case VQF_GENERIC_HORIZONTAL: {
        if (a <= 0 || !destination->Create(a, ph, bits, 0)) return false;
        L = std::min(L, a);
        R = std::min(R, a - L);
        const int column = std::min(p.left + L, p.right - 1);
        Piece(destination, source, RECT{p.left, p.top, p.left + L, p.bottom}, RECT{0, 0, L, ph});
        Piece(destination, source, RECT{column, p.top, column + 1, p.bottom}, RECT{L, 0, a - R, ph});
        Piece(destination, source, RECT{p.right - R, p.top, p.right, p.bottom}, RECT{a - R, 0, a, ph});
        return true;
    }
    case VQF_GENERIC_GENERATE:
    case VQF_GENERIC_GENERATETILED: {
        int width = a;
        int height = b;
        // Keeps the part's own size across the track, so the picture grows along the track only.
        if (options & VQF_BACKBITMAPSIZE) {
            if (options & VQF_HORIZONTAL)
                height = ph;
            else
                width = pw;
        }
        if (width <= 0 || height <= 0) return false;
        // These are four border widths stored in a RECT, not the corners of a rectangle.
        const RECT borders = {L, T, R, B};
        const DWORD edges[4] = {generic->left, generic->top, generic->right, generic->bottom};
        // With all four edge values at zero, a null pointer is passed instead of the array.
        const bool anyEdge = edges[0] != 0 || edges[1] != 0 || edges[2] != 0 || edges[3] != 0;
        // The tiled type sets its own mode; otherwise the centre mode from the options applies.
        const WORD mode = generic->type == VQF_GENERIC_GENERATETILED ? static_cast<WORD>(6) : generic->center;
        return destination->CopyFromEx(source, &p, &borders, width, height, mode, anyEdge ? edges : nullptr,
                                       generic->quality);
    }
    default:
        return false;
    }
}
