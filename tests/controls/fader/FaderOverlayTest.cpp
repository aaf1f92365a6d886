// The drag overlay: its record, the band's start on an edge strip, the speed curve's guards, the end of
// the band and an overlay that outlives its fader.
#include "FaderTestSupport.h"

#include "tests/support/DrawingTestSupport.h"

using namespace fadertest;

namespace {

class CFaderOverlayTest : public ::testing::Test {
protected:
    void Make(CTestFader& fader, int width, UINT flags = VQF_HORIZONTAL | VQF_QUILL_FADER) {
        MakeFader(fader, host, RECT{10, 10, 10 + width, 34}, flags, 100, 50);
        thumb = MakePicture(20, 16, RGB(200, 200, 200));
        PaintPicture(thumb.Get(), RECT{0, 0, 5, 16}, RGB(250, 0, 0));
        PaintPicture(thumb.Get(), RECT{15, 0, 20, 16}, RGB(0, 0, 250));
        ASSERT_TRUE(fader.SetSkinBitmap(eFaderThumb, thumb.Get(), RECT{0, 0, 20, 16}));
    }
    CNotifyHost host;
    CFaderLog log;
    SmartPointer<CVQ_DIB> thumb;
};

TEST_F(CFaderOverlayTest, TheRecordComesWithTheFirstNotificationAndCutsThePieces) {
    CTestFader fader;
    Make(fader, 200);
    EXPECT_EQ(nullptr, fader.GetDragOverlay().Get());
    fader.SetPos(40, true, false);
    const SmartPointer<quillFaderState> overlay = fader.DragOverlay;
    ASSERT_NE(nullptr, overlay.Get());
    EXPECT_EQ(200, overlay->width);
    EXPECT_DOUBLE_EQ(0.5, overlay->scale);
    EXPECT_DOUBLE_EQ(40.0, overlay->value);
    EXPECT_EQ(5, overlay->leftCap.GetWidth());
    EXPECT_EQ(5, overlay->rightCap.GetWidth());
    EXPECT_EQ(10, overlay->middle.GetWidth());
    EXPECT_EQ(RGB(250, 0, 0), overlay->leftCap.GetPixel(POINT{2, 3}));
    EXPECT_EQ(RGB(0, 0, 250), overlay->rightCap.GetPixel(POINT{2, 3}));
    // The thumb is drawn from the pieces.
    EXPECT_EQ(RGB(250, 0, 0), FaderPixel(fader, 40 * 180 / 100 + 10 - 8, 12));
    // Not cut again for a change of value.
    const CVQ_DIB* left = &overlay->leftCap;
    const BYTE* bits = left->m_pBits;
    fader.SetPos(60, true, false);
    EXPECT_EQ(bits, overlay->leftCap.m_pBits);
    fader.SetRange(0, 400, 0);
    EXPECT_DOUBLE_EQ(2.0, overlay->scale);
}

TEST_F(CFaderOverlayTest, AnEdgePressStartsABandAndTheReleaseEndsIt) {
    CTestFader fader;
    Make(fader, 200);
    fader.SetPos(40, true, false);
    fader.SetPos(50, true, false);
    const SmartPointer<quillFaderState> overlay = fader.GetDragOverlay();
    // The thumb 90..110: 92 is 2 pixels inside its left edge, 100 in its middle.
    Press(fader, 100, 12);
    EXPECT_FALSE(overlay->active);
    Release(fader, 100, 12);
    Press(fader, 92, 12);
    EXPECT_TRUE(overlay->active);
    EXPECT_EQ(2, overlay->grab.x);
    EXPECT_EQ(90, overlay->thumbPos.x);
    Move(fader, 60, 12);
    EXPECT_LT(overlay->speed, 0.0);
    EXPECT_EQ(-32, overlay->pull);
    Move(fader, 120, 12);
    EXPECT_GT(overlay->speed, 0.0);
    Release(fader, 120, 12);
    EXPECT_FALSE(overlay->active);
    EXPECT_EQ(0.0, overlay->speed);
    EXPECT_FALSE(overlay->window->IsWindowVisible());
}

// The tick moves the value by speed x time and stops at the range's ends.
TEST_F(CFaderOverlayTest, TheBandMovesTheValueAndStopsAtTheEnds) {
    CTestFader fader;
    Make(fader, 200);
    fader.SetPos(40, true, false);
    fader.SetPos(50, true, false);
    SmartPointer<quillFaderState> overlay = fader.GetDragOverlay();
    Press(fader, 92, 12);
    ASSERT_TRUE(overlay->active);
    overlay->speed = 0.0;
    overlay->grab.x = -100000; // pulled far to the right of any cursor
    for (int i = 0; i < 5; ++i) {
        ::Sleep(5);
        fader.BandTick();
    }
    EXPECT_EQ(100, fader.GetPos());
    overlay->grab.x = 100000;
    for (int i = 0; i < 5; ++i) {
        ::Sleep(5);
        fader.BandTick();
    }
    EXPECT_EQ(0, fader.GetPos());
    Release(fader, 92, 12);
}

// Width of 3 pixels or less, or an empty range: the speed stays 0 and the value where it was.
TEST_F(CFaderOverlayTest, ABandWithoutUsableScaleKeepsTheValue) {
    const struct {
        int width;
        int minimum, maximum;
    } cases[] = {{3, 0, 100}, {200, 50, 50}, {200, 60, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CTestFader fader;
        Make(fader, 200);
        fader.SetPos(40, true, false);
        fader.SetPos(50, true, false);
        SmartPointer<quillFaderState> overlay = fader.GetDragOverlay();
        Press(fader, 92, 12);
        ASSERT_TRUE(overlay->active);
        fader.SetRange(c.minimum, c.maximum, c.minimum);
        fader.SetSize(CVQSize<int>(c.width, 24));
        EXPECT_EQ(c.width, overlay->width);
        const int before = fader.GetPos();
        overlay->grab.x = -100000;
        ::Sleep(5);
        fader.BandTick();
        EXPECT_EQ(0.0, overlay->speed);
        EXPECT_EQ(before, fader.GetPos());
        Release(fader, 92, 12);
    }
}

TEST_F(CFaderOverlayTest, AnOverlayThatOutlivesItsFaderHearsNothingMore) {
    SmartPointer<quillFaderState> overlay;
    {
        CTestFader fader;
        Make(fader, 200);
        fader.SetPos(40, true, false);
        overlay = fader.GetDragOverlay();
        ASSERT_NE(nullptr, overlay.Get());
    }
    ASSERT_TRUE(overlay->window);
    EXPECT_FALSE(overlay->window->IsWindowVisible());
    // A repaint of the overlay window reaches no listener.
    overlay->window->SetWindowPos(nullptr, 100, 100, 40, 20, SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW);
    overlay->window->ShowWindow(SW_HIDE);
}

// Painting the overlay: a listener that draws takes the band over; without one the bars and spring.
TEST_F(CFaderOverlayTest, TheOverlayPaintAsksTheListenersFirst) {
    CTestFader fader;
    Make(fader, 200);
    fader.SetPos(40, true, false);
    SmartPointer<quillFaderState> overlay = fader.GetDragOverlay();
    if (!overlay->window->IsLayeredSupported()) GTEST_SKIP() << "no layered windows";
    fader.AddListener(&log, 0);
    CFaderLog second;
    fader.AddListener(&second, 0);
    Canvas canvas(60, 16);
    RECT rect = {0, 0, 60, 16};
    bool key = false;
    overlay->side = false;
    fader.OnOverlayPaint(canvas.Cdc(), &rect, &key);
    EXPECT_TRUE(key);
    EXPECT_EQ(1, log.Count("DrawOverlay"));
    EXPECT_EQ(1, second.Count("DrawOverlay"));
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(1, 8));
    log.overlayAnswer = true;
    fader.OnOverlayPaint(canvas.Cdc(), &rect, &key);
    EXPECT_EQ(1, second.Count("DrawOverlay"));
    EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(1, 8));
    fader.OnOverlayAfterPremultiply(canvas.Cdc(), &rect);
    EXPECT_EQ(RGB(0, 0, 250), canvas.Pixel(57, 8));
    // Both sides as the window shows them, to look at.
    log.overlayAnswer = false;
    Canvas both(60, 34, RGB(255, 255, 255));
    for (int side = 0; side < 2; ++side) {
        Canvas layer(60, 16);
        overlay->side = side == 1;
        fader.OnOverlayPaint(layer.Cdc(), &rect, &key);
        fader.OnOverlayAfterPremultiply(layer.Cdc(), &rect);
        ::BitBlt(both.Dc(), 0, side * 18, 60, 16, layer.Dc(), 0, 0, SRCCOPY);
    }
    EXPECT_EQ(RGB(250, 0, 0), both.Pixel(2, 18 + 8));
    both.SavePng("fader_overlay.png");
    fader.RemoveListener(&second);
    fader.RemoveListener(&log);
}

} // namespace
