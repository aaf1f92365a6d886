/*
 * Runs the image animations against a clock the tests set themselves and compares the output
 * buffer with results computed here. Start takes the picture, an effect buffer and a plain copy;
 * the level then follows from the clock, and OnTimer, or Step with a level given directly, writes
 * the frame. The first tests cover the level over time, the next ones the picture each kind makes,
 * and the sparkle tests the loading and sharing of its texture files. A last test saves a strip of
 * frames to look at.
 */
#include "ImageTestSupport.h"

#include "gui/animation/GUIColourAnimations.h"
#include "gui/animation/GUIImageAnimations.h"
#include "gui/animation/SparkleAnimation.h"
#include "gui/animation/StarAnimation.h"
#include "platform/WinCommon.h"
#include "platform/ipl/Ipl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// The buffers a button hands to an effect: its picture, the effect buffer and the plain copy.
struct Buffers {
    // Holds the picture at first and receives the frames later; the other two begin as blank
    // pictures of the same size and depth.
    Picture output;
    Picture effect;
    Picture plain;
    explicit Buffers(const Picture& picture)
        : output(picture), effect(picture.width, picture.height, picture.bytesPerPixel * 8),
          plain(picture.width, picture.height, picture.bytesPerPixel * 8) {}
    // Step and OnTimer get no buffers of their own but go on using the ones given here. So this
    // object must outlive the stepping, and its vectors must not be replaced or resized after
    // Start.
    void Start(CGUIAnimation& animation, unsigned duration = 500, int first = 0, int second = 0) {
        animation.Start(output.bytes.data(), effect.bytes.data(), plain.bytes.data(), output.width,
                        output.height, duration, first, second, output.bytesPerPixel * 8);
    }
};

// Both products are cut before they are added, so equal inputs do not come back unchanged:
// Blend(255, 255, 128) is 126 + 127 = 253. At level 0 a plain value above 0 comes out one lower.
// Tests that demand an exact match rely on this same rounding.
int Blend(int plain, int effect, int level) {
    return ((plain * (255 - level)) >> 8) + ((effect * level) >> 8);
}

// Each channel the maximum of its 3 x 3 neighbourhood.
Picture Dilated(const Picture& p) {
    Picture d(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            for (int c = 0; c < 3; ++c) {
                int best = 0;
                // The neighbourhood is cut off at the border, so a corner takes its maximum from
                // four pixels.
                for (int ny = std::max(0, y - 1); ny <= std::min(p.height - 1, y + 1); ++ny)
                    for (int nx = std::max(0, x - 1); nx <= std::min(p.width - 1, x + 1); ++nx)
                        best = std::max<int>(best, p.At(nx, ny)[c]);
                d.At(x, y)[c] = static_cast<unsigned char>(best);
            }
    return d;
}

// H, L, S of one B, G, R pixel through the image kit, as the colour effects see it.
void ToHls(const unsigned char* bgr, unsigned char* hls) {
    Picture one(1, 1);
    one.Set(0, 0, bgr[0], bgr[1], bgr[2]);
    Picture out(1, 1);
    // The headers own no pixels; they are pointed at the two one-pixel pictures below.
    IplImage* a = iplCreateImageHeader(3, 0, IPL_DEPTH_8U, "RGB", "RGB", IPL_DATA_ORDER_PIXEL, IPL_ORIGIN_BL,
                                       IPL_ALIGN_4BYTES, 1, 1, nullptr, nullptr, nullptr, nullptr);
    IplImage* b = iplCreateImageHeader(3, 0, IPL_DEPTH_8U, "HLS", "RGB", IPL_DATA_ORDER_PIXEL, IPL_ORIGIN_BL,
                                       IPL_ALIGN_4BYTES, 1, 1, nullptr, nullptr, nullptr, nullptr);
    a->imageData = reinterpret_cast<char*>(one.bytes.data());
    b->imageData = reinterpret_cast<char*>(out.bytes.data());
    iplRGB2HLS(a, b);
    std::copy_n(out.bytes.data(), 3, hls);
    // Frees the header alone. The pixel data belongs to the vectors of the two pictures, which
    // release it themselves.
    iplDeallocate(a, IPL_IMAGE_HEADER);
    iplDeallocate(b, IPL_IMAGE_HEADER);
}

// Looks at the three colour channels only, leaving out alpha and padding. The size is taken from
// the first picture, so the second must be at least as large.
int MaxDifference(const Picture& a, const Picture& b) {
    int worst = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(a.At(x, y)[c] - b.At(x, y)[c]));
    return worst;
}

