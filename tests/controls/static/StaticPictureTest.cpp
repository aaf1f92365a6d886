// Statics in their states and an icon's frames side by side, written to a PNG to look at.
#include "StaticTestStatic.h"
#include "StaticTestSupport.h"
#include "tests/support/DrawingTestSupport.h"

#include <vector>

using namespace static_tests;

namespace {

// Four 16 x 16 frames: a coloured square each, with a magenta corner that is not drawn.
void MakeFrames(CVQ_DIB* dib) {
    // One colour per frame, picked by x / 16.
    const COLORREF colours[] = {RGB(230, 60, 40), RGB(240, 200, 30), RGB(40, 180, 70), RGB(40, 90, 220)};
    dib->Create(64, 16, 24, 0);
    for (int y = 0; y < 16; ++y) {
        BYTE* row = dib->GetScanLine(y);
        for (int x = 0; x < 64; ++x) {
            const int local = x % 16;
            COLORREF c = colours[x / 16];
            // A triangle in the top left corner of each frame, in the colour that transparent
            // drawing leaves out.
            if (local + y < 5) c = RGB(255, 0, 255);
            // Comes after the magenta and so overrides it along the border. What stays magenta is
            // six pixels per frame, from (1, 1) to (3, 1) and (1, 3).
            if (local == 0 || y == 0 || local == 15 || y == 15) c = RGB(20, 20, 20);
            // The row takes blue, green, red, the reverse of the order in RGB().
            row[x * 3] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
}

// A bevelled button-like skin, 30 x 20.
void MakeSkin(CVQ_DIB* dib) {
    dib->Create(30, 20, 24, 0);
    for (int y = 0; y < 20; ++y) {
        BYTE* row = dib->GetScanLine(y);
        for (int x = 0; x < 30; ++x) {
            // Three pixels on each side: columns 0 to 2 and 27 to 29, rows 0 to 2 and 17 to 19.
            const bool edge = x < 3 || x >= 27 || y < 3 || y >= 17;
            // The edge runs from 90 in row 0 to 166 in row 19, the inside from 176 to 202, so the
            // casts lose nothing and v - 30 stays positive.
            const BYTE v = edge ? static_cast<BYTE>(90 + 4 * y) : static_cast<BYTE>(170 + 2 * y);
            row[x * 3] = v;
            row[x * 3 + 1] = static_cast<BYTE>(v - 30);
            row[x * 3 + 2] = static_cast<BYTE>(v / 2);
        }
    }
}

// Gives the icon a 16 x 16 place that the test moves between draws, so one control can paint its
// frames side by side.
class CIconPainter : public CVQAnimatedIconControlListener {
public:
    bool OnAnimatedIconQueryRect(CVQ_Sender*, RECT* rect) override {
        *rect = RECT{x, y, x + 16, y + 16};
        return true;
    }
    int x = 0;
    int y = 0;
};

TEST(StaticPicture, StatesAndIconFramesSideBySide) {
    CHostWindow host;
    Canvas canvas(420, 170, RGB(255, 255, 255));
    struct Row {
        UINT flags;
        const char* text;
        int state; // 0 normal, 1 active, 2 disabled
    };
    const Row rows[] = {{VQS_USER_BACKGRND | VQS_TEXTALIGN_CENTER, "Normal", 0},
                        {VQS_USER_BACKGRND | VQS_TEXTALIGN_CENTER, "Active", 1},
                        {VQS_USER_BACKGRND | VQS_TEXTALIGN_CENTER, "Disabled", 2},
                        {VQS_BLACK_BACKGRND | VQS_3DTEXT, "3D text", 0},
                        {VQS_TEXTALIGN_LEFT, "Left", 0},
                        {VQS_MULTILINE | VQS_TEXTALIGN_CENTER, "Two words wrapped", 0},
                        {VQS_GENERIC_GRAPHICS | VQS_TEXTALIGN_CENTER, "Skin", 0},
                        {VQS_DRAW_PATH_TEXT | VQS_TEXTALIGN_LEFT, "C:\\a\\long\\path\\file.txt", 0},
                        {VQS_FLG_MARKUPTEXTFORMAT, "Mark <bold>up</bold>", 0}};
    CVQ_DIB skin;
    MakeSkin(&skin);
    int index = 0;
    for (const Row& row : rows) {
        // Four cells to a row, 104 x 40 apart for statics of 100 x 36. Index 5 goes to column 1 of
        // row 1, at (108, 44).
        const int x = 4 + (index % 4) * 104;
        const int y = 4 + (index / 4) * 40;
        CTestStatic s;
        // The statics are created at the same spot of the host. Where each one appears in the
        // picture is decided by the blit further down, and each is destroyed before the next is
        // made.
        ASSERT_TRUE(s.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 36), &host, 1500 + index));
        s.Init(1500 + index, row.text, 16, RGB(250, 250, 250), row.flags, nullptr, nullptr, true);
        s.SetBkColor(RGB(40, 70, 120));
        s.SetColor(RGB(255, 210, 60), VQS_COLOR_ACTIVE);
        s.SetColor(RGB(150, 150, 160), VQS_COLOR_DISABLED);
        // The skin is bluish and fairly light, so its text gets a dark colour. The margins of 4
        // enclose the 3-pixel bevel.
        if (row.flags & VQS_GENERIC_GRAPHICS) {
            s.SetColor(RGB(20, 20, 60), VQS_COLOR_TEXT);
            s.SetGenericDrawing(RECT{4, 4, 4, 4}, VQS_GENERIC_GENERATE);
            EXPECT_TRUE(s.SetBackgroundDIB(&skin, RECT{0, 0, 30, 20}));
        }
        if (row.state == 1) s.SetActive(true);
        if (row.state == 2) s.SetDisabledState(true);
        // The colours and the state were changed after Init, so the picture has to be painted
        // anew.
        s.Redraw(false);
        s.DrawControl(canvas.Cdc());
        const RECT target = {x, y, x + 100, y + 36};
        s.GetControlRC().BlitMode(canvas.Cdc(), &target, 0, 255);
        ++index;
    }

    CVQ_DIB frames;
    MakeFrames(&frames);
    CVQAnimatedIconControl icon(nullptr);
    CIconPainter painter;
    icon.AddListener(&painter, 0);
    const RECT whole = {0, 0, 64, 16};
    ASSERT_TRUE(icon.SetIconDIB(&frames, &whole, 4, VQICON_FLG_DRAW_TRANSPARENT));
    for (UINT frame = 0; frame < 4; ++frame) {
        // A step of 24 leaves 8 white pixels between frames.
        painter.x = 4 + static_cast<int>(frame) * 24;
        painter.y = 130;
        icon.SetIconIndex(frame);
        icon.DrawIconToDC(canvas.Cdc());
    }
    // Pixel (1, 1) of frame 0 is magenta in the strip, so the white of the canvas must still be
    // there. The next check reads the middle of frame 3, which starts at x = 76.
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(4 + 1, 130 + 1)); // the magenta corner was left out
    EXPECT_EQ(RGB(40, 90, 220), canvas.Pixel(4 + 3 * 24 + 8, 130 + 8));
    // The markup static wrote dark text on its grey.
    int dark = 0;
    // The markup row has index 8, which puts it in column 0 of row 2 at (4, 84); the loops cover
    // exactly its 100 x 36 pixels.
    for (int y = 84; y < 120; ++y)
        for (int x = 4; x < 104; ++x)
            if (ColoursNear(RGB(0, 0, 0), canvas.Pixel(x, y), 60)) ++dark;
    EXPECT_GT(dark, 10);
    // An empty answer counts as a picture that was not written.
    EXPECT_FALSE(canvas.SavePng("static_states.png").empty());
}

} // namespace
