/*
 * Checks what a static paints by drawing it into a memory canvas and reading the pixels, and
 * checks the text format and the text extent by their values. The fixture makes a 96 x 32 static
 * with known colours. Draw then has it paint its own rendering context and copies that to the
 * canvas. The colours lie far apart, so counting the pixels near one of them tells which colour
 * the text was drawn in.
 */
#include "StaticTestStatic.h"
#include "StaticTestSupport.h"
#include "tests/support/DrawingTestSupport.h"

#include <cstdlib>

using namespace static_tests;

namespace {

// What the canvas holds before the draw: a pixel that still has it was not painted.
const COLORREF kGround = RGB(1, 2, 3);
const COLORREF kBack = RGB(0, 0, 160);
const COLORREF kText = RGB(220, 0, 0);
const COLORREF kActive = RGB(0, 210, 0);
// Not handed to the static anywhere here; it is the disabled colour a static starts with.
const COLORREF kDisabled = RGB(255, 255, 255);

TEST(StaticTextFormat, TheFormatFollowsTheOptionsInTheirOrder) {
    const UINT kAuto = 0xFFFFFFFFu;
    // In the expected values 0x4000 is DT_PATH_ELLIPSIS, 0x20 DT_SINGLELINE, 0x4 DT_VCENTER, 0x10
    // DT_WORDBREAK, 0x40 DT_EXPANDTABS and 0x800 DT_NOPREFIX; the lowest bits are DT_CENTER (1)
    // and DT_RIGHT (2). So path text on the left is 0x4000 + 0x20 + 0x4 = 0x4024.
    const struct {
        UINT options;
        // Counts only together with VQS_GETTEXT: SS_RIGHT gives 0x52 with that option, but the
        // centred 0x51 without it.
        UINT style;
        // All ones means that the options decide. Another value is taken as it is, even for a
        // multiline text, but a scrolling text still gets 0.
        UINT textFormat;
        UINT expected;
    } cases[] = {
        {VQS_DRAW_PATH_TEXT | VQS_TEXTALIGN_LEFT, 0, kAuto, 0x4024},
        {VQS_DRAW_PATH_TEXT | VQS_TEXTALIGN_RIGHT, 0, kAuto, 0x4026},
        {VQS_DRAW_PATH_TEXT | VQS_TEXTALIGN_CENTER, 0, kAuto, 0x4025},
        {VQS_DRAW_PATH_TEXT, 0, kAuto, 0x4025},
        {VQS_DRAW_PATH_TEXT | VQS_MULTILINE | VQS_TEXTALIGN_LEFT, 0, kAuto, 0x4024},
        {VQS_MULTILINE | VQS_TEXTALIGN_LEFT, 0, kAuto, 0x50},
        {VQS_MULTILINE | VQS_TEXTALIGN_LEFT | VQS_NO_PREFIX, 0, kAuto, 0x850},
        {VQS_MULTILINE | VQS_TEXTALIGN_CENTER, 0, kAuto, 0x51},
        {VQS_MULTILINE | VQS_TEXTALIGN_RIGHT, 0, kAuto, 0x52},
        {VQS_MULTILINE, SS_RIGHT, kAuto, 0x51},
        {VQS_MULTILINE | VQS_GETTEXT, SS_RIGHT, kAuto, 0x52},
        {VQS_MULTILINE | VQS_GETTEXT, SS_CENTER, kAuto, 0x51},
        {VQS_MULTILINE | VQS_GETTEXT, SS_LEFT, kAuto, 0x50},
        {VQS_TEXTALIGN_CENTER, 0, kAuto, DT_CENTER},
        {VQS_TEXTALIGN_RIGHT, 0, kAuto, DT_RIGHT},
        {VQS_TEXTALIGN_RIGHT | VQS_TEXTALIGN_LEFT, 0, kAuto, 0},
        {VQS_NO_PREFIX, 0, kAuto, DT_NOPREFIX},
        {VQS_MULTILINE, 0, DT_SINGLELINE | DT_VCENTER, DT_SINGLELINE | DT_VCENTER},
        {VQS_SCROLL_STRING, 0, DT_SINGLELINE | DT_VCENTER, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, StaticDrawTextFormat(c.options, c.style, c.textFormat))
            << std::hex << "options 0x" << c.options << " style 0x" << c.style;
    }
}

class CStaticLookTest : public ::testing::Test {
protected:
    // A 96 x 32 static with a big bold text in kText (active kActive, disabled kDisabled).
    void Make(CTestStatic& s, UINT flags, int x = 10, int y = 10) {
        ASSERT_TRUE(s.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(x, y, x + 96, y + 32), &host, 1400));
        s.Init(1400, "WWW", 22, kText, flags, nullptr, nullptr, true);
        s.SetBkColor(kBack);
        s.SetColor(kActive, VQS_COLOR_ACTIVE);
    }
    // The static's picture as it paints it.
    void Draw(CTestStatic& s, Canvas& canvas, int x = 0, int y = 0) {
        CDC* dc = canvas.Cdc();
        // Marks the picture as out of date first, so that DrawControl paints with the state set
        // just before.
        s.Redraw(false);
        s.DrawControl(dc);
        const RECT target = {x, y, x + 96, y + 32};
        s.GetControlRC().BlitMode(dc, &target, 0, 255);
    }
    // Counts in one area of 96 x 32. The tolerance of 24 takes in slightly blended glyph edges,
    // yet is far below the distance between the test colours.
    static int CountNear(Canvas& canvas, COLORREF colour, int x0 = 0, int y0 = 0) {
        int count = 0;
        for (int y = y0; y < y0 + 32; ++y)
            for (int x = x0; x < x0 + 96; ++x)
                if (ColoursNear(colour, canvas.Pixel(x, y), 24)) ++count;
        return count;
    }
    CHostWindow host;
};

