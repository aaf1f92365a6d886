/*
 * Draws small generated images onto canvases and compares the result pixel by pixel, covering
 * plain, keyed, blended, greyed and skin drawing. The test pattern makes a pixel's place readable
 * from its colour, and a background colour that the images lack makes untouched pixels countable.
 * Tests therefore check both that the right pixels landed and that nothing else was touched.
 * Several cases repeat a draw without msimg32, in both row orders, or on a metafile, where the
 * drawers take other paths. Some draws change the image or the process-wide scratch pixels, so
 * image, canvas and scratch state are set up again where a case depends on them.
 */
#include "tests/support/DrawingTestSupport.h"

#include "gui/core/VQControlRC.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQPixelCompose.h"
#include "platform/WinMsimg32.h"
#include "gui/graphics/VQ_DIB.h"

#include <algorithm>

namespace {

const COLORREF kKey = RGB(255, 0, 255);
const COLORREF kUnder = RGB(0, 200, 0); // no test image has this colour

// Red gives the column and green the row, so a shifted or flipped draw fails. Blue is fixed at 50
// and keeps the pattern apart from kKey (255) and kUnder (0).
COLORREF Pattern(int x, int y) {
    return RGB(x * 7 % 256, y * 11 % 256, 50);
}

// Restores the process-wide switch when the scope ends, even after a failed ASSERT. It must not be
// nested, since the inner destructor would already bring msimg32 back.
struct WithoutMsimg32 {
    WithoutMsimg32() { vqlibs::graphics::testing::SimulateMissingMsimg32(true); }
    ~WithoutMsimg32() { vqlibs::graphics::testing::SimulateMissingMsimg32(false); }
};

// Expects the w x h part of Pattern at (sx, sy) at (dx, dy) of the canvas.
void ExpectPatternAt(Canvas& canvas, int dx, int dy, int sx, int sy, int w, int h, const char* what) {
    // ASSERT_EQ returns from this helper only: one wrong pixel is reported and the calling test
    // goes on.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(Pattern(sx + x, sy + y), canvas.Pixel(dx + x, dy + y))
                << what << " at (" << x << ", " << y << ")";
}

// Counts the pixels no draw has touched; subtracted from the canvas size it gives the number
// drawn. This holds only while the image has no pixel of colour kUnder.
int CountUnder(Canvas& canvas) {
    int n = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            n += canvas.Pixel(x, y) == kUnder;
    return n;
}

} // namespace

TEST(DIBDraw, PartsCountFromTheTopInBothRowOrders) {
    for (bool topDown : {false, true}) {
        CVQ_DIB image;
        MakeImage(image, 9, 7, 24, topDown, Pattern);
        const char* what = topDown ? "top-down" : "bottom-up";
        Canvas canvas(20, 16, kUnder);
        image.Draw(canvas.Cdc(), 2, 3, SRCCOPY, 255);
        ExpectPatternAt(canvas, 2, 3, 0, 0, 9, 7, what);
        // The image covers 9 x 7 = 63 of 320 pixels, so 257 must stay untouched.
        EXPECT_EQ(20 * 16 - 63, CountUnder(canvas)) << what;

        canvas.Fill(kUnder);
        // The arguments are target (5, 4), size 3 x 2 and source (4, 1). Source row 1 counts from
        // the top even when the rows are stored bottom-up.
        image.DrawPart(canvas.Cdc(), 5, 4, 3, 2, 4, 1, 40); // the alpha is not used
        ExpectPatternAt(canvas, 5, 4, 4, 1, 3, 2, what);
        EXPECT_EQ(6, canvas.Width() * canvas.Height() - CountUnder(canvas)) << what;

        // Nothing without a DC or pixels.
        image.Draw(nullptr, 0, 0, SRCCOPY, 255);
        CVQ_DIB empty;
        // The null-DC draw has nowhere to paint; the refill clears the part drawn before, so the
        // count below shows that the empty image adds nothing.
        canvas.Fill(kUnder);
        empty.Draw(canvas.Cdc(), 0, 0, SRCCOPY, 255);
        empty.DrawKeyed(canvas.Cdc(), 0, 0);
        empty.DrawGrey(canvas.Cdc(), 0, 0, -1.0f);
        EXPECT_EQ(20 * 16, CountUnder(canvas));
    }
}

