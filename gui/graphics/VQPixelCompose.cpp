#include "gui/graphics/VQPixelCompose.h"

#include <cstring>
#include <new>

namespace vqlibs {
namespace graphics {

namespace {

DWORD Bgr(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16);
}

// The key as a pixel value: 0x00RRGGBB.
DWORD KeyPixel(COLORREF key) {
    return (static_cast<DWORD>(GetRValue(key)) << 16) | (static_cast<DWORD>(GetGValue(key)) << 8) |
           GetBValue(key);
}

bool IsKey(const BYTE* bgr, COLORREF key) {
    return Bgr(bgr) == KeyPixel(key);
}

unsigned Distance(DWORD pixel, DWORD key) {
    unsigned sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((key >> shift) & 0xFF);
        sum += static_cast<unsigned>(d * d);
    }
    return sum;
}

BYTE ClampToByte(float v) {
    if (!(v > 0.0f)) return 0; // NaN too
    if (v >= 255.0f) return 255;
    return static_cast<BYTE>(v);
}

// Calls paint(srcPixel, dstPixel) over the common area of the two pictures; the source pixel comes as
// 0x00RRGGBB. All but a row's last pixel are read four bytes at a time.
template <class Paint> void ForEachPixel(const VQPixels24& src, const VQPixels32& dst, Paint paint) {
    const int w = src.width < dst.width ? src.width : dst.width;
    const int h = src.height < dst.height ? src.height : dst.height;
    if (w <= 0) return;
    for (int y = 0; y < h; ++y) {
        const BYTE* s = src.Row(y);
        DWORD* d = dst.Row(y);
        for (int x = 0; x < w - 1; ++x) {
            DWORD v;
            std::memcpy(&v, s + 3 * x, 4);
            paint(v & 0xFFFFFFu, d[x]);
        }
        paint(Bgr(s + 3 * (w - 1)), d[w - 1]);
    }
}

} // namespace

unsigned KeyDistance(const BYTE* bgr, COLORREF key) {
    return Distance(Bgr(bgr), KeyPixel(key));
}

void ComposeKeyed(const VQPixels24& src, const VQPixels32& dst, COLORREF key) {
    const DWORD k = KeyPixel(key);
    ForEachPixel(src, dst, [k](DWORD s, DWORD& d) { d = s == k ? d : s; });
}

void ComposeBeyondTolerance(const VQPixels24& src, const VQPixels32& dst, COLORREF key, unsigned tolerance) {
    const DWORD k = KeyPixel(key);
    ForEachPixel(src, dst, [k, tolerance](DWORD s, DWORD& d) { d = Distance(s, k) > tolerance ? s : d; });
}

void ComposeKeyedBlend(const VQPixels24& src, const VQPixels32& dst, COLORREF key, BYTE alpha) {
    const DWORD k = KeyPixel(key);
    const unsigned a = alpha;
    ForEachPixel(src, dst, [k, a](DWORD s, DWORD& d) {
        if (s == k) return;
        DWORD out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const unsigned under = (d >> shift) & 0xFF;
            const unsigned over = (s >> shift) & 0xFF;
            out |= (((under * (255 - a) + over * a) >> 8) & 0xFF) << shift;
        }
        d = out;
    });
}

void ComposeGrey(const VQPixels24& src, const VQPixels32& dst, float factor) {
    if (factor <= -1.0f) {
        ForEachPixel(src, dst, [](DWORD s, DWORD& d) {
            const DWORD g = ((s & 0xFF) + ((s >> 8) & 0xFF) + ((s >> 16) & 0xFF)) / 3;
            d = g * 0x010101u;
        });
        return;
    }
    ForEachPixel(src, dst, [factor](DWORD s, DWORD& d) {
        const int g = static_cast<int>(((s & 0xFF) + ((s >> 8) & 0xFF) + ((s >> 16) & 0xFF)) / 3);
        DWORD out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const float c = static_cast<float>((s >> shift) & 0xFF);
            out |= static_cast<DWORD>(ClampToByte((c + g * factor) / (factor + 1.0f))) << shift;
        }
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

struct VQComposeScratch {
    HDC dc = NULL;
    HBITMAP section = NULL;
    HGDIOBJ previous = NULL;
    BYTE* bits = nullptr;
    int width = 0;
    int height = 0;
    bool busy = false;

    VQComposeScratch(HDC reference, int w, int h) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        section = ::CreateDIBSection(reference, &info, DIB_RGB_COLORS, &p, NULL, 0);
        if (section == NULL) return;
        dc = ::CreateCompatibleDC(reference);
        if (dc == NULL) return;
        previous = ::SelectObject(dc, section);
        bits = static_cast<BYTE*>(p);
        width = w;
        height = h;
    }
    ~VQComposeScratch() {
        if (dc != NULL) {
            ::SelectObject(dc, previous);
            ::DeleteDC(dc);
        }
        if (section != NULL) ::DeleteObject(section);
    }
    VQComposeScratch(const VQComposeScratch&) = delete;
    VQComposeScratch& operator=(const VQComposeScratch&) = delete;
    bool Ok() const { return bits != nullptr && dc != NULL; }
};

namespace {
// Made on first use and kept; never a static object, so nothing GDI-bound goes at DLL detach.
VQComposeScratch* g_scratch = nullptr;

VQComposeScratch* MakeScratch(HDC reference, int w, int h) {
    VQComposeScratch* scratch = new (std::nothrow) VQComposeScratch(reference, w, h);
    if (scratch != nullptr && !scratch->Ok()) {
        delete scratch;
        scratch = nullptr;
    }
    return scratch;
}
} // namespace

void ReleaseComposeScratch() {
    if (g_scratch != nullptr && !g_scratch->busy) {
        delete g_scratch;
        g_scratch = nullptr;
    }
}

CVQComposeSurface::CVQComposeSurface(HDC dc, int x, int y, int width, int height)
    : m_target(dc), m_x(x), m_y(y) {
    if (dc == NULL || width <= 0 || height <= 0) return;
    if (g_scratch == nullptr || !g_scratch->busy) {
        if (g_scratch == nullptr || g_scratch->width < width || g_scratch->height < height) {
            const int w = g_scratch && g_scratch->width > width ? g_scratch->width : width;
            const int h = g_scratch && g_scratch->height > height ? g_scratch->height : height;
            delete g_scratch;
            g_scratch = MakeScratch(dc, w, h);
        }
        m_scratch = g_scratch;
        m_shared = m_scratch != nullptr;
    }
    if (m_scratch == nullptr) m_scratch = MakeScratch(dc, width, height);
    if (m_scratch == nullptr) return;
    m_scratch->busy = true;
    ::BitBlt(m_scratch->dc, 0, 0, width, height, dc, x, y, SRCCOPY);
    ::GdiFlush();
    m_pixels = {m_scratch->bits, width, height, m_scratch->width * 4};
}

CVQComposeSurface::~CVQComposeSurface() {
    if (m_scratch == nullptr) return;
    if (m_shared)
        m_scratch->busy = false;
    else
        delete m_scratch;
}

bool CVQComposeSurface::Commit() {
    if (m_scratch == nullptr) return false;
    return ::BitBlt(m_target, m_x, m_y, m_pixels.width, m_pixels.height, m_scratch->dc, 0, 0, SRCCOPY) != 0;
}

} // namespace graphics
} // namespace vqlibs
