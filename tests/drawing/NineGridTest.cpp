#include "tests/support/DrawingTestSupport.h"

#include "gui/graphics/VQBlitOperations.h"
#include "gui/graphics/VQNineGrid.h"
#include "gui/graphics/VQ_DIB.h"
#include "tests/support/PeakWorkingSet.h"

#include <cmath>

namespace {

const COLORREF kBackground = RGB(0, 200, 0); // no skin pixel has this colour

tagsVQGUIGenericOptions SkinOptions(int width, int height, int margin, UINT centre) {
    tagsVQGUIGenericOptions o;
    o.source = {0, 0, width, height};
    o.borders = {margin, margin, margin, margin};
    o.center = static_cast<WORD>(centre);
    return o;
}

// Expects the w x h block of the skin at (sx, sy) exactly at (dx, dy) of the canvas.
void ExpectBlock(Canvas& canvas, int dx, int dy, int sx, int sy, int w, int h, const char* what) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(UniqueSkinPixel(sx + x, sy + y, 0), canvas.Pixel(dx + x, dy + y))
                << what << " at (" << dx + x << ", " << dy + y << ")";
}

void ExpectSolid(Canvas& canvas, const RECT& r, COLORREF colour, const char* what) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            ASSERT_EQ(colour, canvas.Pixel(x, y)) << what << " at (" << x << ", " << y << ")";
}

} // namespace

TEST(NineGrid, CornersArePixelExactWhateverTheDestinationSize) {
    Canvas skin(12, 12);
    PaintUniqueSkin(skin, 0);
    Canvas target(100, 30, kBackground);
    const RECT dst = {0, 0, 100, 30};
    const tagsVQGUIGenericOptions o = SkinOptions(12, 12, 4, VQDIB_IMG_STRETCH);
    ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &dst, skin.Dc(), &o, false));
    ExpectBlock(target, 0, 0, 0, 0, 4, 4, "top-left");
    ExpectBlock(target, 96, 0, 8, 0, 4, 4, "top-right");
    ExpectBlock(target, 0, 26, 0, 8, 4, 4, "bottom-left");
    ExpectBlock(target, 96, 26, 8, 8, 4, 4, "bottom-right");
    // Edges and centre are covered (stretched), nothing of the background is left.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_NE(kBackground, target.Pixel(x, y)) << x << ", " << y;
    target.SavePng("ninegrid_stretch_100x30.png");
}

TEST(NineGrid, CellModesSpareAndPlainAndFill) {
    Canvas skin(12, 12);
    PaintUniqueSkin(skin, 0);
    const RECT dst = {0, 0, 100, 30};
    const RECT topEdge = {4, 0, 96, 4};
    const RECT centre = {4, 4, 96, 26};
    {
        // An edge of mode 8 stays empty.
        Canvas target(100, 30, kBackground);
        tagsVQGUIGenericOptions o = SkinOptions(12, 12, 4, VQDIB_IMG_STRETCH);
        o.top = VQDIB_IMG_SPARE;
        ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &dst, skin.Dc(), &o, false));
        ExpectSolid(target, topEdge, kBackground, "spare top edge");
        EXPECT_NE(kBackground, target.Pixel(50, 28)) << "the bottom edge is drawn";
    }
    {
        // Centre mode 8: the middle stays empty while edges of mode 0 show their source 1:1 at their
        // top-left and the layer's zero pixels beyond it.
        Canvas target(100, 30, kBackground);
        const tagsVQGUIGenericOptions o = SkinOptions(12, 12, 4, VQDIB_IMG_SPARE);
        ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &dst, skin.Dc(), &o, false));
        ExpectSolid(target, centre, kBackground, "spare centre");
        ExpectBlock(target, 4, 0, 4, 0, 4, 4, "plain top edge");
        ExpectSolid(target, RECT{8, 0, 96, 4}, RGB(0, 0, 0), "beyond the plain top edge");
        ExpectBlock(target, 0, 4, 0, 4, 4, 4, "plain left edge");
        ExpectSolid(target, RECT{0, 8, 4, 26}, RGB(0, 0, 0), "below the plain left edge");
    }
    {
        Canvas target(100, 30, kBackground);
        tagsVQGUIGenericOptions o = SkinOptions(12, 12, 4, VQDIB_IMG_STRETCH);
        o.centerColor = RGB(10, 20, 30);
        ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &dst, skin.Dc(), &o, false));
        ExpectSolid(target, centre, RGB(10, 20, 30), "filled centre");
        ExpectBlock(target, 0, 0, 0, 0, 4, 4, "top-left");
    }
}

