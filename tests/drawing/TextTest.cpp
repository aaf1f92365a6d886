#include "tests/support/DrawingTestSupport.h"

#include "gui/graphics/VQGDIPlusText.h"
#include "tests/support/PeakWorkingSet.h"

#include <cmath>

namespace {

const COLORREF kBlue = RGB(0, 0, 255);

// The box around every pixel that differs from the background; empty when none does.
RECT Ink(Canvas& canvas, COLORREF background) {
    RECT box = {canvas.Width(), canvas.Height(), 0, 0};
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixel(x, y) != background) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

struct TestFont {
    TestFont() {
        font.CreateFont(-18, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, "Tahoma");
    }
    CFont font;
};

} // namespace

TEST(RotatePoint, TurnsAboutTheCentreInRadians) {
    const float pi = 3.14159265f;
    struct Case {
        CVQPoint<float> point, centre;
        float angle;
        CVQPoint<float> expected;
    };
    const Case cases[] = {
        {{10, 0}, {0, 0}, pi / 2, {0, 10}},
        {{3, 1}, {1, 1}, pi / 2, {1, 3}},
        {{12, 5}, {2, 5}, pi, {-8, 5}},
        {{4, 7}, {4, 7}, 1.0f, {4, 7}},
    };
    for (const Case& c : cases) {
        CVQPoint<float> result(99, 99);
        CVQPoint<float>& returned = RotatePoint(result, c.centre, c.point, c.angle);
        EXPECT_EQ(&result, &returned);
        EXPECT_NEAR(c.expected.x, result.x, 1e-4) << c.point.x << ", " << c.point.y;
        EXPECT_NEAR(c.expected.y, result.y, 1e-4) << c.point.x << ", " << c.point.y;
    }
}

TEST(AlphaText, RefusesMissingArgumentsAndDrawsNothing) {
    Canvas canvas(60, 30, kBlue);
    TestFont f;
    const RECT rect = {0, 0, 60, 30};
    const RECT empty = {10, 10, 10, 30};
    const RGBAColor<short> red(255, 0, 0, 255);
    EXPECT_FALSE(DrawAlphaText(nullptr, "Text", &rect, &rect, &f.font, DT_LEFT, red));
    EXPECT_FALSE(DrawAlphaText(canvas.Cdc(), "", &rect, &rect, &f.font, DT_LEFT, red));
    EXPECT_FALSE(DrawAlphaText(canvas.Cdc(), nullptr, &rect, &rect, &f.font, DT_LEFT, red));
    EXPECT_FALSE(DrawAlphaText(canvas.Cdc(), "Text", &empty, &rect, &f.font, DT_LEFT, red));
    EXPECT_FALSE(DrawAlphaText(canvas.Cdc(), "Text", &rect, &rect, nullptr, DT_LEFT, red));
    const RECT none = Ink(canvas, kBlue);
    EXPECT_TRUE(::IsRectEmpty(&none));
}

TEST(AlphaText, BlendsTheColourOverTheBackgroundInsideTheControl) {
    Canvas canvas(120, 40, kBlue);
    TestFont f;
    const RECT control = {0, 0, 60, 40};
    const RECT text = {2, 2, 118, 38}; // reaches beyond the control
    ::SetTextAlign(canvas.Dc(), TA_RIGHT);
    ASSERT_TRUE(DrawAlphaText(canvas.Cdc(), "WWWWWWWWWW", &text, &control, &f.font, DT_LEFT | DT_SINGLELINE,
                              RGBAColor<short>(255, 0, 0, 255)));
    EXPECT_EQ(static_cast<UINT>(TA_RIGHT), ::GetTextAlign(canvas.Dc())) << "alignment restored";
    const RECT ink = Ink(canvas, kBlue);
    ASSERT_FALSE(::IsRectEmpty(&ink));
    EXPECT_LE(ink.right, control.right) << "nothing outside the control";
    int red = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const COLORREF c = canvas.Pixel(x, y);
            // Between red and blue: no green, red and blue summing to about 255.
            ASSERT_EQ(0, GetGValue(c)) << x << ", " << y;
            ASSERT_NEAR(255, GetRValue(c) + GetBValue(c), 2) << x << ", " << y;
            red += GetRValue(c) > 200;
        }
    EXPECT_GT(red, 10);
    canvas.SavePng("alpha_text.png");
}

TEST(AlphaText, AHugeRectangleCostsNoMoreThanTheClippedPart) {
    // Laid out in a rectangle of 40000 pixels a side, the text shows as in a small one: the layer is only
    // the part the DC can show.
    TestFont f;
    const RECT small = {2, 2, 118, 38};
    const RECT huge = {2, 2, 40002, 40002};
    const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE;
    const RGBAColor<short> red(255, 0, 0, 255);
    Canvas expected(120, 40, kBlue);
    ASSERT_TRUE(DrawAlphaText(expected.Cdc(), "WWWW", &small, &small, &f.font, format, red));
    const size_t before = PeakWorkingSetBytes();
    ASSERT_GT(before, 0u);
    for (const RECT* control : {&huge, static_cast<const RECT*>(nullptr)}) {
        Canvas canvas(120, 40, kBlue);
        ASSERT_TRUE(DrawAlphaText(canvas.Cdc(), "WWWW", &huge, control, &f.font, format, red));
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                ASSERT_EQ(expected.Pixel(x, y), canvas.Pixel(x, y)) << x << ", " << y;
    }
    EXPECT_LT(PeakWorkingSetBytes(), before + (64u << 20));
}

TEST(RotatedText, TurnsAboutTheControlCentreAndTakesTheDCFontWithoutOne) {
    TestFont f;
    const RECT control = {0, 0, 120, 120};
    const RECT text = {0, 50, 120, 70};
    RECT ink[2];
    for (int i = 0; i < 2; ++i) {
        Canvas canvas(120, 120, RGB(255, 255, 255));
        ASSERT_TRUE(DrawRotatedText(canvas.Cdc(), "HHHHHHHH", &text, &control, &f.font, i * 90,
                                    RGBAColor<short>(0, 0, 0, 255)));
        ink[i] = Ink(canvas, RGB(255, 255, 255));
        ASSERT_FALSE(::IsRectEmpty(&ink[i])) << "angle " << i * 90;
        if (i == 1) canvas.SavePng("rotated_text.png");
    }
    EXPECT_GT(ink[0].right - ink[0].left, ink[0].bottom - ink[0].top);
    EXPECT_GT(ink[1].bottom - ink[1].top, ink[1].right - ink[1].left) << "upright after a quarter turn";
    // The turned text stays around the control's centre.
    EXPECT_NEAR(60, (ink[1].top + ink[1].bottom) / 2, 20);
    EXPECT_NEAR(60, (ink[1].left + ink[1].right) / 2, 20);

    Canvas canvas(120, 120, RGB(255, 255, 255));
    CFont* previous = canvas.Cdc()->SelectObject(&f.font);
    ASSERT_TRUE(
        DrawRotatedText(canvas.Cdc(), "HHHH", &text, &control, nullptr, 0, RGBAColor<short>(0, 0, 0, 255)));
    const RECT withDcFont = Ink(canvas, RGB(255, 255, 255));
    EXPECT_FALSE(::IsRectEmpty(&withDcFont));
    canvas.Cdc()->SelectObject(previous);
    EXPECT_FALSE(
        DrawRotatedText(nullptr, "HHHH", &text, &control, &f.font, 0, RGBAColor<short>(0, 0, 0, 255)));
}