TEST(DIBDraw, PremultipliedImagesBlendAndDropTheirSection) {
    CVQ_DIB image;
    MakeImage(image, 4, 2, 32, false, Pattern);
    SetImagePixel(image, 0, 0, RGB(100, 0, 0), 128); // premultiplied red 200 at half coverage
    SetImagePixel(image, 1, 0, RGB(0, 0, 0), 0);     // fully transparent
    // The flag converts nothing. The pixels set above must already be multiplied by their alpha,
    // as in 200 x 128/255 = 100.
    image.m_dwFlags |= CVQ_DIBBase::ePremultiplied;
    Canvas canvas(6, 4, RGB(0, 0, 200));
    image.DrawPart(canvas.Cdc(), 1, 1, 2, 1, 0, 0, 255);
    // Blending adds the stored red 100 to what is left of the blue: 200 x 127/255 = 99.6.
    EXPECT_TRUE(ColoursNear(RGB(100, 0, 100), canvas.Pixel(1, 1), 1));
    EXPECT_EQ(RGB(0, 0, 200), canvas.Pixel(2, 1)) << "alpha 0 keeps the destination";
    EXPECT_EQ(RGB(0, 0, 200), canvas.Pixel(3, 1)) << "only the part";
    EXPECT_EQ(nullptr, image.m_hCachedBitmap) << "not kept by default";

    // A constant alpha on top of the per-pixel alpha; a kept section is rebuilt only when stale.
    image.m_bKeepCachedBitmap = true;
    canvas.Fill(RGB(0, 0, 200));
    image.Draw(canvas.Cdc(), 0, 0, SRCCOPY, 128);
    // The constant alpha halves both the colour and the coverage: red 100 x 128/255 = 50, and with
    // alpha 64 the blue keeps 200 x 191/255 = 150.
    EXPECT_TRUE(ColoursNear(RGB(50, 0, 150), canvas.Pixel(0, 0), 2));
    const HBITMAP kept = image.m_hCachedBitmap;
    ASSERT_NE(nullptr, kept);
    SetImagePixel(image, 0, 0, RGB(0, 255, 0), 255);
    canvas.Fill(RGB(0, 0, 200));
    image.Draw(canvas.Cdc(), 0, 0, SRCCOPY, 255);
    EXPECT_TRUE(ColoursNear(RGB(100, 0, 100), canvas.Pixel(0, 0), 1)) << "the kept section still shows";
    // A kept section does not notice changed pixels. Code that writes to the image must set this
    // flag, or the next draw shows the old picture.
    image.m_dwFlags |= CVQ_DIBBase::eCachedBitmapStale;
    canvas.Fill(RGB(0, 0, 200));
    image.Draw(canvas.Cdc(), 0, 0, SRCCOPY, 255);
    EXPECT_EQ(RGB(0, 255, 0), canvas.Pixel(0, 0)) << "a stale section is made anew";
    // The draw that rebuilds the section clears the flag itself; otherwise later draws would
    // rebuild it again.
    EXPECT_EQ(0u, image.m_dwFlags & CVQ_DIBBase::eCachedBitmapStale);
}

