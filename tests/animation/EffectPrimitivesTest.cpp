/*
 * Checks the building blocks of the effects on small inputs whose results can be worked out by
 * hand: coordinate maps, byte mixing, curves and the star shape. The maps are read back as raw
 * floats and compared with the mapping they were built from. The mixing and star tests work on
 * plain byte buffers with padded rows, so that writes to padding or beyond the picture show up.
 */
#include "gui/animation/GuiFadeMix.h"
#include "gui/animation/GuiFunction.h"
#include "gui/animation/GuiSternPrimitive.h"
#include "gui/animation/VQ_IplEffectMaps.h"
#include "platform/ipl/Ipl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// widthStep counts bytes, so the row is found on the byte pointer before the cast to float. The
// product is formed in 64 bits and cannot overflow an int.
float MapAt(const IplImage* map, int x, int y) {
    return reinterpret_cast<const float*>(map->imageData + static_cast<long long>(y) * map->widthStep)[x];
}

// An affine mapping: interpolating between its samples must give it back everywhere.
class AffineMaps : public CVQ_IplEffectMaps {
public:
    // Called directly by the first test, after Build, so that both sides of the comparison use the
    // same m_strength.
    void MapPoint(int x, int y, float* sx, float* sy) override {
        *sx = 0.5f * x + 0.25f * y + m_strength;
        *sy = -0.75f * x + 2.0f * y + 1.5f;
    }
};

TEST(EffectMaps, InterpolationReproducesTheMappingUpToTheLastRowAndColumn) {
    struct Case {
        int width, height, gridX, gridY;
    };
    // The sizes cover the ways a grid can end: 23 columns at step 10 leave a short last cell from
    // 20 to 22, 21 rows end exactly on a sample, step 1 samples every pixel, and a single row or
    // column has no second sample to interpolate towards.
    for (const Case& c : {Case{23, 17, 10, 10}, Case{20, 21, 10, 10}, Case{7, 5, 3, 2}, Case{4, 4, 1, 1},
                          Case{1, 1, 10, 10}, Case{12, 1, 5, 10}}) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " grid " << c.gridX << "," << c.gridY);
        AffineMaps maps;
        // Clamping would bend the mapping at the picture's border, and the comparison with
        // MapPoint would no longer hold.
        maps.SetClamp(false);
        maps.SetGridStep(c.gridX, c.gridY);
        maps.Build(c.width, c.height, 3);
        ASSERT_NE(nullptr, maps.GetXMap());
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                float sx = 0, sy = 0;
                maps.MapPoint(x, y, &sx, &sy);
                ASSERT_NEAR(sx, MapAt(maps.GetXMap(), x, y), 1e-4) << x << "," << y;
                ASSERT_NEAR(sy, MapAt(maps.GetYMap(), x, y), 1e-4) << x << "," << y;
            }
    }
}

TEST(EffectMaps, ClampedSamplesAreWholePixelsInsideThePicture) {
    AffineMaps maps; // reads from outside the picture on most of it
    maps.Build(25, 13, 3);
    const IplImage* xs = maps.GetXMap();
    const IplImage* ys = maps.GetYMap();
    bool fractional = false;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 25; ++x) {
            const float sx = MapAt(xs, x, y);
            const float sy = MapAt(ys, x, y);
            EXPECT_TRUE(sx >= 0 && sx <= 24 && sy >= 0 && sy <= 12) << x << "," << y;
            // Samples sit at multiples of 10 and on the last column and row. At 10,10 the mapping
            // gives sy = -7.5 + 20 + 1.5 = 14, which is held at the last row, 12.
            const bool sampled = (x % 10 == 0 || x == 24) && (y % 10 == 0 || y == 12);
            if (sampled) {
                EXPECT_EQ(std::floor(sx), sx) << x << "," << y;
                EXPECT_EQ(std::floor(sy), sy) << x << "," << y;
            } else {
                // At least one value between the samples must have a fraction; otherwise the
                // interpolated values would be rounded too.
                fractional = fractional || std::floor(sx) != sx;
            }
        }
    EXPECT_TRUE(fractional);
}

