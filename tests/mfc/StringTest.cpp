/*
 * Pins down the behaviour of CString: shared buffers that are copied on write, clamped or ignored
 * out-of-range arguments, searching, editing, tokenizing, formatting and loading from string
 * resources. Most tests work on local strings and compare text, lengths and returned positions.
 * Comparing GetString pointers shows whether two strings share one buffer. The resource test also
 * changes the process's resource handle and has to put it back.
 */
#include "MfcTestIds.h"
#include "MfcTestSupport.h"

#include <cstring>
#include <string>
#include <thread>
#include <vector>

TEST(CString, CopiesShareTheBufferUntilOneIsWritten) {
    CString a("hello");
    CString b = a;
    CString c;
    c = b;
    EXPECT_EQ(a.GetString(), b.GetString());
    EXPECT_EQ(a.GetString(), c.GetString());

    // The write gives b a buffer of its own; a and c go on sharing the old one.
    b.SetAt(0, 'J');
    EXPECT_STREQ("hello", a);
    EXPECT_STREQ("Jello", b);
    EXPECT_STREQ("hello", c);
    EXPECT_NE(a.GetString(), b.GetString());

    // Asking for 0 characters still has to separate c from a, because the caller may write through
    // the pointer.
    LPSTR buffer = c.GetBuffer(0);
    EXPECT_NE(a.GetString(), static_cast<LPCSTR>(buffer)) << "a writable buffer is never shared";
    buffer[0] = 'c';
    c.ReleaseBuffer();
    EXPECT_STREQ("hello", a);
    EXPECT_STREQ("cello", c);

    c.MakeUpper();
    EXPECT_STREQ("CELLO", c);
    EXPECT_STREQ("hello", a);
}

TEST(CString, ConstructionAssignmentAndConcatenation) {
    EXPECT_TRUE(CString().IsEmpty());
    // The cast picks the LPCSTR constructor; a null pointer gives an empty string.
    EXPECT_TRUE(CString(static_cast<LPCSTR>(NULL)).IsEmpty());
    EXPECT_STREQ("abc", CString("abcdef", 3));
    EXPECT_STREQ("xxx", CString('x', 3));
    EXPECT_STREQ("", CString('x', 0));

    CString s = "ab";
    s += "cd";
    s += 'e';
    s += CString("f");
    EXPECT_STREQ("abcdef", s);
    EXPECT_EQ(6, s.GetLength());
    // Source and target are the same buffer, so growing it must not lose the text still to be
    // copied.
    s += s;
    EXPECT_STREQ("abcdefabcdef", s) << "appending a string to itself";
    // The source points 6 characters into the buffer being assigned to, so it has to stay readable
    // until the copy is done.
    s = s.GetString() + 6;
    EXPECT_STREQ("abcdef", s) << "assigning a part of its own buffer";

    EXPECT_STREQ("xab", 'x' + CString("ab"));
    EXPECT_STREQ("abx", CString("ab") + 'x');
    EXPECT_STREQ("pre-ab", "pre-" + CString("ab"));
    EXPECT_STREQ("ab-post", CString("ab") + "-post");

    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ("", s);
}

TEST(CString, ComparisonsAndElementAccess) {
    CString s("Beta");
    EXPECT_TRUE(s == "Beta");
    EXPECT_TRUE("Beta" == s);
    EXPECT_TRUE(s != "beta");
    EXPECT_TRUE(s < "Gamma");
    EXPECT_TRUE("Alpha" < s);
    EXPECT_TRUE(s >= CString("Beta"));
    EXPECT_TRUE(s <= "Beta");
    EXPECT_TRUE(s > "Alpha");
    EXPECT_EQ(0, s.CompareNoCase("BETA"));
    // Case counts in Compare: 'B' (66) sorts before 'b' (98).
    EXPECT_LT(s.Compare("beta"), 0);
    // NULL compares like an empty string, so text is greater.
    EXPECT_GT(s.Compare(NULL), 0);

    EXPECT_EQ('e', s[1]);
    EXPECT_EQ('a', s.GetAt(3));
    // The length is 4, so the last valid index is 3.
    EXPECT_EQ('\0', s.GetAt(4)) << "outside the string";
    EXPECT_EQ('\0', s.GetAt(-1));
    s.SetAt(10, 'x');
    EXPECT_STREQ("Beta", s) << "SetAt outside the string changes nothing";
}

