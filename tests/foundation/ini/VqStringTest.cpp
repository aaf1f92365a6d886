#include "foundation/VqString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

const CVqStringHeader* Hdr(const CVqString& s) {
    return reinterpret_cast<const CVqStringHeader*>(static_cast<const char*>(s)) - 1;
}

const char* EmptyChars() {
    static CVqString empty;
    return empty;
}

std::string Letters(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>('a' + i % 26);
    return s;
}

} // namespace

TEST(VqStringEmpty, EveryEmptyFormPointsAtTheSharedEmptyString) {
    CVqString byDefault;
    CVqString fromNull(static_cast<const char*>(nullptr));
    CVqString fromEmpty("");
    CVqString fromMissingId(MAKEINTRESOURCEA(9199));
    for (const CVqString* s : {&byDefault, &fromNull, &fromEmpty, &fromMissingId}) {
        EXPECT_EQ(EmptyChars(), static_cast<const char*>(*s));
        EXPECT_EQ(-1, Hdr(*s)->refs);
        EXPECT_TRUE(s->IsEmpty());
    }
    CVqString copy(byDefault);
    CVqString assigned;
    assigned = fromEmpty;
    EXPECT_EQ(EmptyChars(), static_cast<const char*>(copy));
    EXPECT_EQ(EmptyChars(), static_cast<const char*>(assigned));
    EXPECT_EQ(-1, Hdr(byDefault)->refs);
    EXPECT_EQ(0, Hdr(byDefault)->allocated);
}

TEST(VqStringPool, BlocksTakeTheSmallestClassThatHoldsTheText) {
    struct Case {
        int length;
        int allocated;
    } cases[] = {{1, 64},    {64, 64},   {65, 128},  {128, 128}, {129, 256},
                 {256, 256}, {257, 512}, {512, 512}, {513, 513}, {2000, 2000}};
    for (const Case& c : cases) {
        CVqString s(Letters(c.length).c_str());
        EXPECT_EQ(c.length, s.GetLength()) << c.length;
        EXPECT_EQ(c.allocated, Hdr(s)->allocated) << c.length;
        EXPECT_EQ(1, Hdr(s)->refs);
        EXPECT_EQ('\0', static_cast<const char*>(s)[c.length]);
    }
}

TEST(VqStringPool, AssignmentMovesUpOnlyWhenTheClassIsTooSmall) {
    CVqString s(Letters(64).c_str());
    ASSERT_EQ(64, Hdr(s)->allocated);
    s = Letters(65).c_str();
    EXPECT_EQ(128, Hdr(s)->allocated);
    EXPECT_EQ(Letters(65), static_cast<const char*>(s));

    CVqString big(Letters(500).c_str());
    const char* block = big;
    big = "0123456789";
    EXPECT_EQ(block, static_cast<const char*>(big));
    EXPECT_EQ(512, Hdr(big)->allocated);
    EXPECT_STREQ("0123456789", big);

    // An unshared block assigned an empty text keeps its block.
    big = "";
    EXPECT_EQ(block, static_cast<const char*>(big));
    EXPECT_EQ(0, big.GetLength());
}

TEST(VqStringPool, AppendGrowsInPlaceUpToTheClassCapacity) {
    CVqString s("a");
    const char* block = s;
    s += Letters(63).c_str();
    EXPECT_EQ(block, static_cast<const char*>(s));
    EXPECT_EQ(64, s.GetLength());
    s += "x";
    EXPECT_EQ(128, Hdr(s)->allocated);
    EXPECT_EQ(65, s.GetLength());
    s += static_cast<const char*>(s); // appending its own text
    EXPECT_EQ(130, s.GetLength());
    EXPECT_EQ(std::string("a") + Letters(63) + "x" + "a" + Letters(63) + "x", static_cast<const char*>(s));
}

