/*
 * Creates a peak meter from an options record and reads back what the record set. The fixture
 * fills one complete record, with a single image serving as both background and LED picture. The
 * first test uses the record whole; the second cuts it down to creation alone and then goes
 * through the calls that must fail.
 */
#include "MeterTestSupport.h"

using namespace metertest;

namespace {

COLORREF Ramp(int, int y) {
    return RGB(0, 0, 40 + y);
}

class CMeterTemplateTest : public ::testing::Test {
protected:
    CMeterTemplateTest() {
        MakeImage(image, 24, 200, 24, false, Ramp);
        record.options = VQPM_OPT_CREATE | VQPM_OPT_INIT | VQPM_OPT_SETBARS | VQPM_OPT_MAXCOLOR |
                         VQPM_OPT_RECOILPARAMETERS | VQPM_OPT_HIGHLOWPOS;
        record.creation.style = WS_CHILD | WS_VISIBLE;
        record.creation.rect = RECT{0, 0, 24, 200};
        record.flags = VQP_DRAWPEAKMAX | VQP_TIMED_RECOIL;
        record.range = -60.0f;
        record.backgroundDib = &image;
        record.ledDib = &image;
        record.placement = RECT{0, 0, 24, 200};
        record.maxColor = RGB(255, 0, 0);
        record.maxThickness = 3;
        record.barCount = 2;
        record.barThickness = 10;
        record.barDistance = 4;
        record.recoilDelayLevel = 40;
        record.recoilAccelerationLevel = 500;
        record.headBuffer = 8;
    }
    CMeterHost host;
    CVQ_DIB image;
    PeakMeterCtrlOptions record;
};

TEST_F(CMeterTemplateTest, TheRecordSetsUpBarsImagesMarkerAndRecoil) {
    CTestMeter meter;
    ASSERT_TRUE(meter.CreateFromTemplate(&host, 3470, &record));
    EXPECT_NE(0, meter.IsCreated());
    // The record holds -60, and the range reads back without its sign.
    EXPECT_EQ(60.0f, meter.GetRange());
    EXPECT_EQ(2, meter.GetBarCount());
    EXPECT_TRUE(meter.IsRecoilTimerRunning());
    CVQ_PeakMeterCtrlGUIBase* look = meter.GetLook();
    EXPECT_NE(nullptr, look->GetBackgroundDib().Get());
    EXPECT_NE(nullptr, look->GetLedDib().Get());
    EXPECT_EQ(200, look->GetLength());
    EXPECT_EQ(8, look->GetHeadBuffer());
    EXPECT_EQ(3, look->Record().markerThickness);
    // The second bar starts after one bar and one gap: 10 + 4 = 14.
    EXPECT_EQ(14, look->GetBarDrawing()[1].start);
}

TEST_F(CMeterTemplateTest, WithoutInitTheOptionsStayZeroAndNoTimerRuns) {
    record.options = VQPM_OPT_CREATE;
    CTestMeter meter;
    ASSERT_TRUE(meter.CreateFromTemplate(&host, 3471, &record));
    EXPECT_EQ(0u, meter.GetOptions());
    EXPECT_FALSE(meter.IsRecoilTimerRunning());
    // Without VQPM_OPT_SETBARS the record's bar count of 2 is ignored.
    EXPECT_EQ(1, meter.GetBarCount());
    EXPECT_FALSE(meter.CreateFromTemplate(nullptr, 3472, &record));
    CTestMeter other;
    EXPECT_FALSE(other.CreateFromTemplate(&host, 3472, nullptr));
    // The host has no child with this id to subclass. The create bit beside it is no fallback, so
    // the call fails and no window appears.
    record.options = VQPM_OPT_SUBCLASS | VQPM_OPT_CREATE;
    EXPECT_FALSE(other.CreateFromTemplate(&host, 3473, &record));
    EXPECT_TRUE(other.GetSafeHwnd() == NULL);
}

} // namespace