TEST(DIBDraw, DrawKeyedLeavesOutExactlyTheKey) {
    // The three neighbours differ from the key by one step in a single channel, so a loose
    // comparison would drop them.
    const COLORREF row[] = {kKey, RGB(254, 0, 255), RGB(255, 1, 255), RGB(255, 0, 254), RGB(10, 20, 30)};
    for (int bitCount : {24, 32}) {
        CVQ_DIB image;
        MakeImage(image, 5, 2, bitCount, false, Pattern);
        for (int x = 0; x < 5; ++x)
            SetImagePixel(image, x, 1, row[x]);
        Canvas canvas(8, 5, kUnder);
        image.DrawKeyed(canvas.Cdc(), 2, 1);
        for (int x = 0; x < 5; ++x) {
            // A 32-bit image is expected to show even its key-coloured pixel; only the 24-bit one
            // leaves it out.
            const bool left = bitCount == 24 && x == 0;
            EXPECT_EQ(left ? kUnder : row[x], canvas.Pixel(2 + x, 2)) << bitCount << "-bit, pixel " << x;
        }
        EXPECT_EQ(Pattern(4, 0), canvas.Pixel(6, 1));
        EXPECT_EQ(kUnder, canvas.Pixel(2, 3)) << "nothing below the image";

        // Partly off the device: the visible part lands in place.
        canvas.Fill(kUnder);
        // Canvas (x, 0) now shows image (x + 2, 1). Three columns and one row remain visible, so
        // (3, 0) and (0, 1) stay free.
        image.DrawKeyed(canvas.Cdc(), -2, -1);
        EXPECT_EQ(row[2], canvas.Pixel(0, 0)) << bitCount << "-bit";
        EXPECT_EQ(row[4], canvas.Pixel(2, 0));
        EXPECT_EQ(kUnder, canvas.Pixel(3, 0));
        EXPECT_EQ(kUnder, canvas.Pixel(0, 1));
    }
}

TEST(DIBDraw, KeyedToleranceSnapsThroughTransparentBltAndSkipsPerPixel) {
    // Distances to the key: 0, 2, 3, far.
    const COLORREF row[] = {kKey, RGB(254, 1, 255), RGB(254, 1, 254), RGB(10, 20, 30)};
    // One way of drawing and its outcome. Drawn says which of the four pixels reach the canvas;
    // snapped says whether the image's own pixel 1 has been turned into the key.
    struct Case {
        const char* what;
        int tolerance;
        bool perPixel;
        bool missing;
        bool drawn[4];
        bool snapped;
    };
    // The limit differs by path. With tolerance 3, TransparentBlt leaves out distance 2 but draws
    // distance 3, while the per-pixel path leaves out distance 3 as well. Without msimg32 the
    // outcome is that of the per-pixel path, even when it was not asked for.
    const Case cases[] = {
        {"TransparentBlt, tolerance 3", 3, false, false, {false, false, true, true}, true},
        {"TransparentBlt, tolerance 0", 0, false, false, {false, true, true, true}, false},
        {"per pixel, tolerance 3", 3, true, false, {false, false, false, true}, false},
        {"without msimg32, tolerance 3", 3, false, true, {false, false, false, true}, false},
    };
    for (const Case& c : cases) {
        // A snap changes the image for good, so a shared image would carry it into the next case.
        CVQ_DIB image;
        MakeImage(image, 4, 1, 24, false, Pattern);
        for (int x = 0; x < 4; ++x)
            SetImagePixel(image, x, 0, row[x]);
        Canvas canvas(6, 3, kUnder);
        if (c.missing) {
            // The guard covers just this draw; the next case finds msimg32 again.
            WithoutMsimg32 missing;
            image.DrawKeyedTolerance(canvas.Cdc(), 1, 1, kKey, c.tolerance, c.perPixel);
        } else {
            image.DrawKeyedTolerance(canvas.Cdc(), 1, 1, kKey, c.tolerance, c.perPixel);
        }
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(c.drawn[x] ? row[x] : kUnder, canvas.Pixel(1 + x, 1)) << c.what << ", pixel " << x;
        EXPECT_EQ(c.snapped ? kKey : row[1], image.GetPixel({1, 0}))
            << c.what << ": the image keeps the snap";
        // Distance 3 is not snapped on any path, and the per-pixel path leaves it out without
        // writing to the image.
        EXPECT_EQ(row[2], image.GetPixel({2, 0})) << c.what;
    }
}

