#include "MeterTestSupport.h"

#include <cstdlib>
#include <cstring>

using namespace metertest;

namespace {

const COLORREF kBlue = RGB(0, 0, 200);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);

COLORREF Blue(int, int) {
    return kBlue;
}

class CMeterDrawTest : public ::testing::Test {
protected:
    CMeterDrawTest() { MakeImage(background, 60, 60, 24, false, Blue); }
    // One bar over the whole meter, a blue background, level v.
    void Make(CTestMeter& meter, UINT flags, int w, int h) {
        ASSERT_TRUE(meter.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + w, 10 + h), &host, 3460));
        meter.Init(1.0f, &background, nullptr, flags, CVQRect<int>(0, 0, w, h), FALSE);
        meter.OnCreated();
    }
    CMeterHost host;
    CVQ_DIB background;
};

TEST_F(CMeterDrawTest, EachBarModeLightsItsOwnPartOfTheBar) {
    const struct {
        const char* name;
        UINT flags;
        int w, h;
        float level;
        POINT lit, unlit;
    } cases[] = {
        {"vertical", 0, 20, 40, 0.5f, {10, 30}, {10, 10}},
        {"vertical reverse", VQP_REVERSE, 20, 40, 0.5f, {10, 10}, {10, 30}},
        {"vertical centred", VQP_REDUCTION, 20, 40, 0.75f, {10, 15}, {10, 5}},
        {"vertical centred, low", VQP_REDUCTION | VQP_REVERSE, 20, 40, 0.25f, {10, 25}, {10, 15}},
        {"horizontal", VQP_HORIZONTAL, 40, 20, 0.5f, {5, 10}, {35, 10}},
        {"horizontal reverse", VQP_HORIZONTAL | VQP_REVERSE, 40, 20, 0.5f, {35, 10}, {5, 10}},
        {"horizontal centred", VQP_HORIZONTAL | VQP_REDUCTION, 40, 20, 0.75f, {25, 10}, {15, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestMeter meter;
        Make(meter, c.flags, c.w, c.h);
        meter.SetLevel(0, c.level);
        Canvas canvas(c.w, c.h);
        Picture(meter, canvas);
        EXPECT_EQ(kWhite, canvas.Pixel(c.lit.x, c.lit.y));
        EXPECT_EQ(kBlue, canvas.Pixel(c.unlit.x, c.unlit.y));
    }
}

TEST_F(CMeterDrawTest, ThePeakMarkerStaysAtTheHeldPeakInsetByTheDeflation) {
    CTestMeter meter;
    Make(meter, VQP_DRAWPEAKMAX, 20, 40);
    meter.SetMaxColor(kRed, 5);
    meter.SetLevel(0, 0.5f); // peak 0.5: marker rows 20..25, deflated to 20..23 and columns 1..18
    meter.SetLevel(0, 0.25f);
    Canvas canvas(20, 40);
    Picture(meter, canvas);
    canvas.SavePng("meter_marker.png");
    EXPECT_EQ(kRed, canvas.Pixel(10, 20));
    EXPECT_EQ(kRed, canvas.Pixel(1, 22));
    EXPECT_EQ(kBlue, canvas.Pixel(0, 21));
    EXPECT_EQ(kBlue, canvas.Pixel(19, 21));
    EXPECT_EQ(kBlue, canvas.Pixel(10, 24));
    EXPECT_EQ(kBlue, canvas.Pixel(10, 19));
    EXPECT_EQ(kWhite, canvas.Pixel(10, 35));
}

TEST_F(CMeterDrawTest, SeparationsFillTheGapsAndBlendingMixesTheLitPartOverTheBackground) {
    CTestMeter meter;
    Make(meter, VQP_DRAWSEPARATION | VQP_USE_ALPHABLENDING, 24, 40);
    meter.SetBars(2, 10, 4, 0, RGB(0, 255, 0));
    meter.SetAlpha(128);
    Canvas canvas(24, 40);
    Picture(meter, canvas);
    EXPECT_EQ(RGB(0, 255, 0), canvas.Pixel(12, 5));
    EXPECT_EQ(kBlue, canvas.Pixel(5, 5));
    meter.SetLevel(0, 1.0f);
    meter.SetLevel(1, 0.5f);
    Picture(meter, canvas);
    canvas.SavePng("meter_blend.png");
    EXPECT_TRUE(ColoursNear(RGB(128, 128, 228), canvas.Pixel(5, 5), 3));
    EXPECT_TRUE(ColoursNear(RGB(128, 128, 228), canvas.Pixel(19, 30), 3));
    EXPECT_EQ(kBlue, canvas.Pixel(19, 10));
    EXPECT_EQ(RGB(0, 255, 0), canvas.Pixel(12, 30));
}

TEST_F(CMeterDrawTest, AnImageOutsideItsPlacementIsRefusedAndSaidSo) {
    CTestMeter meter;
    Make(meter, 0, 20, 40);
    EXPECT_FALSE(meter.SetDib(VQPM_DIB_LED, &background, CVQRect<int>(0, 0, 80, 40)));
    EXPECT_EQ(nullptr, meter.GetLook()->GetLedDib().Get());
    EXPECT_TRUE(meter.SetDib(VQPM_DIB_LED, &background, CVQRect<int>(0, 0, 20, 40)));
    EXPECT_NE(nullptr, meter.GetLook()->GetLedDib().Get());
    EXPECT_FALSE(meter.SetDib(7, &background, CVQRect<int>(0, 0, 20, 40)));
    // Generic graphics need generic options of type 1: without them no image is made.
    CTestMeter generic;
    Make(generic, VQP_GENERIC_GRAPHICS, 20, 40);
    EXPECT_EQ(nullptr, generic.GetLook()->GetBackgroundDib().Get());
    EXPECT_FALSE(generic.SetDib(VQPM_DIB_BACKGROUND, &background, CVQRect<int>(0, 0, 20, 40)));
    generic.SetGenericType(1, nullptr);
    EXPECT_TRUE(generic.SetDib(VQPM_DIB_BACKGROUND, &background, CVQRect<int>(0, 0, 20, 10)));
    ASSERT_NE(nullptr, generic.GetLook()->GetBackgroundDib().Get());
    EXPECT_EQ(40, std::abs(generic.GetLook()->GetBackgroundDib()->GetHeight()));
}

// The kept background follows its image: pixels changed in place show once the image is marked changed
// or the look is marked dirty as a whole.
TEST_F(CMeterDrawTest, TheKeptBackgroundFollowsPixelsChangedInPlace) {
    CTestMeter meter;
    Make(meter, 0, 20, 40);
    meter.SetLevel(0, 0.5f);
    Canvas canvas(20, 40);
    Picture(meter, canvas);
    ASSERT_EQ(kBlue, canvas.Pixel(10, 10));
    CVQ_DIB* kept = meter.GetLook()->GetBackgroundDib().Get();
    ASSERT_NE(nullptr, kept);
    const int rowBytes = kept->GetWidth() * 3;
    const struct {
        const char* name;
        BYTE grey;
        bool imageMark;
        float level;
    } cases[] = {{"the image's own mark", 0x30, true, 0.4f}, {"the look's dirty mark", 0x70, false, 0.3f}};
    for (const auto& c : cases) {
        for (int y = 0; y < std::abs(kept->GetHeight()); ++y)
            std::memset(kept->GetScanLine(y), c.grey, static_cast<size_t>(rowBytes));
        if (c.imageMark)
            kept->m_dwFlags |= CVQ_DIBBase::eCachedBitmapStale;
        else
            meter.GetLook()->SetDirty(nullptr);
        meter.SetLevel(0, c.level);
        Picture(meter, canvas);
        EXPECT_EQ(RGB(c.grey, c.grey, c.grey), canvas.Pixel(10, 10)) << c.name;
    }
}

} // namespace
