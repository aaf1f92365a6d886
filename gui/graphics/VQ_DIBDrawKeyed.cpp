// Keyed, blended and greyed drawing of 24-bit images: composed in memory, put on the device in one blit.
#include "gui/graphics/VQ_DIB.h"

#include "gui/graphics/VQMsimg32.h"
#include "gui/graphics/VQPixelCompose.h"

using namespace vqlibs::graphics;

namespace {

const COLORREF kColourKey = 0xFF00FF;

HDC HdcOf(CDC* dc) {
    return dc != NULL ? dc->GetSafeHdc() : NULL;
}

bool Is24Bit(const CVQ_DIBBase& image) {
    return !image.IsEmpty() && image.GetBitCount() == 24;
}

// The w x h part at (srcX, srcY) (counted from the top) of a 24-bit image that holds it.
VQPixels24 PartOf(const CVQ_DIBBase& image, int srcX, int srcY, int w, int h) {
    const int height = image.GetHeight();
    const bool bottomUp = height > 0;
    const int stride = image.GetStride();
    // Row 0 of the part is image row srcY; a bottom-up part's last row in memory is its top.
    const int firstStored = bottomUp ? height - srcY - h : srcY;
    BYTE* bits = image.m_pBits + static_cast<ptrdiff_t>(firstStored) * stride + srcX * 3;
    return {bits, w, h, stride, bottomUp};
}

VQPixels24 WholeOf(const CVQ_DIBBase& image) {
    return PartOf(image, 0, 0, image.GetWidth(), abs(image.GetHeight()));
}

// Reads the device under (x, y), lets compose write the source's pixels into it, blits it back once.
template <class Compose> void ComposeOnto(HDC dc, int x, int y, const VQPixels24& source, Compose compose) {
    CVQComposeSurface surface(dc, x, y, source.width, source.height);
    if (!surface.IsReady()) return;
    compose(source, surface.Pixels());
    surface.Commit();
}

} // namespace

void CVQ_DIBBase::DrawKeyed(CDC* dc, int x, int y) {
    HDC hdc = HdcOf(dc);
    if (IsEmpty() || hdc == NULL) return;
    if (!Is24Bit(*this)) {
        DrawWholePlain(hdc, x, y);
        return;
    }
    ComposeOnto(hdc, x, y, WholeOf(*this),
                [](const VQPixels24& s, const VQPixels32& d) { ComposeKeyed(s, d, kColourKey); });
}

void CVQ_DIBBase::DrawTransparent(CDC* dc, int x, int y, int srcX, int srcY, int w, int h, COLORREF key) {
    HDC hdc = HdcOf(dc);
    if (IsEmpty() || hdc == NULL) return;
    if (w == -1) w = GetWidth();
    if (h == -1) h = abs(GetHeight());
    // The part is read from memory: it must lie inside the image.
    if (srcX < 0 || srcY < 0 || w < 0 || h < 0) return;
    if (!Is24Bit(*this)) {
        DrawPart(dc, x, y, w, h, srcX, srcY, 255);
        return;
    }
    if (w > GetWidth() - srcX || h > abs(GetHeight()) - srcY || w == 0 || h == 0) return;
    ComposeOnto(hdc, x, y, PartOf(*this, srcX, srcY, w, h),
                [key](const VQPixels24& s, const VQPixels32& d) { ComposeKeyed(s, d, key); });
}

void CVQ_DIBBase::DrawKeyedTolerance(CDC* dc, int x, int y, COLORREF key, int tolerance, bool perPixel) {
    HDC hdc = HdcOf(dc);
    if (IsEmpty() || hdc == NULL) return;
    if (!Is24Bit(*this)) {
        DrawWholePlain(hdc, x, y);
        return;
    }
    const unsigned limit = tolerance > 0 ? static_cast<unsigned>(tolerance) : 0u;
    const VQTransparentBltProc transparentBlt = perPixel ? nullptr : GetTransparentBltProc();
    if (transparentBlt == nullptr) {
        ComposeOnto(hdc, x, y, WholeOf(*this), [key, limit](const VQPixels24& s, const VQPixels32& d) {
            ComposeBeyondTolerance(s, d, key, limit);
        });
        return;
    }
    SnapNearKey(WholeOf(*this), key, limit);
    const int width = GetWidth();
    const int height = abs(GetHeight());
    HDC memory = ::CreateCompatibleDC(hdc);
    HBITMAP bitmap = memory != NULL ? ::CreateCompatibleBitmap(hdc, width, height) : NULL;
    if (bitmap != NULL) {
        HGDIOBJ previous = ::SelectObject(memory, bitmap);
        DrawWholePlain(memory, 0, 0);
        transparentBlt(hdc, x, y, width, height, memory, 0, 0, width, height, key);
        ::SelectObject(memory, previous);
        ::DeleteObject(bitmap);
    }
    if (memory != NULL) ::DeleteDC(memory);
}

void CVQ_DIBBase::DrawToHDC(HDC dc, int x, int y, COLORREF key, BYTE alpha) {
    if (!Is24Bit(*this) || dc == NULL || alpha == 0) return;
    // Image row r lands at y + 1 + r.
    if (alpha == 255)
        ComposeOnto(dc, x, y + 1, WholeOf(*this),
                    [key](const VQPixels24& s, const VQPixels32& d) { ComposeKeyed(s, d, key); });
    else
        ComposeOnto(dc, x, y + 1, WholeOf(*this), [key, alpha](const VQPixels24& s, const VQPixels32& d) {
            ComposeKeyedBlend(s, d, key, alpha);
        });
}

void CVQ_DIBBase::DrawGrey(CDC* dc, int x, int y, float factor) {
    HDC hdc = HdcOf(dc);
    if (IsEmpty() || hdc == NULL) return;
    if (!Is24Bit(*this)) {
        DrawWholePlain(hdc, x, y);
        return;
    }
    ComposeOnto(hdc, x, y, WholeOf(*this),
                [factor](const VQPixels24& s, const VQPixels32& d) { ComposeGrey(s, d, factor); });
}
