/*
 * Checks the helpers behind the language load with tables of inputs and expected results. The
 * first tests cover what may come from the host: an index, a charset or a code. The last two cover
 * the comparison that decides whether a translated format may stand in for the library's.
 */
#include "dspdll/services/FormatConversions.h"
#include "dspdll/services/LanguageTable.h"

#include <gtest/gtest.h>

#include <string>

TEST(LanguageTable, IndexGivesCodeAndCharset) {
    // An index outside the table, such as -1, gives en; a charset of -1 means that the table names
    // none.
    struct Case {
        int index;
        const char* code;
        int charset;
    } cases[] = {
        {0, "en", -1},   {1, "de", -1},   {4, "es", -1},  {5, "ja", 128}, {8, "en", -1},
        {9, "ee", 238},  {10, "cn", 136}, {25, "es", -1}, {26, "es", -1}, {27, "ar", 178},
        {33, "tw", 136}, {34, "en", -1},  {40, "en", -1}, {-1, "en", -1},
    };
    for (const Case& c : cases) {
        int charset = 0;
        EXPECT_STREQ(c.code, GetLanguageTableCode(c.index, &charset)) << c.index;
        EXPECT_EQ(c.charset, charset) << c.index;
    }
}

TEST(LanguageTable, CharsetsFromTheHost) {
    for (int accepted : {0, 2, 77, 128, 129, 130, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 255})
        EXPECT_TRUE(IsAcceptedCharset(accepted)) << accepted;
    // The last value is 65774, whose low byte is 238, so a check made after narrowing to a byte
    // would let it through.
    for (int refused : {1, 3, 100, 256, -1, 0x10000 + 238})
        EXPECT_FALSE(IsAcceptedCharset(refused)) << refused;
}

TEST(LanguageTable, OnlyShortPlainCodesMayBecomeFileNames) {
    // The length limits are two and eight: "es" and eight letters pass, one letter and nine fail.
    // Dots, slashes, colons, spaces and percent signs are refused.
    struct Case {
        const char* code;
        bool valid;
    } cases[] = {
        {"es", true},   {"pt-BR", true},      {"abcdefgh", true},   {"X1", true},     {"", false},
        {"e", false},   {"abcdefghi", false}, {"..\\..\\x", false}, {"de/", false},   {"d e", false},
        {"de.", false}, {"%s%s", false},      {"C:x", false},       {nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, IsValidLanguageCode(c.code)) << (c.code ? c.code : "(null)");
}

TEST(FormatConversions, TranslationMustConsumeTheSameArguments) {
    // Flags, width and precision may differ, and so may %lu and %ld, which take arguments of the
    // same size. The order and number of the arguments may not differ, and %n is refused even
    // against itself.
    struct Case {
        const char* text;
        const char* reference;
        bool same;
    } cases[] = {
        {"Okay", "OK", true},
        {"Datei:\n%s\nfehlt.", "The file:\n%s\ndoes not exist.", true},
        {"100%% %s", "%s", true},
        {"%-20s", "%s", true},
        {"%.3s", "%s", true},
        {"(%lu von %ld)", "(%ld %ld)", true},
        {"%s %ld %ld", "%s %ld %ld", true},
        {"%ld %s %ld", "%s %ld %ld", false},
        {"%s %s", "%s", false},
        {"", "%s", false},
        {"%s", "OK", false},
        {"%d", "%s", false},
        {"%n", "%n", false},
        {"%s%n", "%s", false},
        {"%*s", "%s", false},
        {"%1$s", "%s", false},
        {"%I64d", "%ld", false},
        {"%ls", "%s", false},
        {"%f", "%s", false},
        {"%y", "%s", false},
        {"%s %", "%s", false},
        {"%400f", "%f", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.same, HaveSameConversions(c.text, c.reference)) << c.text << " / " << c.reference;
}

TEST(FormatConversions, SignatureCountsStarArguments) {
    std::string signature;
    ASSERT_TRUE(GetFormatSignature("%*.*f|%-*d|%%|%c|%p", signature));
    // The pieces are iif for %*.*f, ii for %-*d, nothing for %%, i for %c and p for %p; a star
    // takes an int of its own.
    EXPECT_EQ("iifiiip", signature);
}
