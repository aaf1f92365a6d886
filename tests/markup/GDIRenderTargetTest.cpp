/*
 * Compares the GDI render target with plain GDI calls on a picture in memory. Expected sizes come
 * from DrawTextA with a font built from the same format, and drawn output is checked by counting
 * pixels or by finding the bounds of the ink. Each measuring test runs drawText with DT_CALCRECT,
 * which fills the rectangle and the descent without drawing. The tests also check that the target
 * reuses its fonts and leaves the DC's font and MFC wrapper as they were.
 */
#include "MarkupTestSupport.h"

#include "gui/markup/GDIRenderTarget.h"

#include <gtest/gtest.h>

namespace {

// A negative height asks GDI for the character height rather than the cell height; the remaining
// fields keep their defaults.
EntityFormat Format(EntityColor color, int weight = 400) {
    EntityFormat f;
    f.height = -20;
    f.weight = weight;
    f.color = color;
    return f;
}

// What DrawTextA measures with the font of the format, made the same way.
SIZE MeasuredByGDI(HDC dc, const std::string& text, const EntityFormat& f, UINT flags,
                   int* descent = nullptr) {
    HFONT font = ::CreateFontA(f.height, f.width, f.escapement, f.orientation, f.weight, f.italic,
                               f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision,
                               f.quality, f.pitchAndFamily, f.face.c_str());
    // The previous font is selected again before the delete, because a font must not be deleted
    // while it is selected into a DC.
    HGDIOBJ previous = ::SelectObject(dc, font);
    RECT r = {0, 0, 0, 0};
    ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, flags | DT_CALCRECT);
    TEXTMETRICA tm;
    ::GetTextMetricsA(dc, &tm);
    // The metrics describe the font currently selected, so they are read before the old one goes
    // back.
    if (descent) *descent = tm.tmDescent;
    ::SelectObject(dc, previous);
    ::DeleteObject(font);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// Smoothed glyph edges blend into the white background, so the limits accept strong red only and
// do not ask for an exact colour.
int Reddish(const MemoryPicture& p) {
    return p.CountPixels([](int r, int g, int b) { return r > 160 && g < 90 && b < 90; });
}

} // namespace

TEST(GDIRenderTarget, MeasuresLikeDrawTextWithoutPrefixes) {
    MemoryPicture picture(200, 60);
    for (bool alpha : {false, true}) {
        GDIRenderTarget target(picture.GetHDC(), alpha);
        // "&&x" would shrink if prefixes were processed, the empty text must still give GDI's own
        // result, and the tab is measured as DrawTextA does without tab expansion.
        for (const char* text : {"Wide words", "&&x", "", "a\tb"}) {
            const EntityFormat f = Format(EntityColor(255, 0, 0));
            RECT r = {0, 0, 0, 0};
            // Starts at an impossible value, so a target that never sets the descent is noticed.
            int descent = -1;
            SIZE size = target.drawText(text, f, r, descent, DT_CALCRECT);
            int expectedDescent = 0;
            SIZE expected = MeasuredByGDI(picture.GetHDC(), text, f, DT_NOPREFIX, &expectedDescent);
            EXPECT_EQ(expected.cx, size.cx) << text;
            EXPECT_EQ(expected.cy, size.cy) << text;
            EXPECT_EQ(expected.cx, r.right - r.left) << text;
            EXPECT_EQ(expectedDescent, descent) << text;
        }
    }
    // Measuring draws nothing, also on an alpha target.
    EXPECT_EQ(0, picture.CountPixels([](int r, int g, int b) { return r != 255 || g != 255 || b != 255; }));
    // "&&" keeps both ampersands.
    GDIRenderTarget target(picture.GetHDC(), false);
    RECT r = {0, 0, 0, 0};
    int descent = 0;
    SIZE both = target.drawText("&&", Format(EntityColor()), r, descent, DT_CALCRECT);
    // With flags 0 GDI reads "&&" as one literal ampersand, which makes its result narrower than
    // the target's.
    EXPECT_GT(both.cx, MeasuredByGDI(picture.GetHDC(), "&&", Format(EntityColor()), 0).cx);
}

TEST(GDIRenderTarget, DrawsInTheFormatsColourAndRestoresTheDC) {
    for (bool alpha : {false, true}) {
        MemoryPicture picture(200, 60);
        HGDIOBJ font = ::GetCurrentObject(picture.GetHDC(), OBJ_FONT);
        {
            // The target is destroyed before the pixels are read, so anything it finishes at the
            // end is included.
            GDIRenderTarget target(picture.GetHDC(), alpha);
            RECT r = {10, 10, 190, 50};
            int descent = 0;
            target.drawText("Red text", Format(EntityColor(255, 0, 0)), r, descent, 0);
            EXPECT_EQ(font, ::GetCurrentObject(picture.GetHDC(), OBJ_FONT));
            EXPECT_EQ(TRANSPARENT, ::GetBkMode(picture.GetHDC()));
        }
        EXPECT_GT(Reddish(picture), 10) << alpha;
        RECT ink = picture.InkBounds(RGB(255, 255, 255));
        // The ink must start inside the rectangle, whose left and top are both 10.
        EXPECT_GE(ink.left, 10);
        EXPECT_GE(ink.top, 10);
    }
}

