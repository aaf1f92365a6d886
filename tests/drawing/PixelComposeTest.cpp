#include "tests/support/DrawingTestSupport.h"

#include "gui/graphics/VQPixelCompose.h"
#include "gui/graphics/VQ_DIB.h"

#include <vector>

using namespace vqlibs::graphics;

namespace {

const COLORREF kKey = RGB(255, 0, 255);

// A 24-bit image of one row per entry of `colours` (bottom-up storage, rows padded to 4 bytes).
struct Image24 {
    Image24(int width, int height) : width(width), height(height), stride((width * 3 + 3) & ~3) {
        bits.assign(static_cast<size_t>(stride) * height, 0);
    }
    VQPixels24 View() { return {bits.data(), width, height, stride, true}; }
    void Set(int x, int y, COLORREF c) {
        BYTE* p = View().Row(y) + 3 * x;
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
    }
    COLORREF Get(int x, int y) {
        const BYTE* p = View().Row(y) + 3 * x;
        return RGB(p[2], p[1], p[0]);
    }
    int width, height, stride;
    std::vector<BYTE> bits;
};

struct Image32 {
    Image32(int width, int height, DWORD fill) : width(width), height(height), bits(width * height, fill) {}
    VQPixels32 View() { return {reinterpret_cast<BYTE*>(bits.data()), width, height, width * 4}; }
    COLORREF Get(int x, int y) const {
        const DWORD v = bits[y * width + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    int width, height;
    std::vector<DWORD> bits;
};

const DWORD kUnder = 0x00204060; // R 0x20, G 0x40, B 0x60
const COLORREF kUnderColour = RGB(0x20, 0x40, 0x60);

} // namespace

TEST(PixelCompose, KeyAndToleranceDecideWhichPixelsAreDrawn) {
    // Distances to the key: 0, 2 (one channel off by 1 twice), 3, and far.
    const COLORREF pixels[] = {kKey, RGB(254, 1, 255), RGB(254, 1, 254), RGB(10, 20, 30), RGB(254, 0, 255)};
    Image24 image(5, 1);
    for (int x = 0; x < 5; ++x)
        image.Set(x, 0, pixels[x]);
    EXPECT_EQ(0u, KeyDistance(image.View().Row(0), kKey));
    EXPECT_EQ(2u, KeyDistance(image.View().Row(0) + 3, kKey));
    EXPECT_EQ(3u, KeyDistance(image.View().Row(0) + 6, kKey));

    struct Case {
        const char* what;
        void (*compose)(const VQPixels24&, const VQPixels32&);
        bool drawn[5];
    };
    const Case cases[] = {
        {"exact key",
         [](const VQPixels24& s, const VQPixels32& d) { ComposeKeyed(s, d, kKey); },
         {false, true, true, true, true}},
        {"tolerance 0",
         [](const VQPixels24& s, const VQPixels32& d) { ComposeBeyondTolerance(s, d, kKey, 0); },
         {false, true, true, true, true}},
        {"tolerance 3, per pixel",
         [](const VQPixels24& s, const VQPixels32& d) { ComposeBeyondTolerance(s, d, kKey, 3); },
         {false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        Image32 dst(5, 1, kUnder);
        c.compose(image.View(), dst.View());
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(c.drawn[x] ? pixels[x] : kUnderColour, dst.Get(x, 0)) << c.what << ", pixel " << x;
    }

    // Snapping for TransparentBlt: below the tolerance becomes the key, the image keeps the change.
    EXPECT_EQ(0, SnapNearKey(image.View(), kKey, 0));
    EXPECT_EQ(2, SnapNearKey(image.View(), kKey, 3));
    const COLORREF snapped[] = {kKey, kKey, RGB(254, 1, 254), RGB(10, 20, 30), kKey};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(snapped[x], image.Get(x, 0)) << "pixel " << x;
}

TEST(PixelCompose, GreyAndTintClampInsteadOfWrapping) {
    // g = (B + G + R) / 3 of each pixel.
    const COLORREF source[] = {RGB(30, 60, 90), RGB(0, 255, 255), RGB(255, 0, 0)};
    struct Case {
        float factor;
        COLORREF expected[3];
    };
    const Case cases[] = {
        {-1.0f, {RGB(60, 60, 60), RGB(170, 170, 170), RGB(85, 85, 85)}},
        {-3.0f, {RGB(60, 60, 60), RGB(170, 170, 170), RGB(85, 85, 85)}},
        {1.0f, {RGB(45, 60, 75), RGB(85, 212, 212), RGB(170, 42, 42)}},
        // (c - g / 2) / 0.5: below 0 and above 255 are clamped, not wrapped.
        {-0.5f, {RGB(0, 60, 120), RGB(0, 255, 255), RGB(255, 0, 0)}},
    };
    Image24 image(3, 1);
    for (int x = 0; x < 3; ++x)
        image.Set(x, 0, source[x]);
    for (const Case& c : cases) {
        Image32 dst(3, 1, kUnder);
        ComposeGrey(image.View(), dst.View(), c.factor);
        for (int x = 0; x < 3; ++x)
            EXPECT_TRUE(ColoursNear(c.expected[x], dst.Get(x, 0), 0))
                << "factor " << c.factor << ", pixel " << x;
    }
}

TEST(PixelCompose, KeyedBlendMixesWithTheDestinationAndRowsComeTopFirst) {
    Image24 image(2, 2);
    image.Set(0, 0, RGB(200, 100, 0));
    image.Set(1, 0, kKey);
    image.Set(0, 1, RGB(0, 0, 255));
    image.Set(1, 1, RGB(255, 255, 255));
    Image32 dst(2, 2, kUnder);
    ComposeKeyedBlend(image.View(), dst.View(), kKey, 128);
    auto mix = [](int under, int over) { return (under * 127 + over * 128) >> 8; };
    EXPECT_EQ(RGB(mix(0x20, 200), mix(0x40, 100), mix(0x60, 0)), dst.Get(0, 0));
    EXPECT_EQ(kUnderColour, dst.Get(1, 0));
    EXPECT_EQ(RGB(mix(0x20, 0), mix(0x40, 0), mix(0x60, 255)), dst.Get(0, 1)) << "the top row is stored last";
}

TEST(PixelCompose, CoverageBecomesPremultipliedColour) {
    // The text's coverage step: luminance to alpha in the colour, then premultiplied.
    Image32 text(3, 1, 0);
    text.bits = {0x00FFFFFF, 0x00808080, 0x00000000};
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 3, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    BYTE* bits = reinterpret_cast<BYTE*>(text.bits.data());
    ASSERT_TRUE(CVQ_DIBBase::LuminanceToAlpha(&info, bits, RGBAColor<short>(255, 0, 100, 255)));
    ASSERT_TRUE(CVQ_DIBBase::PremultiplyAlpha(&info, bits));
    EXPECT_EQ(0xFFFF0064u, text.bits[0]);
    EXPECT_EQ(0x80800032u, text.bits[1]);
    EXPECT_EQ(0x00000000u, text.bits[2]);
}

TEST(PixelCompose, SurfaceReadsTheDeviceAndWritesItBackInOneBlit) {
    Canvas target(6, 4, RGB(1, 2, 3));
    target.SetPixelRaw(4, 3, RGB(9, 8, 7), 0);
    Image24 image(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.Set(x, y, RGB(100 + x, 50 + y, 0));
    image.Set(1, 1, kKey);
    {
        CVQComposeSurface surface(target.Dc(), 2, 2, 3, 2);
        ASSERT_TRUE(surface.IsReady());
        const DWORD read = surface.Pixels().Row(1)[2];
        EXPECT_EQ(0x00090807u, read & 0xFFFFFF) << "the device's pixel at (4, 3)";
        ComposeKeyed(image.View(), surface.Pixels(), kKey);
        EXPECT_EQ(RGB(1, 2, 3), target.Pixel(2, 2)) << "nothing reaches the device before Commit";
        ASSERT_TRUE(surface.Commit());
    }
    EXPECT_EQ(RGB(100, 50, 0), target.Pixel(2, 2));
    EXPECT_EQ(RGB(102, 51, 0), target.Pixel(4, 3));
    EXPECT_EQ(RGB(1, 2, 3), target.Pixel(3, 3)) << "the key keeps what was there";
    EXPECT_EQ(RGB(1, 2, 3), target.Pixel(5, 3));
    EXPECT_FALSE(CVQComposeSurface(target.Dc(), 0, 0, 0, 4).IsReady());

    // Two surfaces at once (the kept scratch is busy): each has its own pixels.
    Canvas other(6, 4, RGB(7, 7, 7));
    {
        CVQComposeSurface first(target.Dc(), 0, 0, 6, 4);
        CVQComposeSurface second(other.Dc(), 0, 0, 6, 4);
        ASSERT_TRUE(first.IsReady() && second.IsReady());
        EXPECT_NE(first.Pixels().bits, second.Pixels().bits);
        ComposeGrey(image.View(), second.Pixels(), -1.0f);
        ASSERT_TRUE(second.Commit());
        ASSERT_TRUE(first.Commit());
    }
    EXPECT_EQ(RGB(50, 50, 50), other.Pixel(0, 0)) << "(100 + 50 + 0) / 3";
    EXPECT_EQ(RGB(100, 50, 0), target.Pixel(2, 2)) << "the first surface wrote back what it read";
    ReleaseComposeScratch();
}
