// The image-processing stand-in: rotation, resizing, remapping, dilation and HLS.
#include "GraphicsTestSupport.h"

#include "platform/ipl/Ipl.h"

#include <cmath>
#include <memory>

namespace {

struct ImageDeleter {
    void operator()(IplImage* image) const { iplDeallocate(image, IPL_IMAGE_ALL); }
};
typedef std::unique_ptr<IplImage, ImageDeleter> IplHolder;

// An empty holder comes back when the header can't be created, so callers test it before use. Rows
// are padded to a multiple of four bytes.
IplHolder ByteImage(int width, int height, int channels, int origin, int fill) {
    IplHolder image(iplCreateImageHeader(channels, 0, IPL_DEPTH_8U, "RGB", "BGR", IPL_DATA_ORDER_PIXEL,
                                         origin, IPL_ALIGN_4BYTES, width, height, nullptr, nullptr, nullptr,
                                         nullptr));
    if (image) iplAllocateImage(image.get(), 1, fill);
    return image;
}

// Here y counts from the top of the picture whatever the origin, so the tests can run the same
// coordinates on both layouts. With a bottom-left origin and height 9, y = 8 is row 0 in memory.
// The result points at channel 0 of the pixel, and x and y are not checked against the image size.
unsigned char* At(IplImage* image, int x, int y) {
    const int row = image->origin == IPL_ORIGIN_BL ? image->height - 1 - y : y;
    return reinterpret_cast<unsigned char*>(image->imageData) + row * image->widthStep + x * image->nChannels;
}

TEST(IplTest, HeadersAllocationAndDeallocation) {
    IplHolder image = ByteImage(5, 3, 3, IPL_ORIGIN_TL, 7);
    ASSERT_TRUE(image);
    // Five pixels of three bytes make 15, rounded up to 16 by the four-byte alignment; three such
    // rows give 48.
    EXPECT_EQ(16, image->widthStep);
    EXPECT_EQ(48, image->imageSize);
    EXPECT_EQ(7, At(image.get(), 4, 2)[2]);
    // A width of 0 must be refused with a null header.
    EXPECT_EQ(nullptr, iplCreateImageHeader(3, 0, IPL_DEPTH_8U, "RGB", "BGR", 0, 0, 4, 0, 3, nullptr, nullptr,
                                            nullptr, nullptr));
    iplDeallocate(nullptr, IPL_IMAGE_ALL);
    IplHolder map(iplCreateImageHeader(1, 0, IPL_DEPTH_32F, "GRAY", "GRAY", 0, IPL_ORIGIN_TL, 4, 3, 2,
                                       nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(map);
    iplAllocateImageFP(map.get(), 1, -1.0f);
    // Three floats fill 12 bytes, which needs no padding, so index 5 is the last pixel, x = 2 in
    // the second row.
    EXPECT_EQ(-1.0f, reinterpret_cast<float*>(map->imageData)[5]);
}

TEST(IplTest, RotationByNinetyDegreesMovesABottomMarkToTheLeft) {
    // Both origins must give the same visible turn. An implementation that ignored the origin
    // would turn one of them the other way.
    for (int origin : {IPL_ORIGIN_TL, IPL_ORIGIN_BL}) {
        IplHolder source = ByteImage(9, 9, 3, origin, 0);
        // The fill of 50 differs from the source's 0 and 255, so a pixel that was never written
        // can be told from one that received black.
        IplHolder target = ByteImage(9, 9, 3, origin, 50);
        At(source.get(), 4, 8)[0] = 255; // bottom middle
        double xShift = 0, yShift = 0;
        // The shift keeps the centre (4, 4) in place. The mark lies 4 below the centre and ends 4
        // to the left of it, at (0, 4), which is a clockwise quarter turn on screen.
        iplGetRotateShift(4, 4, 90, &xShift, &yShift);
        iplRotate(source.get(), target.get(), 90, xShift, yShift, IPL_INTER_LINEAR);
        EXPECT_EQ(255, At(target.get(), 0, 4)[0]) << origin;
        EXPECT_EQ(0, At(target.get(), 4, 8)[0]) << origin;
        EXPECT_EQ(0, At(target.get(), 4, 4)[0]) << origin;
    }
    // Pixels whose source lies outside keep their value: a 45 degree turn leaves the corners.
    IplHolder source = ByteImage(9, 9, 1, IPL_ORIGIN_TL, 0);
    IplHolder target = ByteImage(9, 9, 1, IPL_ORIGIN_TL, 99);
    double xShift = 0, yShift = 0;
    // The corner is about 5.66 pixels from the centre. Turned by 45 degrees its source falls on an
    // axis through the centre, beyond the 4 pixels the image reaches there, so the 99 stays.
    iplGetRotateShift(4, 4, 45, &xShift, &yShift);
    iplRotate(source.get(), target.get(), 45, xShift, yShift, IPL_INTER_NN);
    EXPECT_EQ(99, *At(target.get(), 0, 0));
    EXPECT_EQ(0, *At(target.get(), 4, 4));
}

TEST(IplTest, ResizeModes) {
    IplHolder source = ByteImage(4, 1, 1, IPL_ORIGIN_TL, 0);
    const unsigned char values[4] = {0, 100, 200, 40};
    for (int x = 0; x < 4; ++x)
        *At(source.get(), x, 0) = values[x];
    struct Case {
        int mode;
        int width;
        int expected[8];
    };
    // Linear mode maps pixel centres: target x = 1 lies at (1 + 0.5) / 2 - 0.5 = 0.25 and gives
    // 25, x = 5 lies at 2.25 and gives 200 - 0.25 * 160 = 160, and the ends are clamped to 0 and
    // 40. Super mode averages the pairs, (0 + 100) / 2 and (200 + 40) / 2. Halving with nearest
    // neighbour takes source pixels 1 and 3.
    const Case cases[] = {
        {IPL_INTER_NN, 8, {0, 0, 100, 100, 200, 200, 40, 40}},
        {IPL_INTER_LINEAR, 8, {0, 25, 75, 125, 175, 160, 80, 40}},
        {IPL_INTER_SUPER, 2, {50, 120}},
        {IPL_INTER_NN, 2, {100, 40}},
    };
    for (const Case& c : cases) {
        IplHolder target = ByteImage(c.width, 1, 1, IPL_ORIGIN_TL, 0);
        // The scale is passed as a fraction, target over source, for x and then for y: 8 / 4
        // doubles the width and 1 / 1 keeps the height.
        iplResize(source.get(), target.get(), c.width, 4, 1, 1, c.mode);
        for (int x = 0; x < c.width; ++x)
            EXPECT_EQ(c.expected[x], *At(target.get(), x, 0)) << c.mode << " at " << x;
    }
    // Cubic keeps flat areas flat and the result in range.
    IplHolder flat = ByteImage(3, 3, 3, IPL_ORIGIN_BL, 180);
    IplHolder big = ByteImage(7, 5, 3, IPL_ORIGIN_BL, 0);
    iplResize(flat.get(), big.get(), 7, 3, 5, 3, IPL_INTER_CUBIC);
    // At the corner the cubic kernel reaches past the source, so this also covers the edge
    // handling.
    EXPECT_EQ(180, At(big.get(), 6, 4)[1]);
    EXPECT_EQ(180, At(big.get(), 3, 2)[0]);
}

TEST(IplTest, RemapFollowsTheMapsAndLeavesUnmappedPixels) {
    IplHolder source = ByteImage(3, 1, 1, IPL_ORIGIN_TL, 0);
    for (int x = 0; x < 3; ++x)
        *At(source.get(), x, 0) = static_cast<unsigned char>(10 * (x + 1));
    IplHolder target = ByteImage(3, 1, 1, IPL_ORIGIN_TL, 77);
    IplHolder xMap(iplCreateImageHeader(1, 0, IPL_DEPTH_32F, "GRAY", "GRAY", 0, IPL_ORIGIN_TL, 4, 3, 1,
                                        nullptr, nullptr, nullptr, nullptr));
    IplHolder yMap(iplCreateImageHeader(1, 0, IPL_DEPTH_32F, "GRAY", "GRAY", 0, IPL_ORIGIN_TL, 4, 3, 1,
                                        nullptr, nullptr, nullptr, nullptr));
    iplAllocateImageFP(xMap.get(), 1, 0);
    iplAllocateImageFP(yMap.get(), 1, 0);
    float* xs = reinterpret_cast<float*>(xMap->imageData);
    // The maps run backwards: entry x holds the source position to fetch for target pixel x.
    // Position 2 fetches 30, 0.5 lies halfway between 10 and 20 and gives 15, and -1 is outside,
    // so the 77 stays. The y map is 0 throughout.
    xs[0] = 2;
    xs[1] = 0.5f;
    xs[2] = -1;
    iplRemap(source.get(), xMap.get(), yMap.get(), target.get(), IPL_INTER_LINEAR);
    EXPECT_EQ(30, *At(target.get(), 0, 0));
    EXPECT_EQ(15, *At(target.get(), 1, 0));
    EXPECT_EQ(77, *At(target.get(), 2, 0));
}

TEST(IplTest, DilateTakesTheNeighbourhoodMaximumInPlace) {
    IplHolder image = ByteImage(5, 5, 3, IPL_ORIGIN_BL, 0);
    At(image.get(), 2, 2)[1] = 200;
    // Source and target are the same image. Reading neighbours that this pass has already
    // overwritten would smear the 200 further than one pixel.
    iplDilate(image.get(), image.get(), 1);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            // The neighbourhood is a 3 x 3 square, so the diagonal neighbours count too.
            const bool inside = abs(x - 2) <= 1 && abs(y - 2) <= 1;
            EXPECT_EQ(inside ? 200 : 0, At(image.get(), x, y)[1]) << x << "," << y;
            EXPECT_EQ(0, At(image.get(), x, y)[0]);
        }
    // A second pass widens the 3 x 3 square to 5 x 5, which reaches the corner.
    iplDilate(image.get(), image.get(), 1);
    EXPECT_EQ(200, At(image.get(), 0, 0)[1]);
}

TEST(IplTest, HlsUsesHalfDegreesAndRoundTrips) {
    struct Case {
        unsigned char b, g, r;
        int hue, lightness, saturation;
    };
    // Hue is halved so that 360 degrees fit into a byte: blue at 240 degrees is stored as 120.
    // Pure colours have lightness 127.5, which is why the check below allows a difference of 1.
    const Case cases[] = {
        {0, 0, 255, 0, 128, 255},    // red
        {0, 255, 0, 60, 128, 255},   // green: 120 degrees
        {255, 0, 0, 120, 128, 255},  // blue: 240 degrees
        {0, 255, 255, 30, 128, 255}, // yellow: 60 degrees
        {128, 128, 128, 0, 128, 0},  // grey
    };
    IplHolder rgb = ByteImage(5, 1, 3, IPL_ORIGIN_BL, 0);
    IplHolder hls = ByteImage(5, 1, 3, IPL_ORIGIN_BL, 0);
    IplHolder back = ByteImage(5, 1, 3, IPL_ORIGIN_BL, 0);
    for (int i = 0; i < 5; ++i) {
        unsigned char* p = At(rgb.get(), i, 0);
        // The bytes lie in memory as blue, green, red, although the function names say RGB.
        p[0] = cases[i].b, p[1] = cases[i].g, p[2] = cases[i].r;
    }
    iplRGB2HLS(rgb.get(), hls.get());
    iplHLS2RGB(hls.get(), back.get());
    for (int i = 0; i < 5; ++i) {
        const unsigned char* h = At(hls.get(), i, 0);
        EXPECT_EQ(cases[i].hue, h[0]) << i;
        EXPECT_NEAR(cases[i].lightness, h[1], 1) << i;
        EXPECT_EQ(cases[i].saturation, h[2]) << i;
        const unsigned char* p = At(back.get(), i, 0);
        // Two conversions through 8-bit values may round, so the way back is allowed to be off by
        // 1.
        EXPECT_NEAR(cases[i].b, p[0], 1) << i;
        EXPECT_NEAR(cases[i].g, p[1], 1) << i;
        EXPECT_NEAR(cases[i].r, p[2], 1) << i;
    }
}

TEST(IplTest, ImageBridgeRotatesAndResizes) {
    CVQ_DIB source;
    ASSERT_TRUE(source.Create(9, 9, 32, 0));
    for (int y = 6; y < 9; ++y) // a red 3 x 3 mark at the bottom middle
        for (int x = 3; x < 6; ++x)
            source.GetScanLine(y)[4 * x + 2] = 255;
    // The flag is set by hand to check below that RotateFrom passes it on to the target.
    source.m_dwFlags |= CVQ_DIBBase::ePremultiplied;
    CVQ_DIB turned;
    ASSERT_TRUE(turned.Create(9, 9, 32, 0));
    turned.RotateFrom(&source, 4, 4, 90);
    // The mark covers x 3 to 5 and y 6 to 8. The turn takes it to x 0 to 2 and y 3 to 5, so (0, 4)
    // is inside it.
    EXPECT_EQ(RGB(255, 0, 0), turned.GetPixel(POINT{0, 4}));
    EXPECT_TRUE(turned.IsPremultiplied());
    CVQ_DIB small;
    ASSERT_TRUE(small.Create(3, 3, 32, 0));
    // Shrinking 9 to 3 gives a target pixel a 3 x 3 source block. The mark fills the block of (1,
    // 2) exactly, so the modes must agree.
    for (int mode : {0, 1, 2, 3}) {
        source.ResizeTo(&small, mode);
        EXPECT_EQ(RGB(255, 0, 0), small.GetPixel(POINT{1, 2})) << mode;
        EXPECT_EQ(RGB(0, 0, 0), small.GetPixel(POINT{1, 0})) << mode;
    }
}

} // namespace