TEST(VqStringSharing, CopiesShareUntilOneChanges) {
    CVqString a("Mixed Case");
    CVqString b(a);
    CVqString c;
    c = b;
    EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(b));
    EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(c));
    EXPECT_EQ(3, Hdr(a)->refs);

    b.MakeLower();
    EXPECT_STREQ("mixed case", b);
    EXPECT_STREQ("Mixed Case", a);
    EXPECT_STREQ("Mixed Case", c);
    EXPECT_EQ(2, Hdr(a)->refs);
    EXPECT_EQ(1, Hdr(b)->refs);

    char* buffer = c.GetBuffer(3);
    EXPECT_NE(static_cast<const char*>(a), buffer);
    buffer[0] = 'X';
    c.ReleaseBuffer();
    EXPECT_STREQ("Xixed Case", c);
    EXPECT_STREQ("Mixed Case", a);
    EXPECT_EQ(1, Hdr(a)->refs);

    a.Empty();
    EXPECT_EQ(EmptyChars(), static_cast<const char*>(a));
}

TEST(VqStringSharing, WholeRangePartsShareTheBlock) {
    CVqString s("abcdef");
    CVqString mid = s.Mid(0, 6);
    CVqString left = s.Left(6);
    CVqString right = s.Right(100);
    EXPECT_EQ(static_cast<const char*>(s), static_cast<const char*>(mid));
    EXPECT_EQ(static_cast<const char*>(s), static_cast<const char*>(left));
    EXPECT_EQ(static_cast<const char*>(s), static_cast<const char*>(right));
    EXPECT_EQ(4, Hdr(s)->refs);
}

TEST(VqStringParts, MidLeftRightClamp) {
    const CVqString s("abcdef");
    struct Case {
        const char* what;
        CVqString got;
        const char* want;
    } cases[] = {
        {"Mid(-3,2)", s.Mid(-3, 2), "ab"},
        {"Mid(2,100)", s.Mid(2, 100), "cdef"},
        {"Mid(7)", s.Mid(7), ""},
        {"Mid(6,1)", s.Mid(6, 1), ""},
        {"Mid(1,-4)", s.Mid(1, -4), ""},
        {"Mid(3)", s.Mid(3), "def"},
        {"Mid(2,INT_MAX)", s.Mid(2, INT32_MAX), "cdef"},
        {"Mid(-1)", s.Mid(-1), "abcdef"},
        {"Left(0)", s.Left(0), ""},
        {"Left(-2)", s.Left(-2), ""},
        {"Left(2)", s.Left(2), "ab"},
        {"Right(-1)", s.Right(-1), ""},
        {"Right(2)", s.Right(2), "ef"},
        {"Right(6)", s.Right(6), "abcdef"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.want, c.got) << c.what;
        EXPECT_EQ(static_cast<int>(strlen(c.want)), c.got.GetLength()) << c.what;
    }
    EXPECT_EQ(EmptyChars(), static_cast<const char*>(s.Mid(7)));
    EXPECT_EQ(EmptyChars(), static_cast<const char*>(s.Left(0)));
}

TEST(VqStringParts, FindAndReverseFindOneOf) {
    const CVqString s("abcabc");
    struct Case {
        const char* text;
        int start;
        int want;
    } cases[] = {{"bc", 0, 1}, {"bc", 2, 4}, {"bc", 5, -1}, {"", 6, 6},   {"c", 6, -1},
                 {"", 7, -1},  {"x", 0, -1}, {"abc", 1, 3}, {"a", -4, 0}, {nullptr, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.want, s.Find(c.text, c.start)) << (c.text ? c.text : "null") << " @" << c.start;
    EXPECT_EQ(1, s.Find("bc"));

    EXPECT_EQ(3, CVqString("a\\b/c").ReverseFindOneOf("\\/"));
    EXPECT_EQ(-1, CVqString("abcde").ReverseFindOneOf("\\/"));
    EXPECT_EQ(0, CVqString("/abc").ReverseFindOneOf("\\/"));
    EXPECT_EQ(-1, CVqString().ReverseFindOneOf("\\/"));
}

TEST(VqStringParts, ConcatenationAndComparison) {
    CVqString a("foo");
    CVqString b("bar");
    EXPECT_STREQ("foobar", a + b);
    EXPECT_STREQ("foo", a + static_cast<const char*>(nullptr));
    EXPECT_STREQ("xfoo", "x" + a);
    EXPECT_EQ(EmptyChars(), static_cast<const char*>(CVqString() + ""));
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a != CVqString("foo"));
    EXPECT_TRUE(a == "foo");
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a < b);
}

