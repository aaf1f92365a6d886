/*
 * Draws buttons into memory canvases and compares single pixels with the colours of the pictures
 * they were given. The usual path is to make a button, cut flat one-colour pictures into its state
 * slots, set state bits, render and read pixels back, so a colour tells which slot was used. Other
 * tests count caption pixels, follow the focus frame and the marker, or compare a changed button
 * with a fresh one. The last two leave the direct path: one reads the pixel from the real window,
 * the other deletes the button in the middle of drawing.
 */
#include "ButtonTestSupport.h"

#include "gui/core/VQControlRC.h"
#include "gui/core/VQFontSettings.h"
#include "tests/support/DrawingTestSupport.h"

#include <functional>

using namespace buttontest;

namespace {

const int kW = 60, kH = 24;
// kFill differs from the other colours here, so a canvas pixel that still holds it was not drawn
// on.
const COLORREF kStandard = RGB(200, 100, 0), kPressed = RGB(0, 0, 160), kHover = RGB(0, 150, 0),
               kDisabled = RGB(90, 90, 30), kFill = RGB(255, 0, 255);

class CButtonDrawTest : public ::testing::Test {
protected:
    void Make(UINT flags = 0, UINT extendedFlags = 0, const char* text = "") {
        MakeButton(button, parent, flags, extendedFlags, text, kW, kH);
    }
    // The source rectangle is the whole picture and the picture has the button's size, so no
    // scaling can mix colours at the edges and exact comparisons hold.
    void Cut(CVQ_UniButton& b, int kind, COLORREF colour) {
        const SmartPointer<CVQ_DIB> skin = MakePicture(kW, kH, colour);
        const RECT all = {0, 0, kW, kH};
        b.SetStateDIB(kind, skin.Get(), &all);
    }
    // Draws the button's state straight into the canvas.
    void Draw(CVQ_UniButton& b, Canvas& canvas) {
        CVQControlRC rc;
        rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
        const RECT client = {0, 0, kW, kH};
        b.RenderState(canvas.Cdc(), &client, &rc);
    }
    CParent parent;
    CVQ_UniButton button;
};

// One bit is added to or taken from the state that MakeButton leaves, and one picture has to win.
// In the last case the grey is the mean of the three channels of kStandard: (200 + 100 + 0) / 3 =
// 100.
TEST_F(CButtonDrawTest, StateChoosesThePicture) {
    struct Case {
        const char* name;
        UINT set, clear;
        bool disabledPicture;
        COLORREF expected;
    } cases[] = {
        {"normal", 0, 0, true, kStandard},
        {"down", VQB_STATE_DOWN, 0, true, kPressed},
        {"checked", VQB_STATE_CHECKED, 0, true, kPressed},
        {"hover", VQB_STATE_HOVER, 0, true, kHover},
        {"disabled", 0, VQB_STATE_ENABLED, true, kDisabled},
        // Without a disabled picture the standard one is shown in grey.
        {"disabled grey", 0, VQB_STATE_ENABLED, false, RGB(100, 100, 100)},
    };
    for (const Case& c : cases) {
        CVQ_UniButton b;
        MakeButton(b, parent, 0, 0, "", kW, kH);
        Cut(b, VQB_DIB_STANDARD, kStandard);
        Cut(b, VQB_DIB_PRESSED, kPressed);
        Cut(b, VQB_DIB_MOUSEOVER, kHover);
        if (c.disabledPicture) Cut(b, VQB_DIB_DISABLED, kDisabled);
        b.SetState((b.GetState() | c.set) & ~c.clear);
        Canvas canvas(kW, kH, kFill);
        Draw(b, canvas);
        // The centre alone would not show a picture drawn too small, so the last pixel inside the
        // client area, (59, 23), is read as well.
        EXPECT_EQ(c.expected, canvas.Pixel(kW / 2, kH / 2)) << c.name;
        EXPECT_EQ(c.expected, canvas.Pixel(kW - 1, kH - 1)) << c.name;
    }
}

// The selector replaces the picture of the normal state: 0 takes the standard slot, 1 the second
// one and 2 the third. With an empty second slot, 1 falls back to the pressed picture. A selector
// with no slot, such as 7, draws no picture and leaves the canvas fill.
TEST_F(CButtonDrawTest, NormalSelectorPicksTheSlot) {
    struct Case {
        int selector;
        bool second;
        COLORREF expected;
    } cases[] = {{0, true, kStandard},
                 {1, true, RGB(1, 2, 3)},
                 {1, false, kPressed},
                 {2, false, RGB(4, 5, 6)},
                 {7, true, kFill}};
    for (const Case& c : cases) {
        CVQ_UniButton b;
        MakeButton(b, parent, 0, 0, "", kW, kH);
        Cut(b, VQB_DIB_STANDARD, kStandard);
        Cut(b, VQB_DIB_PRESSED, kPressed);
        Cut(b, VQB_DIB_THIRD, RGB(4, 5, 6));
        if (c.second) Cut(b, VQB_DIB_SECOND, RGB(1, 2, 3));
        b.SetForcePressed(c.selector);
        Canvas canvas(kW, kH, kFill);
        Draw(b, canvas);
        EXPECT_EQ(c.expected, canvas.Pixel(5, 5)) << c.selector;
    }
}

// A background colour is set, yet it must not appear without a standard picture. Every pixel has
// to be exactly the black of the text or the fill, so blue pixels and smoothed letter edges would
// both be counted in other.
TEST_F(CButtonDrawTest, NoStandardPictureGivesNoFillButTheCaption) {
    Make(0, 0, "WWWW");
    button.SetColor(RGB(0, 0, 255), VQB_COLOR_BACKGROUND, false);
    button.SetColor(RGB(0, 0, 0), VQB_COLOR_TEXT, false);
    Canvas canvas(kW, kH, kFill);
    Draw(button, canvas);
    int text = 0, other = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const COLORREF p = canvas.Pixel(x, y);
            if (p == RGB(0, 0, 0))
                ++text;
            else if (p != kFill)
                ++other;
        }
    EXPECT_GT(text, 10);
    EXPECT_EQ(0, other);
    EXPECT_EQ(kFill, canvas.Pixel(0, 0));
}