TEST(GDIRenderTarget, FillsRectanglesAndSurvivesAMissingDC) {
    MemoryPicture picture(20, 20);
    GDIRenderTarget target(picture.GetHDC(), false);
    // Right and bottom are exclusive: columns 2 to 11 and rows 3 to 7 are filled, so 11,7 is the
    // last coloured pixel.
    target.fillRect(2, 3, 12, 8, EntityColor(10, 20, 30));
    EXPECT_EQ(RGB(10, 20, 30), picture.Pixel(2, 3));
    EXPECT_EQ(RGB(10, 20, 30), picture.Pixel(11, 7));
    EXPECT_EQ(RGB(255, 255, 255), picture.Pixel(12, 7));
    EXPECT_EQ(RGB(255, 255, 255), picture.Pixel(11, 8));

    // With no DC there is nothing to measure, and the size of the given rectangle comes back: 4 -
    // 1 = 3 and 8 - 2 = 6.
    GDIRenderTarget none(nullptr, false);
    none.fillRect(0, 0, 5, 5, EntityColor());
    RECT r = {1, 2, 4, 8};
    int descent = 0;
    SIZE size = none.drawText("x", EntityFormat(), r, descent, DT_CALCRECT);
    EXPECT_EQ(3, size.cx);
    EXPECT_EQ(6, size.cy);
}

// Colour is not part of what makes a font, so the first two formats share one. The bold weight and
// the other face add one each, which gives 3.
TEST(GDIRenderTarget, MakesOneFontPerDescription) {
    MemoryPicture picture(100, 40);
    GDIRenderTarget target(picture.GetHDC(), false);
    RECT r = {0, 0, 0, 0};
    int descent = 0;
    target.drawText("a", Format(EntityColor(1, 2, 3)), r, descent, DT_CALCRECT);
    target.drawText("b", Format(EntityColor(4, 5, 6)), r, descent, DT_CALCRECT);
    EXPECT_EQ(1u, target.GetFontCount());
    target.drawText("c", Format(EntityColor(), 700), r, descent, DT_CALCRECT);
    EntityFormat other = Format(EntityColor());
    other.face = "Courier New";
    target.drawText("d", other, r, descent, DT_CALCRECT);
    EXPECT_EQ(3u, target.GetFontCount());
    // A bold word is measured with the bold font, not a cached plain one.
    r = RECT{0, 0, 0, 0};
    SIZE bold = target.drawText("Wide words", Format(EntityColor(), 700), r, descent, DT_CALCRECT);
    EXPECT_EQ(MeasuredByGDI(picture.GetHDC(), "Wide words", Format(EntityColor(), 700), DT_NOPREFIX).cx,
              bold.cx);
}

TEST(GDIRenderTarget, RepeatedMeasuresAndBlanksGiveTheSameOutput) {
    MemoryPicture picture(100, 40);
    // Attach enters the handle in MFC's handle map, where CDC::FromHandle finds it. A target that
    // attached and detached the same handle itself would remove that entry.
    CDC owner;
    owner.Attach(picture.GetHDC());
    {
        GDIRenderTarget target(picture.GetHDC(), false);
        int descent = 0;
        // The second pass repeats the same text and format, so a remembered measurement has to
        // fill the size and the rectangle just like a fresh one.
        for (int i = 0; i < 2; ++i) {
            RECT r = {0, 0, 0, 0};
            SIZE size = target.drawText("again", Format(EntityColor()), r, descent, DT_CALCRECT);
            SIZE expected = MeasuredByGDI(picture.GetHDC(), "again", Format(EntityColor()), DT_NOPREFIX);
            EXPECT_EQ(expected.cx, size.cx);
            EXPECT_EQ(expected.cy, r.bottom);
        }
        // A rectangle that is not empty is measured from where it stands.
        RECT placed = {5, 7, 5, 7};
        target.drawText("again", Format(EntityColor()), placed, descent, DT_CALCRECT);
        EXPECT_EQ(5, placed.left);
        EXPECT_EQ(7, placed.top);

        RECT r = {10, 5, 90, 35};
        target.drawText("   ", Format(EntityColor()), r, descent, 0);
        // Blanks leave no ink, so the bounds are empty. With an underline the same text does leave
        // ink, so blanks cannot simply be skipped for every format.
        EXPECT_EQ(0, picture.InkBounds(RGB(255, 255, 255)).right);
        EntityFormat underlined = Format(EntityColor());
        underlined.underline = 1;
        target.drawText("   ", underlined, r, descent, 0);
        EXPECT_GT(picture.InkBounds(RGB(255, 255, 255)).right, 0);
    }
    // The DC's own CDC stays the one its handle maps to.
    EXPECT_EQ(&owner, CDC::FromHandle(picture.GetHDC()));
    // The destructor of CDC deletes a handle it still holds, and this DC belongs to the picture.
    owner.Detach();
}
