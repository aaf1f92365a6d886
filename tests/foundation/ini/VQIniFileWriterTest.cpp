#include "IniTestFolder.h"

#include "foundation/IniFileTextCache.h"
#include "foundation/VQIniFileReader.h"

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

bool ForceSave(CVQIniFileReader& reader, int encoding = 0) {
    return reader.Save(nullptr, encoding, nullptr, true);
}

} // namespace

class IniWriter : public IniTestFolder {
protected:
    // Opens a file written with text, saves it forced and returns what was written.
    std::string RoundTrip(const std::string& text) {
        Write("rt.ini", text);
        CVQIniFileReader reader;
        EXPECT_TRUE(reader.Open(Path("rt.ini").c_str()));
        EXPECT_TRUE(ForceSave(reader));
        return Read("rt.ini");
    }
};

TEST_F(IniWriter, SavedLayoutOfFilesWithoutIncludes) {
    struct Case {
        const char* what;
        const char* text;
        const char* saved;
    } cases[] = {
        {"comments and blanks",
         "; leading comment\r\n\r\n[Main]\r\nkey1 = value one\r\n  key2=\"quoted\"\r\n; inner\r\nno "
         "equals\r\n"
         "\r\n\r\n[Second]\nx=1",
         "; leading comment\r\n\r\n[Main]\r\nkey1=value one\r\nkey2=quoted\r\n; inner\r\nno equals\r\n\r\n"
         "[Second]\r\nx=1\r\n\r\n"},
        {"repeated key", "[S]\r\na=1\r\nb=2\r\na=3\r\n", "[S]\r\na=3\r\nb=2\r\na=3\r\n\r\n"},
        {"repeated section", "[A]\r\na=1\r\n[B]\r\nb=1\r\n[A]\r\nc=2\r\na=5\r\n",
         "[A]\r\na=5\r\n\r\n[B]\r\nb=1\r\n[A]\r\nc=2\r\na=5\r\n\r\n"},
        {"self include kept", "[S]\r\nk=1\r\n$include <rt.ini>\r\nm=2\r\n",
         "[S]\r\nk=1\r\n$include <rt.ini>\r\nm=2\r\n\r\n"},
        {"missing include kept", "[S]\r\n$include <gone.ini>\r\n", "[S]\r\n$include <gone.ini>\r\n\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.saved, RoundTrip(c.text)) << c.what;
        // Saving the saved text again changes nothing.
        EXPECT_EQ(c.saved, RoundTrip(c.saved)) << c.what;
    }
}

TEST_F(IniWriter, IncludedContentBecomesOneIncludeLine) {
    const std::string inc = "[C]\r\nc=1\r\n";
    const std::string top = "leading=top\r\n[T]\r\nt=1\r\n";
    Write("inc.ini", inc);
    Write("top.ini", top);
    Write("main.ini", "$include <top.ini>\r\n[A]\r\nx=1\r\n$include <inc.ini>\r\ny=2\r\n[B]\r\nz=3\r\n"
                      "[Head]\r\n$include <inc.ini>\r\n");
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.Open(Path("main.ini").c_str()));
    EXPECT_EQ("2", Value(reader, "C", "y"));
    EXPECT_TRUE(reader.WriteString("B", "added", "new"));
    ASSERT_TRUE(reader.Save(nullptr, 0, nullptr, false));
    EXPECT_FALSE(reader.IsDirty());
    EXPECT_EQ("$include <top.ini>\r\n\r\n"
              "[A]\r\nx=1\r\n\r\n"
              "$include <inc.ini>\r\ny=2\r\n\r\n"
              "[B]\r\nz=3\r\nadded=new\r\n\r\n"
              "[Head]\r\n"
              "$include <inc.ini>\r\n",
              Read("main.ini"));
    EXPECT_EQ(inc, Read("inc.ini"));
    EXPECT_EQ(top, Read("top.ini"));

    // The saved text is what a new reader of the same path sees, taken from the cache.
    CVQIniFileReader again;
    ASSERT_TRUE(again.Open(Path("main.ini").c_str()));
    EXPECT_EQ(CVQIniFileReader::eEncodingNone, again.GetEncoding());
    EXPECT_EQ("new", Value(again, "B", "added"));
    EXPECT_EQ("1", Value(again, "C", "c"));
}