TEST(VqStringChanges, InsertDeleteReplace) {
    struct Case {
        const char* what;
        const char* start;
        int (*op)(CVqString&);
        int result;
        const char* want;
    } cases[] = {
        {"Insert(-5)", "abc", [](CVqString& s) { return s.Insert(-5, "XY"); }, 5, "XYabc"},
        {"Insert(1000)", "abc", [](CVqString& s) { return s.Insert(1000, "XY"); }, 5, "abcXY"},
        {"Insert(1)", "abc", [](CVqString& s) { return s.Insert(1, "XY"); }, 5, "aXYbc"},
        {"Insert empty", "abc", [](CVqString& s) { return s.Insert(1, ""); }, 3, "abc"},
        {"Insert null", "abc", [](CVqString& s) { return s.Insert(1, nullptr); }, 3, "abc"},
        {"Insert into empty", "", [](CVqString& s) { return s.Insert(0, "q"); }, 1, "q"},
        {"Delete(1,0)", "abcd", [](CVqString& s) { return s.Delete(1, 0); }, 4, "abcd"},
        {"Delete(1,2)", "abcd", [](CVqString& s) { return s.Delete(1, 2); }, 4, "ad"},
        {"Delete(-3,1)", "abcd", [](CVqString& s) { return s.Delete(-3, 1); }, 4, "bcd"},
        {"Delete(2,99)", "abcd", [](CVqString& s) { return s.Delete(2, 99); }, 4, "ab"},
        {"Delete(4,1)", "abcd", [](CVqString& s) { return s.Delete(4, 1); }, 4, "abcd"},
        {"Replace doubles", "abc",
         [](CVqString& s) { return s.Replace("a", "aa") + s.Replace("b", "bb") + s.Replace("c", "cc"); }, 3,
         "aabbcc"},
        {"Replace empty old", "abc", [](CVqString& s) { return s.Replace("", "x"); }, 0, "abc"},
        {"Replace null old", "abc", [](CVqString& s) { return s.Replace(nullptr, "x"); }, 0, "abc"},
        {"Replace removes", "a-b-c", [](CVqString& s) { return s.Replace("-", nullptr); }, 2, "abc"},
        {"Replace no overlap", "aaaa", [](CVqString& s) { return s.Replace("aa", "b"); }, 2, "bb"},
        {"Replace not rematched", "ab", [](CVqString& s) { return s.Replace("a", "aa"); }, 1, "aab"},
        {"Replace grows class", "x.x.x", [](CVqString& s) { return s.Replace(".", Letters(100).c_str()); }, 2,
         nullptr},
    };
    for (const Case& c : cases) {
        CVqString s(c.start);
        CVqString keep(s);
        EXPECT_EQ(c.result, c.op(s)) << c.what;
        if (c.want) {
            EXPECT_STREQ(c.want, s) << c.what;
        }
        EXPECT_EQ(static_cast<int>(strlen(s)), s.GetLength()) << c.what;
        EXPECT_STREQ(c.start, keep) << c.what << " changed a sharing copy";
    }
    CVqString grown("x.x.x");
    grown.Replace(".", Letters(100).c_str());
    EXPECT_EQ("x" + Letters(100) + "x" + Letters(100) + "x", static_cast<const char*>(grown));
    EXPECT_EQ(256, Hdr(grown)->allocated);
}

