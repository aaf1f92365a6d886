// Nine-grid skin drawing beside a plain stretch of the same source to the same size, the in-memory
// pixel composition and the image's own drawers beside a plain BitBlt and beside one GDI call per pixel.
#include "bench/BenchClock.h"
#include "bench/BenchSurface.h"
#include "gui/graphics/VQBlitOperations.h"
#include "gui/graphics/VQNineGrid.h"
#include "gui/graphics/VQPixelCompose.h"
#include "gui/graphics/VQ_DIB.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vqlibs::graphics;

namespace {

// Best microseconds per call over runs of about 40 ms each, queued drawing flushed in each run.
template <class F> double Microseconds(F call) {
    // GDI can queue calls and return before they are carried out. Without the flush a run could
    // end with its drawing still pending and look too cheap.
    return BestSecondsPerCall(call, 0.04, [] { ::GdiFlush(); }) * 1e6;
}

// The ratio is time over reference time, so above 1 is slower: 30 us against 20 us prints 1.50x.
void Row(const char* what, double us, double referenceUs, const char* reference) {
    std::printf("%-44s %9.1f us   %6.2fx %s\n", what, us, us / referenceUs, reference);
}

void NineGridAgainstStretch(Surface& skin, int w, int h, bool alpha) {
    Surface target(w, h);
    tagsVQGUIGenericOptions o;
    // The source is the whole 64x64 skin, and margins of 12 leave a 40x40 centre. For a 400x300
    // target the space between the margins is 376x276. For a 40-pixel width it is 16 pixels
    // across, so there the centre shrinks instead of growing.
    o.source = {0, 0, 64, 64};
    o.borders = {12, 12, 12, 12};
    o.center = VQDIB_IMG_STRETCH;
    const RECT dst = {0, 0, w, h};
    // The constant alpha of 255 leaves the per-pixel alpha in charge. AC_SRC_ALPHA expects
    // premultiplied colours, which the skin from main meets because its pixels are opaque.
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // The reference uses the same kind of operation as the grid call: a blend for alpha, otherwise
    // a HALFTONE stretch, which averages source pixels and costs more than dropping them.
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
    // A positive height declares the rows bottom-up. StretchDIBits works out the row length itself
    // from the width, rounded up to 4 bytes, so the pixels handed in must be laid out that way.
    // Rows of 300 pixels take 900 bytes and need no padding.
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), src.width, src.height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    return Microseconds([&] {
        ::StretchDIBits(target.dc, 0, 0, src.width, src.height, 0, 0, src.width, src.height, src.bits, &info,
                        DIB_RGB_COLORS, SRCCOPY);
    });
}

template <class Compose>
void ComposeAgainstPlain(const char* what, Surface& target, const VQPixels24& src, Compose compose) {
    // Copies the target onto itself at the same place, which leaves its pixels unchanged. The
    // 300x24 size is fixed here, so the ratio compares like with like just for an image and target
    // of that size.
    const double blit = Microseconds([&] { ::BitBlt(target.dc, 0, 0, 300, 24, target.dc, 0, 0, SRCCOPY); });
    const double plain = PlainDraw(target, src);
    const double composed = Microseconds([&] {
        // A surface is built inside the timed call, so its set-up counts along with the
        // composition and the Commit. Commit has to come after compose, which writes to the
        // surface's pixels.
        CVQComposeSurface surface(target.dc, 0, 0, src.width, src.height);
        compose(surface.Pixels());
        surface.Commit();
    });
    std::printf("%-44s %9.1f us   %6.2fx of a BitBlt, %5.2fx of StretchDIBits of the image\n", what, composed,
                composed / blit, composed / plain);
}

