#include "ButtonTestSupport.h"

#include "gui/core/VQControlRC.h"
#include "gui/skins/VQButtonTemplates.h"
#include "tests/support/DrawingTestSupport.h"

#include <set>

using namespace buttontest;

namespace {

const int kW = 60, kH = 24;
const int kFrame = 16;
const COLORREF kStandard = RGB(200, 100, 0), kFill = RGB(255, 0, 255);
const COLORREF kFrames[] = {RGB(250, 0, 0), RGB(0, 200, 0), RGB(0, 0, 230), RGB(240, 240, 0)};
// Where the icon goes: the offset's left and top.
const int kIconX = 7, kIconY = 4;

class CButtonIconTest : public ::testing::Test {
protected:
    CButtonIconTest() : skin(MakePicture(kW, kH, kStandard)), strip(MakePicture(4 * kFrame, kFrame, 0)) {
        for (int i = 0; i < 4; ++i)
            PaintPicture(strip.Get(), RECT{i * kFrame, 0, (i + 1) * kFrame, kFrame}, kFrames[i]);
        // A magenta corner in every frame is left out by the transparent drawing.
        for (int i = 0; i < 4; ++i)
            PaintPicture(strip.Get(), RECT{i * kFrame, 0, i * kFrame + 2, 2}, kFill);
    }
    // A record with a standard picture and an icon running frames 1 to 3 every 15 ms; extra bits
    // are added to the icon strip's.
    UniButtonOptions Record(UINT extra) {
        UniButtonOptions o;
        o.options = VQB_OPT_CREATE | VQB_OPT_INIT | VQB_OPT_SETICONDIB | VQB_OPT_SETICONOFFSET | extra;
        o.creationValue = WS_CHILD | WS_VISIBLE;
        o.rect = RECT{10, 10, 10 + kW, 10 + kH};
        o.standardDib = skin.Get();
        o.placement = RECT{0, 0, kW, kH};
        o.iconDib = strip.Get();
        o.iconPlacement = RECT{0, 0, 4 * kFrame, kFrame};
        o.iconCount = 4;
        o.iconFlags = VQICON_FLG_DRAW_TRANSPARENT;
        o.iconAlphaInDisabledState = 90;
        o.iconIndex = 2;
        o.iconOffset = RECT{kIconX, kIconY, 0, 0};
        o.iconAnimation.first = 1;
        o.iconAnimation.last = 3;
        o.iconAnimation.interval = 15;
        return o;
    }
    void Create(CVQ_UniButton& b, UINT extra) {
        UniButtonOptions o = Record(extra);
        ASSERT_TRUE(b.CreateFromTemplate(&parent, kButtonID, &o));
    }
    // Draws the button's state into a fresh canvas; answers the colour at the middle of the icon.
    COLORREF DrawnIconColour(CVQ_UniButton& b, Canvas& canvas) {
        CVQControlRC rc;
        rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
        const RECT client = {0, 0, kW, kH};
        b.RenderState(canvas.Cdc(), &client, &rc);
        return canvas.Pixel(kIconX + kFrame / 2, kIconY + kFrame / 2);
    }
    // The frame number whose colour the icon shows, -1 for none.
    int DrawnFrame(CVQ_UniButton& b) {
        Canvas canvas(kW, kH, RGB(1, 1, 1));
        const COLORREF c = DrawnIconColour(b, canvas);
        for (int i = 0; i < 4; ++i)
            if (c == kFrames[i]) return i;
        return -1;
    }

