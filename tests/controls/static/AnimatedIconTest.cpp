/*
 * Drives an animated icon control through a listener that plays its host: it answers where the
 * icon goes and logs the frame index at each invalidate. The fixture holds a 100 x 8 strip; a test
 * hands it over with SetStrip, describes a sequence with Animate and then mostly steps it by hand
 * with Tick, so that the log can be compared with an exact list. One test pumps messages instead
 * and lets the real timer do the stepping. The strip is set before the sequence, because its frame
 * count limits which sequences are accepted.
 */
#include "StaticTestSupport.h"
#include "gui/controls/icon/VQAnimatedIcon.h"
#include "gui/controls/icon/VQAnimatedIconControl.h"
#include "tests/support/DrawingTestSupport.h"

#include <functional>
#include <vector>

using namespace static_tests;

namespace {

// Left and top are different and not zero, so an ignored or swapped coordinate shows up. At 95 x
// 44 it is larger than a 33 x 8 frame, which leaves ground to check beside and below the icon.
const RECT kHostRect = {5, 6, 100, 50};
const COLORREF kGround = RGB(90, 90, 90);

// The host's side of the icon: answers where the icon goes and records what is repainted.
class CIconHost : public CVQAnimatedIconControlListener {
public:
    bool OnAnimatedIconQueryRect(CVQ_Sender*, RECT* rect) override {
        *rect = kHostRect;
        return true;
    }
    void OnAnimatedIconInvalidate(CVQ_Sender*, const RECT*, UINT) override {
        // Reads the index while the event is raised, so the log gives the repainted frames in
        // order. The fixture sets icon before it adds the listener, so the pointer is there at the
        // first event.
        frames.push_back(icon->GetIconIndex());
        // Runs while the control is still raising its event; a test uses it to call back into the
        // control.
        if (inside) inside();
    }
    CVQAnimatedIconControl* icon = nullptr;
    std::vector<UINT> frames;
    std::function<void()> inside;
};

class CAnimatedIconTest : public ::testing::Test {
protected:
    CAnimatedIconTest() : control(this) {
        host.icon = &control;
        control.AddListener(&host, 0);
        MakeStrip(&strip, 100, 8);
    }
    void SetStrip(UINT count) {
        const RECT whole = {0, 0, 100, 8};
        ASSERT_TRUE(control.SetIconDIB(&strip, &whole, count, VQICON_FLG_DRAW_TRANSPARENT));
    }
    // Answers whether the control took the sequence. The period matters only to the test that
    // pumps messages.
    bool Animate(UINT first, UINT last, UINT cycles, UINT hold, UINT period = 30) {
        IconAnimationParams params;
        params.first = first;
        params.last = last;
        params.cycles = cycles;
        params.hold = hold;
        params.period = period;
        return control.SetIconAnimation(&params);
    }
    // Stands in for the timer. No messages are pumped meanwhile, so the number of steps is exactly
    // the number asked for. A strip must be set first: without one there is no icon object to
    // call.
    void Tick(int times) {
        for (int i = 0; i < times; ++i)
            control.GetAnimatedIcon()->Tick();
    }

