/*
 * Checks what the knob's looks draw, partly by asking the look for angles, frames and outlines and
 * partly by painting into a canvas and reading pixels. The knob chooses its look from its option
 * flags, and the tests reach the film strip and extended looks by casting what GetLook() returns.
 * Values turn into an angle or a frame number first, and the picture follows from that. The last
 * tests are about repainting: which changes make a look that is already painted draw itself again.
 */
#include "KnobTestSupport.h"

#include "gui/controls/knob/VQ_KnobGUIExtended.h"
#include "gui/controls/knob/VQ_KnobGuiBitmapCinema.h"
#include "tests/support/DrawingTestSupport.h"

#include <algorithm>
#include <cstring>
#include <functional>

using namespace knobtest;

namespace {

// Three different greys, so a single pixel tells the ground, the pointer and the pointer at the
// default value apart.
const COLORREF kGround = RGB(100, 100, 100);
const COLORREF kPen = RGB(255, 255, 255);
const COLORREF kDefault = RGB(160, 160, 160);

class CKnobLookTest : public ::testing::Test {
protected:
    // The knob's picture as it paints itself.
    void Picture(CTestKnob& knob, Canvas& canvas) {
        // Asks for a new picture before rendering. Repaint() further down leaves this out, because
        // there the look itself must notice that it is out of date.
        knob.Redraw(FALSE);
        knob.RenderTo(canvas.Cdc());
        const RECT all = {0, 0, canvas.Width(), canvas.Height()};
        knob.GetControlRC().BlitMode(canvas.Cdc(), &all, 0, 255);
    }
    CKnobParent parent;
};

TEST_F(CKnobLookTest, TheAngleRunsFromThirtyToThreeHundredThirtyDegreesOrAroundTheFullCircle) {
    // With the gap the angle is 30 + 300 * value / maximum, so 50 of 100 gives 180. Values outside
    // the range are held at its ends, and a maximum of 0 gives the start angle instead of a
    // division by zero. In the large rows 300 * 1000000000 does not fit in 32 bits.
    const struct {
        UINT flags;
        long maximum, value;
        float angle;
    } cases[] = {
        {0, 100, 0, 30.0f},
        {0, 100, 100, 330.0f},
        {0, 100, 50, 180.0f},
        {0, 0, 0, 30.0f},
        {0, 100, 150, 330.0f},
        {0, 100, -5, 30.0f},
        {VQK_360DEGREES, 100, 25, 90.0f},
        {VQK_360DEGREES, 100, 0, 0.0f},
        // Products beyond 32 bits.
        {0, 2000000000, 1000000000, 180.0f},
        {VQK_360DEGREES, 2000000000, 2000000000, 360.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maximum << " " << c.value);
        CTestKnob knob;
        MakeKnob(knob, parent, 3420, 0, 0, 0, c.flags);
        knob.SetMaxValue(c.maximum);
        knob.SetValue(c.value);
        EXPECT_NEAR(c.angle, knob.GetLook()->GetAngle(knob), 1e-3);
    }
}

TEST_F(CKnobLookTest, ThePointerRunsFromThePivotAndTakesTheDefaultColourAtTheDefaultValue) {
    CTestKnob knob;
    MakeKnob(knob, parent, 3421, 100, 50, 50, 0);
    CVQ_KnobGUIBase* look = knob.GetLook();
    knob.SetPivot(CVQPoint<int>(20, 20));
    EXPECT_EQ(6, look->GetNeedleReduction());
    // 180 degrees is straight up. The pointer is the 20 pixels to the edge less the reduction of
    // 6, so it runs 14 up from y = 20 to y = 6.
    const POINT end = look->PointerEnd(180.0f);
    EXPECT_EQ(20, end.x);
    EXPECT_EQ(6, end.y);

    Canvas canvas(40, 40, RGB(0, 0, 0));
    Picture(knob, canvas);
    canvas.SavePng("knob_pointer_default.png");
    EXPECT_EQ(kGround, canvas.Pixel(2, 2));
    EXPECT_EQ(kGround, canvas.Pixel(20, 3));
    // The rows stop short of both ends of the pointer, so its tip and the pivot do not decide the
    // result.
    for (int y = 8; y <= 19; ++y)
        EXPECT_EQ(kDefault, canvas.Pixel(20, y)) << y;

    knob.SetValue(100);
    Picture(knob, canvas);
    canvas.SavePng("knob_pointer_maximum.png");
    // 330 degrees: towards the lower right.
    const POINT tip = look->PointerEnd(330.0f);
    EXPECT_GT(tip.x, 20);
    EXPECT_GT(tip.y, 20);
    // Halfway between pivot and tip, a point well inside the line whatever way the ends are
    // rounded.
    const POINT mid = {(20 + tip.x) / 2, (20 + tip.y) / 2};
    EXPECT_TRUE(ColoursNear(kPen, canvas.Pixel(mid.x, mid.y), 0));
    // The upright pointer of the first picture must be gone: the ground is drawn again before the
    // new pointer.
    EXPECT_EQ(kGround, canvas.Pixel(20, 10));

    // Disabled: the background only.
    knob.EnableWindow(FALSE);
    Picture(knob, canvas);
    EXPECT_EQ(kGround, canvas.Pixel(mid.x, mid.y));
}

TEST_F(CKnobLookTest, TheFilmStripShowsTheFrameOfTheValueAndStaysInsideTheStrip) {
    // The frame is the last frame's number times value / maximum, cut to a whole number, counted
    // along the rows. For 10 x 1 at 55 that is 9 * 0.55 = 4.95, so frame 4; for 1 x 8 at 50 it is
    // 3.5, so row 3. Values beyond the range take the first or last frame, and a maximum of 0
    // takes the first.
    const struct {
        unsigned long columns, rows;
        long maximum, value;
        int column, row;
    } cases[] = {
        {10, 1, 100, 55, 4, 0}, {4, 2, 100, 100, 3, 1}, {4, 2, 100, 0, 0, 0}, {1, 8, 100, 50, 0, 3},
        {4, 2, 100, 250, 3, 1}, {4, 2, 100, -40, 0, 0}, {4, 2, 0, 7, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows << " " << c.value);
        CTestKnob knob;
        MakeKnob(knob, parent, 3422, 0, 0, 0, VQK_CINEMA);
        knob.SetMaxValue(c.maximum);
        knob.SetValue(c.value);
        knob.SetCinemaCounts(static_cast<int>(c.columns), static_cast<int>(c.rows));
        auto* look = dynamic_cast<CVQ_KnobGuiBitmapCinema*>(knob.GetLook());
        ASSERT_NE(nullptr, look);
        // Neither start value is a valid index, so outputs that were not written would fail the
        // checks.
        int column = -1;
        int row = -1;
        ASSERT_TRUE(look->FrameOf(knob, &column, &row));
        EXPECT_EQ(c.column, column);
        EXPECT_EQ(c.row, row);
    }
    CTestKnob knob;
    MakeKnob(knob, parent, 3423, 100, 0, 0, VQK_CINEMA);
    // With a count of zero or less there is no frame to name, and FrameOf() says so by returning
    // false.
    knob.SetCinemaCounts(0, 3);
    int column = 0;
    int row = 0;
    EXPECT_FALSE(dynamic_cast<CVQ_KnobGuiBitmapCinema*>(knob.GetLook())->FrameOf(knob, &column, &row));
    knob.SetCinemaCounts(-1, 3);
    EXPECT_FALSE(dynamic_cast<CVQ_KnobGuiBitmapCinema*>(knob.GetLook())->FrameOf(knob, &column, &row));
}

// Frame k of a 4 x 2 strip of 40 x 40 frames is filled with the colour Frame(k).
COLORREF FrameColour(int k) {
    // For k from 0 to 7 every channel stays within a byte and no two frames share a colour; frame
    // 7 is (220, 60, 60).
    return RGB(30 * k + 10, 200 - 20 * k, 60);
}

COLORREF StripColour(int x, int y) {
    // Pixel (130, 50) lies in row 1, column 3, which makes it frame 1 * 4 + 3 = 7.
    return FrameColour((y / 40) * 4 + x / 40);
}

TEST_F(CKnobLookTest, TheFilmStripDrawsOneWholeFrameAtTheKnobsSize) {
    CVQ_DIB strip;
    MakeImage(strip, 160, 80, 24, false, StripColour);
    CTestKnob knob;
    MakeKnob(knob, parent, 3424, 100, 0, 0, VQK_CINEMA);
    knob.SetCinemaCounts(4, 2);
    knob.SetDib(VQK_DIB_BACKGROUND, &strip, CVQRect<int>(0, 0, 40, 40));
    Canvas canvas(40, 40);
    for (long v : {0L, 50L, 100L, 1000L}) {
        SCOPED_TRACE(v);
        knob.SetValue(v);
        Picture(knob, canvas);
        // The same rule as in the look: 50 gives 3.5 and so frame 3, and 1000 is held at the last
        // frame, 7.
        const int frame = static_cast<int>(7 * std::min(1.0f, v / 100.0f));
        // Opposite corners as well as the middle, so a frame shifted by one pixel or mixed with
        // its neighbour is noticed.
        for (POINT p : {POINT{0, 0}, POINT{39, 39}, POINT{20, 20}})
            EXPECT_EQ(FrameColour(frame), canvas.Pixel(p.x, p.y));
    }
    // A frame that reaches past the strip draws only what lies inside it.
    auto* look = dynamic_cast<CVQ_KnobGuiBitmapCinema*>(knob.GetLook());
    RECT source;
    // Frames 60 wide on a strip of 160: column 2 runs from 120 to 180 and is cut at 160, while
    // column 3 would start at 180, past the end, and has no source at all.
    knob.SetDib(VQK_DIB_BACKGROUND, &strip, CVQRect<int>(0, 0, 60, 40));
    EXPECT_TRUE(look->FrameSource(*look->GetDib(VQK_DIB_BACKGROUND).Get(), 2, 0, &source));
    EXPECT_EQ(120, source.left);
    EXPECT_EQ(160, source.right);
    EXPECT_FALSE(look->FrameSource(*look->GetDib(VQK_DIB_BACKGROUND).Get(), 3, 0, &source));
    // Placements the strip cannot hold are refused.
    EXPECT_FALSE(look->SetDib(VQK_DIB_BACKGROUND, &strip, CVQRect<int>(0, 0, 200, 40), &knob));
    EXPECT_FALSE(look->SetDib(VQK_DIB_BACKGROUND, &strip, CVQRect<int>(0, 0, 0, 0), &knob));
    EXPECT_FALSE(look->SetDib(VQK_DIB_BACKGROUND, nullptr, CVQRect<int>(0, 0, 40, 40), &knob));
}

COLORREF Plate(int, int) {
    return RGB(20, 20, 20);
}

COLORREF Ring(int, int) {
    return RGB(250, 120, 0);
}

// A 16 x 16 cap: white with a red mark in its top rows.
COLORREF Cap(int x, int y) {
    // The mark sits on one side only, so a pixel test can tell which way the cap has been turned.
    return y < 4 && x >= 6 && x < 10 ? RGB(255, 0, 0) : RGB(240, 240, 240);
}

TEST_F(CKnobLookTest, TheExtendedLookRevealsTheIndicatorBySectorsAndTurnsTheKnobImage) {
    CVQ_DIB plate;
    MakeImage(plate, 48, 48, 24, false, Plate);
    CVQ_DIB ring;
    MakeImage(ring, 48, 48, 24, false, Ring);
    CVQ_DIB cap;
    MakeImage(cap, 16, 16, 24, false, Cap);
    CTestKnob knob;
    MakeKnob(knob, parent, 3425, 100, 0, 0, VQK_EXTENDEDDESIGN, 48, 48);
    auto* look = dynamic_cast<CVQ_KnobGUIExtended*>(knob.GetLook());
    ASSERT_NE(nullptr, look);
    knob.SetDib(VQK_DIB_BACKGROUND, &plate, CVQRect<int>(0, 0, 48, 48));
    EXPECT_TRUE(look->SetDib(VQK_DIB_INDICATOR, &ring, CVQRect<int>(0, 0, 48, 48), &knob));
    EXPECT_TRUE(look->SetDib(VQK_DIB_KNOB, &cap, CVQRect<int>(0, 0, 16, 16), &knob));
    // One column wider than the 16 x 16 image, so it is refused; the cap set before stays in use
    // for the pictures below.
    EXPECT_FALSE(look->SetDib(VQK_DIB_KNOB, &cap, CVQRect<int>(0, 0, 17, 16), &knob));
    knob.SetPivot(CVQPoint<int>(24, 24));
    look->SetIndicatorStart(32.0f);

    POINT points[8];
    // From 32 to 200 degrees the outline goes round two corners of the square, lower left at 45
    // degrees and upper left at 135. They have to be in the polygon, or the sector would be cut
    // off short of the edges.
    const int n = look->IndicatorPolygon(200.0f, 48, 48, points);
    ASSERT_EQ(5, n);
    EXPECT_EQ(0, points[2].x);
    EXPECT_EQ(48, points[2].y);
    EXPECT_EQ(0, points[3].x);
    EXPECT_EQ(0, points[3].y);

    Canvas canvas(48, 48);
    knob.SetValue(50); // 30 + 150 = 180 degrees: the indicator covers the left half
    Picture(knob, canvas);
    canvas.SavePng("knob_extended_half.png");
    EXPECT_EQ(RGB(250, 120, 0), canvas.Pixel(3, 24));
    EXPECT_EQ(RGB(250, 120, 0), canvas.Pixel(10, 4));
    // Three o'clock is 270 degrees, beyond the 180 the indicator has reached, so the plate still
    // shows.
    EXPECT_EQ(RGB(20, 20, 20), canvas.Pixel(44, 24));
    // The cap turned by 180 degrees: its mark now lies in its lower rows.
    EXPECT_EQ(RGB(240, 240, 240), canvas.Pixel(24, 17));
    // Centred on (24, 24) the cap covers rows 16 to 31, and the half turn takes its top four rows
    // to 28 to 31. The tolerance allows for colours blended by the turning.
    EXPECT_TRUE(ColoursNear(RGB(255, 0, 0), canvas.Pixel(24, 30), 40));
    knob.SetValue(0); // 30 degrees: before the rest point, nothing of the indicator
    Picture(knob, canvas);
    EXPECT_EQ(RGB(20, 20, 20), canvas.Pixel(3, 24));
    // The middle of the mark is about 6 pixels above the pivot. Turned clockwise by 30 degrees it
    // comes to 24 + 3 across and 24 - 5 down, which is (27, 19).
    EXPECT_TRUE(ColoursNear(RGB(255, 0, 0), canvas.Pixel(27, 19), 60));
}

COLORREF Slate(int, int) {
    return RGB(60, 90, 120);
}

// The picture in the knob's surface as it stands: painted again only when the look is not up to date.
void Repaint(CTestKnob& knob, Canvas& canvas) {
    knob.RenderTo(canvas.Cdc());
    const RECT all = {0, 0, canvas.Width(), canvas.Height()};
    knob.GetControlRC().BlitMode(canvas.Cdc(), &all, 0, 255);
}

// The base setters change the extended look's picture too: after its first paint each of them makes it
// paint again, without a value change.
TEST_F(CKnobLookTest, TheExtendedLookHearsTheBaseSettersAfterItsFirstPaint) {
    CVQ_DIB plate, slate, cap;
    MakeImage(plate, 48, 48, 24, false, Plate);
    MakeImage(slate, 48, 48, 24, false, Slate);
    MakeImage(cap, 16, 16, 24, false, Cap);
    CTestKnob knob;
    MakeKnob(knob, parent, 3426, 100, 0, 0, VQK_EXTENDEDDESIGN, 48, 48);
    CVQ_KnobGUIBase* look = knob.GetLook();
    knob.SetDib(VQK_DIB_BACKGROUND, &plate, CVQRect<int>(0, 0, 48, 48));
    ASSERT_TRUE(look->SetDib(VQK_DIB_KNOB, &cap, CVQRect<int>(0, 0, 16, 16), &knob));
    knob.SetPivot(CVQPoint<int>(24, 24));
    Canvas canvas(48, 48);
    Picture(knob, canvas);
    ASSERT_EQ(RGB(240, 240, 240), canvas.Pixel(24, 24));
    ASSERT_EQ(RGB(20, 20, 20), canvas.Pixel(12, 12));
    // The changes add up: the cap moved by the first case is still at (12, 12) for the second. The
    // new colours do not show at that pixel, so that case rests on the up-to-date checks. (40, 40)
    // is clear of the cap and shows the new background.
    const struct {
        const char* name;
        std::function<void()> change;
        POINT at;
        COLORREF expected;
    } cases[] = {
        {"SetPivot", [&] { knob.SetPivot(CVQPoint<int>(12, 12)); }, {12, 12}, RGB(240, 240, 240)},
        {"SetColors", [&] { knob.SetColors(RGB(1, 2, 3), RGB(4, 5, 6)); }, {12, 12}, RGB(240, 240, 240)},
        {"SetDib(0)",
         [&] { knob.SetDib(VQK_DIB_BACKGROUND, &slate, CVQRect<int>(0, 0, 48, 48)); },
         {40, 40},
         RGB(60, 90, 120)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // Asked before painting, since the paint brings the look up to date again, as the check
        // after it confirms.
        EXPECT_FALSE(look->IsUpToDate());
        Repaint(knob, canvas);
        EXPECT_EQ(c.expected, canvas.Pixel(c.at.x, c.at.y));
        EXPECT_TRUE(look->IsUpToDate());
    }
}

// The base look's kept background follows its image: pixels changed in place show once the image is
// marked changed or the look is marked dirty as a whole.
TEST_F(CKnobLookTest, TheKeptBackgroundFollowsPixelsChangedInPlace) {
    CVQ_DIB plate;
    MakeImage(plate, 40, 40, 24, false, Plate);
    CTestKnob knob;
    MakeKnob(knob, parent, 3427, 100, 0, 0, 0);
    CVQ_KnobGUIBase* look = knob.GetLook();
    look->SetBackgroundColor(RGBAColor<short>(255, 0, 255, 255));
    knob.SetDib(VQK_DIB_BACKGROUND, &plate, CVQRect<int>(0, 0, 40, 40));
    Canvas canvas(40, 40);
    Picture(knob, canvas);
    ASSERT_EQ(RGB(20, 20, 20), canvas.Pixel(2, 2));
    // The edits below go straight to the image the look hands out, so no setter tells the look
    // about them.
    CVQ_DIB* kept = look->GetBackgroundDib().Get();
    ASSERT_NE(nullptr, kept);
    MakeImage(*kept, 40, 40, 24, false, Slate);
    Picture(knob, canvas);
    EXPECT_EQ(RGB(60, 90, 120), canvas.Pixel(2, 2)) << "another image in the same object";
    // 40 pixels of 3 bytes each. The same byte in all channels gives a grey that does not depend
    // on channel order. Writing through the scan lines marks nothing, so the flag is set by hand
    // afterwards.
    for (int y = 0; y < 40; ++y)
        std::memset(kept->GetScanLine(y), 0x30, 40 * 3);
    kept->m_dwFlags |= CVQ_DIBBase::eCachedBitmapStale;
    Picture(knob, canvas);
    EXPECT_EQ(RGB(0x30, 0x30, 0x30), canvas.Pixel(2, 2)) << "the image's own mark";
    for (int y = 0; y < 40; ++y)
        std::memset(kept->GetScanLine(y), 0x70, 40 * 3);
    // Here the image is not marked again; the look as a whole is declared dirty instead.
    look->SetDirty(nullptr);
    Picture(knob, canvas);
    EXPECT_EQ(RGB(0x70, 0x70, 0x70), canvas.Pixel(2, 2)) << "the look's dirty mark";
}

} // namespace