    SmartPointer<CVQ_DIB> skin;
    SmartPointer<CVQ_DIB> strip;
    CParent parent;
};

TEST_F(CButtonIconTest, TemplateIconIsDrawnOverThePictureAtItsOffset) {
    struct Case {
        const char* name;
        UINT extra;
        int frame;
        bool running;
    } cases[] = {
        {"strip only", 0, 0, false},
        {"frame", VQB_OPT_SETICONINDEX, 2, false},
        // Starting rewinds to the sequence's first frame.
        {"started", VQB_OPT_SETICONINDEX | VQB_OPT_SETICONANIMATION | VQB_OPT_STARTICONANIMATION, 1, true},
    };
    for (const Case& c : cases) {
        CVQ_UniButton b;
        Create(b, c.extra);
        EXPECT_EQ(c.running, b.IsIconTimerRunning()) << c.name;
        Canvas canvas(kW, kH, RGB(1, 1, 1));
        EXPECT_EQ(kFrames[c.frame], DrawnIconColour(b, canvas)) << c.name;
        EXPECT_EQ(kStandard, canvas.Pixel(kIconX, kIconY)) << c.name;         // the magenta corner
        EXPECT_EQ(kStandard, canvas.Pixel(kIconX - 1, kIconY + 8)) << c.name; // left of the icon
        EXPECT_EQ(kStandard, canvas.Pixel(kIconX + kFrame, kIconY + 8)) << c.name;
        EXPECT_EQ(kFrames[c.frame], canvas.Pixel(kIconX + kFrame - 1, kIconY + kFrame - 1)) << c.name;
    }
}

TEST_F(CButtonIconTest, TimerStepsTheDrawnFramesThroughTheSequence) {
    CVQ_UniButton b;
    Create(b, VQB_OPT_SETICONANIMATION | VQB_OPT_STARTICONANIMATION);
    // The frame the button's own window shows once its pending paint is done: every step repaints it.
    auto painted = [&] {
        b.UpdateWindow();
        HDC dc = ::GetDC(b.m_hWnd);
        const COLORREF colour = ::GetPixel(dc, kIconX + kFrame / 2, kIconY + kFrame / 2);
        ::ReleaseDC(b.m_hWnd, dc);
        for (int i = 0; i < 4; ++i)
            if (colour == kFrames[i]) return i;
        return -1;
    };
    // The timer shows every frame of the sequence and none outside it; a sample may miss steps.
    std::set<int> seen;
    bool shownAsStepped = true;
    ASSERT_TRUE(PumpUntil(
        [&] {
            PumpFor(3);
            const int frame = painted();
            shownAsStepped = shownAsStepped && frame == static_cast<int>(b.GetIconIndex());
            seen.insert(frame);
            return seen.size() >= 3;
        },
        60000));
    EXPECT_EQ((std::set<int>{1, 2, 3}), seen);
    EXPECT_TRUE(shownAsStepped);
    // Each tick, taken one at a time, goes to the next frame and from the last round to the first.
    vqlibs::timing::ITimerListener& listener = b;
    for (int tick = 0; tick < 4; ++tick) {
        const int before = static_cast<int>(b.GetIconIndex());
        vqlibs::timing::TimerEvent event = {15, 0, 15};
        listener.OnTimer(event);
        const int expected = before == 3 ? 1 : before + 1;
        EXPECT_EQ(expected, static_cast<int>(b.GetIconIndex())) << tick;
        EXPECT_EQ(expected, painted()) << tick;
    }
}

TEST_F(CButtonIconTest, DisabledButtonGivesItsIconTheDisabledAlpha) {
    CVQ_UniButton b;
    Create(b, 0);
    DrawnFrame(b);
    EXPECT_EQ(255, b.GetIconAlpha());
    b.EnableWindow(FALSE);
    DrawnFrame(b);
    EXPECT_EQ(90, b.GetIconAlpha());
    b.EnableWindow(TRUE);
    DrawnFrame(b);
    EXPECT_EQ(255, b.GetIconAlpha());
}

TEST_F(CButtonIconTest, StartTwiceLeavesOneTimerThatOneStopEnds) {
    CVQ_UniButton b;
    Create(b, VQB_OPT_SETICONANIMATION);
    b.StartIconAnimation();
    b.StartIconAnimation();
    ASSERT_TRUE(PumpUntil([&] { return b.GetIconIndex() == 2; }));
    // A start while running neither rewinds nor adds a timer.
    b.StartIconAnimation();
    EXPECT_EQ(2u, b.GetIconIndex());
    b.StopIconAnimation(false);
    EXPECT_FALSE(b.IsIconTimerRunning());
    const UINT frame = b.GetIconIndex();
    PumpFor(80);
    EXPECT_EQ(frame, b.GetIconIndex());
}

TEST_F(CButtonIconTest, DestroyedButtonStopsItsIcon) {
    CVQ_UniButton b;
    Create(b, VQB_OPT_SETICONANIMATION | VQB_OPT_STARTICONANIMATION);
    ASSERT_TRUE(b.IsIconTimerRunning());
    b.DestroyWindow();
    EXPECT_FALSE(b.IsIconTimerRunning());
    const UINT frame = b.GetIconIndex();
    PumpFor(80);
    EXPECT_EQ(frame, b.GetIconIndex());
    RECT rect;
    EXPECT_FALSE(b.GetIconRect(&rect, nullptr));
}

// Deletes the button when the icon asks for its first repaint.
class CDeleteOnInvalidate : public CVQAnimatedIconControlListener {
public:
    void OnAnimatedIconInvalidate(CVQ_Sender*, const RECT*, UINT) override { killer.Kill(); }
    CButtonKiller killer;
};

// The message-only windows of this process (other test programs share the display).
int MessageOnlyWindows() {
    int count = 0;
    for (HWND w = ::FindWindowExA(HWND_MESSAGE, NULL, NULL, NULL); w != NULL;
         w = ::FindWindowExA(HWND_MESSAGE, w, NULL, NULL)) {
        DWORD process = 0;
        ::GetWindowThreadProcessId(w, &process);
        count += process == ::GetCurrentProcessId();
    }
    return count;
}

TEST_F(CButtonIconTest, ButtonDeletedByAnIconListenerDuringAStepIsLeftAlone) {
    const int timers = MessageOnlyWindows();
    CDeleteOnInvalidate listener;
    CVQ_UniButton*& button = listener.killer.button;
    button = new CVQ_UniButton;
    Create(*button, VQB_OPT_SETICONANIMATION);
    button->CVQAnimatedIconControlListenerAccu::AddListener(&listener, 0);
    button->StartIconAnimation();
    EXPECT_TRUE(PumpUntil([&] { return button == nullptr; }));
    EXPECT_EQ(nullptr, ::GetWindow(parent.m_hWnd, GW_CHILD));
    // The icon's timer goes once its tick is over (on a loaded machine that can take a while).
    EXPECT_TRUE(PumpUntil([&] { return MessageOnlyWindows() <= timers; }));
}

} // namespace
