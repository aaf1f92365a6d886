// The look's geometry: track range, value to pixel and back, thumb placement and hit test, page-step
// direction, proportional thumb size and skin bitmap placement checks.
#include "FaderTestSupport.h"

#include <cmath>

using namespace fadertest;

namespace {

class CFaderGeometryTest : public ::testing::Test {
protected:
    // A fader of the size with a thumb picture of thumb width x thumb height, placed from its value.
    void Make(CTestFader& fader, int width, int height, UINT flags, int thumbW, int thumbH, int value = 50) {
        // The thumb picture comes after the fader but before Place, because the track range
        // depends on the thumb's size.
        MakeFader(fader, host, RECT{10, 10, 10 + width, 10 + height}, flags, 100, value);
        thumb = MakePicture(thumbW, thumbH, RGB(200, 200, 200));
        ASSERT_TRUE(fader.SetSkinBitmap(eFaderThumb, thumb.Get(), RECT{0, 0, thumbW, thumbH}));
        Place(fader);
    }
    // Does by hand what a paint would need, so geometry can be read without drawing. The order
    // matters: the track range first, since ValueToPos maps into it, then the thumb position, and
    // last the rectangle built round that position.
    void Place(CTestFader& fader) {
        CVQ_FaderGUIBase* look = fader.GetLook();
        look->UpdateTrackRange(&fader);
        look->SetThumbPos(look->ValueToPos(fader.GetPos(), &fader));
        const CVQSize<int> size = fader.GetSize();
        look->PlaceThumb(RECT{0, 0, size.cx, size.cy}, &fader);
    }
    CNotifyHost host;
    SmartPointer<CVQ_DIB> thumb;
};

TEST_F(CFaderGeometryTest, HorizontalTrackAndPageStepSides) {
    CTestFader fader;
    Make(fader, 200, 24, VQF_HORIZONTAL, 20, 16);
    CVQ_FaderGUIBase* look = fader.GetLook();
    // The track is the path of the thumb's centre, half a thumb in from both ends: 20 / 2 = 10 and
    // 200 - 10 = 190. Value 50 lies at 100, and the thumb is centred across the height, (24 - 16)
    // / 2 = 4.
    EXPECT_EQ(10, look->GetTrackStart());
    EXPECT_EQ(190, look->GetTrackEnd());
    EXPECT_EQ(100, look->GetThumbPos());
    EXPECT_EQ(90, look->GetThumbRect().left);
    EXPECT_EQ(4, look->GetThumbRect().top);
    // A click on the thumb, or at either of its edges 90 and 110, asks for no step. Beyond them a
    // step is due, negative on the left.
    const struct {
        int x;
        bool due;
        int step;
    } clicks[] = {{115, true, 10}, {105, false, 10}, {85, true, -10}, {110, false, 10}, {90, false, 10}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.x);
        // The step goes in as a size and comes back with its sign, so it is set afresh for each
        // click; when no step is due it stays untouched.
        int step = 10;
        EXPECT_EQ(c.due, look->PageStepDirection(POINT{c.x, 12}, step, &fader));
        EXPECT_EQ(c.step, step);
    }
    EXPECT_EQ(0, look->PosToValue(POINT{10, 0}, &fader));
    EXPECT_EQ(100, look->PosToValue(POINT{190, 0}, &fader));
    EXPECT_EQ(50, look->PosToValue(POINT{100, 0}, &fader));
}

