// The colour chart: the cursor-to-value mapping, drags, double clicks, the change message and creation
// from a template record.
#include "gui/controls/colorchart/VQ_FarbTafelCtrl.h"
#include "tests/controls/colorframe/ColourTestSupport.h"
#include "tests/support/DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

using colour_tests::CColourHost;
using colour_tests::CountPosted;

namespace {

// The style has no border, so the chart's client area is exactly width by height and the expected
// values can be worked out from those two numbers. RECT holds edges, hence the added offset of 10.
FarbTafelCtrlOptions Record(CWnd* parent, int width, int height) {
    FarbTafelCtrlOptions o;
    o.options = VQFTC_OPTION_CREATE;
    o.parent = parent;
    o.id = 900;
    o.style = WS_CHILD | WS_VISIBLE;
    o.rect = RECT{10, 10, 10 + width, 10 + height};
    return o;
}

// Sends the press alone. The drag it starts lasts until the test sends WM_LBUTTONUP itself.
void Click(CVQ_FarbTafelCtrl& chart, int x, int y) {
    ::SendMessageA(chart.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

} // namespace

// A value is the pixel's share of the full window size, cut to a whole number, so the last pixel
// stays just below the maximum.
TEST(ColorChart, CursorMapsLinearlyOntoTheRanges) {
    CColourHost host;
    CVQ_FarbTafelCtrl chart;
    FarbTafelCtrlOptions o = Record(&host, 256, 100);
    ASSERT_TRUE(chart.CreateFromTemplate(&o));
    chart.SetRanges(0, 255, 0, 1000);
    // Empties the queue, so that the final count covers the clicks below and nothing posted during
    // set-up.
    CountPosted(host.GetSafeHwnd(), VQ_WM_FARBTAFEL_CHANGED);
    struct Case {
        int x, y, valueX, valueY;
    };
    // For x = 128 of 256 over 0..255: 128 * 255 / 256 = 127.5, cut to 127. The y axis runs
    // upwards: y = 25 of 100 is 75 hundredths of 1000, so 750, and y = 100 gives the minimum.
    const Case cases[] = {{128, 50, 127, 500}, {0, 100, 0, 0}, {255, 0, 254, 1000}, {64, 25, 63, 750}};
    for (const Case& c : cases) {
        Click(chart, c.x, c.y);
        int x, y;
        chart.GetValue(&x, &y);
        EXPECT_EQ(c.valueX, x) << c.x;
        EXPECT_EQ(c.valueY, y) << c.y;
        ::SendMessageA(chart.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
    }
    // One message for each of the four presses; the releases at the same points add none.
    EXPECT_EQ(4, CountPosted(host.GetSafeHwnd(), VQ_WM_FARBTAFEL_CHANGED));
}

TEST(ColorChart, DragStopsAtTheLastPixelAndOnlyChangesPost) {
    CColourHost host;
    CVQ_FarbTafelCtrl chart;
    FarbTafelCtrlOptions o = Record(&host, 256, 50);
    ASSERT_TRUE(chart.CreateFromTemplate(&o));
    chart.SetRanges(0, 255, 0, 255);
    const HWND hwnd = chart.GetSafeHwnd();
    Click(chart, 100, 10);
    // Drops the message of the press, so the counts below belong to the moves.
    CountPosted(host.GetSafeHwnd(), VQ_WM_FARBTAFEL_CHANGED);
    ::SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 10));
    // A move to the pressed pixel leaves the cursor where it is and posts nothing.
    EXPECT_EQ(0, CountPosted(host.GetSafeHwnd(), VQ_WM_FARBTAFEL_CHANGED));
    ::SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1000, 10));
    // 1000 is limited to 255, the last pixel of a chart 256 wide.
    EXPECT_EQ(255, chart.GetCursor().x);
    EXPECT_EQ(1, CountPosted(host.GetSafeHwnd(), VQ_WM_FARBTAFEL_CHANGED));
    ::SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1200, 10));
    // 1200 is limited to the same pixel 255, so there is no change to report.
    EXPECT_EQ(0, CountPosted(host.GetSafeHwnd(), VQ_WM_FARBTAFEL_CHANGED));
    ::SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(1200, 10));
    // Moves without a press do nothing.
    ::SendMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    EXPECT_EQ(255, chart.GetCursor().x);
}

