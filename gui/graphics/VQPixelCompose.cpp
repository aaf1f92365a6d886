#include "gui/graphics/VQPixelCompose.h"

namespace vqlibs {
namespace graphics {

namespace {

DWORD Bgr(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16);
}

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
            out |= static_cast<DWORD>(((under * (255 - a) + s[c] * a) >> 8) & 0xFF) << (8 * c);
        }
        d = out;
    });
}

void ComposeGrey(const VQPixels24& src, const VQPixels32& dst, float factor) {
    ForEachPixel(src, dst, [factor](const BYTE* s, DWORD& d) {
        const int g = (s[0] + s[1] + s[2]) / 3;
        if (factor <= -1.0f) {
            d = static_cast<DWORD>(g) * 0x010101u;
            return;
        }
        DWORD out = 0;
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
    const double keep = 1.0 - a;
    for (size_t i = 0; i < count; ++i)
        dst[i] = static_cast<BYTE>(dst[i] * keep + src[i] * static_cast<double>(a));
}

void CoverageToPremultiplied(const VQPixels32& pixels, BYTE red, BYTE green, BYTE blue) {
    for (int y = 0; y < pixels.height; ++y) {
        DWORD* p = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x, ++p) {
            const DWORD v = *p;
            const unsigned a = ((v & 0xFF) + ((v >> 8) & 0xFF) + ((v >> 16) & 0xFF)) / 3;
            *p = (a << 24) | ((red * a / 255) << 16) | ((green * a / 255) << 8) | (blue * a / 255);
        }
    }
}

CVQComposeSurface::CVQComposeSurface(HDC dc, int x, int y, int width, int height)
    : m_target(dc), m_x(x), m_y(y) {
    if (dc == NULL || width <= 0 || height <= 0) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_section = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (m_section == NULL) return;
    m_memoryDC = ::CreateCompatibleDC(dc);
    if (m_memoryDC == NULL) {
        ::DeleteObject(m_section);
        m_section = NULL;
        return;
    }
    m_previous = ::SelectObject(m_memoryDC, m_section);
    ::BitBlt(m_memoryDC, 0, 0, width, height, dc, x, y, SRCCOPY);
    ::GdiFlush();
    m_pixels = {static_cast<BYTE*>(bits), width, height, width * 4};
}

CVQComposeSurface::~CVQComposeSurface() {
    if (m_memoryDC != NULL) {
        ::SelectObject(m_memoryDC, m_previous);
        ::DeleteDC(m_memoryDC);
    }
    if (m_section != NULL) ::DeleteObject(m_section);
}

bool CVQComposeSurface::Commit() {
    if (m_memoryDC == NULL) return false;
    return ::BitBlt(m_target, m_x, m_y, m_pixels.width, m_pixels.height, m_memoryDC, 0, 0, SRCCOPY) != 0;
}

} // namespace graphics
} // namespace vqlibs