TEST_F(CFaderGeometryTest, AnOddThumbAndAVerticalTrack) {
    CTestFader odd;
    Make(odd, 200, 24, VQF_HORIZONTAL, 21, 16);
    EXPECT_EQ(10, odd.GetLook()->GetTrackStart());
    // An odd thumb splits into 10 and 11, and the larger half goes to the far end, so the whole
    // thumb still fits: 189 + 11 = 200.
    EXPECT_EQ(200 - 11, odd.GetLook()->GetTrackEnd());

    CTestFader vertical;
    Make(vertical, 24, 103, 0, 16, 20, 100);
    CVQ_FaderGUIBase* look = vertical.GetLook();
    EXPECT_EQ(10, look->GetTrackStart());
    EXPECT_EQ(93, look->GetTrackEnd());
    // Vertical faders grow upward: the maximum is at the top and the minimum at the bottom.
    EXPECT_EQ(10, look->ValueToPos(100, &vertical));
    EXPECT_EQ(93, look->ValueToPos(0, &vertical));
    // 83 pixels over 100 values: truncated toward the bottom, where horizontal would round.
    EXPECT_EQ(93 - 41, look->ValueToPos(50, &vertical));
    int step = 10;
    // The thumb at the top, 0..19: a click below it pages down.
    EXPECT_TRUE(look->PageStepDirection(POINT{12, 100}, step, &vertical));
    EXPECT_EQ(-10, step);
}

TEST_F(CFaderGeometryTest, AnEmptyRangeOrTrackMapsToItsEnd) {
    CTestFader fader;
    Make(fader, 200, 24, VQF_HORIZONTAL, 20, 16);
    // Minimum equal to maximum leaves no span to divide by; the answer is the track's end.
    fader.SetRange(5, 5, 5);
    EXPECT_EQ(190, fader.GetLook()->ValueToPos(5, &fader));
    CTestFader wide;
    Make(wide, 200, 24, VQF_HORIZONTAL, 20, 16);
    // The span of 4,000,000,000 does not fit a signed 32-bit int, so both mappings need wider
    // arithmetic to reach 100 and the exact maximum.
    wide.SetRange(-2000000000, 2000000000, 0);
    const int middle = wide.GetLook()->ValueToPos(0, &wide);
    EXPECT_EQ(100, middle);
    EXPECT_EQ(2000000000, wide.GetLook()->PosToValue(POINT{190, 0}, &wide));
}

TEST_F(CFaderGeometryTest, ThinThumbsAreHitBesideThemselves) {
    // At width 5 the hit area reaches beyond the thumb, to 95 on the left and at least to 104 on
    // the right, with 94 outside. At width 7 this slack is gone: 96 and 104, one pixel beside the
    // thumb, miss.
    const struct {
        int width;
        int x;
        bool hit;
    } cases[] = {{5, 100, true}, {5, 95, true}, {5, 104, true}, {5, 94, false},
                 {7, 100, true}, {7, 96, false}, {7, 104, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " at " << c.x);
        CTestFader fader;
        Make(fader, 200, 24, VQF_HORIZONTAL, c.width, 16);
        const CVQRect<int> t = fader.GetLook()->GetThumbRect();
        // The expected hits only mean something for a thumb of just this width, so a wrong one
        // ends the test here.
        ASSERT_EQ(c.width, t.right - t.left);
        // The thumb of width 5 covers 98..102, that of width 7 97..103.
        EXPECT_EQ(c.hit, fader.GetLook()->HitThumb(POINT{c.x, 12}, &fader));
    }
}