TEST_F(CButtonDrawTest, FirstFocusFrameIsDottedWhiteAtTheEdges) {
    Make();
    Cut(button, VQB_DIB_STANDARD, kStandard);
    button.SetState(button.GetState() | VQB_STATE_FOCUSED);
    Canvas canvas(kW, kH, kFill);
    Draw(button, canvas);
    const COLORREF white = RGB(255, 255, 255);
    // Along all four edges a pixel is white when x + y is odd. In the bottom row y is 23, so x = 0
    // gives 23 and white, while x = 1 gives 24 and the picture's colour.
    for (int x = 0; x < kW; ++x) {
        EXPECT_EQ((x & 1) ? white : kStandard, canvas.Pixel(x, 0)) << x;
        EXPECT_EQ(((x + kH - 1) & 1) ? white : kStandard, canvas.Pixel(x, kH - 1)) << x;
    }
    // The corners belong to the rows checked above, so the columns run from 1 to kH - 2. On the
    // right x is 59: y = 1 gives 60, an even sum, and the picture shows.
    for (int y = 1; y < kH - 1; ++y) {
        EXPECT_EQ((y & 1) ? white : kStandard, canvas.Pixel(0, y)) << y;
        EXPECT_EQ(((y + kW - 1) & 1) ? white : kStandard, canvas.Pixel(kW - 1, y)) << y;
    }
    EXPECT_EQ(kStandard, canvas.Pixel(1, 1));
}