TEST_F(IniWriter, EditsNextToIncludedEntries) {
    Write("inc.ini", "[Inc]\r\ni=1\r\n");
    Write("main.ini", "[Own]\r\no=1\r\n$include <inc.ini>\r\n");
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.Open(Path("main.ini").c_str()));
    // A key added to a section of the included file follows its origin and is not written here.
    EXPECT_TRUE(reader.WriteString("Inc", "j", "2"));
    EXPECT_TRUE(reader.WriteString("Own", "p", "3"));
    EXPECT_TRUE(reader.WriteString("New", "n", "4"));
    ASSERT_TRUE(ForceSave(reader));
    EXPECT_EQ("[Own]\r\no=1\r\np=3\r\n\r\n$include <inc.ini>\r\n\r\n[New]\r\nn=4\r\n\r\n", Read("main.ini"));
    EXPECT_EQ("[Inc]\r\ni=1\r\n", Read("inc.ini"));

    // Removing the section that began the included content keeps the include line.
    EXPECT_TRUE(reader.WriteString("Own", nullptr, nullptr));
    ASSERT_TRUE(ForceSave(reader));
    EXPECT_EQ("$include <inc.ini>\r\n\r\n[New]\r\nn=4\r\n\r\n", Read("main.ini"));
}

TEST_F(IniWriter, RemovedIncludedEntriesHandTheirIncludeLineOn) {
    // inc.ini begins inside [A] and itself includes the file that brings [C].
    Write("inc.ini", "z=3\r\n$include <inc2.ini>\r\n");
    Write("inc2.ini", "[C]\r\nw=4\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* saved;
    } cases[] = {
        {"A", "z", "[A]\r\nx=1\r\n\r\n$include <inc.ini>\r\n\r\n[B]\r\ny=2\r\n\r\n"},
        {"A", nullptr, "$include <inc.ini>\r\n\r\n[B]\r\ny=2\r\n\r\n"},
    };
    for (const Case& c : cases) {
        Write("main.ini", "[A]\r\nx=1\r\n$include <inc.ini>\r\n[B]\r\ny=2\r\n");
        CVQIniFileReader reader;
        ASSERT_TRUE(reader.Open(Path("main.ini").c_str()));
        EXPECT_NE(0, reader.WriteString(c.section, c.key, nullptr));
        ASSERT_TRUE(ForceSave(reader));
        EXPECT_EQ(c.saved, Read("main.ini")) << (c.key ? c.key : "section");
    }
    EXPECT_EQ("z=3\r\n$include <inc2.ini>\r\n", Read("inc.ini"));
}

TEST_F(IniWriter, EncodingsOfTheSavedFile) {
    const std::string text = "[S]\r\nk=v\r\n";
    const std::string saved = "[S]\r\nk=v\r\nadded=1\r\n\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        int encoding;
        std::string expected;
    } cases[] = {
        {"ansi-as-2.ini", text, 2, Utf16(saved, true)},
        {"ansi-as-3.ini", text, 3, Utf16(saved, false)},
        {"ansi-kept.ini", text, 0, saved},
        {"le-kept.ini", Utf16(text, true), 0, Utf16(saved, true)},
        {"be-kept.ini", Utf16(text, false), 0, Utf16(saved, false)},
        {"be-as-ansi.ini", Utf16(text, false), 1, saved},
    };
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        CVQIniFileReader reader;
        ASSERT_TRUE(reader.Open(Path(c.name).c_str())) << c.name;
        reader.WriteString("S", "added", "1");
        ASSERT_TRUE(reader.Save(nullptr, c.encoding, nullptr, false)) << c.name;
        EXPECT_EQ(c.expected, Read(c.name)) << c.name;
    }
    // A second reader of a cached UTF-16 file writes it back in UTF-16 too.
    CVQIniFileReader cached;
    ASSERT_TRUE(cached.Open(Path("le-kept.ini").c_str()));
    EXPECT_EQ(0, cached.GetEncoding());
    cached.WriteString("S", "more", "2");
    ASSERT_TRUE(cached.Save(nullptr, 0, nullptr, false));
    EXPECT_EQ(Utf16(std::string("[S]\r\nk=v\r\nadded=1\r\nmore=2\r\n\r\n"), true), Read("le-kept.ini"));

    CVQIniFileReader bad;
    ASSERT_TRUE(bad.Open(Path("ansi-kept.ini").c_str()));
    EXPECT_FALSE(bad.Save(nullptr, 4, nullptr, true));
}

