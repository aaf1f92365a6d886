// Per-pixel alpha helpers of the image.
#include "gui/graphics/VQ_DIB.h"

namespace {

// Calls visit(pixel) for every 32-bit pixel; false when the image is not usable.
template <class Visit> bool ForEachPixel32(BITMAPINFO* header, BYTE* bits, Visit visit) {
    // A false result is returned before the first visit, so callers can treat it as "nothing
    // changed". The visitors write p[3], which is why smaller bit counts are refused here.
    if (!header || !bits || header->bmiHeader.biBitCount < 32) return false;
    const int width = header->bmiHeader.biWidth;
    const int height = header->bmiHeader.biHeight;
    size_t bytes = 0;
    if (!GetDIBImageBytes(width, height, header->bmiHeader.biBitCount, &bytes)) return false;
    const int rows = height < 0 ? -height : height;
    const int stride = GetDIBStride(width, header->bmiHeader.biBitCount);
    const int step = header->bmiHeader.biBitCount / 8;
    for (int y = 0; y < rows; ++y) {
        // Rows are walked in memory order, so bottom-up and top-down images are handled alike.
        BYTE* p = bits + static_cast<long long>(y) * stride;
        for (int x = 0; x < width; ++x, p += step)
            visit(p);
    }
    return true;
}

} // namespace

bool CVQ_DIBBase::LuminanceToAlpha(BITMAPINFO* header, BYTE* bits, const RGBAColor<short>& colour) {
    const BYTE red = static_cast<BYTE>(colour.r);
    const BYTE green = static_cast<BYTE>(colour.g);
    const BYTE blue = static_cast<BYTE>(colour.b);
    return ForEachPixel32(header, bits, [=](BYTE* p) {
        // Alpha must be taken before the colour bytes are overwritten: 30, 60, 90 gives alpha 60.
        p[3] = static_cast<BYTE>((p[0] + p[1] + p[2]) / 3);
        p[0] = blue;
        p[1] = green;
        p[2] = red;
    });
}

bool CVQ_DIBBase::KeyToAlpha(BITMAPINFO* header, BYTE* bits, BYTE alphaForKey, COLORREF key,
                             BYTE alphaOther) {
    return ForEachPixel32(header, bits, [=](BYTE* p) {
        // RGB() leaves the top byte zero, so the key's top byte is masked off before comparing.
        p[3] = RGB(p[2], p[1], p[0]) == (key & 0xFFFFFF) ? alphaForKey : alphaOther;
    });
}

bool CVQ_DIBBase::PremultiplyAlpha(BITMAPINFO* header, BYTE* bits) {
    return ForEachPixel32(header, bits, [](BYTE* p) {
        // The division truncates: colour 200 at alpha 128 becomes 100. Alpha 255 leaves a colour
        // unchanged, alpha 0 turns it black.
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<BYTE>(p[c] * p[3] / 255);
    });
}

bool CVQ_DIBBase::Premultiply() {
    // A second pass would darken the pixels again (200 to 100 to 50 at alpha 128), so a marked
    // image is refused.
    if (IsEmpty() || IsPremultiplied()) return false;
    if (!PremultiplyAlpha(m_pHeader, m_pBits)) return false;
    m_dwFlags |= ePremultiplied | eCachedBitmapStale;
    return true;
}
