#include "GuiTestFolder.h"

#include "gui/core/VQIniReaderCache.h"
#include "gui/skins/VQSkinKeyReaders.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class SkinKeyReaders : public GuiTestFolder {
protected:
    void SetUp() override {
        GuiTestFolder::SetUp();
        std::string path = Write("keys.ini", "[s]\r\n"
                                             "color=255,128,0\r\n"
                                             "empty=\r\n"
                                             "unknown=NO_SUCH|NOR_THIS\r\n"
                                             "flags=VQB_OPT_SETFONT | VQB_OPT_TEXTCOLOR\r\n"
                                             "int=  42abc\r\n"
                                             "rect=1, 2 ,3,4\r\n"
                                             "options=VQB_OPT_SETFONT|VQB_OPT_TEXTCOLOR\r\n"
                                             "optionsToAdd=VQB_OPT_INIT\r\n"
                                             "optionsToRemove=VQB_OPT_SETFONT\r\n"
                                             "[addOnly]\r\n"
                                             "optionsToAdd=VQB_OPT_INIT\r\n");
        reader.Open(path.c_str());
    }

    CVQIniFileReader reader;
};

} // namespace

TEST_F(SkinKeyReaders, ColoursKeepTheLowByteOfEachComponent) {
    const struct {
        const char* text;
        COLORREF expected;
    } cases[] = {
        {"255,128,0", 0x000080FF},
        {"300,0,0", 0x0000002C},
        {"10 20 30", 0x001E140A},
        {"7", 0x00000007},
        {"", 0},
        {" 1 ,, 2", 0x00000201},
    };
    for (const auto& c : cases) {
        COLORREF color = 0xABCDEF;
        EXPECT_TRUE(ParseColor(c.text, &color)) << c.text;
        EXPECT_EQ(c.expected, color) << c.text;
    }
    COLORREF color = 5;
    EXPECT_FALSE(ParseColor(nullptr, &color));
    EXPECT_FALSE(ParseColor("1,2,3", nullptr));
    EXPECT_EQ(5u, color);
}

TEST_F(SkinKeyReaders, ReadersKeepTheDefaultForAbsentOrEmptyKeys) {
    EXPECT_EQ(0x000080FFu, ReadColorKey(&reader, "s", "color", 1));
    EXPECT_EQ(1u, ReadColorKey(&reader, "s", "empty", 1));
    EXPECT_EQ(1u, ReadColorKey(&reader, "s", "absent", 1));
    EXPECT_EQ(1u, ReadColorKey(nullptr, "s", "color", 1));

    EXPECT_EQ(0x840u, ReadFlagsKey(&reader, "s", "flags", 7));
    EXPECT_EQ(0u, ReadFlagsKey(&reader, "s", "unknown", 7)); // present: replaces the default
    EXPECT_EQ(7u, ReadFlagsKey(&reader, "s", "empty", 7));
    EXPECT_EQ(7u, ReadFlagsKey(&reader, "s", "absent", 7));

    EXPECT_EQ(42, ReadIntKey(&reader, "s", "int", -1));
    EXPECT_EQ(-1, ReadIntKey(&reader, "s", "empty", -1));
    EXPECT_EQ(-1, ReadIntKey(nullptr, "s", "int", -1));

    const RECT fallback = {9, 9, 9, 9};
    RECT rect = {};
    EXPECT_TRUE(ReadRectKey(&reader, "s", "rect", &rect, &fallback));
    EXPECT_TRUE((rect == RECT{1, 2, 3, 4}));
    EXPECT_FALSE(ReadRectKey(&reader, "s", "absent", &rect, &fallback));
    EXPECT_TRUE(rect == fallback);

    const POINT origin = {5, 6};
    POINT point = {};
    EXPECT_TRUE(ReadPointKey(&reader, "s", "rect", &point, &origin));
    EXPECT_EQ(1, point.x);
    EXPECT_EQ(2, point.y);
    EXPECT_FALSE(ReadPointKey(&reader, "s", "absent", &point, &origin));
    EXPECT_EQ(5, point.x);
    EXPECT_EQ(6, point.y);
}

TEST_F(SkinKeyReaders, OptionKeysReplaceThenAddThenRemove) {
    const unsigned setFont = 0x40, textColor = 0x800, init = 0x400, preset = 0x1;
    EXPECT_EQ(textColor | init,
              ReadOptionKeys(&reader, "s", "options", "optionsToAdd", "optionsToRemove", preset));
    EXPECT_EQ(preset | init,
              ReadOptionKeys(&reader, "addOnly", "options", "optionsToAdd", "optionsToRemove", preset));
    EXPECT_EQ(preset, ReadOptionKeys(&reader, "none", "options", "optionsToAdd", "optionsToRemove", preset));
    EXPECT_EQ(setFont | textColor | preset,
              ParseFlagNames("VQB_OPT_SETFONT|VQB_OPT_TEXTCOLOR|VQB_OPT_SUBCLASS", 9));
}