TEST_F(CButtonDrawTest, FocusFrameWithSegmentCountZeroDraws) {
    struct Case {
        WORD style;
        int segments;
    } cases[] = {{VQB_BST_RELATIVE | VQB_BST_FILLSOLID, 0},
                 {VQB_BST_RELATIVE | VQB_BST_FILLSOLID, -3},
                 {VQB_BST_RELATIVE | VQB_BST_PENLINES, 0},
                 {VQB_BST_RELATIVE | VQB_BST_FILLSOLID, 3}};
    const COLORREF green = RGB(0, 255, 0);
    for (const Case& c : cases) {
        CVQ_UniButton b;
        MakeButton(b, parent, 0, 0, "", kW, kH);
        Cut(b, VQB_DIB_STANDARD, kStandard);
        const RECT insets = {0, 0, 0, 0};
        b.SetBorderStyle(c.style, &insets, 2, c.segments, c.segments, PS_SOLID, green);
        b.SetState(b.GetState() | VQB_STATE_FOCUSED);
        Canvas canvas(kW, kH, kFill);
        Draw(b, canvas);
        // A count below 1 strokes the whole edge; 3 a third of it from each corner.
        const bool whole = c.segments < 1;
        if (c.style & VQB_BST_FILLSOLID) {
            EXPECT_EQ(green, canvas.Pixel(0, 0)) << c.segments;
            // With 3 segments the strokes on the 60 pixel edge cover about 0 to 19 and 40 to 59.
            // Pixel 32 lies in the gap between them and keeps the picture's colour, while a count
            // of 0 or -3 paints it green.
            EXPECT_EQ(whole ? green : kStandard, canvas.Pixel(kW / 2 + 2, 0)) << c.segments;
            EXPECT_EQ(whole ? green : kStandard, canvas.Pixel(kW / 2 + 2, kH - 1)) << c.segments;
        } else {
            EXPECT_EQ(green, canvas.Pixel(kW / 2, 1)) << c.segments;
        }
    }
}

// Anything a button keeps from laying out its markup caption has to be renewed by each of these
// changes. One button is drawn, changed and drawn again; the other gets the same change before its
// first drawing, so it cannot hold an old layout and serves as the expected result.
TEST_F(CButtonDrawTest, MarkupCaptionFollowsEveryChange) {
    LOGFONTA big = {};
    GetDefaultFont(&big);
    big.lfHeight = 20;
    struct Change {
        const char* name;
        std::function<void(CVQ_UniButton&)> apply;
    } changes[] = {
        {"text", [](CVQ_UniButton& b) { b.SetText("Wider text"); }},
        {"format", [](CVQ_UniButton& b) { b.SetButtonTextFormat(DT_RIGHT); }},
        {"font", [&](CVQ_UniButton& b) { b.SetStateFont(&big, 0, true); }},
        {"size", [](CVQ_UniButton& b) { b.Size = CVQSize<int>(kW - 20, kH); }},
    };
    for (const Change& change : changes) {
        CVQ_UniButton changed, fresh;
        // Both start centred, so that the change to DT_RIGHT has some way to move the text.
        changed.SetButtonTextFormat(DT_CENTER);
        fresh.SetButtonTextFormat(DT_CENTER);
        MakeButton(changed, parent, 0, VQB_XFLG_MARKUPTEXTFORMAT, "Hi", kW, kH);
        Cut(changed, VQB_DIB_STANDARD, kStandard);
        Canvas before(kW, kH, kFill);
        Draw(changed, before);
        change.apply(changed);
        Canvas after(kW, kH, kFill);
        Draw(changed, after);
        MakeButton(fresh, parent, 0, VQB_XFLG_MARKUPTEXTFORMAT, "Hi", kW, kH);
        Cut(fresh, VQB_DIB_STANDARD, kStandard);
        change.apply(fresh);
        Canvas expected(kW, kH, kFill);
        Draw(fresh, expected);
        // The two counts work together: different alone would also be 0 if the change had no
        // effect on either button, so changedPixels has to show that the picture really moved.
        int changedPixels = 0, different = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                changedPixels += before.Pixel(x, y) != after.Pixel(x, y);
                different += expected.Pixel(x, y) != after.Pixel(x, y);
            }
        EXPECT_GT(changedPixels, 0) << change.name;
        EXPECT_EQ(0, different) << change.name;
    }
}

