/*
 * Composes 24-bit pictures over a 32-bit copy of a device area held in memory. A caller constructs
 * a surface, which reads the area into a scratch section, runs a compose routine on its pixels,
 * and then commits the result in a single blit. The keyed, grey and blend routines share one pixel
 * loop and differ only in the rule they hand it. Where the device cannot be read, the fourth byte
 * of each pixel tells whether it was written, so a rule that writes a pixel must leave that byte
 * 0.
 */
#include "gui/graphics/VQPixelCompose.h"

#include "platform/WinMsimg32.h"

namespace vqlibs {
namespace graphics {

namespace {

// The fourth byte stays 0, which Commit reads as "written" on an unreadable device. Bytes 10 20 30
// (hex) become 0x00302010.
DWORD Bgr(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16);
}

// The pixel starts with blue but a COLORREF with red, so the indexes run against the channel
// order.
bool IsKey(const BYTE* bgr, COLORREF key) {
    return bgr[2] == GetRValue(key) && bgr[1] == GetGValue(key) && bgr[0] == GetBValue(key);
}

BYTE ClampToByte(float v) {
    if (!(v > 0.0f)) return 0; // NaN too
    if (v >= 255.0f) return 255;
    return static_cast<BYTE>(v);
}

// Calls paint(srcPixel, dstPixel) over the common area of the two pictures.
template <class Paint> void ForEachPixel(const VQPixels24& src, const VQPixels32& dst, Paint paint) {
    const int w = src.width < dst.width ? src.width : dst.width;
    const int h = src.height < dst.height ? src.height : dst.height;
    for (int y = 0; y < h; ++y) {
        const BYTE* s = src.Row(y);
        DWORD* d = dst.Row(y);
        for (int x = 0; x < w; ++x, s += 3, ++d)
            paint(s, *d);
    }
}

} // namespace

// The distance is not rooted, so tolerances are squared too: channels off by 3, 4 and 0 give 25,
// not 5. The largest value is 3 x 255 x 255 = 195075.
unsigned KeyDistance(const BYTE* bgr, COLORREF key) {
    const int dr = static_cast<int>(GetRValue(key)) - bgr[2];
    const int dg = static_cast<int>(GetGValue(key)) - bgr[1];
    const int db = static_cast<int>(GetBValue(key)) - bgr[0];
    return static_cast<unsigned>(dr * dr + dg * dg + db * db);
}

void ComposeKeyed(const VQPixels24& src, const VQPixels32& dst, COLORREF key) {
    ForEachPixel(src, dst, [key](const BYTE* s, DWORD& d) {
        if (!IsKey(s, key)) d = Bgr(s);
    });
}

void ComposeBeyondTolerance(const VQPixels24& src, const VQPixels32& dst, COLORREF key, unsigned tolerance) {
    // Tolerance 0 leaves out exact matches only, the same as ComposeKeyed.
    ForEachPixel(src, dst, [key, tolerance](const BYTE* s, DWORD& d) {
        if (KeyDistance(s, key) > tolerance) d = Bgr(s);
    });
}

void ComposeKeyedBlend(const VQPixels24& src, const VQPixels32& dst, COLORREF key, BYTE alpha) {
    const unsigned a = alpha;
    ForEachPixel(src, dst, [key, a](const BYTE* s, DWORD& d) {
        if (IsKey(s, key)) return;
        DWORD out = 0;
        for (int c = 0; c < 3; ++c) {
            const unsigned under = (d >> (8 * c)) & 0xFF;
            // The shift divides by 256, not 255, so 255 over 255 comes out as 254 at any alpha.
            out |= static_cast<DWORD>(((under * (255 - a) + s[c] * a) >> 8) & 0xFF) << (8 * c);
        }
        d = out;
    });
}

void ComposeGrey(const VQPixels24& src, const VQPixels32& dst, float factor) {
    ForEachPixel(src, dst, [factor](const BYTE* s, DWORD& d) {
        const int g = (s[0] + s[1] + s[2]) / 3;
        // Handled apart because the formula below would divide by zero at -1.
        if (factor <= -1.0f) {
            d = static_cast<DWORD>(g) * 0x010101u;
            return;
        }
        DWORD out = 0;
        // With factor 1, the pixel 30, 60, 90 has mean 60 and its first channel becomes (30 + 60)
        // / 2 = 45. Factors between -1 and 0 push channels away from the mean and can leave
        // 0..255, hence the clamp.
        for (int c = 0; c < 3; ++c)
            out |= static_cast<DWORD>(ClampToByte((s[c] + g * factor) / (factor + 1.0f))) << (8 * c);
        d = out;
    });
}

int SnapNearKey(const VQPixels24& image, COLORREF key, unsigned tolerance) {
    int changed = 0;
    for (int y = 0; y < image.height; ++y) {
        BYTE* p = image.Row(y);
        for (int x = 0; x < image.width; ++x, p += 3) {
            // A pixel exactly at the tolerance is kept here, while ComposeBeyondTolerance leaves
            // it out. Pixels already equal to the key are skipped so that they do not count as
            // changed.
            if (KeyDistance(p, key) >= tolerance || IsKey(p, key)) continue;
            p[0] = GetBValue(key);
            p[1] = GetGValue(key);
            p[2] = GetRValue(key);
            ++changed;
        }
    }
    return changed;
}

void BlendBytesConstantAlpha(BYTE* dst, const BYTE* src, size_t count, BYTE alpha) {
    const float a = alpha / 255.0f;
    // Both weights come from the same a and add up to 1, so the sum cannot exceed 255.
    const double keep = 1.0 - a;
    for (size_t i = 0; i < count; ++i)
        dst[i] = static_cast<BYTE>(dst[i] * keep + src[i] * static_cast<double>(a));
}

namespace {
// The fourth byte of a pixel of an unreadable device that no compose routine has written.
const DWORD kUnwritten = 0xFF000000u;

VQKeptSectionSlot g_composeSection = nullptr;
} // namespace

void ReleaseComposeScratch() {
    ReleaseScratchSection(&g_composeSection);
}

CVQComposeSurface::CVQComposeSurface(HDC dc, int x, int y, int width, int height)
    : m_target(dc), m_x(x), m_y(y), m_scratch(&g_composeSection, dc, width, height) {
    if (!m_scratch.IsReady()) return;
    // GDI may batch this blit; the flush after it must come before the pixels are touched through
    // the pointer.
    m_read = ::BitBlt(m_scratch.Dc(), 0, 0, width, height, dc, x, y, SRCCOPY) != 0;
    ::GdiFlush();
    // The stride is the section's own, since a kept section can be wider than the area asked for.
    m_pixels = {m_scratch.Bits(), width, height, m_scratch.Stride()};
    if (!m_read)
        for (int row = 0; row < height; ++row) {
            DWORD* p = m_pixels.Row(row);
            for (int column = 0; column < width; ++column)
                p[column] = kUnwritten;
        }
}

bool CVQComposeSurface::Commit(BYTE coverage) {
    if (!m_scratch.IsReady()) return false;
    if (m_read)
        return ::BitBlt(m_target, m_x, m_y, m_pixels.width, m_pixels.height, m_scratch.Dc(), 0, 0, SRCCOPY) !=
               0;
    // Pixels never written are left out; the others are drawn with the coverage as their alpha.
    const VQAlphaBlendProc alphaBlend = GetAlphaBlendProc();
    if (alphaBlend == nullptr) return false;
    const DWORD opaque = static_cast<DWORD>(coverage) << 24;
    // Alpha 0 with colour 0 adds nothing to the device; at coverage 128 a written 0x00102030
    // becomes 0x80102030. This pass replaces the marks, so it must run only once per surface.
    for (int row = 0; row < m_pixels.height; ++row) {
        DWORD* p = m_pixels.Row(row);
        for (int column = 0; column < m_pixels.width; ++column)
            p[column] = (p[column] & 0xFF000000u) == kUnwritten ? 0 : (p[column] & 0x00FFFFFFu) | opaque;
    }
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return alphaBlend(m_target, m_x, m_y, m_pixels.width, m_pixels.height, m_scratch.Dc(), 0, 0,
                      m_pixels.width, m_pixels.height, blend) != 0;
}

} // namespace graphics
} // namespace vqlibs