TEST_F(CFaderGeometryTest, ProportionalThumbPercent) {
    CTestFader fader;
    Make(fader, 200, 24, VQF_HORIZONTAL | VQF_GADGETFADER, 30, 14);
    fader.SetMinThumbSize(12);
    const struct {
        float percent;
        float stored;
        int width;
    } cases[] = {{50.0f, 50.0f, 100}, {150.0f, 100.0f, 200}, {-5.0f, 0.0f, 12}, {3.0f, 3.0f, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        fader.SetThumbSizePercent(c.percent);
        EXPECT_FLOAT_EQ(c.stored, fader.GetThumbSizePercent());
        EXPECT_EQ(c.width, fader.GetLook()->GetThumbSize().cx);
        EXPECT_EQ(14, fader.GetLook()->GetThumbSize().cy);
    }
    // NaN compares false with every bound, so plain clamping could let it through; it is ignored,
    // and the 3 from the last case remains.
    fader.SetThumbSizePercent(std::nanf(""));
    EXPECT_FLOAT_EQ(3.0f, fader.GetThumbSizePercent());
    // Margins shrink the length the percent is taken of: 200 - 10 - 10 = 180.
    fader.SetThumbMargins(RECT{10, 0, 10, 0});
    fader.SetThumbSizePercent(100.0f);
    EXPECT_EQ(180, fader.GetLook()->GetThumbSize().cx);

    CTestFader plain;
    Make(plain, 200, 24, VQF_HORIZONTAL, 20, 16);
    plain.SetThumbSizePercent(40.0f);
    // Without VQF_GADGETFADER the percent is not taken over and keeps reading -1.
    EXPECT_FLOAT_EQ(-1.0f, plain.GetThumbSizePercent());
}

TEST_F(CFaderGeometryTest, SkinBitmapPlacementsMustLieInsideTheSource) {
    CTestFader fader;
    Make(fader, 200, 24, VQF_HORIZONTAL, 20, 16);
    const SmartPointer<CVQ_DIB> skin = MakePicture(40, 30, RGB(10, 20, 30));
    const struct {
        RECT placement;
        BOOL result;
    } cases[] = {{{0, 0, 40, 30}, TRUE},   {{40, 30, 0, 0}, TRUE},  {{0, 0, 0, 10}, FALSE},
                 {{-1, 0, 10, 10}, FALSE}, {{0, 0, 41, 10}, FALSE}, {{0, 0, 10, 31}, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement.right);
        EXPECT_EQ(c.result, fader.SetSkinBitmap(eFaderBackground, skin.Get(), c.placement));
    }
    // A null bitmap is accepted even with a placement given, while slot 8 is refused although its
    // bitmap and placement would be valid.
    EXPECT_TRUE(fader.SetSkinBitmap(eFaderBackground, nullptr, RECT{0, 0, 1, 1}));
    EXPECT_FALSE(fader.SetSkinBitmap(8, skin.Get(), RECT{0, 0, 1, 1}));
    // A thumb picture sets the thumb size.
    ASSERT_TRUE(fader.SetSkinBitmap(eFaderThumb, skin.Get(), RECT{0, 0, 12, 18}));
    EXPECT_EQ(12, fader.GetLook()->GetThumbSize().cx);
    EXPECT_EQ(18, fader.GetLook()->GetThumbSize().cy);
}

TEST_F(CFaderGeometryTest, BackBitmapSizeTakesTheBackgroundsSize) {
    CTestFader fader;
    MakeFader(fader, host, RECT{10, 10, 210, 34}, VQF_HORIZONTAL | VQF_BACKBITMAPSIZE);
    const SmartPointer<CVQ_DIB> skin = MakePicture(64, 30, RGB(10, 20, 30));
    ASSERT_TRUE(fader.SetSkinBitmap(eFaderBackground, skin.Get(), RECT{4, 2, 60, 20}));
    // The placement counts, not the 64 x 30 picture: 60 - 4 = 56 and 20 - 2 = 18.
    EXPECT_EQ(56, fader.GetSize().cx);
    EXPECT_EQ(18, fader.GetSize().cy);
}

// Damaged generic borders and missing ranges still build a picture of the control's size, or refuse it.
TEST_F(CFaderGeometryTest, GenericPicturesOfEveryType) {
    const SmartPointer<CVQ_DIB> skin = MakePicture(32, 40, RGB(90, 60, 40));
    const struct {
        WORD type;
        RECT borders;
        bool built;
        int width, height;
    } cases[] = {{VQF_GENERIC_VERTICAL, {0, 4, 0, 4}, true, 32, 60},
                 {VQF_GENERIC_VDEFAULT, {3, 4, 6, 4}, true, 32, 60},
                 {VQF_GENERIC_HORIZONTAL, {8, 0, 8, 0}, true, 120, 40},
                 {VQF_GENERIC_HORIZONTAL, {-8, 0, 900, 0}, true, 120, 40},
                 {VQF_GENERIC_VERTICAL, {0, -5, 0, 99}, true, 32, 60},
                 {VQF_GENERIC_GENERATE, {4, 4, 4, 4}, true, 120, 60},
                 {VQF_GENERIC_GENERATETILED, {4, 4, 4, 4}, true, 120, 60},
                 {VQF_GENERIC_NONE, {0, 0, 0, 0}, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.borders.left);
        CTestFader fader;
        ASSERT_TRUE(fader.Create(NULL, WS_CHILD, RECT{0, 0, 120, 60}, &host, 4410));
        // The options and the drawing type have to be in place first, because SetSkinBitmap builds
        // the picture from them at once.
        fader.SetFaderOptions(VQF_HORIZONTAL | VQF_GENERIC_GRAPHICS, 0);
        fader.SetGenericDrawing(c.borders, c.type);
        if (c.type == VQF_GENERIC_NONE) {
            tagsVQGUIGenericOptions none;
            fader.SetGenericOptions(&none, 0);
        }
        EXPECT_EQ(c.built ? TRUE : FALSE, fader.SetSkinBitmap(eFaderBackground, skin.Get(), RECT{0, 0, 32, 40}));
        const SmartPointer<CVQ_DIB> made = fader.GetLook()->GetBitmap(eFaderBackground);
        if (!c.built) {
            EXPECT_EQ(nullptr, made.Get());
            // There is no picture to measure in a refused case.
            continue;
        }
        ASSERT_NE(nullptr, made.Get());
        EXPECT_EQ(c.width, made->GetWidth());
        EXPECT_EQ(c.height, std::abs(made->GetHeight()));
    }
}

TEST_F(CFaderGeometryTest, TheLookFollowsTheValueProperty) {
    CTestFader fader;
    Make(fader, 200, 24, VQF_HORIZONTAL, 20, 16);
    fader.SetPos(100, false, false);
    // SetPos alone moves the thumb position, without Place and without a paint; the look is merely
    // marked stale until it is next drawn.
    EXPECT_EQ(190, fader.GetLook()->GetThumbPos());
    EXPECT_TRUE(fader.GetLook()->IsStale());
    EXPECT_FALSE(fader.GetLook()->IsUpToDate());
}

} // namespace

