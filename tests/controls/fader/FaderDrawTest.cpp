// What the fader's look paints: track, thumb slots, the small control's bar, the default marker, the
// position indicator and the proportional thumb, read back from the pixels.
#include "FaderTestSupport.h"

#include "tests/support/DrawingTestSupport.h"

#include <cstdlib>

using namespace fadertest;

namespace {

// Each slot has its own colour, so a single pixel tells which bitmap painted it.
const COLORREF kTrack = RGB(200, 40, 40);
const COLORREF kThumb = RGB(40, 40, 200);
const COLORREF kThumbDefault = RGB(40, 200, 40);
const COLORREF kThumbDisabled = RGB(120, 120, 120);

class CFaderDrawTest : public ::testing::Test {
protected:
    // 200 x 24 with a red track and a 20 x 16 blue thumb (range 0..100, default 20).
    void Make(CTestFader& fader, UINT flags, int value = 50, bool init = true) {
        if (init) {
            MakeFader(fader, host, RECT{10, 10, 210, 34}, flags, 100, value, 20);
        } else {
            // The path without init sets options and range by hand before OnCreated and passes no
            // value on.
            ASSERT_TRUE(fader.Create(NULL, WS_CHILD | WS_VISIBLE, RECT{10, 10, 210, 34}, &host, 4601));
            fader.SetFaderOptions(flags, 0);
            fader.SetRange(0, 100, 20);
            fader.OnCreated();
        }
        // The picture is 50 wide for a control of 200, so a track pixel at x = 100 also shows that
        // the bitmap fills the whole control.
        track = MakePicture(50, 24, kTrack);
        thumb = MakePicture(20, 16, kThumb);
        ASSERT_TRUE(fader.SetSkinBitmap(eFaderBackground, track.Get(), RECT{0, 0, 50, 24}));
        ASSERT_TRUE(fader.SetSkinBitmap(eFaderThumb, thumb.Get(), RECT{0, 0, 20, 16}));
    }
    CNotifyHost host;
    SmartPointer<CVQ_DIB> track, thumb;
};

TEST_F(CFaderDrawTest, WithoutInitTheTrackShowsButNoThumb) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL, 0, false);
    // x = 10 is where the thumb's centre would be at value 0, so track colour here means that no
    // thumb was painted.
    EXPECT_EQ(kTrack, FaderPixel(fader, 10, 12));
    EXPECT_EQ(kTrack, FaderPixel(fader, 100, 12));
}

TEST_F(CFaderDrawTest, TheThumbSlotsByState) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL, 50);
    const SmartPointer<CVQ_DIB> atDefault = MakePicture(20, 16, kThumbDefault);
    const SmartPointer<CVQ_DIB> disabled = MakePicture(20, 16, kThumbDisabled);
    ASSERT_TRUE(fader.SetSkinBitmap(eFaderThumbDefault, atDefault.Get(), RECT{0, 0, 20, 16}));
    ASSERT_TRUE(fader.SetSkinBitmap(eFaderThumbDisabled, disabled.Get(), RECT{0, 0, 20, 16}));
    // Value 50 at x = 100; the track shows above and below the thumb.
    EXPECT_EQ(kThumb, FaderPixel(fader, 100, 12));
    EXPECT_EQ(kTrack, FaderPixel(fader, 100, 2));
    EXPECT_EQ(kTrack, FaderPixel(fader, 80, 12));
    // Value 20 is the default, so the default picture replaces the normal one at 10 + 36 = 46.
    fader.SetPos(20, false, false);
    EXPECT_EQ(kThumbDefault, FaderPixel(fader, 46, 12));
    // The value is still the default here, which shows that the disabled picture takes precedence
    // over the default one.
    fader.EnableWindow(FALSE);
    EXPECT_EQ(kThumbDisabled, FaderPixel(fader, 46, 12));
    fader.EnableWindow(TRUE);
    fader.SetPos(90, false, false);
    EXPECT_EQ(kThumb, FaderPixel(fader, 172, 12));
    // The place the thumb has left must show the track again.
    EXPECT_EQ(kTrack, FaderPixel(fader, 46, 12));
    // From here on nothing is checked: the control is drawn into a canvas and saved as a picture
    // to look at.
    Canvas canvas(200, 24);
    const RECT all = {0, 0, 200, 24};
    fader.Redraw(FALSE);
    fader.RenderTo(canvas.Cdc(), &all, &all);
    fader.GetControlRC().BlitMode(canvas.Cdc(), &all, 0, 255);
    canvas.SavePng("fader_slots.png");
}

