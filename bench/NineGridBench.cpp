// Nine-grid skin drawing beside a plain stretch of the same source to the same size, and the in-memory
// pixel composition beside a plain BitBlt and beside one GDI call per pixel.
#include "gui/graphics/VQBlitOperations.h"
#include "gui/graphics/VQNineGrid.h"
#include "gui/graphics/VQPixelCompose.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vqlibs::graphics;

namespace {

double Now() {
    LARGE_INTEGER c, f;
    QueryPerformanceCounter(&c);
    QueryPerformanceFrequency(&f);
    return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

// Best microseconds per call over several runs of about 40 ms each.
template <class F> double Microseconds(F call) {
    double once = Now();
    call();
    once = std::max(Now() - once, 1e-6);
    const int repeats = std::max(1, static_cast<int>(0.04 / once));
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        const double start = Now();
        for (int r = 0; r < repeats; ++r)
            call();
        ::GdiFlush();
        best = std::min(best, (Now() - start) / repeats);
    }
    return best * 1e6;
}

// A memory DC with a 32-bit top-down DIB section.
struct Surface {
    Surface(int w, int h) : width(w), height(h) {
        HDC screen = ::GetDC(NULL);
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* p = nullptr;
        section = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &p, NULL, 0);
        bits = static_cast<DWORD*>(p);
        dc = ::CreateCompatibleDC(screen);
        previous = ::SelectObject(dc, section);
        ::ReleaseDC(NULL, screen);
    }
    ~Surface() {
        ::SelectObject(dc, previous);
        ::DeleteDC(dc);
        ::DeleteObject(section);
    }
    int width, height;
    HBITMAP section;
    HDC dc;
    HGDIOBJ previous;
    DWORD* bits;
};

void Row(const char* what, double us, double referenceUs, const char* reference) {
    std::printf("%-44s %9.1f us   %6.2fx %s\n", what, us, us / referenceUs, reference);
}

void NineGridAgainstStretch(Surface& skin, int w, int h, bool alpha) {
    Surface target(w, h);
    tagsVQGUIGenericOptions o;
    o.source = {0, 0, 64, 64};
    o.borders = {12, 12, 12, 12};
    o.center = VQDIB_IMG_STRETCH;
    const RECT dst = {0, 0, w, h};
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const double plain = Microseconds([&] {
        if (alpha) {
            ::AlphaBlend(target.dc, 0, 0, w, h, skin.dc, 0, 0, 64, 64, blend);
        } else {
            ::SetStretchBltMode(target.dc, HALFTONE);
            ::StretchBlt(target.dc, 0, 0, w, h, skin.dc, 0, 0, 64, 64, SRCCOPY);
        }
    });
    const double grid = Microseconds([&] { DrawSkinBitmap(target.dc, &dst, skin.dc, &o, alpha); });
    char what[64];
    std::snprintf(what, sizeof what, "nine-grid 64x64 -> %dx%d%s", w, h, alpha ? " (alpha)" : "");
    std::printf("%-44s %9.1f us\n",
                alpha ? "AlphaBlend stretch, same sizes" : "StretchBlt HALFTONE, same sizes", plain);
    Row(what, grid, plain, "of the plain stretch");
}

// The drawer's plain form: the 24-bit image put on the DC with StretchDIBits.
double PlainDraw(Surface& target, const VQPixels24& src) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), src.width, src.height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    return Microseconds([&] {
        ::StretchDIBits(target.dc, 0, 0, src.width, src.height, 0, 0, src.width, src.height, src.bits, &info,
                        DIB_RGB_COLORS, SRCCOPY);
    });
}

template <class Compose>
void ComposeAgainstPlain(const char* what, Surface& target, const VQPixels24& src, Compose compose) {
    const double blit = Microseconds([&] { ::BitBlt(target.dc, 0, 0, 300, 24, target.dc, 0, 0, SRCCOPY); });
    const double plain = PlainDraw(target, src);
    const double composed = Microseconds([&] {
        CVQComposeSurface surface(target.dc, 0, 0, src.width, src.height);
        compose(surface.Pixels());
        surface.Commit();
    });
    std::printf("%-44s %9.1f us   %6.2fx of a BitBlt, %5.2fx of StretchDIBits of the image\n", what, composed,
                composed / blit, composed / plain);
}

} // namespace

int main() {
    Surface skin(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            skin.bits[y * 64 + x] = 0xFF000000u | (x * 4 << 16) | (y * 4 << 8) | 0x80;
    std::printf("Nine-grid skin drawing (margins 12, edges and centre stretched)\n");
    NineGridAgainstStretch(skin, 400, 300, false);
    NineGridAgainstStretch(skin, 40, 300, false);
    NineGridAgainstStretch(skin, 400, 300, true);

    std::printf("\nPixel composition of a 300x24 24-bit image: one read-back, one blit\n");
    std::vector<BYTE> image(300 * 3 * 24);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<BYTE>(i * 7);
    for (int x = 0; x < 300; x += 5)
        image[x * 3] = 255, image[x * 3 + 1] = 0, image[x * 3 + 2] = 255;
    const VQPixels24 src = {image.data(), 300, 24, 900, true};
    Surface target(300, 24);
    const double blit = Microseconds([&] { ::BitBlt(target.dc, 0, 0, 300, 24, target.dc, 0, 0, SRCCOPY); });
    std::printf("%-44s %9.1f us\n", "BitBlt 300x24 (32-bit to 32-bit)", blit);
    std::printf("%-44s %9.1f us\n", "StretchDIBits of the 24-bit image", PlainDraw(target, src));
    ComposeAgainstPlain("keyed (0xFF00FF left out)", target, src,
                        [&](const VQPixels32& d) { ComposeKeyed(src, d, 0xFF00FF); });
    ComposeAgainstPlain("keyed within tolerance 3, per pixel", target, src,
                        [&](const VQPixels32& d) { ComposeBeyondTolerance(src, d, 0xFF00FF, 3); });
    ComposeAgainstPlain("grey (factor -1)", target, src,
                        [&](const VQPixels32& d) { ComposeGrey(src, d, -1.0f); });
    ComposeAgainstPlain("keyed, blended at alpha 128", target, src,
                        [&](const VQPixels32& d) { ComposeKeyedBlend(src, d, 0xFF00FF, 128); });
    const double perPixel = Microseconds([&] {
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 300; ++x)
                ::SetPixel(target.dc, x, y, RGB(x, y, 0));
    });
    Row("for comparison: SetPixel per pixel", perPixel, blit, "of a BitBlt");
    return 0;
}