void FillImage(CVQ_DIB& image, int w, int h, int bitCount) {
    image.Create(w, h, bitCount, 0);
    for (int y = 0; y < h; ++y) {
        BYTE* row = image.GetScanLine(y);
        // Counts bytes, not pixels: 300 pixels make 900 bytes at 24 bits and 1200 at 32. The cast
        // wraps the pattern at 256, so byte 100 of row 0 is 700 - 512 = 188.
        for (int x = 0; x < w * bitCount / 8; ++x)
            row[x] = static_cast<BYTE>(x * 7 + y * 13);
        // Plants the key colour in one pixel of five, 60 in a row of 300, so the keyed drawers
        // have pixels to leave out. Red and blue are equal, so 0xFF00FF matches in either byte
        // order. 32-bit images keep the bare pattern.
        if (bitCount == 24)
            for (int x = 0; x < w; x += 5)
                row[3 * x] = 255, row[3 * x + 1] = 0, row[3 * x + 2] = 255;
    }
}

void DrawSkinAgainstStretch(Surface& skinSurface, CVQ_DIB& skin, int w, int h) {
    Surface target(w, h);
    // A second name for the same surface: the reference draws through its raw HDC, the image's
    // drawer through its CDC.
    Surface& dc = target;
    tagsVQGUIGenericOptions o;
    o.borders = {12, 12, 12, 12};
    o.center = VQDIB_IMG_STRETCH;
    const RECT dst = {0, 0, w, h};
    const double plain = Microseconds([&] {
        ::SetStretchBltMode(target.dc, HALFTONE);
        ::StretchBlt(target.dc, 0, 0, w, h, skinSurface.dc, 0, 0, 64, 64, SRCCOPY);
    });
    // skinSurface and skin must hold the same picture for this comparison to be fair. main fills
    // both with the same colour formula.
    const double drawn = Microseconds([&] { skin.DrawSkin(&dc.cdc, &dst, &o); });
    char what[64];
    std::snprintf(what, sizeof what, "CVQ_DIB::DrawSkin 64x64 -> %dx%d", w, h);
    Row(what, drawn, plain, "of StretchBlt HALFTONE, same sizes");
}