// The small control's bar: the fill left of the thumb, colour 1 at the default, the zero highlight.
TEST_F(CFaderDrawTest, TheSmallControlBar) {
    CTestFader fader;
    MakeFader(fader, host, RECT{10, 10, 110, 20}, VQF_HORIZONTAL | VQF_SMALLCONTROL | VQF_HILITE_ZERO, 100, 50, 20);
    CVQ_FaderGUIBase* look = fader.GetLook();
    // The colour at the default equals that of the border and the thumb line, so the sample at x =
    // 10 is taken inside the bar, away from both.
    const COLORREF fill = RGB(13, 13, 128), atDefault = RGB(50, 50, 50), right = RGB(190, 190, 190);
    // The control is 100 pixels wide for 100 values, so the line stands at 50, with the fill on
    // its left and the other colour on its right.
    EXPECT_EQ(fill, FaderPixel(fader, 20, 5));
    EXPECT_EQ(right, FaderPixel(fader, 80, 5));
    EXPECT_EQ(RGB(50, 50, 50), FaderPixel(fader, 20, 0));
    EXPECT_EQ(RGB(50, 50, 50), FaderPixel(fader, 50, 5)); // the thumb line
    fader.SetPos(20, false, false);
    EXPECT_EQ(atDefault, FaderPixel(fader, 10, 5));
    fader.SetPos(0, false, false);
    // At value 0 the highlight recolours the border row, which was grey at value 50.
    EXPECT_EQ(RGB(240, 13, 13), FaderPixel(fader, 50, 0));
    // Colour 4 paints the inside of the bar at value 0: x = 50 now lies right of the thumb line.
    look->SetColour(4, RGBAColor<short>(1, 200, 3, 255));
    EXPECT_EQ(RGB(1, 200, 3), FaderPixel(fader, 50, 5));

    CTestFader vertical;
    MakeFader(vertical, host, RECT{120, 10, 130, 110}, VQF_SMALLCONTROL, 100, 50);
    vertical.GetControlRC().SetSize(vertical.GetSize());
    // Only inequality is checked: at value 50 the vertical bar shows neither horizontal colour at
    // these two places.
    EXPECT_NE(fill, FaderPixel(vertical, 5, 80));
    EXPECT_NE(right, FaderPixel(vertical, 5, 20));
}

TEST_F(CFaderDrawTest, TheDefaultMarkerAndThePositionIndicator) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL, 50);
    const SmartPointer<CVQ_DIB> marker = MakePicture(3, 24, RGB(250, 200, 60));
    ASSERT_TRUE(fader.SetSkinBitmap(eFaderBackgroundDefault, marker.Get(), RECT{0, 0, 3, 24}));
    // Default 20 at x = 46: the marker covers 44..46.
    EXPECT_EQ(RGB(250, 200, 60), FaderPixel(fader, 45, 2));
    // The first column past the marker is track again, which pins its width to three pixels.
    EXPECT_EQ(kTrack, FaderPixel(fader, 47, 2));
    fader.SetFaderOptions(VQF_HORIZONTAL | VQF_POSITIONINDICATOR, 0);
    const SmartPointer<CVQ_DIB> lit = MakePicture(200, 24, RGB(60, 210, 110));
    ASSERT_TRUE(fader.SetSkinBitmap(eFaderIndicator, lit.Get(), RECT{0, 0, 200, 24}));
    // Lit from the start to the thumb's centre at 100.
    EXPECT_EQ(RGB(60, 210, 110), FaderPixel(fader, 60, 2));
    EXPECT_EQ(RGB(60, 210, 110), FaderPixel(fader, 99, 2));
    EXPECT_EQ(kTrack, FaderPixel(fader, 150, 2));
    // The lit part now starts at the default, x = 46, instead of the track's start: 30 goes dark
    // while 60 stays lit.
    fader.SetFaderOptions(VQF_HORIZONTAL | VQF_POSITIONINDICATOR | VQF_POSITIONINDICATOR_FROM_DEF_VAL, 0);
    EXPECT_EQ(kTrack, FaderPixel(fader, 30, 2));
    EXPECT_EQ(RGB(60, 210, 110), FaderPixel(fader, 60, 2));
    // A disabled fader shows no indicator, though options, value and bitmap are unchanged.
    fader.EnableWindow(FALSE);
    EXPECT_EQ(kTrack, FaderPixel(fader, 60, 2));
}