TEST(ImageEffectLevel, RampsUpInTheDurationAndFallsAfterStop) {
    DrivenClock clock;
    Picture picture = Gradient(4, 3);
    Buffers buffers(picture);
    CFCAnimation fade;
    buffers.Start(fade, 500);
    struct Point {
        uint32_t at;
        int level;
    };
    // The level is 255 * elapsed / duration, cut to a whole number: 255 * 100 / 500 = 51, and 254
    // at 499 ms. It reaches 255 exactly at the end of the ramp.
    for (const Point& p : {Point{0, 0}, Point{100, 51}, Point{250, 127}, Point{499, 254}, Point{500, 255}}) {
        DrivenClock::now = 1000 + p.at;
        EXPECT_EQ(p.level, fade.GetLevel()) << p.at;
        EXPECT_FALSE(fade.OnTimer());
    }
    EXPECT_TRUE(fade.IsFullyShown());
    fade.Stop();
    // The fall is counted from the moment of Stop, at 1500 on the clock, and takes the same 500
    // ms. The ramp's value is subtracted from 255, so halfway it is 255 - 127 = 128, not 127.
    for (const Point& p : {Point{0, 255}, Point{250, 128}, Point{499, 1}}) {
        DrivenClock::now = 1500 + p.at;
        EXPECT_EQ(p.level, fade.GetLevel()) << p.at;
        EXPECT_FALSE(fade.OnTimer()) << p.at;
    }
    DrivenClock::now = 2000;
    EXPECT_EQ(0, fade.GetLevel());
    // True tells the caller that the animation is over; until the level has reached 0, OnTimer
    // keeps returning false.
    EXPECT_TRUE(fade.OnTimer());
    // The fade-out over, the picture is back to the plain one (but for the blend's truncation).
    EXPECT_LE(MaxDifference(buffers.output, picture), 1);
}

TEST(ImageEffectLevel, PulsesBetweenFullAndTheLowLevel) {
    DrivenClock clock;
    Buffers buffers(Gradient(2, 2));
    CFCAnimation fade;
    ASSERT_EQ(180, fade.GetLowLevel());
    buffers.Start(fade, 400);
    // After the ramp of 400 ms the level falls to 180 in 400 ms and climbs back in another 400.
    // Halfway the change is 75 / 2, cut to 37, which gives 255 - 37 = 218 going down and 180 + 37
    // = 217 going up.
    const int levels[][2] = {{400, 255}, {600, 218}, {800, 180}, {1000, 217}, {1200, 255}, {1600, 180}};
    for (const auto& l : levels) {
        DrivenClock::now = 1000 + l[0];
        EXPECT_EQ(l[1], fade.GetLevel()) << l[0];
    }
    // Hours into the pulse the level stays on the triangle.
    DrivenClock::now = 1000 + 400 + 10u * 3600 * 1000;
    EXPECT_EQ(255, fade.GetLevel());
}