// The image's per-pixel drawers of a 300x24 image beside a BitBlt and a StretchBlt of that size.
void ImageDrawers() {
    CVQ_DIB image;
    FillImage(image, 300, 24, 24);
    Surface target(300, 24);
    Surface source(300, 24);
    Surface& dc = target;
    const double blit = Microseconds([&] { ::BitBlt(target.dc, 0, 0, 300, 24, source.dc, 0, 0, SRCCOPY); });
    // Source and target have the same size, so this shows what the HALFTONE mode costs even with
    // no scaling to do.
    const double stretch = Microseconds([&] {
        ::SetStretchBltMode(target.dc, HALFTONE);
        ::StretchBlt(target.dc, 0, 0, 300, 24, source.dc, 0, 0, 300, 24, SRCCOPY);
    });
    std::printf("%-44s %9.1f us\n", "BitBlt 300x24", blit);
    std::printf("%-44s %9.1f us\n", "StretchBlt HALFTONE 300x24", stretch);
    const double transparent =
        Microseconds([&] { ::TransparentBlt(target.dc, 0, 0, 300, 24, source.dc, 0, 0, 300, 24, 0xFF00FF); });
    std::printf("%-44s %9.1f us   %6.2fx of a BitBlt\n", "TransparentBlt 300x24", transparent,
                transparent / blit);
    // Lambdas without captures convert to plain function pointers, which lets the drawers sit in
    // one table. A lambda that captured something would not fit here, so the image and the DC are
    // passed as arguments.
    struct Drawer {
        const char* what;
        void (*draw)(CVQ_DIB&, CDC*);
    };
    const Drawer drawers[] = {
        {"Draw (StretchDIBits)", [](CVQ_DIB& i, CDC* d) { i.Draw(d, 0, 0, SRCCOPY, 255); }},
        {"DrawKeyed", [](CVQ_DIB& i, CDC* d) { i.DrawKeyed(d, 0, 0); }},
        {"DrawGrey (factor -1)", [](CVQ_DIB& i, CDC* d) { i.DrawGrey(d, 0, 0, -1.0f); }},
        {"DrawTransparent (whole)",
         [](CVQ_DIB& i, CDC* d) { i.DrawTransparent(d, 0, 0, 0, 0, -1, -1, 0xFF00FF); }},
        {"DrawKeyedTolerance 3, per pixel",
         [](CVQ_DIB& i, CDC* d) { i.DrawKeyedTolerance(d, 0, 0, 0xFF00FF, 3, true); }},
        {"DrawKeyedTolerance 3, snapped to the key",
         [](CVQ_DIB& i, CDC* d) { i.DrawKeyedTolerance(d, 0, 0, 0xFF00FF, 3, false); }},
        {"DrawToHDC alpha 128",
         [](CVQ_DIB& i, CDC* d) { i.DrawToHDC(d->GetSafeHdc(), 0, 0, 0xFF00FF, 128); }},
    };
    // The drawers share one image and one target and run in table order, so each draws over what
    // the one before it left.
    for (const Drawer& d : drawers) {
        const double us = Microseconds([&] { d.draw(image, &dc.cdc); });
        std::printf("%-44s %9.1f us   %6.2fx of a BitBlt, %5.2fx of the StretchBlt\n", d.what, us, us / blit,
                    us / stretch);
    }

    // Alpha drawing of a premultiplied 300x24 image: the section made per draw, or kept.
    CVQ_DIB alpha;
    FillImage(alpha, 300, 24, 32);
    // The fill pattern runs through the alpha bytes too, so colours can exceed their alpha: pixel
    // 36 of row 0 has bytes 240, 247, 254 and alpha 5. Alpha blending needs colours already scaled
    // by alpha, hence this step before any DrawAlpha.
    alpha.Premultiply();
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // The reference blends from a surface that already exists, so it holds no cost for making a
    // section.
    const double alphaBlend =
        Microseconds([&] { ::AlphaBlend(target.dc, 0, 0, 300, 24, source.dc, 0, 0, 300, 24, blend); });
    std::printf("%-44s %9.1f us   %6.2fx of the StretchBlt\n", "AlphaBlend 300x24 of a ready section",
                alphaBlend, alphaBlend / stretch);
    // The unkept case runs first, before the image has been told to keep anything.
    for (bool keep : {false, true}) {
        alpha.m_bKeepCachedBitmap = keep;
        const double us = Microseconds([&] { alpha.DrawAlpha(&dc.cdc, 0, 0, 300, 24, 0, 0, 300, 24, 255); });
        std::printf("%-44s %9.1f us   %6.2fx of the StretchBlt, %5.2fx of AlphaBlend\n",
                    keep ? "DrawAlpha, section kept" : "DrawAlpha, section made per draw", us, us / stretch,
                    us / alphaBlend);
    }
}

} // namespace

int main() {
    Surface skin(64, 64);
    // Coordinates stop at 63, so the colours reach at most 252 and do not spill into the next
    // channel. The pixel at x 10, y 20 gets red 40, green 80, blue 128 and full alpha.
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
    // Borrows the vector's memory, so the vector must not be resized while src is in use. The 900
    // is the byte length of a row, 300 pixels of 3 bytes.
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
    // One timed call makes 24 * 300 = 7200 SetPixel calls, to set beside the single BitBlt.
    const double perPixel = Microseconds([&] {
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 300; ++x)
                ::SetPixel(target.dc, x, y, RGB(x, y, 0));
    });
    Row("for comparison: SetPixel per pixel", perPixel, blit, "of a BitBlt");

    std::printf("\nThe image's own drawers\n");
    CVQ_DIB skinImage;
    skinImage.Create(64, 64, 24, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Pixels are 3 bytes in blue, green, red order, so x = 10 starts at byte 30. The
            // values repeat the formula used for the skin surface, without its alpha.
            BYTE* p = skinImage.GetScanLine(y) + 3 * x;
            p[0] = 0x80, p[1] = static_cast<BYTE>(y * 4), p[2] = static_cast<BYTE>(x * 4);
        }
    DrawSkinAgainstStretch(skin, skinImage, 400, 300);
    DrawSkinAgainstStretch(skin, skinImage, 40, 300);
    ImageDrawers();
    return 0;
}