    CVQ_DIB strip;
    CVQAnimatedIconControl control;
    CIconHost host;
};

// 100 / 3 gives frames 33 wide that start at 0, 33 and 66; together they cover columns 0 to 98,
// and column 99 belongs to no frame.
TEST_F(CAnimatedIconTest, FramesAreAThirdOfTheStripAndTheLastColumnIsNeverShown) {
    SetStrip(3);
    auto* icon = static_cast<CVQAnimatedIcon*>(control.GetAnimatedIcon());
    EXPECT_EQ(33u, icon->GetFrameWidth());
    for (UINT frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        Canvas canvas(140, 60, kGround);
        control.SetIconIndex(frame);
        control.DrawIconToDC(canvas.Cdc());
        const int sourceX = static_cast<int>(33 * frame);
        EXPECT_EQ(sourceX, icon->GetFrameSourceX(frame));
        EXPECT_EQ(StripPixel(sourceX, 0), canvas.Pixel(kHostRect.left, kHostRect.top));
        // The far corner of the frame, then ground one pixel to the right and one below: frame 2
        // takes source columns 66 to 98 to canvas columns 5 to 37, and column 38 stays untouched.
        EXPECT_EQ(StripPixel(sourceX + 32, 7), canvas.Pixel(kHostRect.left + 32, kHostRect.top + 7));
        EXPECT_EQ(kGround, canvas.Pixel(kHostRect.left + 33, kHostRect.top));
        EXPECT_EQ(kGround, canvas.Pixel(kHostRect.left, kHostRect.top + 8));
    }
    // Out of range: nothing is drawn.
    Canvas canvas(140, 60, kGround);
    control.SetIconIndex(3);
    control.DrawIconToDC(canvas.Cdc());
    EXPECT_EQ(kGround, canvas.Pixel(kHostRect.left, kHostRect.top));
}

TEST_F(CAnimatedIconTest, TheOffsetInsetsTheHostRectangleAndMagentaIsLeftOut) {
    // Pixels are stored blue, green, red.
    strip.GetScanLine(0)[1 * 3] = 0xFF; // column 1 of the top row becomes 0xFF00FF
    strip.GetScanLine(0)[1 * 3 + 1] = 0x00;
    strip.GetScanLine(0)[1 * 3 + 2] = 0xFF;
    SetStrip(4);
    // The frame's first pixel moves from (5, 6) to (8, 8). The magenta column 1 then falls on x =
    // 9, where the ground shows through, and column 2 on x = 10 is drawn again.
    control.SetIconOffset(RECT{3, 2, 0, 0});
    Canvas canvas(140, 60, kGround);
    control.DrawIconToDC(canvas.Cdc());
    EXPECT_EQ(StripPixel(0, 0), canvas.Pixel(kHostRect.left + 3, kHostRect.top + 2));
    EXPECT_EQ(kGround, canvas.Pixel(kHostRect.left + 4, kHostRect.top + 2));
    EXPECT_EQ(StripPixel(2, 0), canvas.Pixel(kHostRect.left + 5, kHostRect.top + 2));
}

TEST_F(CAnimatedIconTest, SequencesAreAcceptedOnlyInsideTheStrip) {
    SetStrip(4);
    // The sequence to fall back on. It begins at 1, a first frame that none of the refused cases
    // has.
    ASSERT_TRUE(Animate(1, 2, 0, 0));
    const struct {
        UINT first, last;
        // Four frames are numbered 0 to 3: 2..5 and 0..4 run past the end, 5..2 and 3..1 run
        // backwards, and the single frame 3..3 is fine.
        bool accepted;
    } cases[] = {{2, 5, false}, {5, 2, false}, {3, 1, false}, {0, 4, false}, {3, 3, true}, {0, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        EXPECT_EQ(c.accepted, Animate(c.first, c.last, 0, 0));
        if (!c.accepted) {
            // The previous sequence stays: a start begins at its first frame.
            control.StartIconAnimation();
            EXPECT_EQ(1u, control.GetIconIndex());
            // Without this stop the icon would still be running, and a later start would do
            // nothing.
            control.StopIconAnimation(false);
        }
        // An accepted case has replaced the fallback, so it is set again for the next round.
        ASSERT_TRUE(Animate(1, 2, 0, 0));
    }
}

TEST_F(CAnimatedIconTest, TwoCyclesStepThroughTheRangeTwiceThenStopWithoutRepaint) {
    SetStrip(4);
    ASSERT_TRUE(Animate(0, 3, 2, 0));
    control.StartIconAnimation();
    EXPECT_TRUE(control.IsIconTimerRunning());
    // Starting repaints nothing by itself; the first repaint comes with the first tick.
    EXPECT_TRUE(host.frames.empty());
    Tick(8);
    // Eight ticks give seven repaints: three to reach frame 3, one to wrap to 0, three to reach 3
    // again. The last tick adds none, and frame 3 stays on show.
    EXPECT_EQ((std::vector<UINT>{1, 2, 3, 0, 1, 2, 3}), host.frames);
    EXPECT_EQ(3u, control.GetIconIndex());
    EXPECT_FALSE(control.IsIconTimerRunning());
    EXPECT_EQ(0u, control.GetAnimatedIcon()->GetTimerId());
}

TEST_F(CAnimatedIconTest, HoldRepaintsTheFrameWithoutAdvancing) {
    SetStrip(4);
    // The last argument is the hold. Without it one cycle over 1..3 would be over within the five
    // ticks; with it the timer still runs after them.
    ASSERT_TRUE(Animate(1, 3, 1, 1));
    control.StartIconAnimation();
    Tick(5);
    EXPECT_EQ((std::vector<UINT>{1, 1, 1, 1, 1}), host.frames);
    EXPECT_TRUE(control.IsIconTimerRunning());
    control.StopIconAnimation(false);
}

TEST_F(CAnimatedIconTest, StartingTwiceKeepsOneTimerAndARewindOfAnIdleIconRepaints) {
    SetStrip(4);
    ASSERT_TRUE(Animate(1, 3, 0, 0));
    control.StartIconAnimation();
    const UINT timer = control.GetAnimatedIcon()->GetTimerId();
    EXPECT_EQ(static_cast<UINT>(CVQAnimatedIcon::kTimerId), timer);
    // Moves from frame 1 to 2, so that a rewind by the second start could be seen.
    Tick(1);
    control.StartIconAnimation();
    EXPECT_EQ(2u, control.GetIconIndex()); // not rewound: the second start did nothing
    EXPECT_EQ(timer, control.GetAnimatedIcon()->GetTimerId());
    control.StopIconAnimation(false);
    EXPECT_FALSE(control.IsIconTimerRunning());
    host.frames.clear();
    // The icon is idle at frame 2; true asks for the rewind, which sets frame 1 and raises one
    // invalidate.
    control.StopIconAnimation(true);
    EXPECT_EQ((std::vector<UINT>{1}), host.frames);
}

TEST_F(CAnimatedIconTest, TheMessageOnlyTimerRunsASequenceToItsEnd) {
    SetStrip(4);
    ASSERT_TRUE(Animate(0, 2, 1, 0, 5));
    control.StartIconAnimation();
    // Here the steps come from timer messages, which arrive only while the queue is pumped. One
    // cycle over 0..2 repaints 1 and 2 and ends there.
    EXPECT_TRUE(PumpUntil([&] { return !control.IsIconTimerRunning(); }));
    EXPECT_EQ((std::vector<UINT>{1, 2}), host.frames);
    EXPECT_EQ(2u, control.GetIconIndex());
}

TEST_F(CAnimatedIconTest, AlphaWithoutIconIsLostAndQueriesInsideAnInvalidateAreDropped) {
    CVQAnimatedIconControl bare(this);
    // With no strip set there is no icon object to hold the alpha, so the value written is gone
    // and 255 is read back.
    bare.IconAlpha = 40;
    EXPECT_EQ(255, bare.IconAlpha.Get());
    EXPECT_EQ(nullptr, bare.GetAnimatedIcon());

    SetStrip(4);
    // Starts as true, so the check below also fails if the hook is never run.
    bool asked = true;
    host.inside = [&] {
        RECT rect = {0, 0, 0, 0};
        CVQ_Sender sender(this, 0);
        // Outside an invalidate the listener would answer true; raised within one, the query does
        // not reach it and comes back false.
        asked = control.FireQueryRect(&sender, &rect);
    };
    control.InvalidateIcon();
    EXPECT_FALSE(asked);
}

TEST_F(CAnimatedIconTest, StartingWithoutAStripSetsNoTimer) {
    control.StartIconAnimation();
    EXPECT_FALSE(control.IsIconTimerRunning());
    host.frames.clear();
    // The condition is never met, so this pumps until the limit of 100 and gives a timer, if there
    // were one, the time to fire.
    PumpUntil([] { return false; }, 100);
    EXPECT_TRUE(host.frames.empty()) << "nothing repainted";
    // Once a strip is there the animation starts.
    SetStrip(4);
    control.StartIconAnimation();
    EXPECT_TRUE(control.IsIconTimerRunning());
}

} // namespace
