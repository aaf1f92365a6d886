#include "MarkupTestSupport.h"

#include "gui/markup/VQTexFontMapper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

const char* const kHead = "bitmap font\n1 2 3 16\n";

struct DescriptionCase {
    const char* name;
    std::string text;
    bool ok;
    // Code and width expected when ok (code 0: none checked).
    int code;
    int width;
};

} // namespace

TEST(TexFontMapper, ReadsDescriptions) {
    const std::string longGlyph = "A. 65: 3" + std::string(1022 - 8, ' ');
    const DescriptionCase cases[] = {
        {"BlanksAfterTheMarks", std::string(kHead) + "A. 65: 12\n", true, 65, 12},
        {"OneCharacterAfterEachMarkIsSkipped", std::string(kHead) + "A.65:12\n", true, 5, 2},
        {"LastLineWithoutLineEnd", std::string(kHead) + "A. 65: 12", true, 65, 12},
        {"CodeAbove255Skipped", std::string(kHead) + "x. 300: 5\nA. 66: 1\n", true, 66, 1},
        {"NegativeCodeSkipped", std::string(kHead) + "x. -3: 5\n", true, 0, 0},
        {"WidthMissingAtTheLineEnd", std::string(kHead) + "A. 65:", true, 65, 0},
        {"NoGlyphs", std::string(kHead), true, 0, 0},
        {"BlankLinesBeforeTheFirstGlyph", std::string(kHead) + "\n\n  A. 65: 9\n", true, 65, 9},
        {"LongestGlyphLine", std::string(kHead) + longGlyph + "\n", true, 65, 3},
        {"LongestHeader", std::string(255, 'h') + "\n1 2 3 4\nA. 65: 1\n", true, 65, 1},
        {"CodeZero", std::string(kHead) + "x. 0: 5\n", false, 0, 0},
        {"CodeNotANumber", std::string(kHead) + "x. a: 5\n", false, 0, 0},
        {"NoFullStop", std::string(kHead) + "x 65: 5\n", false, 0, 0},
        {"NoColon", std::string(kHead) + "x. 65 5\n", false, 0, 0},
        {"TrailingBlankLine", std::string(kHead) + "A. 65: 12\n\n", false, 0, 0},
        {"LineEndsAfterTheFullStop", std::string(kHead) + "A.", false, 0, 0},
        {"LineEndsOneAfterTheFullStop", std::string(kHead) + "A. ", false, 0, 0},
        {"NegativeWidth", std::string(kHead) + "A. 65: -4\n", false, 0, 0},
        {"ThreeIntegers", "bitmap font\n1 2 3\nA. 65: 12\n", false, 0, 0},
        {"HeaderOnly", "bitmap font", false, 0, 0},
        {"Empty", "", false, 0, 0},
        {"GlyphLineTooLong", std::string(kHead) + longGlyph + " \n", false, 0, 0},
        {"HeaderTooLong", std::string(256, 'h') + "\n1 2 3 4\nA. 65: 1\n", false, 0, 0},
        {"NulInside", std::string(kHead) + std::string("A. 65: 1\0B. 66: 2\n", 18), false, 0, 0},
    };
    for (const DescriptionCase& c : cases) {
        CVQTexFontMapper font;
        EXPECT_EQ(c.ok, font.ReadDescription(c.text)) << c.name;
        if (c.ok && c.code) {
            EXPECT_EQ(c.width, font.GetGlyphWidth(c.code)) << c.name;
            EXPECT_EQ(c.code, font.GetLowestCode()) << c.name;
            EXPECT_EQ(c.code, font.GetHighestCode()) << c.name;
        }
    }
}

TEST(TexFontMapper, HeightAndRangeOfCodes) {
    CVQTexFontMapper font;
    EXPECT_EQ(255, font.GetLowestCode());
    EXPECT_EQ(0, font.GetHighestCode());
    ASSERT_TRUE(font.ReadDescription("font\n0x10 010 -1 0x20\nb. 98: 4\nA. 65: 7\nc. 99: 5\n"));
    EXPECT_EQ(32, font.GetGlyphHeight());
    EXPECT_EQ(65, font.GetLowestCode());
    EXPECT_EQ(99, font.GetHighestCode());
    EXPECT_EQ(7, font.GetGlyphWidth(65));
    EXPECT_EQ(0, font.GetGlyphWidth(66));
    EXPECT_EQ(0, font.GetGlyphWidth(-1));
    EXPECT_EQ(0, font.GetGlyphWidth(256));
}

TEST(TexFontMapper, ReadsAnOpenTextFile) {
    const std::string path = TestOutputFolder() + "/font.description.txt";
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, out);
    std::fputs("bitmap font\r\n1 2 3 16\r\nA. 65: 12\r\nB. 66: 7\r\n", out);
    std::fclose(out);
    FILE* in = std::fopen(path.c_str(), "rt");
    ASSERT_NE(nullptr, in);
    CVQTexFontMapper font;
    EXPECT_TRUE(font.ReadDescription(in));
    std::fclose(in);
    EXPECT_EQ(7, font.GetGlyphWidth(66));
    std::remove(path.c_str());
    EXPECT_FALSE(font.ReadDescription(static_cast<FILE*>(nullptr)));
}

// Mutated descriptions are read or refused, never read past their end, and keep widths in range.
TEST(TexFontMapper, MutatedDescriptionsNeverCrash) {
    const std::string seed = "font\n0 0 0 16\nA. 65: 12\nB. 66: 7\nz. 122: 30\n";
    const char* const pieces[] = {".", ":", " ", "\n", "-", "0x", "9", "99999999999", "300", "\t", "A", ""};
    std::mt19937 random(5107);
    int read = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text = seed;
        for (int s = 1 + static_cast<int>(random() % 3); s > 0; --s) {
            const size_t at = random() % (text.size() + 1);
            if (random() % 2)
                text.insert(at, pieces[random() % (sizeof(pieces) / sizeof(pieces[0]))]);
            else
                text.erase(at, random() % 4);
        }
        CVQTexFontMapper font;
        if (font.ReadDescription(text)) ++read;
        for (int code = 0; code < CVQTexFontMapper::kCodes; ++code)
            ASSERT_GE(font.GetGlyphWidth(code), 0) << text;
    }
    EXPECT_GT(read, 1000);
}