TEST_F(CFaderDrawTest, AProportionalThumbKeepsBothEndCaps) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL | VQF_GADGETFADER, 50);
    // The two ends get colours of their own, four pixels each. Cutting the 40 pixel picture to 30
    // would lose the right end, source columns 36..39.
    const SmartPointer<CVQ_DIB> gadget = MakePicture(40, 16, RGB(100, 100, 230));
    PaintPicture(gadget.Get(), RECT{0, 0, 4, 16}, RGB(250, 200, 60));
    PaintPicture(gadget.Get(), RECT{36, 0, 40, 16}, RGB(20, 250, 250));
    ASSERT_TRUE(fader.SetSkinBitmap(eFaderThumb, gadget.Get(), RECT{0, 0, 40, 16}));
    fader.SetThumbSizePercent(15.0f); // 30 pixels: 85..115
    EXPECT_EQ(30, fader.GetLook()->GetThumbSize().cx);
    EXPECT_EQ(RGB(250, 200, 60), FaderPixel(fader, 86, 12));
    EXPECT_EQ(RGB(20, 250, 250), FaderPixel(fader, 113, 12));
    EXPECT_EQ(RGB(100, 100, 230), FaderPixel(fader, 100, 12));
    // An outline switched on goes round the thumb.
    SmartPointer<tagsVQFThumbStyle> style(new tagsVQFThumbStyle);
    style->outline = 1;
    style->colour = RGB(0, 0, 0);
    fader.GetLook()->SetThumbStyle(style);
    // The outline is looked for at the rectangle the look reports; the sample at x = 1 then shows
    // that it goes round the thumb and not round the control.
    const CVQRect<int> t = fader.GetLook()->GetThumbRect();
    EXPECT_EQ(RGB(0, 0, 0), FaderPixel(fader, t.left, 12));
    EXPECT_EQ(kTrack, FaderPixel(fader, 1, 12));
}

// The track is converted once per size and bitmap; value changes only blit it.
TEST_F(CFaderDrawTest, TheTrackIsConvertedOnceAndOnlyAStalePictureIsDrawn) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL, 50);
    for (int v = 0; v < 5; ++v) {
        fader.SetPos(v * 10, false, false);
        // Called for its painting alone; the colour is thrown away. Without a paint for each value
        // the build count would prove nothing.
        FaderPixel(fader, 5, 5);
    }
    EXPECT_EQ(1, fader.GetLook()->GetTrackCacheBuilds());
    // Painting clears the stale state that SetPos sets.
    EXPECT_FALSE(fader.GetLook()->IsStale());
    // A new width makes the converted track useless, so the next paint builds it a second time.
    fader.SetSize(CVQSize<int>(150, 24));
    FaderPixel(fader, 5, 5);
    EXPECT_EQ(2, fader.GetLook()->GetTrackCacheBuilds());
}

// The kept track follows its bitmap: pixels changed in place show once the bitmap is marked changed or
// the look is marked dirty as a whole, and a bitmap remade in the same object shows at once.
TEST_F(CFaderDrawTest, TheKeptTrackFollowsPixelsChangedInPlace) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL, 50);
    EXPECT_EQ(kTrack, FaderPixel(fader, 10, 12));
    // Fetched from the look's slot, so the pixels changed below are those the look itself paints
    // from.
    CVQ_DIB* kept = fader.GetLook()->GetBitmap(eFaderBackground).Get();
    ASSERT_NE(nullptr, kept);
    // A DIB's height is negative when its rows run top-down, hence the absolute value.
    const RECT whole = {0, 0, kept->GetWidth(), std::abs(kept->GetHeight())};
    PaintPicture(kept, whole, RGB(0, 0, 255));
    kept->m_dwFlags |= CVQ_DIBBase::eCachedBitmapStale;
    EXPECT_EQ(RGB(0, 0, 255), FaderPixel(fader, 10, 12)) << "the bitmap's own mark";
    PaintPicture(kept, whole, RGB(0, 255, 0));
    fader.GetLook()->SetDirty(nullptr);
    EXPECT_EQ(RGB(0, 255, 0), FaderPixel(fader, 10, 12)) << "the look's dirty mark";
    // Neither mark is set this time: the look has to notice by itself that the same object now
    // holds another image, ten pixels wider.
    kept->Free();
    ASSERT_TRUE(kept->Create(whole.right + 10, whole.bottom, 24, 0));
    PaintPicture(kept, RECT{0, 0, whole.right + 10, whole.bottom}, RGB(250, 250, 0));
    EXPECT_EQ(RGB(250, 250, 0), FaderPixel(fader, 10, 12)) << "another image in the same object";
    // One build for the first paint and one for each of the three changes.
    EXPECT_EQ(4, fader.GetLook()->GetTrackCacheBuilds());
}

TEST_F(CFaderDrawTest, WindowsBackgroundDrawsTheSystemGroove) {
    CTestFader fader;
    Make(fader, VQF_HORIZONTAL | VQF_WINDOWSBKG, 50);
    // Make did set a red track, but the system drawing wins over it. Colours come from GetSysColor
    // so that the test holds under other schemes, and x = 40 is clear of the thumb at 90..109.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), FaderPixel(fader, 40, 2));
    // The groove is a shadow row directly above a highlight row, at the middle of the 24 pixel
    // height.
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), FaderPixel(fader, 40, 11));
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), FaderPixel(fader, 40, 12));
}

} // namespace
