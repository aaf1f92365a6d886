// Window regions from a 400x300 skin with a ragged edge: RGNDATA pieces through ExtCreateRegion against
// one CombineRgn per run, on the same pixels, and the whole CreateRegionFromDIB (drawing included).
#include "bench/BenchClock.h"
#include "gui/core/VQRegionFromDIB.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using vqlibs::graphics::VQPixels32;

namespace {

// Best milliseconds per call over five runs of about 100 ms each.
template <class F> double Milliseconds(F call) {
    return BestSecondsPerCall(call, 0.1) * 1e3;
}

const int kWidth = 400;
const int kHeight = 300;
const COLORREF kKey = RGB(255, 0, 255);
const COLORREF kTolerance = RGB(20, 20, 20);

// Key outside a rounded body whose edge wanders by up to four pixels (a new step every `rows` rows), a
// fringe of near-key pixels along it (the blended rim of an alpha edge), and a few key holes inside.
COLORREF SkinPixel(int x, int y, int rows) {
    const int jitter = (x * 13 + (y / rows) * 7) % 5;
    const int inset = 6 + jitter;
    const int dx = std::min(x, kWidth - 1 - x);
    const int dy = std::min(y, kHeight - 1 - y);
    if (dx < inset || dy < inset || dx + dy < 30) return kKey;
    if (dx < inset + 2 || dy < inset + 2) return RGB(255 - 3 * jitter, 4 * jitter, 250);
    if ((x / 40 + y / 30) % 7 == 3 && x % 40 < 6) return kKey;
    return RGB(60 + x % 100, 80 + y % 90, 140);
}

void Measure(int rows) {
    std::vector<DWORD> bits(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF c = SkinPixel(x, y, rows);
            bits[static_cast<size_t>(y) * kWidth + x] =
                (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        }
    const VQPixels32 pixels = {reinterpret_cast<BYTE*>(bits.data()), kWidth, kHeight, kWidth * 4};
    const POINT origin = {0, 0};
    const RECT bordersSets[] = {{0, 0, 0, 0}, {20, 20, 20, 20}};
    std::printf("edge steps every %d row%s:\n", rows, rows == 1 ? "" : "s");
    for (const RECT& borders : bordersSets) {
        HRGN fast = CreateRegionFromPixels(pixels, origin, borders, kKey, kTolerance);
        HRGN slow = CreateRegionFromPixelsRunByRun(pixels, origin, borders, kKey, kTolerance);
        const bool same = ::EqualRgn(fast, slow) != FALSE;
        const DWORD rects = (::GetRegionData(fast, 0, NULL) - sizeof(RGNDATAHEADER)) / sizeof(RECT);
        ::DeleteObject(fast);
        ::DeleteObject(slow);
        const double one = Milliseconds(
            [&] { ::DeleteObject(CreateRegionFromPixels(pixels, origin, borders, kKey, kTolerance)); });
        const double byRuns = Milliseconds([&] {
            ::DeleteObject(CreateRegionFromPixelsRunByRun(pixels, origin, borders, kKey, kTolerance));
        });
        std::printf("  borders %2ld: RGNDATA pieces %8.3f ms, run by run %8.3f ms, %6.1fx faster; equal: %s;"
                    " %lu rectangles\n",
                    borders.left, one, byRuns, byRuns / one, same ? "yes" : "NO",
                    static_cast<unsigned long>(rects));
    }
}

} // namespace

// What reading the picture one GetPixel at a time costs (the old path for a picture that is not 32-bit).
double GetPixelRead() {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = ::GetDC(NULL);
    HBITMAP section = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HDC dc = ::CreateCompatibleDC(screen);
    ::ReleaseDC(NULL, screen);
    HGDIOBJ previous = ::SelectObject(dc, section);
    volatile COLORREF sink = 0;
    const double ms = Milliseconds([&] {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                sink = sink + ::GetPixel(dc, x, y);
    });
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);
    ::DeleteObject(section);
    return ms;
}

int main() {
    std::printf("Window region of a %dx%d skin with a ragged edge (key 0xFF00FF, tolerance 20)\n", kWidth,
                kHeight);
    Measure(1);
    Measure(6);
    std::printf(
        "reading the picture with GetPixel, as the run-by-run form did for a picture that is not 32-bit:"
        " %8.3f ms\n",
        GetPixelRead());

    CVQ_DIB skin;
    skin.Create(kWidth, kHeight, 24, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            BYTE* p = skin.GetScanLine(y) + 3 * x;
            const COLORREF c = SkinPixel(x, y, 6);
            p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
        }
    CRgn region;
    const RECT dst = {0, 0, kWidth, kHeight};
    tagsVQGUIGenericOptions options;
    const double whole =
        Milliseconds([&] { CreateRegionFromDIB(&region, &dst, nullptr, &skin, &options, kKey, kTolerance); });
    std::printf("CreateRegionFromDIB (steps every 6 rows), drawing the skin included: %8.3f ms\n", whole);
    return 0;
}