TEST(ImageEffectLevel, DurationZeroIsAStepAndARestartWaitsForTheFadeOut) {
    DrivenClock clock;
    Buffers buffers(Gradient(2, 2));
    CFCAnimation fade;
    // A ramp of no length must not divide by the duration: the level is full at once, and empty at
    // once after Stop.
    buffers.Start(fade, 0);
    EXPECT_EQ(255, fade.GetLevel());
    fade.Stop();
    EXPECT_EQ(0, fade.GetLevel());
    EXPECT_TRUE(fade.OnTimer());

    buffers.Start(fade, 200);
    DrivenClock::now += 200;
    fade.Stop();
    DrivenClock::now += 100;
    // The fade-out has run for 100 of 200 ms, so the level stays at 255 - 127 = 128 instead of
    // dropping to the 0 of a new ramp.
    buffers.Start(fade, 200); // while fading out: remembered only
    EXPECT_EQ(128, fade.GetLevel());
    DrivenClock::now += 100;
    // False although the fade-out is over, because the remembered start takes its place; a caller
    // that ended the animation here would lose the restart.
    EXPECT_FALSE(fade.OnTimer()); // the fade-out ends and the effect starts again from 0
    EXPECT_EQ(0, fade.GetLevel());
    DrivenClock::now += 100;
    EXPECT_EQ(127, fade.GetLevel());
    fade.Stop();
    fade.Reset(); // forgets the fade-out: the level ramps again
    EXPECT_EQ(0, fade.GetLevel());
}