// One call of Mid with its expected result; what names the case in a failure message.
struct ExtractCase {
    const char* what;
    int first;
    int count;
    const char* mid;
};

// A negative start is moved to 0 without shortening the count: Mid(-3, 2) gives "ab", not an empty
// string. A count beyond the end is cut, and a negative one yields nothing.
TEST(CString, ExtractionClampsItsArguments) {
    const CString s("abcdef");
    const ExtractCase cases[] = {
        {"inside", 1, 3, "bcd"},       {"to the end", 2, 100, "cdef"}, {"negative first", -3, 2, "ab"},
        {"negative count", 2, -1, ""}, {"past the end", 9, 2, ""},     {"all", 0, 6, "abcdef"},
    };
    for (const ExtractCase& c : cases)
        EXPECT_STREQ(c.mid, s.Mid(c.first, c.count)) << c.what;
    EXPECT_STREQ("def", s.Mid(3));
    EXPECT_STREQ("", s.Mid(7));
    EXPECT_STREQ("ab", s.Left(2));
    EXPECT_STREQ("", s.Left(-1));
    EXPECT_STREQ("abcdef", s.Left(60));
    EXPECT_STREQ("ef", s.Right(2));
    EXPECT_STREQ("abcdef", s.Right(60));
    EXPECT_STREQ("", s.Right(-2));
    // The argument is a set of characters, so its order does not matter; the span stops at '1'.
    EXPECT_STREQ("abc", CString("abc123").SpanIncluding("cba"));
    EXPECT_STREQ("abc", CString("abc;123").SpanExcluding(";,"));
}

TEST(CString, Searching) {
    const CString s("one two one");
    EXPECT_EQ(1, s.Find('n'));
    // The search starts at index 2, yet the result, 9, counts from the start of the string.
    EXPECT_EQ(9, s.Find('n', 2));
    EXPECT_EQ(-1, s.Find('n', 11));
    EXPECT_EQ(-1, s.Find('n', -1));
    EXPECT_EQ(-1, s.Find('z'));
    // The terminator is not part of the searchable text.
    EXPECT_EQ(-1, s.Find('\0'));
    EXPECT_EQ(8, s.Find("one", 1));
    EXPECT_EQ(0, s.Find("one"));
    EXPECT_EQ(-1, s.Find("one", 12));
    EXPECT_EQ(-1, s.Find(static_cast<LPCSTR>(NULL)));
    EXPECT_EQ(10, s.ReverseFind('e'));
    EXPECT_EQ(-1, s.ReverseFind('z'));
    // Finds the first character that belongs to the set: 't' at 4 comes before 'w' at 5.
    EXPECT_EQ(4, s.FindOneOf("tw"));
    EXPECT_EQ(-1, s.FindOneOf("xyz"));
}