TEST(DIBDraw, DrawTransparentDrawsPartsAndRefusesBadOnes) {
    struct Case {
        int srcX, srcY, w, h;
        bool drawn;
    };
    // Only -1 stands for the full width or height, so -2 and -3 are refused. Parts must lie wholly
    // inside the 6 x 5 image and are not clipped: columns 4 + 3 = 7 and rows 3 + 3 = 6 are too
    // many, while 6 x 5 at (0, 0) just fits.
    const Case cases[] = {
        {0, 0, -1, -1, true}, {2, 1, 3, 4, true},   {0, 0, 6, 5, true},
        {-1, 0, 2, 2, false}, {0, -1, 2, 2, false}, {0, 0, -2, 2, false},
        {0, 0, 2, -3, false}, {4, 0, 3, 1, false},  {0, 3, 1, 3, false},
    };
    for (bool topDown : {false, true})
        for (const Case& c : cases) {
            CVQ_DIB image;
            MakeImage(image, 6, 5, 24, topDown, Pattern);
            SetImagePixel(image, 3, 2, kKey);
            Canvas canvas(10, 9, kUnder);
            image.DrawTransparent(canvas.Cdc(), 1, 2, c.srcX, c.srcY, c.w, c.h, kKey);
            const int w = c.w == -1 ? 6 : c.w;
            const int h = c.h == -1 ? 5 : c.h;
            // The part at (2, 1) of size 3 x 4 has 12 pixels and holds the key at (3, 2), so 11
            // are drawn. A refused part must leave the canvas untouched.
            const int expectedDrawn = c.drawn ? w * h - 1 : 0; // the key pixel lies in every drawn part
            EXPECT_EQ(expectedDrawn, 10 * 9 - CountUnder(canvas))
                << (topDown ? "top-down" : "bottom-up") << " part " << c.srcX << ", " << c.srcY << ", " << c.w
                << ", " << c.h;
            if (c.drawn) {
                EXPECT_EQ(Pattern(c.srcX, c.srcY), canvas.Pixel(1, 2)) << "the part's top-left, upright";
                EXPECT_EQ(Pattern(c.srcX + w - 1, c.srcY + h - 1), canvas.Pixel(w, 1 + h));
                // The key moves with the part: for the one at (2, 1) it lands on canvas (1 + 3 -
                // 2, 2 + 2 - 1) = (2, 3).
                EXPECT_EQ(kUnder, canvas.Pixel(1 + 3 - c.srcX, 2 + 2 - c.srcY)) << "the key";
            }
        }
}

TEST(DIBDraw, GreyClampsAndToHDCBlendsOneRowLower) {
    CVQ_DIB image;
    MakeImage(image, 2, 2, 24, false, Pattern);
    SetImagePixel(image, 0, 0, RGB(0, 255, 255));
    SetImagePixel(image, 1, 0, RGB(30, 60, 90));
    SetImagePixel(image, 0, 1, kKey);
    SetImagePixel(image, 1, 1, RGB(200, 100, 0));
    Canvas canvas(4, 4, kUnder);
    // g = 170: (0 - 85) / 0.5 clamps to 0, (255 - 85) / 0.5 to 255.
    image.DrawGrey(canvas.Cdc(), 1, 1, -0.5f);
    EXPECT_EQ(RGB(0, 255, 255), canvas.Pixel(1, 1));
    // Here the grey is (30 + 60 + 90) / 3 = 60, and a channel becomes (c - 30) / 0.5: 0, 60 and
    // 120.
    EXPECT_EQ(RGB(0, 60, 120), canvas.Pixel(2, 1));
    image.DrawGrey(canvas.Cdc(), 1, 1, -1.0f);
    EXPECT_EQ(RGB(170, 170, 170), canvas.Pixel(1, 1));
    EXPECT_EQ(RGB(170, 170, 170), canvas.Pixel(1, 2)) << "the key is greyed too";
    // At -1 the plain average remains: (200 + 100 + 0) / 3 = 100.
    EXPECT_EQ(RGB(100, 100, 100), canvas.Pixel(2, 2));
    EXPECT_EQ(kUnder, canvas.Pixel(0, 0));

    canvas.Fill(kUnder);
    image.DrawToHDC(canvas.Dc(), 0, 0, kKey, 255);
    // Image row y lands on canvas row y + 1, so callers who want it at the top pass -1.
    EXPECT_EQ(kUnder, canvas.Pixel(0, 0)) << "row 0 stays free";
    EXPECT_EQ(RGB(0, 255, 255), canvas.Pixel(0, 1));
    EXPECT_EQ(kUnder, canvas.Pixel(0, 2)) << "the key";
    EXPECT_EQ(RGB(200, 100, 0), canvas.Pixel(1, 2));

    canvas.Fill(RGB(0, 0, 100));
    image.DrawToHDC(canvas.Dc(), 0, 0, kKey, 128);
    // The weights add up to 255 but the shift divides by 256, so results run slightly low: mix(0,
    // 200) = 100, mix(0, 100) = 50, mix(100, 0) = 49.
    auto mix = [](int under, int over) { return (under * 127 + over * 128) >> 8; };
    EXPECT_EQ(RGB(mix(0, 200), mix(0, 100), mix(100, 0)), canvas.Pixel(1, 2));
    EXPECT_EQ(RGB(0, 0, 100), canvas.Pixel(0, 2));
    image.DrawToHDC(canvas.Dc(), 0, 0, kKey, 0);
    EXPECT_EQ(RGB(mix(0, 200), mix(0, 100), mix(100, 0)), canvas.Pixel(1, 2)) << "alpha 0 draws nothing";
}

