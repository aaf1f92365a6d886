/*
 * Takes CVQMarkupTextDocument from caption to pixels and checks the stages between. SetText wraps
 * plain text in markup before parsing, Parse takes markup as it is, and both return 0 on success.
 * GetRoot gives the parsed tree, while GetLaidOut gives the block and lines that drawing builds
 * from it. A test therefore sets the text, draws with DrawInto, and then reads Lines or the
 * picture.
 */
#include "MarkupTestSupport.h"

#include "gui/markup/DefaultException.h"
#include "gui/markup/FormattingEntity.h"
#include "gui/markup/GDIRenderTarget.h"
#include "gui/markup/SimpleString.h"
#include "gui/markup/VQMarkupTextDocument.h"
#include "tests/support/PeakWorkingSet.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

SmartPointer<LOGFONTA> Font(int height, const char* face) {
    // The parentheses zero the structure, so the copy below, one byte short of the field, always
    // leaves a terminator.
    SmartPointer<LOGFONTA> font(new LOGFONTA());
    font->lfHeight = height;
    std::strncpy(font->lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

// Draws the document into a fresh white picture through a rendering context.
void DrawInto(CVQMarkupTextDocument& document, MemoryPicture& picture, const RECT& rect,
              bool transparent = false) {
    // Clears what an earlier draw left, so one picture can serve several draws in a test.
    picture.Fill(kWhite);
    CDC dc;
    dc.Attach(picture.GetHDC());
    FakeMemoryRC rc;
    rc.dc = &dc;
    rc.transparent = transparent;
    document.Draw(&rc, rect);
    // The picture owns the DC and deletes it; the CDC has to let go of the handle before it is
    // destroyed.
    dc.Detach();
}

// The words of the laid-out tree, line by line.
std::vector<std::vector<std::string>> Lines(const CVQMarkupTextDocument& document) {
    std::vector<std::vector<std::string>> lines;
    SmartPointer<IGraphicalEntity> laidOut = document.GetLaidOut();
    // Before the first layout there is no tree, and the result is an empty list.
    if (!laidOut || !laidOut->getChildCount()) return lines;
    // Takes the first child as the block of lines, which holds for captions without a nested
    // container, since the formatter places those before the block.
    SmartPointer<IGraphicalEntity> block = laidOut->getChild(0);
    for (unsigned l = 0; l < block->getChildCount(); ++l) {
        lines.emplace_back();
        SmartPointer<IGraphicalEntity> line = block->getChild(l);
        for (unsigned i = 0; i < line->getChildCount(); ++i)
            lines.back().push_back(SmartPointer<SimpleString>(line->getChild(i))->getText());
    }
    return lines;
}

// Width of the text as the document's words measure it (no font given: the wrapping's defaults).
int MeasuredWidth(HDC dc, const std::string& text) {
    // Uses the real GDI target with the face and height that SetText writes when it gets no font.
    // The result is therefore comparable with captions set without a font, and not with others.
    GDIRenderTarget target(dc, false);
    EntityFormat f;
    f.face = "Zevra Corpid";
    f.height = 14;
    RECT r = {0, 0, 0, 0};
    int descent = 0;
    return target.drawText(text, f, r, descent, DT_CALCRECT).cx;
}

} // namespace

// Compares the exact markup, spaces included. Centre wins when DT_CENTER and DT_RIGHT are both
// set, DT_BOTTOM is joined to a horizontal alignment with a bar, and the other flags used here
// leave no trace. The text goes in unescaped: wrapping "a<b" works here because nothing parses it.
TEST(MarkupTextDocument, WrapsPlainTextIntoATextBlock) {
    struct Case {
        const char* text;
        UINT flags;
        SmartPointer<LOGFONTA> font;
        const char* markup;
    } cases[] = {
        {"OK", DT_CENTER | DT_VCENTER | DT_SINGLELINE, SmartPointer<LOGFONTA>(),
         "<textblock fontfamily=\"Zevra Corpid\" fontsize=\"14\" textalignment=\"center\" >OK</textblock>"},
        {"OK", 0, SmartPointer<LOGFONTA>(),
         "<textblock fontfamily=\"Zevra Corpid\" fontsize=\"14\"  >OK</textblock>"},
        {"a<b", DT_RIGHT | DT_BOTTOM, Font(-11, "Tahoma"),
         "<textblock fontfamily=\"Tahoma\" fontsize=\"-11\" textalignment=\"right|bottom\" >a<b</textblock>"},
        {"", DT_BOTTOM | DT_WORDBREAK, Font(20, "Arial"),
         "<textblock fontfamily=\"Arial\" fontsize=\"20\" textalignment=\"bottom\" ></textblock>"},
        {"x", DT_CENTER | DT_RIGHT | DT_END_ELLIPSIS, SmartPointer<LOGFONTA>(),
         "<textblock fontfamily=\"Zevra Corpid\" fontsize=\"14\" textalignment=\"center\" >x</textblock>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.markup, CVQMarkupTextDocument::WrapPlainTextAsMarkup(c.text, c.flags, c.font.Get(), 0))
            << c.text;
    // A face name that fills the whole field is not read past its end.
    SmartPointer<LOGFONTA> full(new LOGFONTA());
    // Fills the field to its last byte, so no terminator is left to stop a plain string copy.
    std::memset(full->lfFaceName, 'F', LF_FACESIZE);
    std::string markup = CVQMarkupTextDocument::WrapPlainTextAsMarkup("x", 0, full.Get(), 0);
    EXPECT_NE(std::string::npos, markup.find("\"" + std::string(LF_FACESIZE, 'F') + "\""));
}

TEST(MarkupTextDocument, FontAndAlignmentReachTheEntities) {
    CVQMarkupTextDocument document;
    ASSERT_EQ(0u, document.SetText("OK", DT_RIGHT | DT_BOTTOM, Font(-11, "Tahoma")));
    SmartPointer<IGraphicalEntity> root = document.GetRoot();
    ASSERT_EQ(1u, root->getChildCount());
    EntityFormat f = SmartPointer<SimpleString>(root->getChild(0))->getFormat();
    EXPECT_EQ(-11, f.height);
    EXPECT_EQ("Tahoma", f.face);
    // The wrapping markup names neither weight nor colour, so these two values are the defaults of
    // the entities.
    EXPECT_EQ(400, f.weight);
    EXPECT_EQ(EntityColor(0, 0, 0), f.color);
    // "right|bottom" is no alignment of the language: left.
    EXPECT_EQ(0, SmartPointer<FormattingEntity>(root)->getFormatter()->getHorizontalAlignment());
}

TEST(MarkupTextDocument, CentredCaptionIsDrawnCentredAtTheTop) {
    MemoryPicture picture(200, 60);
    CVQMarkupTextDocument document;
    ASSERT_EQ(0u, document.SetText("OK", DT_CENTER | DT_VCENTER | DT_SINGLELINE, SmartPointer<LOGFONTA>()));
    // The band starts at y = 10 and is 50 high. Ink that begins at or below 10 and ends above 40
    // shows the line staying in the upper part although DT_VCENTER is set.
    DrawInto(document, picture, RECT{0, 10, 200, 60});
    picture.SavePng(TestOutputFolder() + "/markup_centred.png");
    const int width = MeasuredWidth(picture.GetHDC(), "OK");
    // Half of the unused width, rounded down, as in the formatter's own centring: 85 wide in 100
    // starts at 7.
    const int left = (200 - width) / 2;
    RECT ink = picture.InkBounds(kWhite);
    ASSERT_LT(ink.left, ink.right);
    EXPECT_GE(ink.left, left);
    EXPECT_LE(ink.right, left + width + 1);
    EXPECT_GE(ink.top, 10);
    EXPECT_LT(ink.bottom, 10 + 30);
    // Smoothed glyph edges are grey, so the check asks for a few dark pixels rather than an exact
    // count.
    EXPECT_GT(picture.CountPixels([](int r, int g, int b) { return r < 80 && g < 80 && b < 80; }), 5);
}

TEST(MarkupTextDocument, FailedParseKeepsThePreviousCaption) {
    MemoryPicture picture(200, 40);
    CVQMarkupTextDocument fresh;
    // The wrapped text is parsed as markup, where a "<" followed by a blank opens no valid tag.
    // SetText reports 1 and a document without an earlier caption keeps a null root.
    EXPECT_EQ(1u, fresh.SetText("a < b", 0, SmartPointer<LOGFONTA>()));
    EXPECT_FALSE(fresh.GetRoot());
    DrawInto(fresh, picture, RECT{0, 0, 200, 40});
    // InkBounds returns an all-zero rectangle for a blank picture, so testing the right edge is
    // enough.
    EXPECT_EQ(0, picture.InkBounds(kWhite).right);

    CVQMarkupTextDocument document;
    ASSERT_EQ(0u, document.SetText("before", 0, SmartPointer<LOGFONTA>()));
    SmartPointer<IGraphicalEntity> root = document.GetRoot();
    EXPECT_EQ(1u, document.SetText("x < y", 0, SmartPointer<LOGFONTA>()));
    // Compares pointers: the old tree itself must survive, not an equal one parsed again.
    EXPECT_EQ(root, document.GetRoot());
    DrawInto(document, picture, RECT{0, 0, 200, 40});
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"before"}}), Lines(document));
    EXPECT_GT(picture.InkBounds(kWhite).right, 0);
}

