#include "IniTestFolder.h"

#include "foundation/IniFileTextCache.h"
#include "foundation/VQIniFileReader.h"
#include "tests/support/PeakWorkingSet.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Value(CVQIniFileReader& reader, const char* section, const char* key,
                  const char* def = "<none>") {
    CVqString result;
    reader.GetString(section, key, def, result);
    return static_cast<const char*>(result);
}

std::vector<std::string> SplitList(const char* list) {
    std::vector<std::string> items;
    for (const char* p = list; *p; p += strlen(p) + 1)
        items.push_back(p);
    return items;
}

std::vector<std::string> Keys(CVQIniFileReader& reader, const char* section) {
    std::vector<char> buffer(4096);
    reader.GetString(section, nullptr, "", buffer.data(), static_cast<unsigned>(buffer.size()));
    return SplitList(buffer.data());
}

std::vector<std::string> Entries(CVQIniFileReader& reader, const char* section) {
    std::vector<char> buffer(4096);
    reader.GetSection(section, buffer.data(), static_cast<unsigned>(buffer.size()));
    return SplitList(buffer.data());
}

using Strings = std::vector<std::string>;

} // namespace

class IniReader : public IniTestFolder {};

TEST_F(IniReader, SectionsKeysAndRawLines) {
    Write("a.ini", "; first comment\r\n"
                   "loose line\r\n"
                   "\r\n"
                   "[Main]\r\n"
                   "  Key = value one  \r\n"
                   "quoted = \"in quotes\"\r\n"
                   "double=\"\"twice\"\"\r\n"
                   "single=\"\r\n"
                   "number=\"42\"\r\n"
                   "\r\n"
                   "no equals here\r\n"
                   "=no key\r\n"
                   "KEY=last wins\r\n"
                   "[other]\r\n"
                   "x=1\n"
                   "[]\r\n"
                   "[  ]\r\n"
                   "[ spaced ] trailing text\r\n"
                   "y=2\r");
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.Open(Path("a.ini").c_str()));
    EXPECT_EQ(CVQIniFileReader::eEncodingAnsi, reader.GetEncoding());
    EXPECT_STREQ(Path("a.ini").c_str(), reader.GetPath());
    EXPECT_STREQ(Folder().c_str(), reader.GetBaseFolder());

    EXPECT_EQ("last wins", Value(reader, "main", "key"));
    EXPECT_EQ("in quotes", Value(reader, "Main", "quoted"));
    EXPECT_EQ("twice", Value(reader, "Main", "double")); // one pair at reading, one at the query
    EXPECT_EQ("\"", Value(reader, "Main", "single"));
    EXPECT_EQ(42, reader.GetInt("Main", "number", -1));
    EXPECT_EQ(-1, reader.GetInt("Main", "missing", -1));
    EXPECT_EQ("1", Value(reader, "OTHER", "x"));
    EXPECT_EQ("2", Value(reader, "spaced", "y"));
    EXPECT_EQ("<none>", Value(reader, "Main", "#0"));
    EXPECT_EQ("<none>", Value(reader, "nothing", "x"));
    EXPECT_TRUE(reader.HasSection("MAIN"));
    EXPECT_FALSE(reader.HasSection("[]"));

    char names[256];
    EXPECT_EQ(strlen("Main") + strlen("other") + strlen("spaced") + 4,
              reader.GetSectionNames(names, sizeof names));
    EXPECT_EQ((Strings{"Main", "other", "spaced"}), SplitList(names));
    // Raw lines are listed with their running numbers; the repeated key keeps its first place.
    EXPECT_EQ((Strings{"Key", "quoted", "double", "single", "number", "#2", "#3", "#4"}),
              Keys(reader, "Main"));
    EXPECT_EQ((Strings{"Key=last wins", "quoted=in quotes", "double=\"twice\"", "single=\"", "number=42",
                       "#2=no equals here", "#3==no key", "#4=KEY=last wins"}),
              Entries(reader, "Main"));
    EXPECT_EQ((Strings{"x=1", "#5=[]", "#6=[  ]"}), Entries(reader, "other"));
    // Lines before the first header are no section's.
    EXPECT_EQ(0u, reader.GetSection("[??]", names, sizeof names));
}