TEST_F(CStaticLookTest, EachStateDrawsItsTextColourOnTheBackground) {
    enum { eNormal, eActive, eDisabled };
    for (int state : {eNormal, eActive, eDisabled}) {
        SCOPED_TRACE(state);
        CTestStatic s;
        Make(s, VQS_USER_BACKGRND);
        if (state == eActive) s.SetActive(true);
        if (state == eDisabled) s.SetDisabledState(true);
        Canvas canvas(96, 32, kGround);
        Draw(s, canvas);
        // The corner lies outside the centred text, so it shows the background alone.
        EXPECT_EQ(kBack, canvas.Pixel(1, 1));
        const COLORREF colours[] = {kText, kActive, kDisabled};
        for (int other = eNormal; other <= eDisabled; ++other) {
            // The text must show its own state's colour, and neither of the other two may appear
            // at all.
            if (other == state)
                EXPECT_GT(CountNear(canvas, colours[other]), 20);
            else
                EXPECT_EQ(0, CountNear(canvas, colours[other])) << other;
        }
    }
}

TEST_F(CStaticLookTest, TheBackgroundFollowsTheFlags) {
    const struct {
        UINT flags;
        // Black wins when both background flags are set, no flag at all gives light grey, and
        // VQS_NO_BACKGRND leaves the canvas as it was.
        COLORREF corner;
    } cases[] = {{VQS_USER_BACKGRND, kBack},
                 {VQS_BLACK_BACKGRND | VQS_USER_BACKGRND, RGB(0, 0, 0)},
                 {0, RGB(0xC0, 0xC0, 0xC0)},
                 {VQS_NO_BACKGRND, kGround}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        CTestStatic s;
        Make(s, c.flags);
        Canvas canvas(96, 32, kGround);
        Draw(s, canvas);
        EXPECT_EQ(c.corner, canvas.Pixel(1, 1));
    }
}

