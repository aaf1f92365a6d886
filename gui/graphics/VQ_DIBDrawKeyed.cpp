// Keyed, blended and greyed drawing of 24-bit images: composed in memory, put on the device in one blit.
#include "gui/graphics/VQ_DIB.h"

#include "platform/WinMsimg32.h"
#include "gui/graphics/VQ_DIBPixels.h"

using namespace vqlibs::graphics;

namespace {

// Red and blue are both 0xFF, so this magenta reads the same in COLORREF's blue-green-red order as
// in RGB order.
const COLORREF kColourKey = 0xFF00FF;

HDC HdcOf(CDC* dc) {
    return dc != NULL ? dc->GetSafeHdc() : NULL;
}

// The compose routines used here read 24-bit source pixels, so the drawing methods test this first
// and take another route, or draw nothing, for other depths.
bool Is24Bit(const CVQ_DIBBase& image) {
    return !image.IsEmpty() && image.GetBitCount() == 24;
}

} // namespace

void CVQ_DIBBase::DrawKeyed(CDC* dc, int x, int y) {
    HDC hdc = HdcOf(dc);
    if (IsEmpty() || hdc == NULL) return;
    if (!Is24Bit(*this)) {
        DrawWholePlain(hdc, x, y);
        return;
    }
    ComposeOnto(hdc, x, y, DIBWhole24(*this),
                [](const VQPixels24& s, const VQPixels32& d) { ComposeKeyed(s, d, kColourKey); });
}

// Checks the part before a view of it is made, as the compose step reads image memory directly.
// For images that are not 24-bit the key is ignored and the part is drawn opaque.
void CVQ_DIBBase::DrawTransparent(CDC* dc, int x, int y, int srcX, int srcY, int w, int h, COLORREF key) {
    HDC hdc = HdcOf(dc);
    if (IsEmpty() || hdc == NULL) return;
    // -1 takes the full image width, not the rest after srcX: on a 100-pixel-wide 24-bit image
    // with srcX 10, w becomes 100, only 90 pixels remain, and nothing is drawn.
    if (w == -1) w = GetWidth();
    if (h == -1) h = abs(GetHeight());
    // The part is read from memory: it must lie inside the image.
    if (srcX < 0 || srcY < 0 || w < 0 || h < 0) return;
    if (!Is24Bit(*this)) {
        DrawPart(dc, x, y, w, h, srcX, srcY, 255);
        return;
    }
    // Subtracting the offset from the size, instead of adding it to w or h, keeps a huge w or h
    // from overflowing the sum.
    if (w > GetWidth() - srcX || h > abs(GetHeight()) - srcY || w == 0 || h == 0) return;
    ComposeOnto(hdc, x, y, DIBPart24(*this, srcX, srcY, w, h),
                [key](const VQPixels24& s, const VQPixels32& d) { ComposeKeyed(s, d, key); });
}

// Works in one of two ways. Per pixel, the tolerance is tested while composing and the image stays
// as it is. Otherwise near-key pixels are first snapped to the key in the image itself, so later
// draws see the changed pixels too.
void CVQ_DIBBase::DrawKeyedTolerance(CDC* dc, int x, int y, COLORREF key, int tolerance, bool perPixel) {
    HDC hdc = HdcOf(dc);
    if (IsEmpty() || hdc == NULL) return;
    if (!Is24Bit(*this)) {
        DrawWholePlain(hdc, x, y);
        return;
    }
    // A negative tolerance counts as 0; cast directly, -1 would become the largest unsigned value
    // and match every colour.
    const unsigned limit = tolerance > 0 ? static_cast<unsigned>(tolerance) : 0u;
    const VQTransparentBltProc transparentBlt = perPixel ? nullptr : GetTransparentBltProc();
    if (transparentBlt == nullptr) {
        ComposeOnto(hdc, x, y, DIBWhole24(*this), [key, limit](const VQPixels24& s, const VQPixels32& d) {
            ComposeBeyondTolerance(s, d, key, limit);
        });
        return;
    }
    // Only a snap that changed pixels marks the cached bitmap stale, so repeated draws of a
    // snapped image need not invalidate it again.
    if (SnapNearKey(DIBWhole24(*this), key, limit) > 0) m_dwFlags |= eCachedBitmapStale;
    // The snapped image drawn leaving out the key, in memory: the pixels of TransparentBlt at a small
    // part of its cost. TransparentBlt itself only when that cannot draw.
    if (ComposeOnto(hdc, x, y, DIBWhole24(*this),
                    [key](const VQPixels24& s, const VQPixels32& d) { ComposeKeyed(s, d, key); }))
        return;
    const int width = GetWidth();
    const int height = abs(GetHeight());
    HDC memory = ::CreateCompatibleDC(hdc);
    // Made compatible with hdc, not with the new memory DC, which still holds a 1x1 monochrome
    // bitmap and would yield a monochrome one.
    HBITMAP bitmap = memory != NULL ? ::CreateCompatibleBitmap(hdc, width, height) : NULL;
    if (bitmap != NULL) {
        // The previous bitmap has to be selected back before the deletion, since GDI does not
        // delete a bitmap that is selected into a DC.
        HGDIOBJ previous = ::SelectObject(memory, bitmap);
        DrawWholePlain(memory, 0, 0);
        transparentBlt(hdc, x, y, width, height, memory, 0, 0, width, height, key);
        ::SelectObject(memory, previous);
        ::DeleteObject(bitmap);
    }
    if (memory != NULL) ::DeleteDC(memory);
}

// Unlike the CDC methods, draws nothing when the image is not 24-bit. Alpha 255 takes the cheaper
// path without blending; for 1 to 254 the value goes both to the blend and to ComposeOnto.
void CVQ_DIBBase::DrawToHDC(HDC dc, int x, int y, COLORREF key, BYTE alpha) {
    if (!Is24Bit(*this) || dc == NULL || alpha == 0) return;
    // Image row r lands at y + 1 + r.
    if (alpha == 255)
        ComposeOnto(dc, x, y + 1, DIBWhole24(*this),
                    [key](const VQPixels24& s, const VQPixels32& d) { ComposeKeyed(s, d, key); });
    else
        ComposeOnto(
            dc, x, y + 1, DIBWhole24(*this),
            [key, alpha](const VQPixels24& s, const VQPixels32& d) { ComposeKeyedBlend(s, d, key, alpha); },
            alpha);
}

void CVQ_DIBBase::DrawGrey(CDC* dc, int x, int y, float factor) {
    HDC hdc = HdcOf(dc);
    if (IsEmpty() || hdc == NULL) return;
    if (!Is24Bit(*this)) {
        DrawWholePlain(hdc, x, y);
        return;
    }
    ComposeOnto(hdc, x, y, DIBWhole24(*this),
                [factor](const VQPixels24& s, const VQPixels32& d) { ComposeGrey(s, d, factor); });
}