TEST_F(IniReader, RepeatedSectionLinesStayWithTheSectionCreatedLast) {
    Write("r.ini", "[A]\r\na=1\r\n[B]\r\nb=1\r\n[a]\r\nc=2\r\na=5\r\n");
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.Open(Path("r.ini").c_str()));
    EXPECT_EQ("5", Value(reader, "A", "a"));
    EXPECT_EQ("2", Value(reader, "A", "c"));
    EXPECT_EQ("<none>", Value(reader, "B", "c"));
    EXPECT_EQ((Strings{"b=1", "#0=[a]", "#1=c=2", "#2=a=5"}), Entries(reader, "B"));
    EXPECT_EQ((Strings{"a=5", "c=2"}), Entries(reader, "A"));
}

TEST_F(IniReader, MissingFileAndNullPathOpenEmpty) {
    CVQIniFileReader missing;
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ("<none>", Value(missing, "S", "k"));
    ASSERT_TRUE(missing.Open(Path("absent.ini").c_str()));
    EXPECT_TRUE(missing.IsLoaded());
    EXPECT_STREQ(Path("absent.ini").c_str(), missing.GetPath());
    EXPECT_EQ("fallback", Value(missing, "S", "k", "fallback"));
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(0u, missing.GetSectionNames(buffer, sizeof buffer));

    CVQIniFileReader none;
    ASSERT_TRUE(none.Open(nullptr));
    EXPECT_TRUE(none.IsLoaded());
    EXPECT_FALSE(none.HasSection("S"));
}

TEST_F(IniReader, LoadFromTextNeedsNoFile) {
    CVQIniFileReader ansi;
    ASSERT_TRUE(ansi.LoadFromAnsi("[S]\nk=v\nrest=ignored", 9));
    EXPECT_EQ(CVQIniFileReader::eEncodingAnsi, ansi.GetEncoding());
    EXPECT_EQ("v", Value(ansi, "S", "k"));
    EXPECT_EQ("<none>", Value(ansi, "S", "rest"));
    EXPECT_TRUE(ansi.LoadFromAnsi("[Other]\nx=1")); // already loaded: keeps its model
    EXPECT_FALSE(ansi.HasSection("Other"));

    CVQIniFileReader wide;
    ASSERT_TRUE(wide.LoadFromWide(L"[W]\r\nkey=wide value\r\n"));
    EXPECT_EQ(CVQIniFileReader::eEncodingUtf16LE, wide.GetEncoding());
    EXPECT_EQ("wide value", Value(wide, "W", "key"));
}

TEST_F(IniReader, EncodingsByByteOrderMark) {
    const std::string text = "[S]\r\nk=v\r\nlast=end";
    struct Case {
        const char* name;
        std::string bytes;
        int encoding;
        const char* last;
    } cases[] = {
        {"ansi.ini", text, CVQIniFileReader::eEncodingAnsi, "end"},
        {"le.ini", Utf16(text, true), CVQIniFileReader::eEncodingUtf16LE, "end"},
        {"be.ini", Utf16(text, false), CVQIniFileReader::eEncodingUtf16BE, "end"},
        // An odd trailing byte is dropped, never read past.
        {"le-odd.ini", Utf16(text, true) + "X", CVQIniFileReader::eEncodingUtf16LE, "end"},
        {"be-odd.ini", Utf16(text, false) + "X", CVQIniFileReader::eEncodingUtf16BE, "end"},
        // A zero unit ends the text.
        {"le-nul.ini", Utf16(text, true) + std::string("\0\0", 2) + Utf16("x", true, false),
         CVQIniFileReader::eEncodingUtf16LE, "end"},
    };
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        CVQIniFileReader reader;
        ASSERT_TRUE(reader.Open(Path(c.name).c_str())) << c.name;
        EXPECT_EQ(c.encoding, reader.GetEncoding()) << c.name;
        EXPECT_EQ("v", Value(reader, "S", "k")) << c.name;
        EXPECT_EQ(c.last, Value(reader, "S", "last")) << c.name;
    }
    for (bool little : {true, false}) {
        Write("mark.ini", little ? "\xFF\xFE" : "\xFE\xFF");
        CVQIniFileReader reader;
        ASSERT_TRUE(reader.Open(Path("mark.ini").c_str()));
        EXPECT_TRUE(reader.IsLoaded());
        EXPECT_FALSE(reader.HasSection("S"));
        Write("mark-odd.ini", little ? "\xFF\xFE\x41" : "\xFE\xFF\x41");
        CVQIniFileReader odd;
        EXPECT_TRUE(odd.Open(Path("mark-odd.ini").c_str()));
    }
}