TEST_F(SkinKeyReaders, PointListsResolveAgainstTheRectangle) {
    const struct {
        const char* text;
        std::vector<RECT> records;
    } cases[] = {
        {"(0,0,10,10)(-5,-5,5,5)", {{0, 0, 10, 10}, {-5, -5, 5, 5}}},
        {"1 2 3 4 5 6", {{1, 2, 3, 4}}}, // numbers after the last group of four are dropped
        {"\t1;2;3;\n4", {{1, 2, 3, 4}}}, // the last number needs no separator
        {"1\t9 2 3 4", {{1, 2, 3, 4}}},  // a tab does not end a number
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<RECT> records = {{7, 7, 7, 7}};
        EXPECT_EQ(static_cast<int>(c.records.size()), ParsePointList(c.text, &records)) << c.text;
        ASSERT_EQ(c.records.size(), records.size()) << c.text;
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_TRUE(records[i] == c.records[i]) << c.text << " record " << i;
    }

    std::vector<RECT> records;
    ParsePointList("(0,0,10,10)(-5,-5,5,5)", &records);
    const RECT area = {100, 100, 300, 200};
    POINT* points = new POINT[1]{{1, 1}};
    ASSERT_EQ(2, ResolveAnchoredPoints(&points, records, &area));
    EXPECT_EQ(100, points[0].x);
    EXPECT_EQ(100, points[0].y);
    EXPECT_EQ(295, points[1].x);
    EXPECT_EQ(195, points[1].y);
    POINT* kept = points;
    EXPECT_EQ(0, ResolveAnchoredPoints(&points, std::vector<RECT>(), &area));
    EXPECT_EQ(kept, points);
    delete[] points;
}

TEST_F(SkinKeyReaders, DelimitedFieldsAndLongestTokens) {
    const struct {
        const char* text;
        const char* separator;
        int n;
        bool found;
        int value;
    } cases[] = {
        {"10;20;30", ";", 3, true, 30}, {"10;20;30", ";", 1, true, 10}, {"10;20;30", ";", 4, false, 0},
        {"10;20;30", ";", 0, false, 0}, {"10", ";", 1, false, 0},       {"1::-2::3", "::", 2, true, -2},
        {"5;", ";", 2, true, 0},        {nullptr, ";", 1, false, 0},    {"1;2", nullptr, 1, false, 0},
    };
    for (const auto& c : cases) {
        int value = -99;
        EXPECT_EQ(c.found, GetDelimitedInt(c.text, &value, c.separator, c.n))
            << (c.text ? c.text : "null") << c.n;
        if (c.found) {
            EXPECT_EQ(c.value, value) << c.text << c.n;
        }
    }

    char field[8];
    EXPECT_TRUE(GetDelimitedField("ab|cd|ef", field, sizeof(field), "|", 2));
    EXPECT_STREQ("cd", field);

    const struct {
        const char* text;
        const char* expected;
    } tokens[] = {{"ab cde fgh", "cde"}, {"  one,three;four ", "three"}, {",,,", ""}, {"", ""}};
    for (const auto& t : tokens) {
        CString longest("stale");
        GetLongestToken(&longest, t.text, " ,;");
        EXPECT_STREQ(t.expected, longest.GetString()) << t.text;
    }
}

TEST_F(SkinKeyReaders, LongValuesAreBoundedEverywhere) {
    const std::string zeros(600, '0');
    const std::string padding(600, ' ');
    const std::string longName(600, 'X');
    std::string path = Write("long.ini", "[s]\r\n"
                                         "color=" +
                                             zeros +
                                             "1,2,3\r\n"
                                             "rect=" +
                                             zeros +
                                             "1,2,3,4\r\n"
                                             "flags=" +
                                             longName + "|VQB_OPT_INIT\r\n");
    CVQIniFileReader longReader;
    ASSERT_TRUE(longReader.Open(path.c_str()));
    // The readers see the first 511 characters: only zeros.
    EXPECT_EQ(0u, ReadColorKey(&longReader, "s", "color", 5));
    RECT rect = {9, 9, 9, 9};
    EXPECT_TRUE(ReadRectKey(&longReader, "s", "rect", &rect, nullptr));
    EXPECT_TRUE((rect == RECT{0, 0, 0, 0}));
    EXPECT_EQ(0u, ReadFlagsKey(&longReader, "s", "flags", 5));

    // The parsers take whole texts of any length.
    COLORREF color = 0;
    EXPECT_TRUE(ParseColor((zeros + "1,2,3").c_str(), &color));
    EXPECT_EQ(0x030201u, color);
    EXPECT_TRUE(ParseRect((zeros + "1,2,3,4").c_str(), &rect));
    EXPECT_TRUE((rect == RECT{1, 2, 3, 4}));
    std::vector<RECT> records;
    EXPECT_EQ(1, ParsePointList((padding + "(1,2,3,4)").c_str(), &records));
    EXPECT_EQ(0u, ParseFlagNames((longName + "|VQB_OPT_INIT").c_str(), 5));
    int value = 0;
    EXPECT_TRUE(GetDelimitedInt((";" + padding + "77").c_str(), &value, ";", 2));
    EXPECT_EQ(77, value);
    CString longest;
    GetLongestToken(&longest, (longName + " a").c_str(), " ");
    EXPECT_EQ(600, longest.GetLength());

    // A field longer than the buffer is refused and the bytes behind the buffer stay untouched.
    struct {
        char field[16];
        char guard[16];
    } target;
    std::memset(&target, '#', sizeof(target));
    EXPECT_FALSE(GetDelimitedField(("a;" + longName).c_str(), target.field, sizeof(target.field), ";", 2));
    EXPECT_STREQ("", target.field);
    EXPECT_EQ(std::string(16, '#'), std::string(target.guard, 16));
    EXPECT_FALSE(GetDelimitedField("a;b", target.field, 0, ";", 2));
}