TEST(DIBDraw, DrawSkinOfAStripDrawsOnlyTheStrip) {
    // Three 12 x 12 states stacked in one skin image.
    CVQ_DIB skin;
    MakeImage(skin, 12, 36, 24, false, Pattern);
    SetImagePixel(skin, 5, 5, kKey);
    tagsVQGUIGenericOptions o;
    o.source = {0, 0, 12, 12};
    o.borders = {4, 4, 4, 4};
    o.center = VQDIB_IMG_STRETCH;
    o.transparency = RGB(1, 2, 3); // the shortcut's key is always 0xFF00FF
    Canvas canvas(20, 50, kUnder);
    // The target is 12 x 12 like the source, which lets the strip be drawn unscaled.
    const RECT dst = {3, 2, 15, 14};
    skin.DrawSkin(canvas.Cdc(), &dst, &o);
    // DrawSkin without keying treats the key as an ordinary colour; only DrawSkinKeyed below
    // leaves it out.
    EXPECT_EQ(kKey, canvas.Pixel(3 + 5, 2 + 5));
    EXPECT_EQ(20 * 50 - 144, CountUnder(canvas)) << "the strip and nothing below it";
    // Five columns are compared because column 5 holds the key pixel.
    ExpectPatternAt(canvas, 3, 2, 0, 0, 5, 12, "the strip");

    canvas.Fill(kUnder);
    skin.DrawSkinKeyed(canvas.Cdc(), &dst, &o);
    EXPECT_EQ(kUnder, canvas.Pixel(3 + 5, 2 + 5)) << "keyed: 0xFF00FF left out";
    EXPECT_EQ(20 * 50 - 143, CountUnder(canvas));

    // The second state onto a larger rectangle goes through a layer: corners 1:1.
    o.source = {0, 12, 12, 24};
    canvas.Fill(kUnder);
    const RECT large = {0, 0, 20, 50};
    skin.DrawSkin(canvas.Cdc(), &large, &o);
    ExpectPatternAt(canvas, 0, 0, 0, 12, 4, 4, "top-left corner");
    // The corner's source is (12 - 4, 24 - 4) = (8, 20), counted from the top of the whole skin
    // and not of the state. It lands at (20 - 4, 50 - 4) = (16, 46).
    ExpectPatternAt(canvas, 16, 46, 8, 20, 4, 4, "bottom-right corner");
    EXPECT_EQ(0, CountUnder(canvas));
}