TEST_F(IniReader, UnreadableTextsFailOpen) {
    Write("nul.ini", std::string("\0[S]\r\nk=v\r\n", 11));
    CVQIniFileReader reader;
    EXPECT_FALSE(reader.Open(Path("nul.ini").c_str()));
    EXPECT_FALSE(reader.IsLoaded());
    // A later Open starts from a clean record.
    Write("good.ini", "[S]\r\nk=v\r\n");
    ASSERT_TRUE(reader.Open(Path("good.ini").c_str()));
    EXPECT_EQ("v", Value(reader, "S", "k"));

    Write("empty.ini", "");
    CVQIniFileReader empty;
    EXPECT_TRUE(empty.Open(Path("empty.ini").c_str()));

    CVQIniFileReader folder;
    EXPECT_FALSE(folder.Open(Folder().substr(0, Folder().size() - 1).c_str()));

    // Devices are no INI files.
    CVQIniFileReader device;
    EXPECT_FALSE(device.Open("NUL"));
}

TEST_F(IniReader, ExclusivelyHeldFileIsGivenUp) {
    Write("held.ini", "[S]\r\nk=v\r\n");
    HANDLE held = CreateFileA(Path("held.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    CVQIniFileReader reader;
    EXPECT_FALSE(reader.Open(Path("held.ini").c_str()));
    CloseHandle(held);
    EXPECT_TRUE(reader.Open(Path("held.ini").c_str()));
    EXPECT_EQ("v", Value(reader, "S", "k"));
}

TEST_F(IniReader, SecondReaderTakesTheCachedText) {
    Write("c.ini", "[S]\r\nk=first\r\n");
    CVQIniFileReader first;
    ASSERT_TRUE(first.Open(Path("c.ini").c_str()));
    EXPECT_EQ(CVQIniFileReader::eEncodingAnsi, first.GetEncoding());
    // The disk changes behind the cache's back.
    std::string path = Path("c.ini");
    {
        HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD n = 0;
        WriteFile(h, "[S]\r\nk=second\r\n", 16, &n, nullptr);
        CloseHandle(h);
    }
    CVQIniFileReader second;
    ASSERT_TRUE(second.Open(path.c_str()));
    EXPECT_EQ(CVQIniFileReader::eEncodingNone, second.GetEncoding());
    EXPECT_EQ("first", Value(second, "S", "k"));
    ASSERT_TRUE(IniFileTextCache::Get()->Remove(path.c_str()));
    CVQIniFileReader third;
    ASSERT_TRUE(third.Open(path.c_str()));
    EXPECT_EQ("second", Value(third, "S", "k"));
    EXPECT_GT(third.GetMemorySize(true), third.GetMemorySize(false));
}

// ---- includes ----

TEST_F(IniReader, IncludesAreReadWhereTheyStand) {
    Write("main.ini", "[A]\r\n"
                      "x=1\r\n"
                      "$include <sub\\mid.ini>\r\n"
                      "after=main\r\n"
                      "$include<missing.ini>\r\n"
                      "$ include   < spaced.ini >  \r\n"
                      "$includex <spaced.ini>\r\n");
    Write("sub\\mid.ini", "early=mid\r\n[Mid]\r\nm=1\r\n$include <leaf.ini>\r\nafterleaf=mid\r\n");
    // Include names resolve against the opened file's folder at every level.
    Write("leaf.ini", "[Leaf]\r\nl=root\r\n");
    Write("sub\\leaf.ini", "[Leaf]\r\nl=sub\r\n");
    Write("spaced.ini", "[Spaced]\r\ns=1\r\n");
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.Open(Path("main.ini").c_str()));
    EXPECT_EQ("mid", Value(reader, "A", "early")); // before the included file's first header
    EXPECT_EQ("1", Value(reader, "Mid", "m"));
    EXPECT_EQ("root", Value(reader, "Leaf", "l"));
    EXPECT_EQ("mid", Value(reader, "Leaf", "afterleaf")); // continues the section current at the end
    EXPECT_EQ("main", Value(reader, "Leaf", "after"));
    EXPECT_EQ("1", Value(reader, "Spaced", "s"));
    // Lines that are no valid include of a readable file stay as raw lines.
    EXPECT_EQ((Strings{"l=root", "afterleaf=mid", "after=main", "#0=$include<missing.ini>"}),
              Entries(reader, "Leaf"));
    EXPECT_EQ((Strings{"s=1", "#1=$includex <spaced.ini>"}), Entries(reader, "Spaced"));
}

TEST_F(IniReader, SelfAndMutualIncludesAreReadOnce) {
    Write("self.ini", "[S]\r\nk=1\r\n$include <self.ini>\r\n$include <SELF.INI>\r\nm=2\r\n");
    CVQIniFileReader self;
    ASSERT_TRUE(self.Open(Path("self.ini").c_str()));
    EXPECT_EQ((Strings{"k=1", "#0=$include <self.ini>", "#1=$include <SELF.INI>", "m=2"}),
              Entries(self, "S"));

    Write("a.ini", "[A]\r\n$include <b.ini>\r\na=1\r\n");
    Write("b.ini", "[B]\r\n$include <a.ini>\r\nb=1\r\n");
    CVQIniFileReader mutual;
    ASSERT_TRUE(mutual.Open(Path("a.ini").c_str()));
    EXPECT_EQ((Strings{"#0=$include <a.ini>", "b=1", "a=1"}), Entries(mutual, "B"));
    EXPECT_EQ(0u, mutual.GetSection("A", nullptr, 0));

    // A file that is included twice by each of a chain of files doubles at every level; the load stays
    // bounded.
    const int levels = 14;
    for (int i = 0; i < levels; ++i) {
        std::string next = "chain" + std::to_string(i + 1) + ".ini";
        std::string text = "[C" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
        if (i + 1 < levels) text += "$include <" + next + ">\r\n$include <" + next + ">\r\n";
        Write("chain" + std::to_string(i) + ".ini", text);
    }
    CVQIniFileReader chain;
    ASSERT_TRUE(chain.Open(Path("chain0.ini").c_str()));
    EXPECT_EQ("13", Value(chain, "C13", "k"));
}

TEST_F(IniReader, IncludedTextsBeyondTheirBudgetFailTheLoad) {
    // A 3 MB file named by many include lines: every repetition counts towards the 4 MiB budget of
    // included text, so one copy loads and a second fails the load before copies fill the memory.
    std::string big = "[Big]\r\n";
    for (int i = 0; big.size() < 3000000; ++i)
        big += "key" + std::to_string(i) + "=" + std::string(100000, 'v') + "\r\n";
    Write("big.ini", big);
    auto includes = [](int count) {
        std::string text = "[Main]\r\na=1\r\n";
        for (int i = 0; i < count; ++i)
            text += "$include <big.ini>\r\n";
        return text + "[Tail]\r\nz=1\r\n";
    };
    Write("once.ini", includes(1));
    {
        CVQIniFileReader reader;
        ASSERT_TRUE(reader.Open(Path("once.ini").c_str()));
        EXPECT_EQ("1", Value(reader, "Tail", "z"));
        EXPECT_EQ(100000u, Value(reader, "Big", "key0").size());
    }
    const size_t before = PeakWorkingSetBytes();
    ASSERT_GT(before, 0u);
    for (int count : {2, 312}) {
        Write("many.ini", includes(count));
        CVQIniFileReader reader;
        ::SetLastError(0);
        EXPECT_FALSE(reader.Open(Path("many.ini").c_str())) << count;
        EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_TOO_LARGE), ::GetLastError()) << count;
        EXPECT_FALSE(reader.IsLoaded()) << count;
        // The reader serves again for a file within the budget.
        EXPECT_TRUE(reader.Open(Path("once.ini").c_str())) << count;
    }
    EXPECT_LT(PeakWorkingSetBytes(), before + (64u << 20));
    ::DeleteFileA(Path("many.ini").c_str());
    ::DeleteFileA(Path("big.ini").c_str());
}