TEST_F(CStaticLookTest, ABackgroundPictureIsStretchedOverTheStaticAndCanSizeIt) {
    CVQ_DIB skin;
    MakeStrip(&skin, 48, 16);
    CTestStatic s;
    Make(s, VQS_BITMAP_SIZE);
    EXPECT_FALSE(s.SetBackgroundDIB(&skin, RECT{0, 0, 60, 16})); // beyond the picture
    ASSERT_TRUE(s.SetBackgroundDIB(&skin, RECT{0, 0, 48, 16}));
    // The static was made 96 x 32; with VQS_BITMAP_SIZE it takes on the size of the picture's
    // rectangle.
    EXPECT_EQ(CVQSize<int>(48, 16), s.GetSize());
    s.SetSize(CVQSize<int>(96, 32));
    Canvas canvas(96, 32, kGround);
    Draw(s, canvas);
    // Twice the size: each skin pixel covers two by two.
    EXPECT_TRUE(ColoursNear(StripPixel(0, 0), canvas.Pixel(0, 0), 8));
    EXPECT_TRUE(ColoursNear(StripPixel(47, 15), canvas.Pixel(95, 31), 8));
}

TEST_F(CStaticLookTest, TheTextExtentIsLimitedThenRaisedThenGetsTheMargins) {
    CTestStatic s;
    Make(s, 0);
    const CVQSize<int> plain = s.GetMinExtent();
    ASSERT_GT(plain.cx, 50);
    // The 0 puts no limit on the height, which comes out in full in the last check.
    s.SetMaxTextExtent(CVQSize<int>(50, 0));
    EXPECT_EQ(50, s.GetMinExtent().cx);
    // The minimum is applied after the maximum, so 80 wins over 50. The margins come last: 2 + 4
    // on the width and 3 + 5 on the height.
    s.SetMinTextExtent(CVQSize<int>(80, 0));
    s.SetTextOffset(RECT{2, 3, 4, 5});
    EXPECT_EQ(CVQSize<int>(80 + 6, plain.cy + 8), s.GetMinExtent());
}

TEST_F(CStaticLookTest, TheAnimatedIconIsDrawnInsideTheStaticAtItsOffset) {
    CVQ_DIB strip;
    MakeStrip(&strip, 40, 8);
    CTestStatic s;
    Make(s, VQS_USER_BACKGRND);
    const RECT whole = {0, 0, 40, 8};
    ASSERT_TRUE(s.SetIconDIB(&strip, &whole, 4, VQICON_FLG_DRAW_TRANSPARENT));
    s.SetIconOffset(RECT{60, 20, 0, 0});
    // 40 columns in 4 frames are 10 each, so frame 2 is columns 20 to 29. At offset (60, 20) it
    // ends at column 69, and column 70 is background again.
    s.SetIconIndex(2);
    Canvas canvas(96, 32, kGround);
    Draw(s, canvas);
    EXPECT_EQ(StripPixel(20, 0), canvas.Pixel(60, 20));
    EXPECT_EQ(StripPixel(29, 7), canvas.Pixel(69, 27));
    EXPECT_EQ(kBack, canvas.Pixel(70, 20));
}

// Deletes the static from inside its own text event.
struct CDestroyingListener : CVQ_StaticListener {
    bool OnStaticDrawText(CVQ_Sender*, StaticTextDrawInfo*) override {
        // The static is still in its DrawControl call at this point; after the event it must not
        // use its members or go on to the next listener.
        delete victim;
        victim = nullptr;
        ++calls;
        return false;
    }
    CTestStatic* victim = nullptr;
    int calls = 0;
};

TEST_F(CStaticLookTest, AListenerThatDestroysTheStaticWhileItDrawsEndsTheDrawing) {
    CDestroyingListener first;
    CDestroyingListener second;
    // On the heap, because the listener deletes it. From DrawControl on, s is no longer used.
    auto* s = new CTestStatic;
    Make(*s, VQS_USER_BACKGRND);
    first.victim = s;
    s->AddListener(&first, 0);
    s->AddListener(&second, 0);
    Canvas canvas(96, 32, kGround);
    s->Redraw(false);
    s->DrawControl(canvas.Cdc());
    EXPECT_EQ(nullptr, first.victim);
    EXPECT_EQ(1, first.calls);
    // Added second, so it would have been called next had the event gone on.
    EXPECT_EQ(0, second.calls);
}

} // namespace
