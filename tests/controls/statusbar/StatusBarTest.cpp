#include "gui/controls/statusbar/VQ_StatusBarCtrl.h"

#include "tests/support/DrawingTestSupport.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kColours[VQSBC_COLOR_COUNT] = {RGB(1, 1, 1),    RGB(250, 250, 0), RGB(20, 40, 60),
                                              RGB(200, 0, 0), RGB(0, 200, 0),   RGB(0, 0, 200)};

void DrawPart(CVQ_StatusBarCtrl& bar, Canvas& canvas, UINT part) {
    DRAWITEMSTRUCT info = {};
    info.itemID = part;
    info.hDC = canvas.Dc();
    info.rcItem = RECT{0, 0, canvas.Width(), canvas.Height()};
    bar.DrawItem(&info);
}

} // namespace

TEST(StatusBarTest, ColoursByIndex) {
    CVQ_StatusBarCtrl bar;
    const struct {
        short index;
        COLORREF expected;
    } cases[] = {{0, 0x808080}, {1, 0}, {2, 0xC0C0C0}, {3, 0xFFFFFF}, {4, 0x404040}, {5, 0}, {6, 0xFFFFFFFF},
                 {-1, 0xFFFFFFFF}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, bar.GetStatusColor(c.index)) << c.index;
    ASSERT_EQ(1u, bar.m_texts.size());
}

TEST(StatusBarTest, SkinnedPartsAreSunkenBoxesWithTheirText) {
    CVQ_StatusBarCtrl bar;
    for (int i = 0; i < VQSBC_COLOR_COUNT; ++i)
        bar.m_colors[i] = kColours[i];
    bar.m_texts = {CString("Ready"), CString("")};

    // Outside the skinned mode nothing of ours is drawn.
    Canvas plain(60, 20, RGB(9, 9, 9));
    DrawPart(bar, plain, 0);
    EXPECT_EQ(RGB(9, 9, 9), plain.Pixel(0, 0));

    bar.m_nStatusFlags = VQSBC_FLAG_SKINNED;
    Canvas canvas(60, 20, RGB(9, 9, 9));
    DrawPart(bar, canvas, 0);
    // Dark line left and top, light inner and dark outer lines right and bottom, the interior.
    EXPECT_EQ(kColours[VQSBC_COLOR_DARK_EDGE], canvas.Pixel(0, 10));
    EXPECT_EQ(kColours[VQSBC_COLOR_DARK_EDGE], canvas.Pixel(30, 0));
    EXPECT_EQ(kColours[VQSBC_COLOR_OUTER_DARK], canvas.Pixel(59, 10));
    EXPECT_EQ(kColours[VQSBC_COLOR_OUTER_DARK], canvas.Pixel(30, 19));
    EXPECT_EQ(kColours[VQSBC_COLOR_INNER_LIGHT], canvas.Pixel(58, 10));
    EXPECT_EQ(kColours[VQSBC_COLOR_INNER_LIGHT], canvas.Pixel(30, 18));
    EXPECT_EQ(kColours[VQSBC_COLOR_INTERIOR], canvas.Pixel(1, 1));
    int text = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            text += canvas.Pixel(x, y) == kColours[VQSBC_COLOR_TEXT];
    EXPECT_GT(text, 5);
    // The text keeps its margins: nothing of it in the first four columns.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_NE(kColours[VQSBC_COLOR_TEXT], canvas.Pixel(x, y));

    // A part without a text entry is not drawn at all.
    Canvas missing(60, 20, RGB(9, 9, 9));
    DrawPart(bar, missing, 2);
    EXPECT_EQ(RGB(9, 9, 9), missing.Pixel(0, 0));
    EXPECT_EQ(RGB(9, 9, 9), missing.Pixel(30, 10));
}

TEST(StatusBarTest, SkinnedEraseFillsTheBarWithTheBackground) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "status host", WS_POPUP, 0, 0, 200, 100, NULL, NULL));
    CVQ_StatusBarCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &parent, 4001));
    CRect window;
    bar.GetWindowRect(&window);
    Canvas canvas(window.Width(), window.Height(), RGB(9, 9, 9));
    bar.m_nStatusFlags = VQSBC_FLAG_SKINNED;
    bar.m_colors[VQSBC_COLOR_BACKGROUND] = RGB(30, 60, 90);
    bar.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()), 0);
    EXPECT_EQ(RGB(30, 60, 90), canvas.Pixel(0, 0));
    EXPECT_EQ(RGB(30, 60, 90), canvas.Pixel(window.Width() - 1, window.Height() - 1));
    bar.DestroyWindow();
    parent.DestroyWindow();
}