TEST(DIBDraw, SkinFramePicture) {
    // A framed button face with rounded key corners, drawn keyed at three sizes for a look.
    CVQ_DIB skin;
    MakeImage(skin, 24, 24, 24, false, [](int x, int y) {
        const int d = std::min(std::min(x, 23 - x), std::min(y, 23 - y));
        // Cuts a triangle of six key pixels off each corner, such as (0, 0), (2, 0) and (1, 1). It
        // lies within the 6-pixel borders, so it is never stretched.
        if (std::min(x, 23 - x) + std::min(y, 23 - y) < 3) return kKey;
        if (d < 2) return RGB(30, 40, 120);
        if (d < 4) return RGB(90, 110, 200);
        return RGB(200, 210, 240 - 3 * y);
    });
    tagsVQGUIGenericOptions o;
    o.borders = {6, 6, 6, 6};
    o.center = VQDIB_IMG_STRETCH;
    Canvas canvas(220, 100, RGB(250, 250, 250));
    // Sizes are 24 x 24 (unscaled), 180 x 40 and 64 x 44. The colour checks below read the second
    // one, whose last column is 215.
    const RECT places[] = {{4, 4, 28, 28}, {36, 4, 216, 44}, {36, 52, 100, 96}};
    for (const RECT& r : places)
        skin.DrawSkinKeyed(canvas.Cdc(), &r, &o);
    EXPECT_EQ(RGB(250, 250, 250), canvas.Pixel(36, 4)) << "a key corner";
    EXPECT_EQ(RGB(30, 40, 120), canvas.Pixel(120, 4)) << "the stretched top edge";
    EXPECT_EQ(RGB(30, 40, 120), canvas.Pixel(215, 20));
    EXPECT_FALSE(canvas.SavePng("dib_drawskin_frames.png").empty());
}

TEST(DIBDraw, DrawSkinExBuildsTheOptions) {
    CVQ_DIB skin;
    MakeImage(skin, 12, 12, 24, false, Pattern);
    Canvas canvas(60, 40, kUnder);
    const RECT dst = {0, 0, 60, 40};
    const RECT src = {0, 0, 12, 12};
    const RECT borders = {4, 4, 4, 4};
    // Without a list of edge modes the edges follow the centre's mode, and a given fill colour
    // replaces the centre's picture.
    skin.DrawSkinEx(canvas.Cdc(), &dst, &src, &borders, VQDIB_IMG_STRETCH, nullptr, nullptr, RGB(9, 8, 7));
    EXPECT_EQ(RGB(9, 8, 7), canvas.Pixel(30, 20)) << "the fill colour";
    ExpectPatternAt(canvas, 56, 0, 8, 0, 4, 4, "top-right corner");
    EXPECT_NE(kUnder, canvas.Pixel(30, 1)) << "the top edge takes the mode";

    // Spare edges stay empty; the centre still comes from the bitmap without a fill.
    const DWORD edges[] = {VQDIB_IMG_SPARE, VQDIB_IMG_SPARE, VQDIB_IMG_SPARE, VQDIB_IMG_SPARE};
    canvas.Fill(kUnder);
    // 0xFFFFFFFF means no fill. RGB() leaves the top byte 0, so no real colour can collide with
    // it.
    skin.DrawSkinEx(canvas.Cdc(), &dst, &src, &borders, VQDIB_IMG_STRETCH, edges, nullptr, 0xFFFFFFFF);
    EXPECT_EQ(kUnder, canvas.Pixel(30, 1));
    EXPECT_EQ(kUnder, canvas.Pixel(1, 20));
    EXPECT_NE(kUnder, canvas.Pixel(30, 20));
    canvas.SavePng("dib_drawskinex_spare_edges.png");
}

