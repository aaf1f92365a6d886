/*
 * Checks text conversion between narrow and wide strings in both directions, with the code page
 * given by the caller. Each test builds a string object from a literal and compares its text,
 * length and null state. Both directions share one rule for input that yields nothing: empty text,
 * a null pointer or an unknown code page gives a null object whose text still reads as an empty
 * string.
 */
#include "foundation/VqConvertedString.h"

#include "platform/WinCommon.h"

#include <gtest/gtest.h>

#include <string>

using VqOSAL::VqAString;
using VqOSAL::VqWString;

namespace {

TEST(VqWString, ConvertsThroughTheCodePage) {
    struct Case {
        const char* text;
        int codePage;
        const wchar_t* expected;
    };
    // The second text is written as two literals because a hex escape swallows every hex digit
    // after it, so "\xFFa" would be read as a single value.
    const Case cases[] = {
        {"caf\xE9", VqWString::kAsciiOnlyCodePage, L"caf?"},
        {"\x80\xFF"
         "a",
         VqWString::kAsciiOnlyCodePage, L"??a"},
        {"caf\xE9", 1252, L"caf\u00e9"},
        {"\xE2\x82\xAC", CP_UTF8, L"\u20ac"},
        {"plain", CP_ACP, L"plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VqWString converted(c.text, c.codePage);
        EXPECT_FALSE(converted.IsNull());
        EXPECT_EQ(std::wstring(c.expected), converted.GetString());
        EXPECT_EQ(static_cast<int>(wcslen(c.expected)), converted.GetLength());
        EXPECT_EQ(c.codePage, converted.GetCodePage());
    }
}

TEST(VqWString, AnsiCodePageGivesTheMatchingCharacter) {
    wchar_t expected[2] = {};
    // The expected character is asked of the system, because byte E9 stands for different
    // characters in different ANSI code pages. The length -1 includes the terminator, hence 2 for
    // one character.
    ASSERT_EQ(2, MultiByteToWideChar(CP_ACP, 0, "\xE9", -1, expected, 2));
    VqWString converted("\xE9");
    EXPECT_EQ(std::wstring(expected), converted.GetString());
}

TEST(VqWString, EmptyOrUnconvertibleTextIsNull) {
    const VqWString empty(""), null(nullptr), badPage("abc", 12345);
    for (const VqWString* s : {&empty, &null, &badPage}) {
        EXPECT_TRUE(s->IsNull());
        EXPECT_EQ(0, s->GetLength());
        EXPECT_STREQ(L"", s->GetString());
    }
}

TEST(VqAString, ConvertsThroughTheCodePage) {
    VqAString latin(L"caf\u00e9", 1252);
    EXPECT_STREQ("caf\xE9", latin.GetString());
    EXPECT_EQ(4, latin.GetLength());
    VqAString utf8(L"\u20ac!", CP_UTF8);
    EXPECT_STREQ("\xE2\x82\xAC!", utf8.GetString());
    // Length counts converted bytes: three for the euro sign and one for the exclamation mark.
    EXPECT_EQ(4, utf8.GetLength());
}

TEST(VqAString, EmptyOrUnconvertibleTextIsNull) {
    const VqAString empty(L""), null(nullptr), badPage(L"abc", 12345);
    for (const VqAString* s : {&empty, &null, &badPage}) {
        EXPECT_TRUE(s->IsNull());
        EXPECT_EQ(0, s->GetLength());
        EXPECT_STREQ("", s->GetString());
    }
}

} // namespace