TEST(MarkupTextDocument, AmpersandStaysLiteral) {
    MemoryPicture picture(200, 40);
    CVQMarkupTextDocument document;
    ASSERT_EQ(0u, document.SetText("R&D &amp; more", 0, SmartPointer<LOGFONTA>()));
    DrawInto(document, picture, RECT{0, 0, 200, 40});
    // The caption's "&amp;" is not decoded and remains a five-character word. Blanks are entities
    // of their own, which is why they appear between the words.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"R&D", " ", "&amp;", " ", "more"}}), Lines(document));
    // Goes down from the laid-out root to the block, the first line and its first word.
    SmartPointer<IGraphicalEntity> word = document.GetLaidOut()->getChild(0)->getChild(0)->getChild(0);
    EXPECT_EQ(MeasuredWidth(picture.GetHDC(), "R&D"), word->getSize().right);
}

TEST(MarkupTextDocument, EmptyCaptionDrawsNothing) {
    MemoryPicture picture(100, 30);
    CVQMarkupTextDocument document;
    EXPECT_EQ(0u, document.SetText("", DT_CENTER, SmartPointer<LOGFONTA>()));
    DrawInto(document, picture, RECT{0, 0, 100, 30});
    EXPECT_EQ(0, picture.InkBounds(kWhite).right);
    // A null pointer is accepted like an empty caption and reports success.
    EXPECT_EQ(0u, document.SetText(nullptr, 0, SmartPointer<LOGFONTA>()));
}