TEST(DIBDraw, RenderContextFormsMarkTheContextByTheImagesAlpha) {
    CVQ_DIB opaque;
    MakeImage(opaque, 6, 4, 24, false, Pattern);
    CVQ_DIB premultiplied;
    MakeImage(premultiplied, 6, 4, 32, false, Pattern);
    premultiplied.m_dwFlags |= CVQ_DIBBase::ePremultiplied;
    Canvas outside(10, 10);
    const RECT dst = {0, 0, 6, 4};
    tagsVQGUIGenericOptions o;
    // All drawers share one signature so that a plain function pointer can hold them; a lambda
    // ignores the arguments its drawer does not take.
    struct Case {
        const char* what;
        void (*draw)(CVQ_DIBBase&, IVQMemoryRC*, const RECT*, const tagsVQGUIGenericOptions*);
    };
    const Case cases[] = {
        {"DrawToMemoryRC", [](CVQ_DIBBase& i, IVQMemoryRC* rc, const RECT*,
                              const tagsVQGUIGenericOptions*) { i.DrawToMemoryRC(rc, 0, 0, SRCCOPY); }},
        {"DrawPartToMemoryRC",
         [](CVQ_DIBBase& i, IVQMemoryRC* rc, const RECT*, const tagsVQGUIGenericOptions*) {
             i.DrawPartToMemoryRC(rc, 0, 0, 6, 4, 0, 0, 255);
         }},
        {"DrawStretchedToMemoryRC",
         [](CVQ_DIBBase& i, IVQMemoryRC* rc, const RECT*, const tagsVQGUIGenericOptions*) {
             i.DrawStretchedToMemoryRC(rc, 0, 0, 6, 4, 0, 0, 6, 4, SRCCOPY, 255);
         }},
        {"DrawSkinToMemoryRC",
         [](CVQ_DIBBase& i, IVQMemoryRC* rc, const RECT* r, const tagsVQGUIGenericOptions* options) {
             i.DrawSkinToMemoryRC(rc, r, options);
         }},
    };
    for (const Case& c : cases) {
        // A fresh context for each case keeps the mark left by one drawer from passing the check
        // of the next.
        CVQControlRC rc;
        rc.SetSize(CVQSize<int>(6, 4));
        rc.AttachDC(outside.Cdc());
        c.draw(premultiplied, &rc, &dst, &o);
        EXPECT_TRUE(rc.IsTransparent()) << c.what;
        EXPECT_EQ(Pattern(5, 3), ::GetPixel(rc.GetDC()->GetSafeHdc(), 5, 3)) << c.what;
        // The opaque image comes second on purpose: it has to clear the mark that the
        // premultiplied one has just set.
        c.draw(opaque, &rc, &dst, &o);
        EXPECT_FALSE(rc.IsTransparent()) << c.what;
        rc.DetachDC();
        // A null context must be accepted without a crash; there is no result to compare.
        c.draw(opaque, nullptr, &dst, &o); // nothing
    }
}

TEST(DIBDraw, PremultipliedSkinKeepsItsAlphaThroughTheLayer) {
    CVQ_DIB skin;
    MakeImage(skin, 12, 12, 32, false, [](int, int) { return RGB(0, 120, 0); });
    SetImagePixel(skin, 0, 0, RGB(0, 0, 0), 0);      // a transparent corner
    // Stored red 60 at alpha 128 leaves 200 x 127/255 = 99.6 of the blue below, hence (60, 0, 100)
    // in the last corner. A layer that lost the alpha would show (60, 0, 0) there.
    SetImagePixel(skin, 11, 11, RGB(60, 0, 0), 128); // half-covered red 120
    skin.m_dwFlags |= CVQ_DIBBase::ePremultiplied;
    tagsVQGUIGenericOptions o;
    o.borders = {4, 4, 4, 4};
    o.center = VQDIB_IMG_STRETCH;
    Canvas canvas(40, 20, RGB(0, 0, 200));
    const RECT dst = {0, 0, 40, 20};
    skin.DrawSkin(canvas.Cdc(), &dst, &o);
    EXPECT_EQ(RGB(0, 0, 200), canvas.Pixel(0, 0));
    EXPECT_TRUE(ColoursNear(RGB(60, 0, 100), canvas.Pixel(39, 19), 1));
    EXPECT_EQ(RGB(0, 120, 0), canvas.Pixel(20, 10));
}