TEST(EffectMaps, OnlyAChangeRebuildsAndOnlyANewSizeReallocates) {
    CVQ_IplFisheyeMaps maps;
    maps.Build(1, 1, 2);
    ASSERT_NE(nullptr, maps.GetXMap());
    // A picture of one pixel has no extent to scale by; a NaN from a division by zero would fail
    // this comparison.
    EXPECT_EQ(0.0f, MapAt(maps.GetXMap(), 0, 0));
    EXPECT_EQ(0.0f, MapAt(maps.GetYMap(), 0, 0));

    maps.Build(40, 30, 2);
    IplImage* xs = maps.GetXMap();
    const float before = MapAt(xs, 30, 10);
    // The last argument does not simply grow with the effect: 2 bends more than 8, and 0 switches
    // the lens off.
    maps.Build(40, 30, 8); // a weaker lens: rebuilt in place
    EXPECT_EQ(xs, maps.GetXMap());
    EXPECT_NE(before, MapAt(xs, 30, 10));
    maps.Build(40, 30, 0); // no lens at all: every pixel reads itself
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(static_cast<float>(x), MapAt(maps.GetXMap(), x, y));
            ASSERT_EQ(static_cast<float>(y), MapAt(maps.GetYMap(), x, y));
        }
    maps.Build(0, 0, 2);
    EXPECT_EQ(nullptr, maps.GetXMap());
}

TEST(FadeMix, EveryByteOfThePaddedRowsIsMixed) {
    struct Case {
        int weight, destination, source, result;
    };
    // The weight belongs to the destination and each product is cut separately: for 128, 200 * 128
    // >> 8 is 100 and 100 * 127 >> 8 is 49, together 149. Even a full weight loses one, as 255 *
    // 255 >> 8 is 254. Weights of 300 and -5 act as 255 and 0.
    for (const Case& c : {Case{255, 255, 0, 254}, Case{0, 77, 255, 254}, Case{0, 255, 100, 99},
                          Case{128, 200, 100, 49 + 100}, Case{300, 255, 0, 254}, Case{-5, 0, 255, 254}}) {
        SCOPED_TRACE(c.weight);
        // Width 1 at 24 bits: rows of 4 bytes, the padding byte included.
        std::vector<unsigned char> destination(8, static_cast<unsigned char>(c.destination));
        std::vector<unsigned char> source(8, static_cast<unsigned char>(c.source));
        CGuiFadeMix mix(c.weight);
        mix.Mix(destination.data(), source.data(), 1, 2, 24);
        for (unsigned char b : destination)
            EXPECT_EQ(c.result, b);
    }
}

