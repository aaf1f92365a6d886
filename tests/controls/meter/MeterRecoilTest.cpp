#include "MeterTestSupport.h"

#include <vector>

using namespace metertest;

namespace {

class CMeterRecoilTest : public ::testing::Test {
protected:
    CMeterHost host;
};

TEST_F(CMeterRecoilTest, EachBarFallsFromItsOwnStartAndEndsItsOwnFall) {
    CTestMeter meter;
    MakeMeter(meter, host, VQP_TIMED_RECOIL, 24, 200);
    ASSERT_TRUE(meter.IsRecoilTimerRunning());
    meter.SetBars(2, 10, 4, 0, RGB(0, 0, 0));
    meter.SetLevel(0, 1.0f);
    meter.SetLevel(1, 0.5f);
    CVQ_PeakMeterCtrlGUIBase* look = meter.GetLook();
    ASSERT_EQ(200, look->GetBarPixel(0));
    ASSERT_EQ(100, look->GetBarPixel(1));
    // The levels drop; the shown lengths follow by the recoil.
    meter.SetLevel(0, 0.5f);
    meter.SetLevel(1, 0.0f);
    EXPECT_EQ(200, look->GetBarPixel(0));
    EXPECT_EQ(100, look->GetBarPixel(1));
    const std::vector<std::pair<int, int>> expected = {
        {200, 100}, {180, 90}, {144, 72}, {100, 50}, {100, 30}, {100, 15}, {100, 6}, {100, 1}, {100, 0}, {100, 0}};
    for (size_t tick = 0; tick < expected.size(); ++tick) {
        SCOPED_TRACE(tick);
        meter.now += 80;
        meter.RecoilTick();
        EXPECT_EQ(expected[tick].first, look->GetBarPixel(0));
        EXPECT_EQ(expected[tick].second, look->GetBarPixel(1));
    }
    // A level above the shown length is shown at once.
    meter.SetLevel(1, 0.75f);
    EXPECT_EQ(150, look->GetBarPixel(1));
}

TEST_F(CMeterRecoilTest, ThePeakFallsWithTheSquareOfTheTimeAndKeepsTheRangeUnderNegativeReading) {
    for (UINT extra : {0u, VQP_NEGATIVE}) {
        SCOPED_TRACE(extra);
        const float offset = extra ? 1.0f : 0.0f; // stored values are read minus the range
        CTestMeter meter;
        MakeMeter(meter, host, VQP_TIMED_RECOIL | extra, 24, 200);
        meter.SetRecoilParameters(80, 1000, 0, 1000);
        meter.SetLevel(0, 0.5f + offset);
        EXPECT_FLOAT_EQ(0.5f, meter.GetPeak(0));
        meter.SetLevel(0, 0.0f + offset);
        meter.now += 100;
        meter.RecoilTick();
        // a = 1000 / 1000 x range 1; 0.1 s: 0.5 - 0.5 x 0.01
        EXPECT_NEAR(0.495f, meter.GetPeak(0), 1e-5);
        meter.now += 100;
        meter.RecoilTick();
        EXPECT_NEAR(0.475f, meter.GetPeak(0), 1e-5);
        meter.now += 2000;
        meter.RecoilTick();
        EXPECT_NEAR(0.0f, meter.GetPeak(0), 1e-5);
    }
}

TEST_F(CMeterRecoilTest, NoFallWithoutAccelerationOrInVoltmeterModeOrWithoutTheTimer) {
    const struct {
        const char* name;
        UINT flags;
        int levelAcceleration;
        int shown;
    } cases[] = {
        {"no level acceleration", VQP_TIMED_RECOIL, 0, 100},
        {"voltmeter", VQP_TIMED_RECOIL | VQP_VOLTMETER, 1000, 0},
        {"no timer: shown at once", 0, 1000, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestMeter meter;
        MakeMeter(meter, host, c.flags, 24, 200);
        meter.SetRecoilParameters(80, c.levelAcceleration, 0, 0);
        meter.SetLevel(0, 1.0f);
        meter.SetLevel(0, 0.5f);
        const int before = meter.GetLook()->GetBarPixel(0);
        if (c.shown != 0) {
            EXPECT_EQ(c.shown, before);
        }
        for (int tick = 0; tick < 20; ++tick) {
            meter.now += 80;
            meter.RecoilTick();
        }
        EXPECT_EQ(before, meter.GetLook()->GetBarPixel(0));
        EXPECT_FLOAT_EQ(1.0f, meter.GetPeak(0));
    }
}

TEST_F(CMeterRecoilTest, TheTimersGoWithTheWindow) {
    CTestMeter meter;
    MakeMeter(meter, host, VQP_TIMED_RECOIL | VQP_PROGRESS_INDICATION | VQP_HORIZONTAL, 100, 10);
    meter.StartProgressTimer(30);
    EXPECT_TRUE(meter.IsProgressTimerRunning());
    EXPECT_TRUE(meter.IsRecoilTimerRunning());
    meter.DestroyWindow();
    EXPECT_FALSE(meter.IsProgressTimerRunning());
    EXPECT_FALSE(meter.IsRecoilTimerRunning());
}

} // namespace