TEST(CString, EditingInPlace) {
    CString s("a-b-c");
    EXPECT_EQ(2, s.Replace('-', '+'));
    EXPECT_STREQ("a+b+c", s);
    EXPECT_EQ(2, s.Replace("+", "<->"));
    EXPECT_STREQ("a<->b<->c", s);
    EXPECT_EQ(2, s.Replace("<->", ""));
    EXPECT_STREQ("abc", s);
    // An empty pattern matches nowhere, so nothing is replaced.
    EXPECT_EQ(0, s.Replace("", "x"));
    CString overlapping("aaa");
    // The scan goes on behind a match: "aa" at 0 is taken, one 'a' is left, and the result is
    // "ba".
    EXPECT_EQ(1, overlapping.Replace("aa", "b"));
    EXPECT_STREQ("ba", overlapping);

    CString r("banana");
    EXPECT_EQ(3, r.Remove('a'));
    EXPECT_STREQ("bnn", r);

    CString i("ace");
    // Insert returns the new length. An index past the end appends, so 99 puts "f" last, and a
    // negative one inserts at the front.
    EXPECT_EQ(4, i.Insert(1, 'b'));
    EXPECT_EQ(5, i.Insert(3, "d"));
    EXPECT_EQ(6, i.Insert(99, "f"));
    EXPECT_EQ(7, i.Insert(-4, "_"));
    EXPECT_STREQ("_abcdef", i);

    EXPECT_EQ(5, i.Delete(0, 2));
    EXPECT_STREQ("bcdef", i);
    EXPECT_EQ(3, i.Delete(3, 50));
    EXPECT_STREQ("bcd", i);
    // Index 5 lies outside "bcd", so nothing is removed and the length is still 3.
    EXPECT_EQ(3, i.Delete(5));
    EXPECT_EQ(2, i.Delete(1));
    EXPECT_STREQ("bd", i);

    CString m("MiXeD 1");
    // Each conversion works on a temporary copy because these methods change their own string.
    EXPECT_STREQ("MIXED 1", CString(m).MakeUpper());
    EXPECT_STREQ("mixed 1", CString(m).MakeLower());
    EXPECT_STREQ("1 DeXiM", CString(m).MakeReverse());
}

TEST(CString, Trimming) {
    EXPECT_STREQ("x y", CString(" \t x y \r\n").Trim());
    EXPECT_STREQ("x y \n", CString("  x y \n").TrimLeft());
    EXPECT_STREQ("  x y", CString("  x y \n").TrimRight());
    EXPECT_STREQ("b", CString("aaba").Trim('a'));
    EXPECT_STREQ("ba", CString("aaba").TrimLeft('a'));
    EXPECT_STREQ("aab", CString("aaba").TrimRight('a'));
    // The argument is a set as well: any run of '<' and '>' goes from both ends.
    EXPECT_STREQ("mid", CString("<<mid>>").Trim("<>"));
    EXPECT_STREQ("", CString("   ").Trim());
}

TEST(CString, TokenizeWalksTheTokensAndEnds) {
    const CString s(" a,b;;c ");
    int pos = 0;
    std::vector<std::string> tokens;
    // Delimiters are skipped in runs, so ";;" yields no empty token. pos turns -1 only on the call
    // that finds nothing more, so "c" is still stored.
    for (CString token = s.Tokenize(",; ", pos); pos != -1; token = s.Tokenize(",; ", pos))
        tokens.push_back(static_cast<LPCSTR>(token));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), tokens);

    int start = 0;
    EXPECT_STREQ("whole", CString("whole").Tokenize("", start));
    EXPECT_NE(-1, start);
    // The position lives in start, not in the string, so a new temporary with the same text
    // continues the walk.
    EXPECT_STREQ("", CString("whole").Tokenize("", start)) << "an empty delimiter set ends after one token";
    EXPECT_EQ(-1, start);

    int negative = -5;
    EXPECT_STREQ("", s.Tokenize(",", negative));
    EXPECT_EQ(-1, negative);
}