// ---- buffers ----

TEST_F(IniReader, BufferAnswersNeverLeaveTheBuffer) {
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.LoadFromAnsi("[Alpha]\r\nname=Hello\r\nk2=v\r\n[Beta]\r\nx=1\r\n"));
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        unsigned size;
        unsigned result;
        std::string bytes; // the first size bytes afterwards
    } cases[] = {
        {nullptr, nullptr, "d", 1, 0, std::string("\0", 1)},
        {nullptr, nullptr, "d", 2, 0, std::string("\0\0", 2)},
        {nullptr, nullptr, "d", 5, 3, std::string("Alp\0\0", 5)},
        {nullptr, nullptr, "d", 12, 12, std::string("Alpha\0Beta\0\0", 12)},
        {"Alpha", nullptr, "d", 1, 0, std::string("\0", 1)},
        {"Alpha", nullptr, "d", 6, 4, std::string("name\0\0", 6)},
        {"Alpha", "name", "d", 1, 0, std::string("\0", 1)},
        {"Alpha", "name", "d", 4, 3, std::string("Hel\0", 4)},
        {"Alpha", "missing", "default", 4, 3, std::string("def\0", 4)},
        {"Alpha", "missing", nullptr, 4, 0, std::string("\0", 1)},
    };
    for (const Case& c : cases) {
        std::vector<char> guarded(c.size + 2, '#');
        unsigned got = reader.GetString(c.section, c.key, c.def, guarded.data() + 1, c.size);
        EXPECT_EQ(c.result, got) << (c.section ? c.section : "null") << "/" << (c.key ? c.key : "null") << " "
                                 << c.size;
        EXPECT_EQ(c.bytes, std::string(guarded.data() + 1, c.bytes.size())) << c.size;
        EXPECT_EQ('#', guarded.front());
        EXPECT_EQ('#', guarded.back());
    }
    std::vector<char> guarded(4, '#');
    EXPECT_EQ(0u, reader.GetString("Alpha", "name", "d", guarded.data() + 1, 0));
    EXPECT_EQ(std::string(4, '#'), std::string(guarded.data(), 4));
    EXPECT_EQ(12u, reader.GetSectionNames(nullptr, 0));
    EXPECT_EQ(static_cast<unsigned>(strlen("name=Hello") + strlen("k2=v") + 3),
              reader.GetSection("Alpha", nullptr, 0));
    char section[9];
    EXPECT_EQ(7u, reader.GetSection("Alpha", section, sizeof section));
    EXPECT_EQ(std::string("name=He\0\0", 9), std::string(section, 9));
}