TEST_F(CButtonDrawTest, MarkerShowsTheMarkerColour) {
    Make();
    Cut(button, VQB_DIB_STANDARD, kStandard);
    const RECT box = {0, 0, 10, 8};
    button.SetMarker(RGB(10, 20, 250), &box, VQB_MST_CENTERED | VQB_MST_BORDER);
    const CVQRect<int> placed = button.GetLook()->GetMarkerRect();
    // The 10 by 8 box is centred in the 60 by 24 button: left is (60 - 10) / 2 = 25 and top is (24
    // - 8) / 2 = 8. Right and bottom are exclusive, so the last marker column is 34.
    EXPECT_EQ(CVQRect<int>(25, 8, 35, 16), placed);
    Canvas canvas(kW, kH, kFill);
    Draw(button, canvas);
    EXPECT_EQ(RGB(10, 20, 250), canvas.Pixel(30, 12));
    // A COLORREF holds red in its lowest byte, so this value is RGB(0x81, 0x82, 0x87). The border
    // is dark at the upper left corner and light in the last column on the right.
    EXPECT_EQ(static_cast<COLORREF>(0x878281), canvas.Pixel(25, 8));
    EXPECT_EQ(static_cast<COLORREF>(0xF2F2F2), canvas.Pixel(34, 12));
    EXPECT_EQ(kStandard, canvas.Pixel(20, 12));
}

// A skin of raised and sunk faces for the picture of every state.
SmartPointer<CVQ_DIB> Face(COLORREF face, COLORREF light, COLORREF dark) {
    const SmartPointer<CVQ_DIB> picture = MakePicture(80, 28, face);
    // The order matters where the edges overlap: dark is painted last and wins in the upper right
    // and lower left corners.
    PaintPicture(picture.Get(), RECT{0, 0, 80, 2}, light);
    PaintPicture(picture.Get(), RECT{0, 0, 2, 28}, light);
    PaintPicture(picture.Get(), RECT{0, 26, 80, 28}, dark);
    PaintPicture(picture.Get(), RECT{78, 0, 80, 28}, dark);
    return picture;
}

TEST_F(CButtonDrawTest, SheetOfEveryState) {
    struct State {
        const char* name;
        UINT set, clear;
    } states[] = {{"normal", 0, 0},
                  {"hover", VQB_STATE_HOVER, 0},
                  {"pressed", VQB_STATE_DOWN, 0},
                  {"checked", VQB_STATE_CHECKED, 0},
                  {"disabled", 0, VQB_STATE_ENABLED},
                  {"focus", VQB_STATE_FOCUSED, 0}};
    const int w = 80, h = 28, gap = 8;
    // Six tiles of 80 with a gap of 8 on both sides of each give a width of 6 * 88 + 8 = 536. Tile
    // i starts at x = 8 + i * 88.
    Canvas sheet(6 * (w + gap) + gap, h + 2 * gap, RGB(40, 40, 48));
    const SmartPointer<CVQ_DIB> normal = Face(RGB(170, 175, 185), RGB(230, 232, 240), RGB(90, 95, 105));
    const SmartPointer<CVQ_DIB> hover = Face(RGB(150, 190, 235), RGB(210, 230, 250), RGB(60, 90, 140));
    // Here the edge colours are swapped, the darker one above and to the left, which makes the
    // face look sunk.
    const SmartPointer<CVQ_DIB> pressed = Face(RGB(60, 90, 150), RGB(30, 50, 90), RGB(120, 150, 200));
    const RECT all = {0, 0, w, h};
    int i = 0;
    for (const State& s : states) {
        CVQ_UniButton b;
        MakeButton(b, parent, VQB_STATUS, 0, s.name, w, h);
        b.SetStateDIB(VQB_DIB_STANDARD, normal.Get(), &all);
        b.SetMouseOverDIB(hover.Get(), &all);
        b.SetStateDIB(VQB_DIB_PRESSED, pressed.Get(), &all);
        b.SetColors(RGB(20, 20, 30), RGB(255, 255, 255), RGB(0, 40, 120), 0xFFFFFFFF, RGB(90, 90, 90));
        b.SetState((b.GetState() | s.set) & ~s.clear);
        // Each state is rendered on a canvas of its own, because the client rectangle starts at 0,
        // 0; the result is then copied to its place on the sheet.
        Canvas one(w, h, RGB(40, 40, 48));
        CVQControlRC rc;
        rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
        b.RenderState(one.Cdc(), &all, &rc);
        ::BitBlt(sheet.Dc(), gap + i * (w + gap), gap, w, h, one.Dc(), 0, 0, SRCCOPY);
        ++i;
    }
    EXPECT_FALSE(sheet.SavePng("button_states.png").empty());
    // The disabled face is the grey of the normal one.
    const int grey = (170 + 175 + 185) / 3;
    // The disabled state is tile 4, so x is 8 + 4 * 88 + 6 = 366. The mean 530 / 3 is cut to 176,
    // which means the drawing has to round down too.
    EXPECT_EQ(RGB(grey, grey, grey), sheet.Pixel(gap + 4 * (w + gap) + 6, gap + 20));
}