// A device that cannot be read back (a metafile): the keyed, blended and greyed drawers leave the key
// out instead of filling it with what an earlier draw left in their scratch pixels.
TEST(DIBDraw, DrawersOnAMetafileLeaveTheKeyOut) {
    const COLORREF kBlue = RGB(0, 0, 230);
    CVQ_DIB image;
    MakeImage(image, 40, 20, 24, false,
              [](int x, int) { return x < 20 ? RGB(255, 0, 255) : RGB(0, 0, 230); });
    struct Case {
        const char* what;
        void (*draw)(CVQ_DIB&, CDC*);
        bool keyed;
        int alpha;
    };
    // DrawToHDC is called with y = -1 to cancel its shift of one row. DrawGrey is the one entry
    // that is not keyed: it greys the key like any colour.
    const Case cases[] = {
        {"DrawKeyed", [](CVQ_DIB& i, CDC* d) { i.DrawKeyed(d, 0, 0); }, true, 255},
        {"DrawTransparent", [](CVQ_DIB& i, CDC* d) { i.DrawTransparent(d, 0, 0, 0, 0, -1, -1, kKey); }, true,
         255},
        {"DrawKeyedTolerance", [](CVQ_DIB& i, CDC* d) { i.DrawKeyedTolerance(d, 0, 0, kKey, 3, false); },
         true, 255},
        {"DrawKeyedTolerance per pixel",
         [](CVQ_DIB& i, CDC* d) { i.DrawKeyedTolerance(d, 0, 0, kKey, 3, true); }, true, 255},
        {"DrawToHDC at 128", [](CVQ_DIB& i, CDC* d) { i.DrawToHDC(d->GetSafeHdc(), 0, -1, kKey, 128); }, true,
         128},
        {"DrawGrey", [](CVQ_DIB& i, CDC* d) { i.DrawGrey(d, 0, 0, -1.0f); }, false, 255},
    };
    for (const Case& c : cases)
        for (bool first : {false, true}) {
            SCOPED_TRACE(first ? "the first draw of the process" : "after another draw");
            // An earlier draw leaves red in the scratch pixels of the drawers; without one they are made on
            // the metafile's draw.
            Canvas earlier(40, 20, RGB(255, 0, 0));
            // Red occurs neither in the image nor on the played canvas, so scratch pixels left
            // over from this draw would be seen.
            c.draw(image, earlier.Cdc());
            // Drops the scratch pixels so that the draw on the metafile has to make them itself.
            if (first) vqlibs::graphics::ReleaseComposeScratch();

            Canvas reference(40, 20);
            HDC recording = ::CreateEnhMetaFileA(reference.Dc(), NULL, NULL, NULL);
            ASSERT_NE(nullptr, recording);
            CDC metafile;
            metafile.Attach(recording);
            c.draw(image, &metafile);
            // The CDC must let go of the handle first: CloseEnhMetaFile ends the recording DC, and
            // the CDC's destructor would otherwise delete it a second time.
            metafile.Detach();
            HENHMETAFILE picture = ::CloseEnhMetaFile(recording);
            ASSERT_NE(nullptr, picture);
            Canvas played(40, 20, kUnder);
            const RECT frame = {0, 0, 40, 20};
            ::PlayEnhMetaFile(played.Dc(), picture, &frame);
            ::DeleteEnhMetaFile(picture);

            // One sample lies in the key half (x below 20), the other in the blue half.
            const COLORREF left = played.Pixel(10, 10), right = played.Pixel(30, 10);
            if (!c.keyed) {
                EXPECT_EQ(RGB(170, 170, 170), left) << c.what;
                // The average of (0, 0, 230) is 76.67, cut to 76; the key gives 510 / 3 = 170.
                EXPECT_EQ(RGB(76, 76, 76), right) << c.what;
                continue;
            }
            EXPECT_EQ(kUnder, left) << c.what << ": the key shows what was there";
            // At 128: (under x 127 + blue x 128) >> 8 per channel.
            const COLORREF drawn = c.alpha == 255 ? kBlue : RGB(0, 200 * 127 >> 8, 230 * 128 >> 8);
            // At 128 the expected colour is green 25400 >> 8 = 99 and blue 29440 >> 8 = 115; the
            // tolerance of 2 leaves room for other rounding during playback.
            EXPECT_TRUE(ColoursNear(drawn, right, 2)) << c.what;
        }
}