TEST(NineGrid, RepeatAcrossAndDownStepBySourceSize) {
    Canvas skin(10, 4);
    PaintUniqueSkin(skin, 0);
    Canvas target(25, 10, kBackground);
    const RECT dst = {0, 0, 25, 10};
    const tagsVQGUIGenericOptions o = SkinOptions(10, 4, 0, VQDIB_IMG_TILEX | VQDIB_IMG_TILEY);
    ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &dst, skin.Dc(), &o, false));
    // Two and a half copies across, two and a half down.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 25; ++x)
            ASSERT_EQ(UniqueSkinPixel(x % 10, y % 4, 0), target.Pixel(x, y)) << x << ", " << y;
}

TEST(NineGrid, AHugeDestinationCostsNoMoreThanTheTargetShows) {
    // Cells of 40000 pixels a side onto a small target, tiled, plain, stretched, keyed or not: the work
    // surfaces hold only what the target shows, and the tiles stay where they were.
    Canvas skin(10, 4);
    PaintUniqueSkin(skin, 0, 0);
    const RECT huge = {-40000, -40000, 40000, 40000};
    const size_t before = PeakWorkingSetBytes();
    ASSERT_GT(before, 0u);
    for (UINT centre : {VQDIB_IMG_TILEX | VQDIB_IMG_TILEY, 0u, VQDIB_IMG_STRETCH}) {
        for (UINT flags : {0u, static_cast<UINT>(VQDIB_IMG_FLAG_TRANSPARENT)}) {
            Canvas target(25, 10, kBackground);
            tagsVQGUIGenericOptions o = SkinOptions(10, 4, 0, centre);
            o.flags = flags;
            EXPECT_TRUE(DrawSkinBitmap(target.Dc(), &huge, skin.Dc(), &o, false)) << centre << " " << flags;
            if (centre != (VQDIB_IMG_TILEX | VQDIB_IMG_TILEY)) continue;
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 25; ++x)
                    ASSERT_EQ(UniqueSkinPixel(x % 10, y % 4, 0), target.Pixel(x, y)) << x << ", " << y;
        }
    }
    EXPECT_LT(PeakWorkingSetBytes(), before + (64u << 20));
}

TEST(NineGrid, FixedCentreKeepsItsSizeAndPlaceAndCutsTheMargins) {
    Canvas skin(16, 16);
    PaintUniqueSkin(skin, 0);
    const RECT dst = {0, 0, 64, 40};
    // Without margins, and with margins of 6 that reach into the piece and are cut to 4.
    for (int margin : {0, 6}) {
        Canvas target(64, 40, kBackground);
        tagsVQGUIGenericOptions o = SkinOptions(16, 16, margin, VQDIB_IMG_STRETCH);
        o.inner = {5, 5, 11, 11};
        ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &dst, skin.Dc(), &o, false));
        // The piece's middle (8, 8) lands on the destination's middle (32, 20).
        ExpectBlock(target, 29, 17, 5, 5, 6, 6, "fixed piece");
        if (margin != 0) {
            // The edges carry their slice of the piece along: 1:1 above and below it.
            ExpectBlock(target, 29, 0, 5, 0, 6, 4, "piece's slice of the top edge");
            ExpectBlock(target, 29, 36, 5, 12, 6, 4, "piece's slice of the bottom edge");
            ExpectBlock(target, 0, 17, 0, 5, 4, 6, "piece's slice of the left edge");
            ExpectBlock(target, 0, 0, 0, 0, 4, 4, "cut top-left corner");
            ExpectBlock(target, 60, 36, 12, 12, 4, 4, "cut bottom-right corner");
        }
    }
}