TEST(MarkupTextDocument, LaysOutOnceUntilTheTextChanges) {
    MemoryPicture picture(200, 40);
    CVQMarkupTextDocument document;
    ASSERT_EQ(0u, document.SetText("one two", 0, SmartPointer<LOGFONTA>()));
    DrawInto(document, picture, RECT{0, 0, 200, 40});
    SmartPointer<IGraphicalEntity> first = document.GetLaidOut();
    ASSERT_TRUE(first);
    // Neither a second draw nor another rectangle lays out again.
    DrawInto(document, picture, RECT{0, 0, 20, 40});
    // The tree was laid out for a width of 200 and is kept at 20, so the two words still share one
    // line. A caller that changes the width must set the text again to get new wrapping.
    EXPECT_EQ(first, document.GetLaidOut());
    EXPECT_EQ(1u, Lines(document).size());
    // Setting an identical caption also discards the layout; there is no shortcut for equal text.
    ASSERT_EQ(0u, document.SetText("one two", 0, SmartPointer<LOGFONTA>()));
    DrawInto(document, picture, RECT{0, 0, 20, 40});
    // The variable still holds the old tree, so its address cannot be reused and different
    // pointers do mean a new layout.
    EXPECT_NE(first, document.GetLaidOut());
    // Copies share the text.
    CVQMarkupTextDocument copy(document);
    EXPECT_EQ(document.GetLaidOut(), copy.GetLaidOut());
}

