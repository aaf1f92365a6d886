#include "MeterTestSupport.h"

#include <cmath>
#include <limits>

using namespace metertest;

namespace {

class CMeterScaleTest : public ::testing::Test {
protected:
    CMeterHost host;
};

TEST_F(CMeterScaleTest, LevelsMapToLengthsOnTheLinearDbAndThreeZoneScales) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        UINT flags;
        float range;
        int headBuffer;
        float dbCeiling;
        float value;
        int pixels;
    } cases[] = {
        {"linear half", 0, 1.0f, 0, 0.0f, 0.5f, 100},
        {"linear twice the range is limited", 0, 1.0f, 0, 0.0f, 2.0f, 200},
        {"linear into the head buffer", 0, 1.0f, 20, 0.0f, 1.0625f, 191},
        {"linear below the head buffer", 0, 1.0f, 20, 0.0f, 0.5f, 90},
        {"range 0 divides by 1", 0, 0.0f, 0, 0.0f, 0.5f, 100},
        {"negative value", 0, 1.0f, 0, 0.0f, -3.0f, 0},
        {"not a number", 0, 1.0f, 0, 0.0f, nan, 0},
        {"infinite", 0, 1.0f, 0, 0.0f, inf, 0},
        {"dB: -20 of -50..0", VQP_LOGARITHMIC, 1.0f, 0, 0.0f, 0.1f, 120},
        {"dB: 0 is the floor", VQP_LOGARITHMIC, 1.0f, 0, 0.0f, 0.0f, 0},
        {"dB: full scale", VQP_LOGARITHMIC, 1.0f, 0, 0.0f, 1.0f, 200},
        {"dB: no head buffer overflow", VQP_LOGARITHMIC, 1.0f, 20, 0.0f, 5.0f, 180},
        {"dB: ceiling on the floor", VQP_LOGARITHMIC, 1.0f, 0, -50.0f, 0.5f, 0},
        {"three zones: 0 with the defaults", VQP_KELPEAK, 1.0f, 0, 0.0f, 0.0f, 0},
        {"three zones: top zone", VQP_KELPEAK, 1.0f, 0, 0.0f, 0.5f, 170},
        {"three zones: full scale", VQP_KELPEAK, 1.0f, 0, 0.0f, 1.0f, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestMeter meter;
        MakeMeter(meter, host, c.flags, 24, 200, c.range);
        meter.SetHighLowPos(c.headBuffer, 0, 0, -10, -70);
        meter.SetDbCeiling(c.dbCeiling);
        EXPECT_EQ(c.pixels, meter.LevelToPixel(c.value));
    }
}

TEST_F(CMeterScaleTest, ThreeZonesWithWideLevelsPlaceTheBoundariesAtTheirPositions) {
    CTestMeter meter;
    MakeMeter(meter, host, VQP_KELPEAK, 24, 200, 100.0f);
    meter.SetHighLowPos(0, 50, 180, -10, -70); // P1 = 150, P2 = 20
    EXPECT_EQ(0, meter.LevelToPixel(0.0f));
    EXPECT_EQ(20, meter.LevelToPixel(30.0f));   // the low level
    EXPECT_EQ(150, meter.LevelToPixel(90.0f));  // the high level
    EXPECT_EQ(85, meter.LevelToPixel(60.0f));   // half-way between them
    EXPECT_EQ(200, meter.LevelToPixel(100.0f));
}