TEST(NineGrid, KeyedSkinLeavesTheKeyOutAndAlphaSkinBlends) {
    // An opaque skin as drawn from a 24-bit image: its alpha bytes are 0 (TransparentBlt compares them).
    Canvas skin(12, 12);
    PaintUniqueSkin(skin, 0, 0);
    skin.SetPixelRaw(1, 1, RGB(255, 0, 255), 0);
    const RECT dst = {0, 0, 40, 20};
    {
        Canvas target(40, 20, kBackground);
        tagsVQGUIGenericOptions o = SkinOptions(12, 12, 4, VQDIB_IMG_STRETCH);
        o.flags = VQDIB_IMG_FLAG_TRANSPARENT;
        ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &dst, skin.Dc(), &o, false));
        EXPECT_EQ(kBackground, target.Pixel(1, 1));
        EXPECT_EQ(UniqueSkinPixel(2, 1, 0), target.Pixel(2, 1));
    }
    {
        // A premultiplied skin at half coverage: white x 128 over the background.
        Canvas alphaSkin(12, 12);
        alphaSkin.Fill(RGB(128, 128, 128), 128);
        Canvas target(40, 20, RGB(0, 0, 200));
        const tagsVQGUIGenericOptions o = SkinOptions(12, 12, 4, VQDIB_IMG_STRETCH);
        ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &dst, alphaSkin.Dc(), &o, true));
        const int blue = 128 + 200 * 127 / 255;
        EXPECT_TRUE(ColoursNear(RGB(128, 128, blue), target.Pixel(0, 0), 1)) << "corner";
        EXPECT_TRUE(ColoursNear(RGB(128, 128, blue), target.Pixel(20, 10), 1)) << "centre";

        // A plain centre shows its source once; beyond it the cell is transparent.
        Canvas plain(40, 20, RGB(0, 0, 200));
        const tagsVQGUIGenericOptions p = SkinOptions(12, 12, 4, VQDIB_IMG_NOSTRETCH);
        ASSERT_TRUE(DrawSkinBitmap(plain.Dc(), &dst, alphaSkin.Dc(), &p, true));
        EXPECT_TRUE(ColoursNear(RGB(128, 128, blue), plain.Pixel(7, 7), 1)) << "inside the source";
        EXPECT_EQ(RGB(0, 0, 200), plain.Pixel(20, 10)) << "beyond the source";
    }
}

TEST(NineGrid, NothingIsDrawnWithoutSourceOrCurrentOperation) {
    Canvas skin(12, 12);
    PaintUniqueSkin(skin, 0);
    Canvas target(20, 20, kBackground);
    const RECT dst = {0, 0, 20, 20};
    tagsVQGUIGenericOptions o = SkinOptions(0, 12, 4, VQDIB_IMG_STRETCH);
    EXPECT_FALSE(DrawSkinBitmap(target.Dc(), &dst, skin.Dc(), &o, false));
    EXPECT_EQ(kBackground, target.Pixel(0, 0));

    const VQBltOperationPtr saved = GetCurrentBltOperation();
    SetCurrentBltOperation(VQBltOperationPtr());
    o = SkinOptions(12, 12, 4, VQDIB_IMG_STRETCH);
    EXPECT_FALSE(DrawNineGrid(target.Dc(), &dst, skin.Dc(), &o));
    const RECT cell = {0, 0, 5, 5};
    EXPECT_FALSE(DrawScaledCell(target.Dc(), &cell, skin.Dc(), &cell, VQDIB_IMG_STRETCH, &o));
    EXPECT_EQ(kBackground, target.Pixel(0, 0));
    SetCurrentBltOperation(saved);
}