TEST_F(IniWriter, WideTextThatDidNotSurviveIsWrittenOnlyAsAnsiOnRequest) {
    // U+0416 has no place in the ANSI code page.
    Write("wide.ini", Utf16(std::wstring(L"[S]\r\nname=\x0416\r\n"), true));
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.Open(Path("wide.ini").c_str()));
    reader.WriteString("S", "k", "v");
    const std::string before = Read("wide.ini");
    EXPECT_FALSE(reader.Save(nullptr, 0, nullptr, false));
    EXPECT_FALSE(reader.Save(nullptr, 2, nullptr, false));
    EXPECT_EQ(before, Read("wide.ini"));
    EXPECT_TRUE(reader.IsDirty());
    ASSERT_TRUE(reader.Save(nullptr, 1, nullptr, false));
    EXPECT_EQ("[S]\r\nname=?\r\nk=v\r\n\r\n", Read("wide.ini"));
}

TEST_F(IniWriter, DirtyForceSuffixAndEmptyModel) {
    Write("d.ini", "[S]\r\nk=v\r\n");
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.Open(Path("d.ini").c_str()));
    Write("d.ini", "changed behind the reader");
    EXPECT_TRUE(reader.Save(nullptr, 0, nullptr, false)); // not dirty: nothing written
    EXPECT_EQ("changed behind the reader", Read("d.ini"));
    EXPECT_TRUE(reader.Save(nullptr, 0, "_copy", true));
    EXPECT_EQ("[S]\r\nk=v\r\n\r\n", Read("d_copy.ini"));
    EXPECT_EQ("changed behind the reader", Read("d.ini"));

    Write("e.ini", "[S]\r\nk=v\r\n");
    CVQIniFileReader empty;
    ASSERT_TRUE(empty.Open(Path("e.ini").c_str()));
    EXPECT_NE(0, empty.WriteString("S", nullptr, nullptr));
    EXPECT_FALSE(empty.HasSection("S"));
    EXPECT_FALSE(empty.Save(nullptr, 0, nullptr, false));
    EXPECT_EQ("", Read("e.ini"));
    EXPECT_TRUE(empty.IsDirty());

    CVQIniFileReader unloaded;
    EXPECT_FALSE(unloaded.Save(nullptr, 0, nullptr, true));
}