TEST_F(CMeterScaleTest, BadLimitsAndRangesAreRefused) {
    CTestMeter meter;
    MakeMeter(meter, host, 0, 24, 200, -100.0f);
    EXPECT_EQ(100.0f, meter.GetRange());
    meter.SetRange(std::numeric_limits<float>::quiet_NaN());
    meter.SetRange(std::numeric_limits<float>::infinity());
    meter.SetDbFloor(-std::numeric_limits<float>::infinity());
    meter.SetDbCeiling(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(100.0f, meter.GetRange());
    EXPECT_EQ(-50.0f, meter.GetDbFloor());
    EXPECT_EQ(0.0f, meter.GetDbCeiling());
    EXPECT_FALSE(meter.SetLevel(0, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(0.0f, meter.GetLevel(0));
}

TEST_F(CMeterScaleTest, BarCountsOutsideOneToFourteenAndBadBarIndexesChangeNothing) {
    CTestMeter meter;
    MakeMeter(meter, host, 0, 40, 100);
    meter.SetBars(2, 10, 4, 0, RGB(0, 0, 0));
    EXPECT_EQ(2, meter.GetBarCount());
    for (int count : {0, 15, -1, 1000}) {
        SCOPED_TRACE(count);
        meter.SetBars(count, 10, 4, 0, RGB(0, 0, 0));
        meter.SetBarCount(count);
        EXPECT_EQ(2, meter.GetBarCount());
    }
    meter.SetBarCount(14);
    EXPECT_EQ(14, meter.GetBarCount());
    meter.SetBarCount(2);
    EXPECT_TRUE(meter.SetLevel(1, 0.5f));
    EXPECT_EQ(0.5f, meter.GetLevel(1));
    EXPECT_EQ(0.5f, meter.GetPeak(1));
    for (int i : {-1, 2, 14, 40}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(meter.SetLevel(i, 0.5f));
        meter.SetPeak(i, 0.7f);
        EXPECT_EQ(0.0f, meter.GetLevel(static_cast<short>(i)));
        EXPECT_EQ(0.0f, meter.GetPeak(static_cast<short>(i)));
    }
    // Two bars side by side with the gap between them.
    const tagsVQPMBARDrawing* bars = meter.GetLook()->GetBarDrawing();
    EXPECT_EQ(0, bars[0].start);
    EXPECT_EQ(14, bars[1].start);
    EXPECT_EQ(10, bars[1].thickness);
}

TEST_F(CMeterScaleTest, MarkerColoursComeFromTheSmallestThresholdNotBelowTheLength) {
    CTestMeter meter;
    MakeMeter(meter, host, 0, 24, 200);
    const COLORREF red = RGB(255, 0, 0), yellow = RGB(255, 255, 0), green = RGB(0, 255, 0);
    meter.SetMaxColor(red, 5);
    const MaxColorEntry table[] = {{yellow, 80}, {green, 50}};
    meter.SetMaxColors(table, 2);
    const struct {
        int pixels;
        COLORREF colour;
    } cases[] = {{40, green}, {50, green}, {60, yellow}, {80, yellow}, {90, red}};
    for (const auto& c : cases)
        EXPECT_EQ(c.colour, meter.GetLook()->MarkerColour(c.pixels)) << c.pixels;
}

TEST_F(CMeterScaleTest, ResizingAMeterScalesTheShownLengths) {
    CTestMeter meter;
    MakeMeter(meter, host, 0, 24, 100);
    meter.SetLevel(0, 0.5f);
    EXPECT_EQ(50, meter.GetLook()->GetBarPixel(0));
    meter.SetSize(CVQSize<int>(24, 200));
    EXPECT_EQ(100, meter.GetLook()->GetBarPixel(0));
    EXPECT_EQ(200, meter.GetLook()->GetLength());
}

TEST_F(CMeterScaleTest, TheProgressStripMovesByTwoHundredthsUntilItHasPassedAndStartsAgain) {
    CVQ_DIB strip;
    MakeImage(strip, 50, 10, 24, false, [](int, int) { return RGB(0, 200, 0); });
    CTestMeter meter;
    MakeMeter(meter, host, VQP_HORIZONTAL | VQP_PROGRESS_INDICATION, 100, 10);
    meter.SetProgressIndicationDib(&strip, CVQRect<int>(0, 0, 50, 10));
    int steps = 0;
    float highest = 0;
    CVQ_PeakMeterCtrlGUIBase* look = meter.GetLook();
    do {
        look->StepProgress(1, &meter);
        highest = std::max(highest, look->GetProgressPos());
        ++steps;
    } while (look->GetProgressPos() > 0 && steps < 1000);
    EXPECT_GE(steps, 76);
    EXPECT_LE(steps, 77);
    EXPECT_NEAR(1.5f, highest, 0.021f);
    // Half-way the strip ends at the middle of the meter.
    for (int i = 0; i < 25; ++i)
        look->StepProgress(1, &meter);
    Canvas canvas(100, 10, RGB(9, 9, 9));
    meter.Redraw(FALSE);
    Picture(meter, canvas);
    EXPECT_EQ(RGB(0, 200, 0), canvas.Pixel(45, 5));
    EXPECT_NE(RGB(0, 200, 0), canvas.Pixel(55, 5));
    look->StepProgress(2, &meter);
    EXPECT_EQ(0.0f, look->GetProgressPos());
}

} // namespace