// The click point (3, 3) plays no part: the cursor goes to where the default lies. 50 of 0..100 on
// 200 pixels is x = 100, and 25 on 100 pixels counted from the bottom is y = 75.
TEST(ColorChart, DoubleClickAlwaysPostsAndRestoresTheDefault) {
    CColourHost host;
    CVQ_FarbTafelCtrl chart;
    FarbTafelCtrlOptions o = Record(&host, 200, 100);
    ASSERT_TRUE(chart.CreateFromTemplate(&o));
    chart.SetRanges(0, 100, 0, 100);
    chart.SetDefault(50, 25);
    // The second round starts with the default already set and must still post its message.
    for (int i = 0; i < 2; ++i) {
        ::SendMessageA(chart.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
        EXPECT_EQ(1, CountPosted(host.GetSafeHwnd(), VQ_WM_FARBTAFEL_CHANGED));
        int x, y;
        chart.GetValue(&x, &y);
        EXPECT_EQ(50, x);
        EXPECT_EQ(25, y);
        EXPECT_EQ(100, chart.GetCursor().x);
        EXPECT_EQ(75, chart.GetCursor().y);
    }
}

// The static has its size before the chart takes it over, so no WM_SIZE reaches the chart; the
// mapping has to work with the window's size all the same.
TEST(ColorChart, SubclassedChartsFirstClickMapsWithoutASizeMessage) {
    CColourHost host;
    CVQ_FarbTafelCtrl chart;
    FarbTafelCtrlOptions o = Record(&host, 256, 20);
    // With both bits set the existing dialog item is taken over and the record's rectangle goes
    // unused. The item is 256 wide too, so x = 128 again gives 127.
    o.options = VQFTC_OPTION_SUBCLASS | VQFTC_OPTION_CREATE;
    o.id = CColourHost::kItemId;
    ASSERT_TRUE(chart.CreateFromTemplate(&o));
    EXPECT_EQ(host.Item(), chart.GetSafeHwnd());
    chart.SetRanges(0, 255, 0, 255);
    Click(chart, 128, 10);
    int x, y;
    chart.GetValue(&x, &y);
    EXPECT_EQ(127, x);
    ::SendMessageA(chart.GetSafeHwnd(), WM_LBUTTONUP, 0, 0);
    // Gives the static back to its own window procedure before the chart object ends; the window
    // belongs to the host.
    chart.UnsubclassWindow();
}

TEST(ColorChart, EmptyRangeOrSizeGivesTheMinimum) {
    CColourHost host;
    CVQ_FarbTafelCtrl chart;
    // With no width or height there is nothing to divide the click position by, so both values
    // fall back to their minimum.
    FarbTafelCtrlOptions o = Record(&host, 0, 0);
    ASSERT_TRUE(chart.CreateFromTemplate(&o));
    chart.SetRanges(5, 90, -3, 7);
    Click(chart, 4, 4);
    int x, y;
    chart.GetValue(&x, &y);
    EXPECT_EQ(5, x);
    EXPECT_EQ(-3, y);
    // The opposite case: minimum and maximum are equal, so the default has no share of the range
    // and the cursor's x becomes 0.
    chart.SetRanges(9, 9, 4, 4);
    chart.SetDefault(9, 4);
    ::SendMessageA(chart.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
    EXPECT_EQ(0, chart.GetCursor().x);
    ::SendMessageA(chart.GetSafeHwnd(), WM_LBUTTONUP, 0, 0);
}

TEST(ColorChart, BitmapSizeFlagFitsTheWindowAndBadPlacementsAreRefused) {
    CColourHost host;
    CVQ_DIB skin;
    colour_tests::MakeSolidImage(&skin, 64, 48, RGB(10, 200, 30));
    CVQ_FarbTafelCtrl chart;
    FarbTafelCtrlOptions o = Record(&host, 20, 20);
    o.options |= VQFTC_OPTION_INIT;
    o.backgroundDib = &skin;
    // The placement is 40 by 30 and, with the bitmap size flag, replaces the 20 by 20 of the
    // record. The window's corner stays at (10, 10).
    o.placement = RECT{4, 4, 44, 34};
    o.flags = VQFTC_FLAG_BITMAPSIZE;
    ASSERT_TRUE(chart.CreateFromTemplate(&o));
    RECT window;
    chart.GetWindowRect(&window);
    host.ScreenToClient(&window);
    EXPECT_EQ(10, window.left);
    EXPECT_EQ(10, window.top);
    EXPECT_EQ(40, window.right - window.left);
    EXPECT_EQ(30, window.bottom - window.top);
    Canvas canvas(40, 30);
    chart.PaintChart(canvas.Cdc());
    EXPECT_EQ(RGB(10, 200, 30), canvas.Pixel(20, 15));
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(1, 0)); // the cross at the cursor (0, 0), cut at the chart edge
    // Outside or empty placements keep the chart.
    RECT outside = {30, 30, 80, 80};
    // This rectangle reaches past the 64 by 48 image. The refusal has to come before the old chart
    // is dropped, as the width check below shows.
    EXPECT_FALSE(chart.SetChartBitmap(&skin, &outside));
    EXPECT_FALSE(chart.SetChartBitmap(&skin, nullptr));
    EXPECT_EQ(40, chart.GetChartBitmap().GetWidth());
    CVQ_FarbTafelCtrl refused;
    o.placement = RECT{0, 0, 0, 0};
    // An empty placement makes the whole creation fail, not just the picture.
    EXPECT_FALSE(refused.CreateFromTemplate(&o));
}

// The cursor for a value over ranges up to the whole int range, and for values beyond the range (which
// keep the side they lie on instead of wrapping).
TEST(ColorChart, CursorFromValueOverWideRanges) {
    CColourHost host;
    CVQ_FarbTafelCtrl chart;
    FarbTafelCtrlOptions o = Record(&host, 256, 100);
    ASSERT_TRUE(chart.CreateFromTemplate(&o));
    struct Case {
        int minimum, maximum, value;
        LONG x, y;
    };
    // The full int range spans 2^32 - 1, which does not fit an int, so the distance needs a wider
    // type. The share is cut before y is turned round: 127 of 255 on 100 pixels is 49.8, cut to
    // 49, so y = 51. The maximum lands on 256, one past the last pixel a drag can reach. INT_MAX
    // over 0..10 would be far beyond a LONG and stops at its limits, with y on the opposite side.
    const Case cases[] = {
        {INT_MIN, INT_MAX, 0, 128, 50},
        {-2000000000, 2000000000, 0, 128, 50},
        {INT_MIN, INT_MAX, INT_MIN, 0, 100},
        {INT_MIN, INT_MAX, INT_MAX, 256, 0},
        {0, 255, 127, 127, 51},
        {-100, 100, -50, 64, 75},
        {0, 10, INT_MAX, INT_MAX, INT_MIN},
        {0, 10, INT_MIN, INT_MIN, INT_MAX},
    };
    for (const Case& c : cases) {
        chart.SetRanges(c.minimum, c.maximum, c.minimum, c.maximum);
        // The cursor is moved through the default and a double click, since that path turns values
        // into pixels.
        chart.SetDefault(c.value, c.value);
        ::SendMessageA(chart.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
        EXPECT_EQ(c.x, chart.GetCursor().x) << c.minimum << ".." << c.maximum << " at " << c.value;
        EXPECT_EQ(c.y, chart.GetCursor().y) << c.minimum << ".." << c.maximum << " at " << c.value;
    }
    ::SendMessageA(chart.GetSafeHwnd(), WM_LBUTTONUP, 0, 0);
}