namespace {

// A picture that cannot be built (a control of no width) is refused and the slot keeps its bitmap.
TEST(FaderGenericPicture, ABuildOfNoSizeFailsAndTheSlotStays) {
    CNotifyHost host;
    CTestFader fader;
    ASSERT_TRUE(fader.Create(NULL, WS_CHILD, RECT{0, 0, 120, 30}, &host, 4420));
    fader.SetFaderOptions(VQF_HORIZONTAL | VQF_GENERIC_GRAPHICS, 0);
    fader.SetGenericDrawing(RECT{4, 0, 4, 0}, VQF_GENERIC_HORIZONTAL);
    const SmartPointer<CVQ_DIB> skin = MakePicture(32, 30, RGB(90, 60, 40));
    ASSERT_TRUE(fader.SetSkinBitmap(eFaderBackground, skin.Get(), RECT{0, 0, 32, 30}));
    // Kept as a plain pointer to compare identity later: the slot must hold this very object, not
    // an equal one.
    const CVQ_DIB* built = fader.GetLook()->GetBitmap(eFaderBackground).Get();
    // Only the width drops to 0; the height stays 30, so it is the missing width that makes the
    // second build fail.
    fader.SetWindowPos(nullptr, 0, 0, 0, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(0, fader.GetSize().cx);
    EXPECT_FALSE(fader.SetSkinBitmap(eFaderBackground, skin.Get(), RECT{0, 0, 32, 30}));
    EXPECT_EQ(built, fader.GetLook()->GetBitmap(eFaderBackground).Get());
    // Still the width of the control at the time of the first build.
    EXPECT_EQ(120, built->GetWidth());
}

} // namespace