TEST(VqStringChanges, InsertAndReplaceWithTheirOwnText) {
    CVqString s("abc");
    s.Insert(1, static_cast<const char*>(s));
    EXPECT_STREQ("aabcbc", s);
    CVqString r("abab");
    r.Replace(static_cast<const char*>(r) + 2, static_cast<const char*>(r));
    EXPECT_STREQ("abababab", r);
}

TEST(VqStringChanges, TrimRight) {
    struct Case {
        const char* start;
        const char* set;
        const char* want;
    } cases[] = {
        {"   ", " ", ""}, {"a\\b\\/\\", "\\/", "a\\b"}, {"a\\b", "\\/", "a\\b"}, {"x y  ", " ", "x y"},
        {"", " ", ""},    {"ab  \t\n", nullptr, "ab"},  {" \t ", nullptr, ""},   {"a b", nullptr, "a b"}};
    for (const Case& c : cases) {
        CVqString s(c.start);
        if (c.set)
            s.TrimRight(c.set);
        else
            s.TrimRight();
        EXPECT_STREQ(c.want, s) << c.start;
        EXPECT_EQ(static_cast<int>(strlen(c.want)), s.GetLength()) << c.start;
    }
}

TEST(VqStringChanges, WideAssignment) {
    CVqString s;
    s = L"wide text";
    EXPECT_STREQ("wide text", s);
    EXPECT_EQ(9, s.GetLength());
    CVqString shared(s);
    s = L"other";
    EXPECT_STREQ("wide text", shared);
    EXPECT_STREQ("other", s);
    s = static_cast<const wchar_t*>(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    s = L"";
    EXPECT_TRUE(s.IsEmpty());
    std::wstring longText(300, L'w');
    s = longText.c_str();
    EXPECT_EQ(300, s.GetLength());
    EXPECT_EQ(std::string(300, 'w'), static_cast<const char*>(s));
}

TEST(VqStringBuffers, GetBufferSetLengthAndRelease) {
    CVqString s("abc");
    CVqString shared(s);
    char* p = s.GetBufferSetLength(100);
    EXPECT_EQ(100, s.GetLength());
    EXPECT_EQ(128, Hdr(s)->allocated);
    EXPECT_EQ('\0', p[100]);
    strcpy(p, "written");
    s.ReleaseBuffer(-1);
    EXPECT_STREQ("written", s);
    EXPECT_EQ(7, s.GetLength());
    s.ReleaseBuffer(3);
    EXPECT_STREQ("wri", s);
    EXPECT_STREQ("abc", shared);

    CVqString e;
    e.GetBuffer(0);
    e.ReleaseBuffer();
    EXPECT_EQ(EmptyChars(), static_cast<const char*>(e));
}

namespace {

// Formats with CVqString and with the runtime directly, and compares.
void ExpectFormatMatches(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list counting, reference, forString;
    va_copy(counting, args);
    va_copy(reference, args);
    va_copy(forString, args);
    int expectedLength = _vscprintf(format, counting);
    std::vector<char> expected(expectedLength > 0 ? expectedLength + 1 : 1, '\0');
    if (expectedLength > 0) _vsnprintf(expected.data(), expected.size(), format, reference);
    CVqString s("previous contents");
    s.FormatV(format, forString);
    va_end(counting);
    va_end(reference);
    va_end(forString);
    va_end(args);
    EXPECT_EQ(expectedLength > 0 ? expectedLength : 0, s.GetLength()) << format;
    EXPECT_STREQ(expected.data(), s) << format;
    EXPECT_GE(Hdr(s)->allocated, s.GetLength()) << format;
}

} // namespace

TEST(VqStringFormat, HostileFormatsGetTheirExactLength) {
    std::string longText(1000, 'L');
    ExpectFormatMatches("%*d|", -20, 5);
    ExpectFormatMatches("%.*s|", -1, "hello world");
    ExpectFormatMatches("%.*s|", 3, "hello world");
    ExpectFormatMatches("%400f", 1.5);
    ExpectFormatMatches("%-400.300f|", 1e300);
    ExpectFormatMatches("%f", 1e308);
    ExpectFormatMatches("%.3s|%s", longText.c_str(), longText.c_str());
    ExpectFormatMatches("%5000d", 7);
    ExpectFormatMatches("%*s", 700, "x");
    ExpectFormatMatches("%300c|%C", 'q', L'w');
    ExpectFormatMatches("%s|%S", static_cast<const char*>(nullptr), static_cast<const wchar_t*>(nullptr));
    ExpectFormatMatches("%ls and %hs", L"wide", "narrow");
    ExpectFormatMatches("%I64d %I64x", INT64_MIN, UINT64_MAX);
    ExpectFormatMatches("%#o %#x %+d % d", 8, 255, 3, 4);
    ExpectFormatMatches("%a", 1.0);
    ExpectFormatMatches("%y%d", 12);
    ExpectFormatMatches("%%%%%d%%", 100);
    ExpectFormatMatches("%e %G", 1e-300, 12345.678);
    ExpectFormatMatches("%p", reinterpret_cast<void*>(0x1234));
    ExpectFormatMatches("plain text");
}

TEST(VqStringFormat, NullTextAndEmptyOutput) {
    CVqString s;
    const char* volatile none = nullptr;
    s.Format("%s", none);
    EXPECT_STREQ("(null)", s);
    s.Format("%s", "");
    EXPECT_EQ(EmptyChars(), static_cast<const char*>(s));
    s.Format("%d-%s", 42, "x");
    EXPECT_STREQ("42-x", s);
}

// The arguments may be the string's own text: once in place, once where the output outgrows the block.
TEST(VqStringFormat, ArgumentsFromTheStringItself) {
    CVqString s = Letters(60).c_str();
    std::string expected = "<" + Letters(60) + ">";
    s.Format("<%s>", static_cast<const char*>(s));
    EXPECT_EQ(expected, static_cast<const char*>(s));
    s = Letters(40).c_str();
    expected = Letters(40) + "|" + Letters(40) + "|" + Letters(40);
    s.Format("%s|%s|%s", static_cast<const char*>(s), static_cast<const char*>(s),
             static_cast<const char*>(s));
    EXPECT_EQ(expected, static_cast<const char*>(s));
    EXPECT_EQ(static_cast<int>(expected.size()), s.GetLength());
}

TEST(VqStringResources, LoadStringAtTheBufferBoundary) {
    struct Case {
        UINT id;
        int length;
        int allocated; // the growing path leaves a block of its last size - 1
    } cases[] = {{9100, 252, 256}, {9101, 253, 256}, {9102, 254, 512}, {9103, 255, 512}, {9104, 600, 767}};
    for (const Case& c : cases) {
        CVqString s;
        EXPECT_TRUE(s.LoadString(c.id)) << c.id;
        EXPECT_EQ(c.length, s.GetLength()) << c.id;
        EXPECT_EQ(Letters(c.length), static_cast<const char*>(s)) << c.id;
        EXPECT_EQ(c.allocated, Hdr(s)->allocated) << c.id;
    }
    CVqString missing("was here");
    EXPECT_FALSE(missing.LoadString(9199));
    EXPECT_TRUE(missing.IsEmpty());
}

TEST(VqStringResources, ConstructorTakesSmallValuesAsIds) {
    CVqString s(MAKEINTRESOURCEA(9105));
    EXPECT_STREQ("Hello", s);
}

TEST(VqStringThreads, CopiesOfOneBlockOnManyThreads) {
    CVqString shared(Letters(40).c_str());
    const char* block = shared;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&shared, t] {
            for (int i = 0; i < 20000; ++i) {
                CVqString a(shared);
                CVqString b;
                b = a;
                if ((i + t) % 16 == 0) {
                    b.MakeLower();
                    b += "tail";
                }
                CVqString c = a.Left(40);
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(block, static_cast<const char*>(shared));
    EXPECT_EQ(1, Hdr(shared)->refs);
    EXPECT_EQ(Letters(40), static_cast<const char*>(shared));
}