TEST_F(IniWriter, FailedSaveLeavesTheOldFileIntact) {
    const std::string old = "[S]\r\nk=old\r\n";
    Write("ro.ini", old);
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.Open(Path("ro.ini").c_str()));
    reader.WriteString("S", "k", "new");
    ASSERT_TRUE(SetFileAttributesA(Path("ro.ini").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(reader.Save(nullptr, 0, nullptr, false));
    EXPECT_EQ(old, Read("ro.ini"));
    EXPECT_TRUE(reader.IsDirty());

    SetFileAttributesA(Path("ro.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
    HANDLE held = CreateFileA(Path("ro.ini").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_FALSE(reader.Save(nullptr, 0, nullptr, false));
    CloseHandle(held);
    EXPECT_EQ(old, Read("ro.ini"));
    EXPECT_EQ(std::vector<std::string>{"ro.ini"}, FileNames()); // no temporary file stays behind

    ASSERT_TRUE(reader.Save(nullptr, 0, nullptr, false));
    EXPECT_EQ("[S]\r\nk=new\r\n\r\n", Read("ro.ini"));
}

TEST_F(IniWriter, PathsTooLongForAFileBesideThemAreSavedInPlace) {
    // Paths a few characters short of MAX_PATH: a temporary name beside them would not fit.
    const size_t length = MAX_PATH - 6;
    const std::string sub = std::string(length - Folder().size() - std::string("\\x.ini").size(), 's');
    for (bool existing : {true, false}) {
        const std::string name = sub + "\\" + (existing ? "x.ini" : "y.ini");
        ASSERT_EQ(length, Path(name).size());
        if (existing)
            Write(name, "[S]\r\nk=v\r\n");
        else
            CreateDirectoryA(Path(sub).c_str(), nullptr);
        CVQIniFileReader reader;
        ASSERT_TRUE(reader.Open(Path(name).c_str()));
        reader.WriteString("S", "k", "new");
        EXPECT_TRUE(reader.Save(nullptr, 0, nullptr, false)) << existing;
        EXPECT_EQ("[S]\r\nk=new\r\n\r\n", Read(name)) << existing;
        EXPECT_FALSE(reader.IsDirty());
    }
}

TEST_F(IniWriter, DestructorSavesADirtyModel) {
    Write("auto.ini", "[S]\r\nk=v\r\n");
    {
        CVQIniFileReader reader;
        ASSERT_TRUE(reader.Open(Path("auto.ini").c_str()));
        reader.WriteString("S", "k", "changed");
    }
    EXPECT_EQ("[S]\r\nk=changed\r\n\r\n", Read("auto.ini"));
}

TEST_F(IniWriter, WriteStringAddsReplacesAndRemoves) {
    CVQIniFileReader reader;
    EXPECT_EQ(0, reader.WriteString("S", "k", "v")); // not loaded
    ASSERT_TRUE(reader.Open(Path("w.ini").c_str()));
    EXPECT_EQ(0, reader.WriteString(nullptr, "k", "v"));
    EXPECT_NE(0, reader.WriteString("S", "a", "1"));
    EXPECT_NE(0, reader.WriteString("S", "b", "2"));
    EXPECT_NE(0, reader.WriteString("s", "A", "3"));
    EXPECT_NE(0, reader.WriteString("T", "t", "x"));
    EXPECT_NE(0, reader.WriteString("S", "missing", nullptr));
    EXPECT_NE(0, reader.WriteString("Missing", nullptr, nullptr));
    EXPECT_EQ("3", Value(reader, "S", "a"));
    EXPECT_NE(0, reader.WriteString("S", "b", nullptr));
    EXPECT_EQ("<none>", Value(reader, "S", "b"));
    EXPECT_NE(0, reader.WriteString("T", nullptr, nullptr));
    EXPECT_FALSE(reader.HasSection("T"));
    // Texts that would not read back as written are refused.
    const char* badKeys[] = {"", "a=b", "line\r\nbreak", "#raw", "; comment", "[x", " lead", "trail "};
    for (const char* key : badKeys)
        EXPECT_EQ(0, reader.WriteString("S", key, "v")) << key;
    EXPECT_EQ(0, reader.WriteString("S", "k", "two\nlines"));
    EXPECT_EQ(0, reader.WriteString("bad\nsection", "k", "v"));
    ASSERT_TRUE(reader.Save(nullptr, 0, nullptr, false));
    EXPECT_EQ("[S]\r\na=3\r\n\r\n", Read("w.ini"));
}

TEST_F(IniWriter, WriteSectionAndMerge) {
    CVQIniFileReader reader;
    ASSERT_TRUE(reader.LoadFromAnsi("[S]\r\nkeep=1\r\nk=old\r\n"));
    EXPECT_EQ(0, reader.WriteSection("S", "k=x\0noequals\0"));
    EXPECT_EQ(0, reader.WriteSection("S", ""));
    EXPECT_EQ(0, reader.WriteSection("S", nullptr));
    EXPECT_EQ("old", Value(reader, "S", "k"));
    EXPECT_NE(0, reader.WriteSection("S", "k=new\0added=a=b\0"));
    EXPECT_EQ("new", Value(reader, "S", "k"));
    EXPECT_EQ("a=b", Value(reader, "S", "added"));
    EXPECT_EQ("1", Value(reader, "S", "keep"));
    EXPECT_NE(0, reader.WriteSection("Fresh", "f=1\0"));
    EXPECT_EQ("1", Value(reader, "Fresh", "f"));

    CVQIniFileReader other;
    ASSERT_TRUE(other.LoadFromAnsi("[S]\r\nk=merged\r\nextra=e\r\n[Other]\r\n; note\r\no=1\r\n[Empty]\r\n"));
    CVQIniFileReader unloaded;
    EXPECT_FALSE(reader.Merge(unloaded));
    ASSERT_TRUE(reader.Merge(other));
    EXPECT_EQ("merged", Value(reader, "S", "k"));
    EXPECT_EQ("e", Value(reader, "S", "extra"));
    EXPECT_EQ("1", Value(reader, "Other", "o"));
    EXPECT_FALSE(reader.HasSection("Empty"));
    std::vector<char> list(256);
    reader.GetSection("Other", list.data(), static_cast<unsigned>(list.size()));
    EXPECT_STREQ("#0=; note", list.data());
    EXPECT_TRUE(reader.IsDirty());
}