TEST(GuiFunction, CurvesByType) {
    CGuiFunction f;
    // Without parameters the function still has a curve, falling from 1 at 0 to 0 at 1 and flat
    // outside that range.
    EXPECT_FALSE(f.Set(nullptr));
    struct Point {
        float x, y;
    };
    for (const Point& p : {Point{-1, 1}, Point{0, 1}, Point{0.5f, 0.5f}, Point{1, 0}, Point{2, 0}})
        EXPECT_NEAR(p.y, f.Evaluate(p.x), 0.01) << p.x;
    EXPECT_GT(f.Evaluate(0.3f), f.Evaluate(0.4f));

    const GuiFunctionParams fall{1, 6, {1.0f, 0.0f}};
    EXPECT_TRUE(f.Set(&fall));
    for (const Point& p : {Point{-1, 1}, Point{0, 1}, Point{0.5f, 0.5f}, Point{1, 0}, Point{2, 0}})
        EXPECT_NEAR(p.y, f.Evaluate(p.x), 1e-5) << p.x;

    // Start value, two x, y pairs and end value: the line runs through (0, 1), (0.1, 0.1), (0.9,
    // 0.01) and (1, 0). At 0.05 it is halfway down the first piece, hence 0.55. Set returns false
    // here although the curve takes effect, so false does not mean that the parameters were
    // refused.
    const GuiFunctionParams line{4, 6, {1.0f, 0.1f, 0.1f, 0.9f, 0.01f, 0.0f}};
    EXPECT_FALSE(f.Set(&line));
    for (const Point& p : {Point{-1, 1}, Point{0.05f, 0.55f}, Point{0.5f, 0.055f}, Point{0.95f, 0.005f},
                           Point{1, 0}, Point{3, 0}})
        EXPECT_NEAR(p.y, f.Evaluate(p.x), 1e-5) << p.x;

    const GuiFunctionParams constant{5, 6, {0.3f}};
    f.Set(&constant);
    EXPECT_FLOAT_EQ(0.3f, f.Evaluate(7));
    const GuiFunctionParams unknown{9, 6, {0.3f}};
    f.Set(&unknown);
    EXPECT_EQ(0.0f, f.Evaluate(0.5f));
    // A curve whose x runs back and forth: the search ends all the same.
    const GuiFunctionParams wild{3, 6, {0.0f, 3.0f, 1.0f, -2.0f, 0.0f, 1.0f}};
    f.Set(&wild);
    EXPECT_TRUE(std::isfinite(f.Evaluate(0.5f)));
}

TEST(SternPrimitive, RaysAreBrighterThanBetweenThemAndTheCentreIsFull) {
    // A row has 3 * width bytes plus width % 4 of padding, which comes to a multiple of 4: 45 + 3
    // = 48 for 15 pixels.
    std::vector<unsigned char> pixels(12 * 15 * 3 + 12 * (15 % 4), 0);
    CGuiSternPrimitive star;
    star.Draw(pixels.data(), 15, 12, 7, 6, 6, 6, 0.0f, CGuiSternPrimitive::eGrey);
    EXPECT_EQ(255, star.Pixel(0, 0));
    // Rays at multiples of 60 degrees from phase 0: along the x axis, not at 30 degrees.
    EXPECT_GT(star.Pixel(4, 0), star.Pixel(3, 2) + 30);
    const int stride = 15 * 3 + 15 % 4;
    const unsigned char* centre = &pixels[6 * stride + 7 * 3];
    EXPECT_EQ(255, centre[0]);
    EXPECT_EQ(centre[0], centre[2]);
    EXPECT_EQ(0, pixels[0]); // outside the star's box
}

TEST(SternPrimitive, ANearEdgeStarOnlyVisitsPixelsInsideThePicture) {
    const int w = 9, h = 7, stride = w * 3 + w % 4, guard = 64;
    // Two corners, then centres left of the picture and beyond its last row, whose stars reach in
    // only partly.
    for (const auto& centre : {std::pair<int, int>{0, 0}, {8, 6}, {-3, 2}, {4, 9}}) {
        SCOPED_TRACE(testing::Message() << centre.first << "," << centre.second);
        std::vector<unsigned char> buffer(guard + stride * h + guard, 0xAB);
        // The picture lies between two guards of 64 bytes; a write before the first or after the
        // last row changes one of their 0xAB bytes.
        std::fill(buffer.begin() + guard, buffer.end() - guard, 0);
        CGuiSternPrimitive star;
        star.Draw(buffer.data() + guard, w, h, centre.first, centre.second, 5, 6, 0.3f,
                  CGuiSternPrimitive::eLighten);
        for (int i = 0; i < guard; ++i) {
            ASSERT_EQ(0xAB, buffer[i]);
            ASSERT_EQ(0xAB, buffer[buffer.size() - 1 - i]);
        }
        // Padding bytes of the rows stay as they were.
        for (int y = 0; y < h; ++y)
            for (int p = w * 3; p < stride; ++p)
                ASSERT_EQ(0, buffer[guard + y * stride + p]);
    }
}

} // namespace