TEST(CString, FormatMeasuresExactlyAndMayUseItsOwnText) {
    CString s;
    s.Format("%d-%s-%c", 42, "x", 'y');
    EXPECT_STREQ("42-x-y", s);

    std::string big(10000, 'q');
    s.Format("[%s]", big.c_str());
    // 10000 letters and two brackets.
    EXPECT_EQ(10002, s.GetLength());
    EXPECT_EQ(']', s[10001]);

    s = "self";
    // Both arguments point into the buffer of s itself, so the result must be complete before that
    // buffer is replaced.
    s.Format("%s+%s", static_cast<LPCSTR>(s), static_cast<LPCSTR>(s));
    EXPECT_STREQ("self+self", s);

    s.AppendFormat(" %03d", 7);
    EXPECT_STREQ("self+self 007", s);

    s.Format("%I64d", static_cast<long long>(1) << 40);
    EXPECT_STREQ("1099511627776", s) << "the C runtime's formats";

    // This overload takes the id of a string resource as the format.
    s.Format(IDS_MFC_FORMAT, 3, "four");
    EXPECT_STREQ("Value 3 of four", s);

    s.Format("");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, LoadStringReadsTheResourceHandleWhole) {
    CString s;
    ASSERT_TRUE(s.LoadString(IDS_MFC_LONG));
    EXPECT_EQ(624, s.GetLength()) << "longer than the first buffer";
    EXPECT_EQ(0, s.Find("0000:")) << s.Left(20);
    // The length of 624 equals 24 pieces of 26 characters, and the one marked 0023 starts at 598.
    EXPECT_EQ(s.GetLength() - 26, s.Find("0023:"));

    // A pointer made by MAKEINTRESOURCE carries an id, not text, and the constructor loads that
    // string.
    EXPECT_STREQ("Prompt from the string table", CString(MAKEINTRESOURCEA(IDS_MFC_PROMPT)));

    CString missing("old");
    EXPECT_FALSE(missing.LoadString(9999));
    // A failed load clears the old text.
    EXPECT_TRUE(missing.IsEmpty());

    // Another resource module without them: strings fall back to the instance, as dialogs and bitmaps do.
    HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(::GetModuleHandleA("kernel32.dll"));
    CString fallback;
    EXPECT_TRUE(fallback.LoadString(IDS_MFC_PROMPT));
    EXPECT_STREQ("Prompt from the string table", fallback);
    char buffer[64] = "x";
    EXPECT_EQ(28, AfxLoadString(IDS_MFC_PROMPT, buffer, sizeof buffer));
    EXPECT_FALSE(CString().LoadString(9999)) << "missing in both";
    EXPECT_EQ(0, AfxLoadString(9999, buffer, sizeof buffer));
    EXPECT_STREQ("", buffer);
    // The handle outlives this test, so it must be restored. The checks since the change are
    // EXPECTs, which do not leave the function early.
    AfxSetResourceHandle(saved);
    EXPECT_EQ(28, AfxLoadString(IDS_MFC_PROMPT, buffer, sizeof buffer));
    // 10 bytes hold 9 characters and the terminator.
    EXPECT_EQ(9, AfxLoadString(IDS_MFC_PROMPT, buffer, 10)) << "cut to the buffer";
}

TEST(CString, BuffersSetTheLength) {
    CString s;
    LPSTR p = s.GetBuffer(10);
    strcpy(p, "abc");
    // Without a length, ReleaseBuffer measures up to the terminator that strcpy wrote.
    s.ReleaseBuffer();
    EXPECT_EQ(3, s.GetLength());
    EXPECT_STREQ("abc", s);

    p = s.GetBuffer(10);
    s.ReleaseBuffer(2);
    EXPECT_STREQ("ab", s);

    // The length becomes 4 at once and "ab" is kept, so only indexes 2 and 3 need filling.
    p = s.GetBufferSetLength(4);
    p[2] = 'c';
    p[3] = 'd';
    s.ReleaseBuffer(4);
    EXPECT_STREQ("abcd", s);
    s.FreeExtra();
    EXPECT_STREQ("abcd", s);

    CString locked("lock");
    locked.LockBuffer();
    CString copy = locked;
    EXPECT_NE(copy.GetString(), locked.GetString()) << "a locked buffer is not shared";
    locked.UnlockBuffer();
}

// Each pass takes and drops two references to one buffer, from 8 threads at once. A lost count
// could free the buffer while others still read it.
TEST(CString, ReferenceCountsHoldAcrossThreads) {
    const CString shared("shared between threads");
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&shared] {
            for (int i = 0; i < 20000; ++i) {
                CString copy = shared;
                CString again(copy);
                if (again.GetLength() != 22) std::abort();
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    // All threads are joined by now; they held shared by reference. The write that follows must
    // leave the original alone.
    CString last = shared;
    last.SetAt(0, 'S');
    EXPECT_STREQ("shared between threads", shared);
    EXPECT_STREQ("Shared between threads", last);
}