TEST(MarkupTextDocument, WrapsAtBlanksAndNeverInsideAWord) {
    MemoryPicture picture(300, 120);
    CVQMarkupTextDocument document;
    // Exactly the room for the first word and its blank: the blank still fits on line one, and the
    // next word has to move down.
    const int wordAndBlank = MeasuredWidth(picture.GetHDC(), "alpha") + MeasuredWidth(picture.GetHDC(), " ");
    ASSERT_EQ(0u, document.SetText("alpha beta\ngamma", 0, SmartPointer<LOGFONTA>()));
    DrawInto(document, picture, RECT{0, 0, wordAndBlank, 120});
    // A newline in the text is neither a break nor a blank. It vanishes, and the words around it
    // join into "betagamma".
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"alpha", " "}, {"betagamma"}}), Lines(document));
    picture.SavePng(TestOutputFolder() + "/markup_wrapped.png");

    ASSERT_EQ(0u, document.SetText("unbreakable", 0, SmartPointer<LOGFONTA>()));
    DrawInto(document, picture, RECT{0, 0, 10, 120});
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"unbreakable"}}), Lines(document));
    // Ink to the right of x = 10 shows that the long word is neither split nor clipped to the
    // rectangle.
    EXPECT_GT(picture.InkBounds(kWhite).right, 10);
}

TEST(MarkupTextDocument, MarkupCaptionsDrawTheirFormats) {
    MemoryPicture picture(300, 60);
    CVQMarkupTextDocument document;
    ASSERT_EQ(0u,
              document.Parse("<textblock fontsize=\"-18\" textalignment=\"center\">plain <bold>bold</bold>"
                             "<linebreak/><hyperlink Content=\"link\" foreground=\"red\"/></textblock>"));
    DrawInto(document, picture, RECT{0, 0, 300, 60}, true);
    picture.SavePng(TestOutputFolder() + "/markup_formats.png");
    // The line break opens the second line without being listed in either one, and the hyperlink's
    // Content attribute becomes a word.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"plain", " ", "bold"}, {"link"}}), Lines(document));
    EXPECT_GT(picture.CountPixels([](int r, int g, int b) { return r > 160 && g < 90 && b < 90; }), 5);
}

TEST(MarkupTextDocument, AnyFontSizeDrawsAsAlphaTextInBoundedMemory) {
    // Sizes a damaged or mistyped caption may hold: each is drawn with per-pixel alpha into a small
    // picture without a layer of the whole measured text.
    const char* const sizes[] = {"-32769", "-20000", "-2147483648", "-1",
                                 "0",      "20000",  "32768",       "99999999999"};
    MemoryPicture picture(300, 60);
    // A peak never falls, so the baseline is taken once and the 64 MB allowance covers all sizes
    // together. After one size exceeds it, the sizes that follow fail as well.
    const size_t before = PeakWorkingSetBytes();
    ASSERT_GT(before, 0u);
    for (const char* size : sizes) {
        CVQMarkupTextDocument document;
        // Numbers outside the range of an int must parse too; the caption is not rejected for its
        // font size.
        ASSERT_EQ(0u, document.Parse(std::string("<textblock fontsize=\"") + size +
                                     "\">Huge <bold>text</bold><linebreak/>second line</textblock>"))
            << size;
        DrawInto(document, picture, RECT{0, 0, 300, 60}, true);
        EXPECT_LT(PeakWorkingSetBytes(), before + (64u << 20)) << size;
    }
}