// A skin made here, drawn at two sizes, to look at.
TEST(NineGrid, WritesAPictureOfASkinAtTwoSizes) {
    Canvas skin(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int edge = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
            const BYTE shade = static_cast<BYTE>(edge < 3 ? 40 : 90 + y * 2);
            skin.SetPixelRaw(
                x, y, ((x / 4 + y / 4) % 2 && edge < 10) ? RGB(200, 120, 40) : RGB(shade, shade, 220), 255);
        }
    Canvas target(460, 320, RGB(255, 255, 255));
    tagsVQGUIGenericOptions o = SkinOptions(64, 64, 12, VQDIB_IMG_STRETCH);
    const RECT wide = {10, 10, 410, 310};
    const RECT narrow = {415, 10, 455, 310};
    ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &wide, skin.Dc(), &o, false));
    o.center = VQDIB_IMG_TILEX | VQDIB_IMG_TILEY;
    ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &narrow, skin.Dc(), &o, false));
    EXPECT_FALSE(target.SavePng("ninegrid_skin.png").empty());
}

// A keyed image stretched (1.5x, 3x) or repeated through the nine-grid shows only its own colour and
// what was under it: no key pixel, and no pixel mixing the key into its neighbours.
TEST(NineGrid, StretchedKeyedImageShowsNoTraceOfTheKey) {
    const COLORREF kShape = RGB(20, 60, 200);
    CVQ_DIB image;
    MakeImage(image, 20, 20, 24, false, [](int x, int y) {
        const int dx = 2 * x - 19, dy = 2 * y - 19;
        return dx * dx + dy * dy < 15 * 15 ? RGB(20, 60, 200) : RGB(255, 0, 255);
    });
    struct Case {
        int size;
        UINT mode;
    };
    for (const Case& c :
         {Case{30, VQDIB_IMG_STRETCH}, Case{60, VQDIB_IMG_STRETCH},
          Case{45, VQDIB_IMG_TILEX | VQDIB_IMG_TILEY}, Case{60, VQDIB_IMG_STRETCH | VQDIB_IMG_TILEX}}) {
        SCOPED_TRACE(testing::Message() << c.size << " mode " << c.mode);
        Canvas target(c.size, c.size, kBackground);
        tagsVQGUIGenericOptions o = SkinOptions(20, 20, 5, c.mode);
        const RECT dst = {0, 0, c.size, c.size};
        image.DrawSkinKeyed(target.Cdc(), &dst, &o);
        int shape = 0;
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                const COLORREF p = target.Pixel(x, y);
                ASSERT_TRUE(p == kBackground || p == kShape)
                    << std::hex << p << " at " << std::dec << x << ", " << y;
                shape += p == kShape;
            }
        EXPECT_GT(shape, c.size * c.size / 4);
        EXPECT_EQ(kBackground, target.Pixel(0, 0));
    }
}

// Repetition with a constant alpha: every copy is made from the first block, so the copies all have
// the same strength (the first block once blended, every further one blended from it once more).
TEST(NineGrid, RepetitionWithAConstantAlphaDoesNotCompound) {
    Canvas skin(10, 4);
    skin.Fill(RGB(255, 255, 255), 255);
    for (bool across : {true, false}) {
        SCOPED_TRACE(across ? "across" : "down");
        const int w = across ? 40 : 10, h = across ? 4 : 16;
        Canvas target(w, h, RGB(0, 0, 0));
        tagsVQGUIGenericOptions o = SkinOptions(10, 4, 0, across ? VQDIB_IMG_TILEX : VQDIB_IMG_TILEY);
        o.alpha = 128;
        const RECT dst = {0, 0, w, h};
        ASSERT_TRUE(DrawSkinBitmap(target.Dc(), &dst, skin.Dc(), &o, true));
        int block[4];
        for (int i = 0; i < 4; ++i)
            block[i] = GetRValue(across ? target.Pixel(10 * i + 5, 2) : target.Pixel(5, 4 * i + 2));
        // Layer: 128, then 64 for each copy; drawn once more at 128: 64, 32, 32, 32.
        EXPECT_NEAR(block[0] * 128 / 255, block[1], 2);
        EXPECT_EQ(block[1], block[2]);
        EXPECT_EQ(block[1], block[3]);
    }
}