TEST_F(CButtonDrawTest, WindowPaintShowsTheLook) {
    Make();
    Cut(button, VQB_DIB_STANDARD, kStandard);
    button.Redraw(TRUE);
    // UpdateWindow has the pending paint done at once. No message loop runs in this test, so
    // without it the pixel could be read before the button was painted.
    button.UpdateWindow();
    HDC screen = ::GetDC(button.m_hWnd);
    const COLORREF painted = ::GetPixel(screen, 5, 5);
    ::ReleaseDC(button.m_hWnd, screen);
    EXPECT_EQ(kStandard, painted);
}

// Deletes the button once its background is drawn.
class CDeleteOnBackground : public CVQ_UniButtonListener {
public:
    void OnUniButtonBackgroundDrawn(CVQ_Sender*, CDC*, RECT*) override { killer.Kill(); }
    CButtonKiller killer;
};

// Runs the deletion once through RenderState and once through the window's own painting. b is a
// reference to the killer's pointer, so the test sees the deletion as a null b.
TEST_F(CButtonDrawTest, ListenerDeletingTheButtonWhileItDrawsEndsTheDrawing) {
    for (bool ownWindow : {false, true}) {
        CDeleteOnBackground listener;
        CVQ_UniButton*& b = listener.killer.button;
        b = new CVQ_UniButton;
        MakeButton(*b, parent, 0, 0, "", kW, kH);
        Cut(*b, VQB_DIB_STANDARD, kStandard);
        // With the focus bit set a frame would follow the background. Pixel (1, 0) has an odd sum
        // and would turn white, so finding kStandard there proves that drawing stopped.
        b->SetState(b->GetState() | VQB_STATE_FOCUSED);
        Listeners(*b).AddListener(&listener, 0);
        // The handle is saved because b may be gone afterwards; both the forced paint and the last
        // check go through it.
        const HWND window = b->m_hWnd;
        Canvas canvas(kW, kH, kFill);
        if (ownWindow) {
            b->Redraw(TRUE);
            ::UpdateWindow(window);
        } else {
            Draw(*b, canvas);
            // The background was drawn, but no focus frame after the button was gone.
            EXPECT_EQ(kStandard, canvas.Pixel(1, 0));
        }
        EXPECT_EQ(nullptr, b) << ownWindow;
        EXPECT_FALSE(::IsWindow(window)) << ownWindow;
    }
}

} // namespace