TEST(MarkupTextDocument, NoContextOrDCDrawsNothing) {
    CVQMarkupTextDocument document;
    ASSERT_EQ(0u, document.SetText("text", 0, SmartPointer<LOGFONTA>()));
    // The cast gives the null pointer the type of a rendering context, which a bare nullptr lacks.
    document.Draw(static_cast<FakeMemoryRC*>(nullptr), RECT{0, 0, 10, 10});
    FakeMemoryRC noDC;
    document.Draw(&noDC, RECT{0, 0, 10, 10});
    // A draw without a DC must not store a layout, or a later draw would reuse one made without
    // measuring.
    EXPECT_FALSE(document.GetLaidOut());
    // Layout of nothing is nothing; a leaf root is laid out in a container of its own.
    SmartPointer<IRenderTarget> target(new FakeRenderTarget());
    EXPECT_FALSE(CVQMarkupTextDocument::Layout(target, SmartPointer<IGraphicalEntity>(), RECT{0, 0, 10, 10}));
    // The fake target's table is empty, so "x" measures 0 x 0; the container is returned all the
    // same.
    EXPECT_TRUE(CVQMarkupTextDocument::Layout(target, SmartPointer<IGraphicalEntity>(new SimpleString("x")),
                                              RECT{0, 0, 10, 10}));
}

TEST(MarkupTextDocument, PartialLayoutKeepsWhatItPlacedAndLetsGoCleanly) {
    // Measuring the third entity fails.
    struct FailingTarget : FakeRenderTarget {
        SIZE drawText(const std::string& text, const EntityFormat& format, RECT& rect, int& descent,
                      UINT flags) override {
            // The base class raises measureCalls after this check. "a" sees 0 and the blank sees
            // 1, so "b" is the first to see 2 and throws; draw calls do not count.
            if ((flags & DT_CALCRECT) && measureCalls == 2) throw DefaultException("measure failed");
            return FakeRenderTarget::drawText(text, format, rect, descent, flags);
        }
    };
    FailingTarget* failing = new FailingTarget();
    // The smart pointer owns the target from here on; the raw pointer is kept for filling the
    // table and is valid as long as the owner lives.
    SmartPointer<IRenderTarget> target(failing);
    failing->Set("a", 10, 10, 2);
    failing->Set(" ", 3, 10, 2);
    failing->Set("b", 10, 10, 2);
    CVQMarkupTextDocument document;
    ASSERT_EQ(0u, document.SetText("a b", 0, SmartPointer<LOGFONTA>()));
    SmartPointer<IGraphicalEntity> root = document.GetRoot();
    // Layout does not pass the exception on. It returns the tree built so far, here one line with
    // "a" and the blank.
    SmartPointer<IGraphicalEntity> partial = CVQMarkupTextDocument::Layout(target, root, RECT{0, 0, 100, 20});
    ASSERT_TRUE(partial);
    SmartPointer<IGraphicalEntity> line = partial->getChild(0)->getChild(0);
    ASSERT_EQ(2u, line->getChildCount());
    // Placing a leaf makes the line its parent, although the parsed root still lists it as a
    // child.
    EXPECT_EQ(line.Get(), root->getChild(0)->getParent());
    // Dropping the partial tree leaves no leaf pointing into it; a later event goes nowhere.
    line = SmartPointer<IGraphicalEntity>();
    // Both handles have to go, because the line's own handle would keep it alive after the tree is
    // dropped.
    partial = SmartPointer<IGraphicalEntity>();
    for (unsigned i = 0; i < root->getChildCount(); ++i)
        EXPECT_NE(nullptr, root->getChild(i).Get());
    // The line clears the parent of its leaves when it is destroyed. Without that, the leaves,
    // which the root still owns, would point to freed memory.
    EXPECT_EQ(nullptr, root->getChild(0)->getParent());
    EXPECT_EQ(nullptr, root->getChild(1)->getParent());
    // With no parent to pass it to, the event must simply end here.
    root->getChild(0)->fireActionEvent(EntityActionEvent{1, ""});
    // The third entity was never placed: it still names the parsed root.
    EXPECT_EQ(root.Get(), root->getChild(2)->getParent());
}
