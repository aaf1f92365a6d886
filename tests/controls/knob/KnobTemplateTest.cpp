/*
 * Creates knobs from a record and checks the window, the look and the images that come out. The
 * record's option bits choose which set-up steps run, while its flags choose the kind of look, and
 * some steps need both. The fixture fills in a record that works as it is; each test changes it or
 * a copy of it and passes it to CreateFromTemplate() with a parent and an id. A false result can
 * still leave a window behind, so the tests look at the two separately.
 */
#include "KnobTestSupport.h"

#include "gui/controls/knob/VQ_KnobGUIExtended.h"
#include "gui/controls/knob/VQ_KnobGuiBitmapCinema.h"
#include "tests/support/DrawingTestSupport.h"

#include <typeinfo>

using namespace knobtest;

namespace {

COLORREF Grey(int x, int y) {
    // The tests here do not compare these colours; they look at the sizes of the pieces cut from
    // the image.
    return RGB(x * 2, y * 2, 90);
}

class CKnobTemplateTest : public ::testing::Test {
protected:
    // The image is 160 x 80, which is a 4 x 2 strip of the 40 x 40 placement. The window is only
    // 30 high, so a knob sized to its frame can be told from one that kept the record's rectangle.
    CKnobTemplateTest() {
        MakeImage(image, 160, 80, 24, false, Grey);
        record.options = VQK_OPT_CREATE | VQK_OPT_INIT;
        record.creationValue = WS_CHILD | WS_VISIBLE;
        record.rect = RECT{0, 0, 40, 30};
        record.maximum = 100;
        record.defaultValue = 50;
        record.backgroundDib = &image;
        record.disabledBackgroundDib = &image;
        record.placement = RECT{0, 0, 40, 40};
    }
    CKnobParent parent;
    CVQ_DIB image;
    KnobOptions record;
};

TEST_F(CKnobTemplateTest, InitAloneGivesTheBaseLookWithTheReadersValuesAndACentredPivot) {
    CTestKnob knob;
    ASSERT_TRUE(knob.CreateFromTemplate(&parent, 3430, &record));
    ASSERT_NE(nullptr, knob.GetLook());
    // The exact type is compared, because a cast to the base would accept the derived looks too.
    EXPECT_TRUE(typeid(*knob.GetLook()) == typeid(CVQ_KnobGUIBase));
    EXPECT_EQ(100, knob.GetMaxValue());
    EXPECT_EQ(50, knob.GetDefaultValue());
    EXPECT_EQ(0, knob.GetValue());
    EXPECT_EQ(0, knob.GetValueBeforeReset());
    // Half of the record's 40 x 30 rectangle.
    EXPECT_EQ(CVQPoint<int>(20, 15), knob.GetLook()->GetPivot());
    EXPECT_NE(0, knob.IsCreated());
    EXPECT_EQ(&parent, knob.GetKnobNotifyWindow());
    // The background colour means no fill: the background image is drawn.
    EXPECT_TRUE(IsNoFillColor(knob.GetLook()->GetBackgroundColor()));
    EXPECT_NE(nullptr, knob.GetLook()->GetDib(VQK_DIB_BACKGROUND).Get());
}

// With the pivot bit set the knob does not centre the pivot on its own, so a refused point leaves
// it at (0, 0) and not at (20, 15).
TEST_F(CKnobTemplateTest, TheSetUpStepsFollowTheRecordsOptionBits) {
    const struct {
        const char* name;
        UINT options;
        UINT flags;
        POINT pivot;
        POINT cinema;
        bool created;
        CVQPoint<int> expectedPivot;
    } cases[] = {
        {"pivot with negative x is left alone", VQK_OPT_PIVOTPOINT, 0, {-1, 5}, {0, 0}, true, {0, 0}},
        {"pivot from the record", VQK_OPT_PIVOTPOINT, 0, {7, 9}, {0, 0}, true, {7, 9}},
        {"film strip with a zero count fails", VQK_OPT_CINEMA, VQK_CINEMA, {0, 0}, {8, 0}, false, {20, 15}},
        {"film strip with a negative count fails", VQK_OPT_CINEMA, VQK_CINEMA, {0, 0}, {-2, 3}, false, {20, 15}},
        // Sized to the frame, the knob centres its pivot again.
        {"film strip", VQK_OPT_CINEMA, VQK_CINEMA, {0, 0}, {4, 2}, true, {20, 20}},
        {"without init there is no look", 0, 0, {0, 0}, {0, 0}, false, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KnobOptions o = record;
        // Rows with any option bit get the init bit added; the last row has none and only creates
        // the window.
        o.options = VQK_OPT_CREATE | (c.options == 0 ? 0 : VQK_OPT_INIT) | c.options;
        o.flags = c.flags;
        o.pivotPoint = c.pivot;
        o.cinemaCount = c.cinema;
        CTestKnob knob;
        EXPECT_EQ(c.created, knob.CreateFromTemplate(&parent, 3431, &o) != FALSE);
        // The window is made before the set-up steps, so it exists even in the rows where one of
        // them fails.
        EXPECT_TRUE(knob.GetSafeHwnd() != NULL);
        // A failed row may have no look at all, so its pivot is not asked for.
        if (c.created) {
            EXPECT_EQ(c.expectedPivot, knob.GetLook()->GetPivot());
        }
    }
    KnobOptions o = record;
    o.options |= VQK_OPT_CINEMA;
    o.flags = VQK_CINEMA;
    o.cinemaCount = POINT{4, 2};
    CTestKnob strip;
    ASSERT_TRUE(strip.CreateFromTemplate(&parent, 3432, &o));
    EXPECT_EQ(CVQSize<int>(40, 40), strip.GetSize());
    auto* cinema = dynamic_cast<CVQ_KnobGuiBitmapCinema*>(strip.GetLook());
    ASSERT_NE(nullptr, cinema);
    EXPECT_EQ(4u, cinema->GetColumns());
    EXPECT_EQ(2u, cinema->GetRows());
}

TEST_F(CKnobTemplateTest, IndicatorAndKnobImagesComeOnlyWithTheExtendedDesign) {
    record.options |= VQK_OPT_POSITIONINDICATORDIB | VQK_OPT_KNOBDIB | VQK_OPT_DIBDISABLED;
    record.indicatorPlacement = RECT{40, 0, 80, 40};
    record.knobPlacement = RECT{80, 0, 100, 20};
    CTestKnob plain;
    ASSERT_TRUE(plain.CreateFromTemplate(&parent, 3433, &record));
    // The bits for the indicator and knob images are set, yet without the flag the knob keeps the
    // base look, which has no place for them, and creation still succeeds.
    EXPECT_TRUE(typeid(*plain.GetLook()) == typeid(CVQ_KnobGUIBase));

    record.flags = VQK_EXTENDEDDESIGN;
    CTestKnob extended;
    ASSERT_TRUE(extended.CreateFromTemplate(&parent, 3434, &record));
    auto* look = dynamic_cast<CVQ_KnobGUIExtended*>(extended.GetLook());
    ASSERT_NE(nullptr, look);
    ASSERT_NE(nullptr, look->GetIndicatorDib().Get());
    // The look holds just the piece inside the placement: 40 of the image's 160 columns, from 40
    // to 80. The knob image below is 20 wide for the same reason.
    EXPECT_EQ(40, look->GetIndicatorDib()->GetWidth());
    ASSERT_NE(nullptr, look->GetKnobDib().Get());
    EXPECT_EQ(20, look->GetKnobDib()->GetWidth());
    // The rest point lies at 32 degrees clockwise from straight below the centre.
    EXPECT_LT(look->GetRestPoint().x, 20);
    EXPECT_GT(look->GetRestPoint().y, 20);
}

TEST_F(CKnobTemplateTest, ARecordAskingToSubclassAndToCreateSubclassesOnly) {
    CStatic item;
    ASSERT_TRUE(item.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 40), &parent, 3435));
    // Taken first, because UnsubclassWindow() leaves the CStatic without a handle. The window
    // itself lives on, free for the knob to take over.
    const HWND itemWindow = item.GetSafeHwnd();
    item.UnsubclassWindow();
    record.options |= VQK_OPT_SUBCLASS;
    CTestKnob knob;
    ASSERT_TRUE(knob.CreateFromTemplate(&parent, 3435, &record));
    EXPECT_EQ(itemWindow, knob.GetSafeHwnd());
    // Counts the parent's children with this id. A second window made by the create bit would have
    // the same id and bring the count to 2.
    int withId = 0;
    for (HWND child = ::GetWindow(parent.GetSafeHwnd(), GW_CHILD); child != NULL;
         child = ::GetWindow(child, GW_HWNDNEXT))
        withId += ::GetDlgCtrlID(child) == 3435 ? 1 : 0;
    EXPECT_EQ(1, withId);
    CTestKnob missing;
    // No child has this id. The create bit is still set, but it does not step in when there is
    // nothing to subclass.
    EXPECT_FALSE(missing.CreateFromTemplate(&parent, 3436 + 100, &record));
    EXPECT_FALSE(missing.CreateFromTemplate(nullptr, 3437, &record));
    EXPECT_FALSE(missing.CreateFromTemplate(&parent, 3437, nullptr));
}

} // namespace