TEST_F(IniReader, StringFormsAndTheEntryWalk) {
    std::string longValue(300, 'v');
    CVQIniFileReader reader;
    ASSERT_TRUE(
        reader.LoadFromAnsi(("[S]\r\n; note\r\nlong=" + longValue + "\r\nq=\"x\"\r\n[T]\r\n").c_str()));
    CVqString result;
    EXPECT_EQ(259u, reader.GetString("S", "long", "", result, 0, 0));
    EXPECT_EQ(std::string(259, 'v'), static_cast<const char*>(result));
    EXPECT_TRUE(reader.GetString("S", "long", "", result));
    EXPECT_EQ(longValue, static_cast<const char*>(result));
    EXPECT_TRUE(reader.GetString(nullptr, nullptr, "", result));
    EXPECT_STREQ("S", result);
    EXPECT_TRUE(reader.GetString("S", nullptr, "", result));
    EXPECT_STREQ("#0", result);

    char key[8], value[8];
    ASSERT_TRUE(reader.GetFirstEntry("s", key, value, sizeof key));
    EXPECT_STREQ("long", key);
    EXPECT_STREQ("vvvvvvv", value);
    ASSERT_TRUE(reader.GetNextEntry("S", key, value, sizeof key));
    EXPECT_STREQ("q", key);
    EXPECT_STREQ("x", value);
    EXPECT_FALSE(reader.GetNextEntry("S", key, value, sizeof key));
    EXPECT_FALSE(reader.GetFirstEntry("T", key, value, sizeof key));
    EXPECT_FALSE(reader.GetFirstEntry("missing", key, value, sizeof key));

    char guard[3] = {'#', '#', '#'};
    // A walk is open on "q" after this first entry.
    ASSERT_TRUE(reader.GetFirstEntry("S", guard + 1, guard + 2, 0));
    EXPECT_EQ(std::string("###"), std::string(guard, 3));
    ASSERT_TRUE(reader.GetFirstEntry("S", guard + 1, guard + 2, 1));
    EXPECT_EQ(std::string("#\0\0", 3), std::string(guard, 3));
    // Any change of the model ends a walk.
    reader.WriteString("S", "added", "1");
    EXPECT_FALSE(reader.GetNextEntry("S", key, value, sizeof key));
}