// Each kind's frame at levels 0, 128 and 255 against the blend of the plain and the effect picture.
TEST(ImageEffectStep, EveryKindBlendsItsEffectImageByTheLevel) {
    DrivenClock clock;
    const Picture picture = Gradient(7, 5);
    Picture second(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            second.Set(x, y, static_cast<unsigned char>(x * 30), 200,
                       static_cast<unsigned char>(250 - y * 40));
    struct Case {
        const char* what;
        std::function<CGUIAnimation*()> make;
        // Compared with the effect buffer after Start, within the tolerance given below.
        Picture effect; // the expected effect image
        bool prefilled; // the caller puts the effect image into the effect buffer
        int first;
        int tolerance;
    };
    // A whole turn is given as 360 because 0 selects the default shift of this kind, not no shift
    // at all.
    const Case cases[] = {
        {"fade of the picture with itself", [] { return new CFCAnimation; }, picture, false, 0, 0},
        {"fade into the second picture", [] { return new CBlitAnimation; }, second, true, 0, 0},
        {"contour is the dilation", [] { return new CContourAnimation; }, Dilated(picture), false, 0, 0},
        // Hue in steps of 2 degrees moves a saturated channel by up to 255 / 60 on the way there and back.
        {"hue turned a whole circle keeps the colours", [] { return new CHueSatAnimation; }, picture, false,
         360, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Buffers buffers(picture);
        // Has to happen before Start, which hands over the buffer's address; this assignment may
        // replace the vector's memory.
        if (c.prefilled) buffers.effect = c.effect;
        std::unique_ptr<CGUIAnimation> animation(c.make());
        buffers.Start(*animation, 500, c.first, 0);
        EXPECT_EQ(picture.bytes, buffers.plain.bytes);
        EXPECT_LE(MaxDifference(buffers.effect, c.effect), c.tolerance);
        for (int level : {0, 128, 255}) {
            EXPECT_FALSE(animation->Step(level, 100));
            // Without a Stop, level 0 does not end the animation; it is merely a frame that shows
            // the plain picture.
            EXPECT_EQ(level >= 255, animation->IsFullyShown());
            int worst = 0;
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        worst = std::max(
                            worst, std::abs(buffers.output.At(x, y)[ch] -
                                            Blend(picture.At(x, y)[ch], buffers.effect.At(x, y)[ch], level)));
            EXPECT_EQ(0, worst) << level;
        }
    }
}

TEST(ImageEffectStep, ThirtyTwoBitPicturesAndMissingBuffers) {
    DrivenClock clock;
    Picture picture(5, 3, 32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            picture.Set(x, y, static_cast<unsigned char>(50 * x), 90,
                        static_cast<unsigned char>(200 - 60 * y));
            // An alpha between 0 and 255 shows whether the fourth channel is blended, cleared or
            // filled.
            picture.At(x, y)[3] = 0x7F;
        }
    {
        Buffers buffers(picture);
        CHueSatAnimation hue;
        buffers.Start(hue, 500, 360, 0);
        EXPECT_LE(MaxDifference(buffers.effect, picture), 5);
        EXPECT_FALSE(hue.Step(255, 100));
        EXPECT_EQ(Blend(picture.At(4, 2)[1], buffers.effect.At(4, 2)[1], 255), buffers.output.At(4, 2)[1]);
        // Alpha goes through the same blend as the colours, so 127 comes out as 127 * 255 >> 8 =
        // 126.
        EXPECT_EQ(Blend(0x7F, 0x7F, 255), buffers.output.At(4, 2)[3]); // the picture's alpha is kept
    }
    {
        Buffers buffers(picture);
        CStarAnimation star;
        buffers.Start(star);
        EXPECT_FALSE(star.Step(255, 100));
    }
    // Null buffers or a size of 0: nothing is drawn and nothing breaks.
    struct Case {
        bool buffers;
        int width, height;
    };
    // Each case leaves out something different: all the buffers, the width, and a height that is
    // not only missing but negative.
    for (const Case& c : {Case{false, 5, 3}, Case{true, 0, 3}, Case{true, 5, -3}}) {
        Buffers buffers(picture);
        const std::vector<unsigned char> before = buffers.output.bytes;
        std::vector<std::unique_ptr<CGUIAnimation>> all;
        all.emplace_back(new CFCAnimation);
        all.emplace_back(new CFisheyeAnimation);
        all.emplace_back(new CContourAnimation);
        all.emplace_back(new CLightHueAnimation);
        all.emplace_back(new CStarAnimation);
        all.emplace_back(new CSparkleAnimation);
        all.emplace_back(new CBlitAnimation);
        // The whole sequence of Start, Step and OnTimer has to cope, since Start has no way here
        // to tell the caller that nothing can be drawn.
        for (auto& animation : all) {
            unsigned char* output = c.buffers ? buffers.output.bytes.data() : nullptr;
            animation->Start(output, c.buffers ? buffers.effect.bytes.data() : nullptr,
                             c.buffers ? buffers.plain.bytes.data() : nullptr, c.width, c.height, 500, 0, 0,
                             32);
            animation->Step(255, 100);
            animation->OnTimer();
        }
        EXPECT_EQ(before, buffers.output.bytes);
    }
}

TEST(ImageEffectStep, ColourKindsShiftHueLightnessAndSaturation) {
    DrivenClock clock;
    Picture picture(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            picture.Set(x, y, 60, 80, 200);
    unsigned char hls[3];
    ToHls(picture.At(0, 0), hls);
    struct Case {
        const char* what;
        std::function<CGUIAnimation*()> make;
        int first, second;
        int hueSteps, lightness, saturation;
    };
    // Hue is given in degrees and stored in steps of 2, so 41 becomes 20 and 90 becomes 45. The
    // two arguments mean different things by kind: hue then saturation for CHueSatAnimation,
    // lightness then hue for CLightHueAnimation. Zeros select the defaults, such as -15 steps, or
    // -30 degrees.
    const Case cases[] = {
        {"hue and saturation defaults", [] { return new CHueSatAnimation; }, 0, 0, -15, 0, -20},
        {"hue and saturation given", [] { return new CHueSatAnimation; }, 41, 10, 20, 0, 10},
        {"lightness and saturation defaults", [] { return new CLightSatAnimation; }, 0, 0, 0, -20, 30},
        {"lightness and hue defaults", [] { return new CLightHueAnimation; }, 0, 0, -15, 100, 0},
        {"lightness and hue given", [] { return new CLightHueAnimation; }, -300, 90, 45, -300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Buffers buffers(picture);
        std::unique_ptr<CGUIAnimation> animation(c.make());
        buffers.Start(*animation, 500, c.first, c.second);
        unsigned char got[3];
        ToHls(buffers.effect.At(1, 1), got);
        // Hue is a circle of 180 steps, and % keeps the sign in C++. A hue of 4 turned by -15 is
        // -11, which the added 180 brings to 169.
        const int hue = ((hls[0] + c.hueSteps) % 180 + 180) % 180;
        const int lightness = std::clamp(hls[1] + c.lightness, 0, 255);
        const int saturation = std::clamp(hls[2] + c.saturation, 0, 255);
        // Black, white and grey have no meaningful hue, and black and white no saturation either,
        // so only the lightness is compared then. The shift by -300 ends in black and takes this
        // way out.
        if (lightness > 0 && lightness < 255 && saturation > 0) {
            const int hueError = std::abs(got[0] - hue);
            // The shorter way round the circle: 179 and 1 are 178 apart by subtraction but only 2
            // steps in fact.
            EXPECT_LE(std::min(hueError, 180 - hueError), 2);
            EXPECT_NEAR(saturation, got[2], 2);
        }
        EXPECT_NEAR(lightness, got[1], 2);
    }
}

TEST(ImageEffectStep, FisheyeMagnifiesTheCentreAndHoldsAfterTheRamp) {
    DrivenClock clock;
    const Picture picture = Gradient(41, 31);
    Buffers buffers(picture);
    CFisheyeAnimation fisheye;
    buffers.Start(fisheye);
    // The corners stay, the centre is magnified: a pixel between centre and edge reads from closer to
    // the centre (blue rises from left to right).
    EXPECT_EQ(0, std::memcmp(picture.At(0, 0), buffers.effect.At(0, 0), 3));
    // The centre column is 20. Column 30 must therefore show a blue from somewhere between columns
    // 20 and 30, which these two comparisons enclose.
    EXPECT_LT(buffers.effect.At(30, 10)[0], picture.At(30, 10)[0]);
    EXPECT_GT(buffers.effect.At(30, 10)[0], picture.At(20, 10)[0]);
    // From the end of the 500 ms ramp on, the given level is ignored and 255 applied, so the lens
    // does not pulse: even level 0 at 900 ms draws the full effect.
    const struct {
        int level;
        unsigned elapsed;
        int applied;
    } frames[] = {{0, 0, 0}, {128, 250, 128}, {128, 500, 255}, {0, 900, 255}};
    for (const auto& f : frames) {
        fisheye.Step(f.level, f.elapsed);
        EXPECT_EQ(Blend(picture.At(30, 10)[0], buffers.effect.At(30, 10)[0], f.applied),
                  buffers.output.At(30, 10)[0])
            << f.elapsed;
    }
    // Stop ends the holding. Without that, the fade-out would stay at 255 and never be seen.
    fisheye.Stop();
    DrivenClock::now += 100;
    EXPECT_FALSE(fisheye.Step(128, 100)); // fading out: the level is not held any more
    EXPECT_EQ(Blend(picture.At(30, 10)[0], buffers.effect.At(30, 10)[0], 128), buffers.output.At(30, 10)[0]);
    EXPECT_TRUE(fisheye.Step(0, 100));
}

TEST(ImageEffectStep, BlitModesAndTheirLowLevel) {
    DrivenClock clock;
    const Picture picture = Gradient(3, 3);
    struct Case {
        int mode, second;
        bool drawsAtOnce;
        int lowLevel;
    };
    // Mode 0 copies the effect picture whole at any level and ignores the second number, keeping
    // the low level of 180. Mode 1 blends by the level and takes 99 as its low level. Mode 2
    // leaves the output alone and reports its end with the first Step.
    for (const Case& c : {Case{0, 99, true, 180}, Case{1, 99, true, 99}, Case{2, 99, false, 99}}) {
        SCOPED_TRACE(c.mode);
        Buffers buffers(picture);
        // The effect picture is made black, so a plain copy gives 0 and can be told apart from a
        // blend and from an untouched picture.
        std::fill(buffers.effect.bytes.begin(), buffers.effect.bytes.end(), 0);
        CBlitAnimation blit;
        buffers.Start(blit, 500, c.mode, c.second);
        EXPECT_EQ(c.lowLevel, blit.GetLowLevel());
        EXPECT_EQ(!c.drawsAtOnce, blit.Step(128, 600));
        const int expected = c.mode == 0   ? 0
                             : c.mode == 1 ? Blend(picture.At(1, 1)[1], 0, 128)
                                           : picture.At(1, 1)[1];
        EXPECT_EQ(expected, buffers.output.At(1, 1)[1]);
    }
}

// The low level comes from the skin: out of a byte's range it is clamped, and the pulse stays in 0..255.
TEST(ImageEffectStep, BlitLowLevelIsClampedToAByte) {
    DrivenClock clock;
    const Picture picture = Gradient(3, 3);
    const int cases[][2] = {{-40, 0}, {300, 255}, {100000, 255}, {0, 0}, {255, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        Buffers buffers(picture);
        CBlitAnimation blit;
        // The previous case left the clock at 2400, while the times below are counted from 1000.
        DrivenClock::now = 1000;
        buffers.Start(blit, 400, 1, c[0]);
        EXPECT_EQ(c[1], blit.GetLowLevel());
        // From the end of the ramp at 400 ms this covers a whole pulse of 800 ms and a little
        // more, so both the lowest and the highest level are met.
        for (unsigned t = 400; t <= 1400; t += 100) {
            DrivenClock::now = 1000 + t;
            const int level = blit.GetLevel();
            EXPECT_GE(level, 0) << t;
            EXPECT_LE(level, 255) << t;
        }
    }
}

TEST(ImageEffectStep, StarLightsUpOnlyAboveLevel192) {
    DrivenClock clock;
    // A fixed seed makes the star's random choices the same in each run.
    std::srand(7);
    Picture picture(40, 30);
    Buffers buffers(picture);
    CStarAnimation star;
    buffers.Start(star);
    EXPECT_EQ(64, star.GetLowLevel());
    // Already true before any frame is drawn, unlike the blending kinds, which get there at level
    // 255.
    EXPECT_TRUE(star.IsFullyShown());
    // The picture is black, so each byte that is not 0 comes from the star.
    auto lit = [&] {
        int count = 0;
        for (unsigned char b : buffers.output.bytes)
            count += b != 0;
        return count;
    };
    const struct {
        int level;
        bool drawn;
        float angle;
    } frames[] = {
        {0, false, 0}, {128, false, 0}, {192, false, 0}, {255, true, 0.0942f}, {255, true, 0.1884f}};
    // The angle moves on only with a frame that is drawn: it stays 0 up to level 192 and then
    // grows by 0.0942 a step.
    for (const auto& f : frames) {
        EXPECT_FALSE(star.Step(f.level, 100));
        EXPECT_EQ(f.drawn, lit() > 0) << f.level;
        EXPECT_NEAR(f.angle, star.GetAngle(), 1e-5);
    }
    EXPECT_TRUE(star.IsFullyShown());
    star.Stop();
    // After Stop the star ends at level 4 instead of 0, with the output already black again.
    EXPECT_FALSE(star.Step(5, 100));
    EXPECT_TRUE(star.Step(4, 100));
    EXPECT_EQ(0, lit());
}

// Sparkle textures written as JPEG files into a folder's "Palette" subfolder.
void WriteTextures(const std::string& folder, int size, uint32_t colour) {
    CreateDirectoryA((folder + "\\Palette").c_str(), nullptr);
    std::vector<uint32_t> argb(static_cast<size_t>(size) * size, colour);
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(SaveArgb(argb, size, size, folder + "\\Palette\\blend" + std::to_string(i) + ".jpg",
                             L"image/jpeg"));
}

// Where the texture went: the top-left corner of the changed pixels, or -1, -1.
POINT ChangedCorner(const Picture& before, const Picture& after) {
    POINT corner = {-1, -1};
    // Rows are searched from the top and each from the left, so the first difference is the corner
    // only as long as the texture changes its whole square. Setting corner.x also ends the outer
    // loop, which the break does not reach.
    for (int y = 0; y < before.height && corner.x < 0; ++y)
        for (int x = 0; x < before.width; ++x)
            if (std::memcmp(before.At(x, y), after.At(x, y), 3) != 0) {
                corner = {x, y};
                break;
            }
    return corner;
}

class SparkleTest : public ::testing::Test {
protected:
    void SetUp() override {
        char current[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, current);
        m_current = current;
    }
    void TearDown() override {
        // The current directory belongs to the process and the texture folder is static, so both
        // would otherwise carry over into later tests.
        SetCurrentDirectoryA(m_current.c_str());
        CSparkleAnimation::SetTextureFolder("");
    }
    std::string m_current;
    DrivenClock m_clock;
};

TEST_F(SparkleTest, TextureAppearsWithTheWeightInTheUpperHalf) {
    TempFolder skin;
    WriteTextures(skin.Path(), 4, 0xFF808080);
    CSparkleAnimation::SetTextureFolder(skin.Path());
    Picture picture(9, 7);
    for (unsigned char& b : picture.bytes)
        b = 20;
    Buffers buffers(picture);
    CSparkleAnimation sparkle(2);
    EXPECT_EQ(0, sparkle.GetLowLevel());
    buffers.Start(sparkle);
    // The weight is twice the level's distance above 128, so at 128 it is still 0 and the output
    // must equal the picture byte for byte, without the loss of one that a blend would cause.
    for (int level : {0, 128}) {
        EXPECT_FALSE(sparkle.Step(level, 100));
        EXPECT_EQ(picture.bytes, buffers.output.bytes) << level;
    }
    EXPECT_FALSE(sparkle.Step(255, 100));
    const POINT at = ChangedCorner(picture, buffers.output);
    ASSERT_GE(at.x, 0);
    // A square of 4 fits into 9 x 7 only with its corner at 5, 3 at most; beyond that it would be
    // cut off at the edge.
    EXPECT_LE(at.x, 9 - 4);
    EXPECT_LE(at.y, 7 - 4);
    // 20 lightened by about 128 x 254 / 255 inside the texture's square, nothing outside.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool inside = x >= at.x && x < at.x + 4 && y >= at.y && y < at.y + 4;
            // Inside the square a deviation of 3 is allowed, as JPEG does not keep values exactly;
            // outside it the bytes must not have changed at all.
            EXPECT_NEAR(inside ? 20 + 127 : 20, buffers.output.At(x, y)[1], inside ? 3 : 0) << x << "," << y;
        }
    EXPECT_TRUE(sparkle.IsFullyShown());
    sparkle.Stop();
    // (130 - 128) * 2 = 4, and after Stop that is low enough to end the effect.
    EXPECT_TRUE(sparkle.Step(130, 100)); // weight 4
}

TEST_F(SparkleTest, TexturesComeFromTheGivenFolderNeverTheCurrentOne) {
    TempFolder foreign;
    WriteTextures(foreign.Path(), 4, 0xFFFFFFFF);
    TempFolder empty;
    // The working directory holds usable textures while the given folder has none, so a lookup by
    // relative path would find them and fail the test.
    SetCurrentDirectoryA(foreign.Path().c_str());
    CSparkleAnimation::SetTextureFolder(empty.Path());
    Picture picture = Gradient(9, 7);
    {
        Buffers buffers(picture);
        CSparkleAnimation sparkle;
        buffers.Start(sparkle);
        EXPECT_TRUE(sparkle.Step(255, 0)); // no texture: ends at once, picture unchanged
        EXPECT_EQ(picture.bytes, buffers.output.bytes);
    }
    // A texture as large as the picture is not used either.
    CSparkleAnimation::SetTextureFolder(foreign.Path());
    // The width equals the texture's 4 pixels while the height of 9 leaves room, so one side
    // without room is enough to reject it.
    Picture small = Gradient(4, 9);
    Buffers buffers(small);
    CSparkleAnimation sparkle(3);
    buffers.Start(sparkle);
    EXPECT_TRUE(sparkle.Step(255, 0));
    EXPECT_EQ(small.bytes, buffers.output.bytes);
}

TEST_F(SparkleTest, TexturesAreSharedAndFreedWithTheLastEffect) {
    TempFolder skin;
    WriteTextures(skin.Path(), 3, 0xFFFFFFFF);
    CSparkleAnimation::SetTextureFolder(skin.Path());
    Picture picture(8, 8);
    // Without a texture Step reports the end immediately, so false means that one was found. The
    // buffers go away with the lambda, so the effect must not be stepped again without a new
    // Start.
    auto hasTexture = [&](CSparkleAnimation& sparkle) {
        Buffers buffers(picture);
        buffers.Start(sparkle);
        return !sparkle.Step(255, 0);
    };
    // On the heap, so that reset can end this effect before the end of the test.
    auto first = std::make_unique<CSparkleAnimation>(1);
    EXPECT_TRUE(hasTexture(*first));
    // With the files deleted while the first effect is alive, the second one can only get its
    // texture from memory.
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(DeleteFileA((skin.Path() + "\\Palette\\blend" + std::to_string(i) + ".jpg").c_str()));
    {
        CSparkleAnimation second(3); // shares what the first one loaded
        EXPECT_TRUE(hasTexture(second));
    }
    first.reset(); // the last one frees the textures
    CSparkleAnimation third(1);
    EXPECT_FALSE(hasTexture(third)); // and the files are gone
}

// Writes a strip of frames of each kind (rows) at rising levels (columns) to look at.
TEST(ImageEffectPicture, StripOfTheStepsOfEveryKind) {
    DrivenClock clock;
    // Keeps the star's row the same from run to run.
    std::srand(3);
    // The gradient with a dark grid, so that the lens shows.
    Picture picture = Gradient(48, 32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (x % 6 == 0 || y % 6 == 0) picture.Set(x, y, 30, 30, 30);
    const int levels[] = {0, 64, 128, 192, 224, 255};
    const std::function<CGUIAnimation*()> kinds[] = {
        [] { return new CFCAnimation; },       [] { return new CFisheyeAnimation; },
        [] { return new CContourAnimation; },  [] { return new CHueSatAnimation; },
        [] { return new CStarAnimation; },     [] { return new CLightSatAnimation; },
        [] { return new CLightHueAnimation; },
    };
    const int scale = 3;
    // Each cell has a margin of one picture pixel on every side: (48 + 2) * 3 = 150 wide and (32 +
    // 2) * 3 = 102 high.
    const int cellWidth = (picture.width + 2) * scale;
    const int cellHeight = (picture.height + 2) * scale;
    // The 6 and 7 must match the number of levels and kinds; with more entries than that, frames
    // would be placed outside the strip.
    const int stripWidth = cellWidth * 6;
    const int stripHeight = cellHeight * 7;
    std::vector<uint32_t> strip(static_cast<size_t>(stripWidth) * stripHeight, 0xFF404040);
    int row = 0;
    for (const auto& make : kinds) {
        Buffers buffers(picture);
        std::unique_ptr<CGUIAnimation> animation(make());
        buffers.Start(*animation);
        int column = 0;
        // One animation goes through a whole row, so a frame may depend on the steps before it, as
        // the star's angle does.
        for (int level : levels) {
            animation->Step(level, 100);
            AppendFrame(strip, stripWidth, column++ * cellWidth + scale, row * cellHeight + scale,
                        buffers.output, scale);
        }
        ++row;
    }
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA returns a path that ends in a backslash, so the name is added directly.
    const std::string path = std::string(temp) + "image-effects.png";
    // The test checks nothing but the saving; whether the frames look right is left to the eye.
    ASSERT_TRUE(SaveArgb(strip, stripWidth, stripHeight, path, L"image/png"));
    std::printf("effect strip: %s\n", path.c_str());
}

} // namespace
