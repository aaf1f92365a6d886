#include "tests/support/DrawingTestSupport.h"

#include "gui/core/VQRegionFromDIB.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"

namespace {

const COLORREF kKey = RGB(255, 0, 255);
const COLORREF kTolerance = RGB(20, 20, 20);

// A 30 x 20 skin: a ragged key-coloured margin, a fringe of near-key pixels, a key hole in the middle.
COLORREF SkinPixel(int x, int y) {
    const int edge = (x * 7 + y * 3) % 4;
    if (x < edge || y < (x % 3) || x >= 30 - (y % 5)) return kKey;
    if (x == edge) return RGB(255 - 20, 20, 255 - (y % 2) * 21); // odd rows leave the tolerance
    if (x >= 12 && x < 15 && y >= 8 && y < 11) return kKey;
    return RGB(40 + x, 90, 10 * (y % 10));
}

vqlibs::graphics::VQPixels32 PixelsOf(Canvas& canvas) {
    return {reinterpret_cast<BYTE*>(&canvas.Raw(0, 0)), canvas.Width(), canvas.Height(), canvas.Width() * 4};
}

} // namespace

TEST(RegionFromDIB, EqualsTheRegionBuiltRunByRun) {
    CVQ_DIB skin;
    MakeImage(skin, 30, 20, 24, false, SkinPixel);
    struct Case {
        RECT dst;
        RECT borders;
        bool stretched;
    };
    const Case cases[] = {
        {{0, 0, 30, 20}, {0, 0, 0, 0}, false},   {{5, 7, 35, 27}, {0, 0, 0, 0}, false},
        {{5, 7, 35, 27}, {3, 2, 4, 5}, false},   {{0, 0, 30, 20}, {0, 6, 0, 0}, false},
        {{0, 0, 30, 20}, {40, 0, 0, 30}, false}, {{-4, 2, 86, 42}, {6, 5, 6, 5}, true},
        {{0, 0, 86, 42}, {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        tagsVQGUIGenericOptions o;
        if (c.stretched) {
            o.borders = {5, 5, 5, 5};
            o.center = VQDIB_IMG_STRETCH;
        }
        CRgn region;
        ASSERT_TRUE(CreateRegionFromDIB(&region, &c.dst, &c.borders, &skin, &o, kKey, kTolerance));

        // The same picture on a canvas, and the region combined one run at a time.
        const int w = c.dst.right - c.dst.left;
        const int h = c.dst.bottom - c.dst.top;
        Canvas canvas(w, h);
        const RECT area = {0, 0, w, h};
        skin.DrawSkin(canvas.Cdc(), &area, &o);
        CRgn reference;
        reference.Attach(CreateRegionFromPixelsRunByRun(PixelsOf(canvas), {c.dst.left, c.dst.top}, c.borders,
                                                        kKey, kTolerance));
        EXPECT_TRUE(region.EqualRgn(&reference))
            << c.dst.left << ", " << c.dst.top << " borders " << c.borders.left << ", " << c.borders.top;
        RECT box = {};
        EXPECT_NE(NULLREGION, region.GetRgnBox(&box));
    }
}

TEST(RegionFromDIB, KeyPixelsWithinTheToleranceAreLeftOut) {
    CVQ_DIB skin;
    MakeImage(skin, 30, 20, 24, false, SkinPixel);
    CRgn region;
    region.CreateRectRgn(0, 0, 500, 500); // replaced
    const RECT dst = {0, 0, 30, 20};
    ASSERT_TRUE(CreateRegionFromDIB(&region, &dst, nullptr, &skin, nullptr, kKey, kTolerance));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const COLORREF c = SkinPixel(x, y);
            const bool nearKey =
                abs(GetRValue(c) - 255) <= 20 && GetGValue(c) <= 20 && abs(GetBValue(c) - 255) <= 20;
            ASSERT_EQ(!nearKey, region.PtInRegion(x, y) != FALSE) << x << ", " << y;
        }
    RECT box = {};
    region.GetRgnBox(&box);
    EXPECT_LE(box.right, 30);

    // A key column at the right edge stays out; with borders the inner rectangle is in whatever it shows.
    CVQ_DIB column;
    MakeImage(column, 8, 4, 24, false, [](int x, int) { return x == 7 ? kKey : RGB(1, 2, 3); });
    const RECT small = {10, 10, 18, 14};
    ASSERT_TRUE(CreateRegionFromDIB(&region, &small, nullptr, &column, nullptr, kKey, 0));
    region.GetRgnBox(&box);
    EXPECT_EQ(17, box.right);
    EXPECT_FALSE(region.PtInRegion(17, 12));
    EXPECT_TRUE(region.PtInRegion(16, 12));
    const RECT borders = {1, 1, 1, 1};
    CVQ_DIB keyed;
    MakeImage(keyed, 8, 4, 24, false, [](int, int) { return kKey; });
    ASSERT_TRUE(CreateRegionFromDIB(&region, &small, &borders, &keyed, nullptr, kKey, 0));
    region.GetRgnBox(&box);
    const RECT inner = {11, 11, 17, 13};
    EXPECT_TRUE(::EqualRect(&box, &inner));

    EXPECT_FALSE(CreateRegionFromDIB(nullptr, &small, nullptr, &keyed, nullptr, kKey, 0));
    EXPECT_FALSE(CreateRegionFromDIB(&region, &small, nullptr, nullptr, nullptr, kKey, 0));
}