TEST_F(IniReader, ValueQueriesAnswerLikeThePrivateProfileFunctions) {
    Write("cmp.ini", "[Alpha]\r\n"
                     "name = Hello World \r\n"
                     "empty=\r\n"
                     "quoted=\"in quotes\"\r\n"
                     "Mixed=Case\r\n"
                     "long=0123456789abcdefghij\r\n"
                     "num=42abc\r\n"
                     "[beta]\r\n"
                     "k=v\r\n"
                     "[Gamma]\r\n"
                     "g=1\r\n");
    std::string path = Path("cmp.ini");
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.Open(path.c_str()));
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        unsigned size;
    } cases[] = {
        {"Alpha", "name", "d", 64},      {"ALPHA", "NAME", "d", 64},  {"Alpha", "missing", "dflt", 64},
        {"Alpha", "missing", "dflt", 3}, {"Alpha", "long", "d", 8},   {"Alpha", "long", "d", 21},
        {"Alpha", "quoted", "d", 64},    {"Alpha", "empty", "d", 64}, {"Nowhere", "name", "dd", 64},
        {"beta", "k", "d", 2},           {"BETA", "K", "d", 1},       {"Alpha", "mixed", "", 64},
        {"Alpha", "missing", "", 64},    {"Alpha", nullptr, "d", 10}, {nullptr, nullptr, "d", 9},
    };
    for (const Case& c : cases) {
        char ours[64], theirs[64];
        memset(ours, '#', sizeof ours);
        memset(theirs, '#', sizeof theirs);
        unsigned a = reader.GetString(c.section, c.key, c.def, ours, c.size);
        unsigned b = GetPrivateProfileStringA(c.section, c.key, c.def, theirs, c.size, path.c_str());
        std::string what = std::string(c.section ? c.section : "null") + "/" + (c.key ? c.key : "null") +
                           "/" + std::to_string(c.size);
        EXPECT_EQ(b, a) << what;
        // The system's lists also end a cut list with a second NUL in the last byte; compare before it.
        size_t answered = std::min<size_t>(c.key ? c.size : c.size - 1, a + 1);
        EXPECT_EQ(std::string(theirs, answered), std::string(ours, answered)) << what;
    }
    const char* intKeys[] = {"num", "name", "missing", "quoted"};
    for (const char* key : intKeys)
        EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("Alpha", key, 7, path.c_str())),
                  reader.GetInt("Alpha", key, 7))
            << key;
}
