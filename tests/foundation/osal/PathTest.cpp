/*
 * Checks how path text is split into drive, directory, title and extension, and how paths are
 * composed, edited, combined and canonicalized from these parts. Most tests run a table of inputs
 * through a VqPath and compare the resulting text, covering local, relative and UNC paths and
 * URLs. Refused operations are checked for what they leave behind as well as for their result. The
 * last tests cover the free functions for drive letters, relative paths, trailing separators and
 * known folders.
 */
#include "foundation/VqPath.h"

#include <gtest/gtest.h>
#include <knownfolders.h>
#include <shlwapi.h>

#include <string>

using VqOSAL::VqPath;

namespace {

// Copying into a std::string makes EXPECT_EQ compare characters instead of pointers.
std::string S(const CVqString& s) {
    return static_cast<const char*>(s);
}

struct SplitCase {
    const char* text;
    const char* value; // the path after assignment
    // For a UNC path this is the server with its share, and for a URL the scheme with the host.
    const char* drive;
    // Keeps its leading and trailing separators, so the parts can be joined without adding any.
    const char* directory;
    // Ends at the last dot: "file.tar.gz" gives "file.tar", and ".hidden" gives an empty title
    // because the whole name counts as extension.
    const char* title;
    const char* extension;
    const char* composed; // Compose of the four parts
};

// Assignment turns a bare drive letter into its root, "C:" into "C:\", but leaves "1:" alone
// because a digit is no drive letter. Compose normalises further: "C:file.txt" becomes
// "C:\file.txt", and the doubled separator at the end of "C:\dir\\" shrinks to one.
const SplitCase kSplitCases[] = {
    // local
    {"C:\\dir\\sub\\file.txt", "C:\\dir\\sub\\file.txt", "C:", "\\dir\\sub\\", "file", ".txt",
     "C:\\dir\\sub\\file.txt"},
    {"C:\\dir.d\\file", "C:\\dir.d\\file", "C:", "\\dir.d\\", "file", "", "C:\\dir.d\\file"},
    {"C:file.txt", "C:file.txt", "C:", "", "file", ".txt", "C:\\file.txt"},
    {"/unix/style/f.c", "/unix/style/f.c", "", "/unix/style/", "f", ".c", "/unix/style/f.c"},
    {"\\rooted\\f.ini", "\\rooted\\f.ini", "", "\\rooted\\", "f", ".ini", "\\rooted\\f.ini"},
    {"\\f.ini", "\\f.ini", "", "\\", "f", ".ini", "\\f.ini"},
    // relative
    {"dir\\file.tar.gz", "dir\\file.tar.gz", "", "dir\\", "file.tar", ".gz", "dir\\file.tar.gz"},
    {"file", "file", "", "", "file", "", "file"},
    {"..\\up\\.hidden", "..\\up\\.hidden", "", "..\\up\\", "", ".hidden", "..\\up\\.hidden"},
    // bare drives and trailing separators
    {"C:", "C:\\", "C:", "\\", "", "", "C:\\"},
    {"d:", "d:\\", "d:", "\\", "", "", "d:\\"},
    {"1:", "1:", "1:", "", "", "", "1:\\"},
    {"C:\\dir\\", "C:\\dir\\", "C:", "\\dir\\", "", "", "C:\\dir\\"},
    {"C:\\dir\\\\", "C:\\dir\\\\", "C:", "\\dir\\\\", "", "", "C:\\dir\\"},
    {"dir/", "dir/", "", "dir/", "", "", "dir/"},
    // UNC
    {"\\\\server", "\\\\server", "\\\\server", "", "", "", "\\\\server\\"},
    {"\\\\server\\share", "\\\\server\\share", "\\\\server\\share", "\\", "", "", "\\\\server\\share\\"},
    {"\\\\server\\share\\", "\\\\server\\share\\", "\\\\server\\share", "\\", "", "", "\\\\server\\share\\"},
    {"\\\\server\\share\\a\\b.txt", "\\\\server\\share\\a\\b.txt", "\\\\server\\share", "\\a\\", "b", ".txt",
     "\\\\server\\share\\a\\b.txt"},
    // URL
    {"http://host", "http://host", "http://host", "", "", "", "http://host\\"},
    {"http://host/", "http://host/", "http://host", "/", "", "", "http://host/"},
    {"http://host/dir/page.html", "http://host/dir/page.html", "http://host", "/dir/", "page", ".html",
     "http://host/dir/page.html"},
    {"http://host/dir/page", "http://host/dir/page", "http://host", "/dir/", "page", "",
     "http://host/dir/page"},
    {"http://host/a.b/c", "http://host/a.b/c", "http://host", "/a.b/", "c", "", "http://host/a.b/c"},
    {"http://host/d/.htaccess", "http://host/d/.htaccess", "http://host", "/d/", "", ".htaccess",
     "http://host/d/.htaccess"},
};

TEST(VqPathSplit, PartsAndRecompositionOfEveryKindOfPath) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.text);
        VqPath path(c.text);
        EXPECT_EQ(c.value, S(path.GetPath()));
        EXPECT_EQ(c.drive, S(path.GetDrive()));
        EXPECT_EQ(c.directory, S(path.GetDirectory()));
        EXPECT_EQ(c.title, S(path.GetFileTitle()));
        EXPECT_EQ(c.extension, S(path.GetExtension()));
        // The split loses nothing (a server and share alone gets the root directory "\\").
        if (!PathIsUNCServerShareA(c.text)) {
            EXPECT_EQ(c.value,
                      S(path.GetDrive() + path.GetDirectory() + path.GetFileTitle() + path.GetExtension()));
        }

        VqPath composed;
        EXPECT_TRUE(
            composed.Compose(path.GetDrive(), path.GetDirectory(), path.GetFileTitle(), path.GetExtension()));
        EXPECT_EQ(c.composed, S(composed.GetPath()));
    }
}

TEST(VqPathSplit, PartsAreSplitAgainAfterEveryAssignment) {
    VqPath path("C:\\a\\one.txt");
    // A part is read before the next text is assigned, so that parts kept from the old text would
    // show up in the checks below.
    EXPECT_EQ(".txt", S(path.GetExtension()));
    path = "\\\\srv\\share\\b\\two.ini";
    EXPECT_EQ("\\\\srv\\share", S(path.GetDrive()));
    EXPECT_EQ("two", S(path.GetFileTitle()));
    path = CVqString("three");
    EXPECT_EQ("", S(path.GetDrive()));
    EXPECT_EQ("", S(path.GetExtension()));

    VqPath copy(path);
    copy = VqPath("D:\\x.y");
    EXPECT_EQ("D:", S(copy.GetDrive()));
    EXPECT_EQ("three", S(path.GetFileTitle()));
}

TEST(VqPathSplit, ParsedCopiesKeepTheirParts) {
    VqPath path("C:\\a\\one.txt");
    // The result is not needed; the call makes sure that the source has been split before it is
    // copied.
    path.GetDirectory();
    VqPath copy;
    copy = path;
    EXPECT_EQ("\\a\\", S(copy.GetDirectory()));
    EXPECT_EQ("one", S(copy.GetFileTitle()));
}

TEST(VqPathSplit, TextFromAStringResourceId) {
    // MAKEINTRESOURCEA packs the number into a pointer value that points to no text. The
    // constructor has to recognise it and load the string resource, so the test program must
    // contain string 401 with the expected text.
    VqPath path(MAKEINTRESOURCEA(401));
    EXPECT_EQ("3,22", S(path.GetPath()));
}

TEST(VqPathSplit, LongPartsStayWhole) {
    // 300 characters exceed MAX_PATH as well as the 256 characters the C runtime's path splitting
    // allows for a part, so a fixed buffer of either size would cut these parts.
    const std::string longDir(300, 'd');
    const std::string longTitle(300, 't');
    const std::string longExt(300, 'e');
    const std::string text = "C:\\" + longDir + "\\" + longTitle + "." + longExt;
    VqPath path(text.c_str());
    EXPECT_EQ("\\" + longDir + "\\", S(path.GetDirectory()));
    EXPECT_EQ(longTitle, S(path.GetFileTitle()));
    EXPECT_EQ("." + longExt, S(path.GetExtension()));

    // Two names that differ only after 256 characters stay two names when rebuilt.
    VqPath a(("C:\\x\\" + longTitle + "A.txt").c_str());
    VqPath b(("C:\\x\\" + longTitle + "B.txt").c_str());
    ASSERT_TRUE(a.SetExtension("ini"));
    ASSERT_TRUE(b.SetExtension("ini"));
    EXPECT_EQ("C:\\x\\" + longTitle + "A.ini", S(a.GetPath()));
    EXPECT_NE(S(a.GetPath()), S(b.GetPath()));
}

struct ComposeCase {
    const char* drive;
    const char* directory;
    const char* title;
    const char* extension;
    const char* expected;
};

// Compose supplies a missing colon, dot or separator: "C", "dir", "file", "txt" gives
// "C:\dir\file.txt". Doubled separators at the joints become one. Blanks go from the end of the
// directory and of the whole file name, but "file " with "txt  " keeps its inner blank and gives
// "file .txt".
const ComposeCase kComposeCases[] = {
    {"C", "dir", "file", "txt", "C:\\dir\\file.txt"},
    {"", "dir\\\\", "file", ".txt", "dir\\file.txt"},
    {"C:", "", "file", ".txt", "C:\\file.txt"},
    {"C:\\", "dir", "file", "txt", "C:\\dir\\file.txt"},
    {"C:/", "/dir/", "file", "", "C:/dir/file"},
    {"\\\\srv\\share\\", "a", "b", "c", "\\\\srv\\share\\a\\b.c"},
    {"", "dir  \\", "file  ", "", "dir\\file"},
    {"", "dir", "file ", "txt  ", "dir\\file .txt"},
    {"", "\\", "file", ".txt", "\\file.txt"},
    {"", "\\\\", "file", "", "\\file"},
    {"", "", "", "", ""},
    {"C", "", "", "", "C:\\"},
};

TEST(VqPathCompose, NormalisesTheParts) {
    for (const ComposeCase& c : kComposeCases) {
        SCOPED_TRACE(std::string(c.drive) + "|" + c.directory + "|" + c.title + "|" + c.extension);
        // Starts from a full path, so that a part Compose fails to replace would show; an empty
        // drive must not leave "Z:" behind.
        VqPath path("Z:\\old\\value.bin");
        EXPECT_TRUE(path.Compose(c.drive, c.directory, c.title, c.extension));
        EXPECT_EQ(c.expected, S(path.GetPath()));
    }
}

TEST(VqPathCompose, AcceptsItsOwnParts) {
    VqPath path("C:\\a\\x.ini");
    // The arguments come from the path that is being rewritten, so Compose must not overwrite a
    // part it still has to read. Title and extension are swapped on purpose: ".ini" as title and
    // "x" as extension give ".ini.x".
    EXPECT_TRUE(path.Compose(path.GetDrive(), path.GetDirectory(), path.GetExtension(), path.GetFileTitle()));
    EXPECT_EQ("C:\\a\\.ini.x", S(path.GetPath()));
}

class VqPathSetters : public ::testing::Test {
protected:
    VqPath path{"C:\\a\\x.ini"};
};

TEST_F(VqPathSetters, FileNameTitleAndExtension) {
    // The new name replaces title and extension together, so the old ".ini" does not survive a
    // name without a dot.
    EXPECT_TRUE(path.SetFileName("name"));
    EXPECT_EQ("C:\\a\\name", S(path.GetPath()));
    EXPECT_EQ("", S(path.GetExtension()));

    EXPECT_TRUE(path.SetFileName("a.b.c"));
    EXPECT_EQ("a.b", S(path.GetFileTitle()));
    EXPECT_EQ(".c", S(path.GetExtension()));

    EXPECT_TRUE(path.SetFileName(".profile"));
    EXPECT_EQ("", S(path.GetFileTitle()));
    EXPECT_EQ(".profile", S(path.GetExtension()));

    EXPECT_TRUE(path.SetFileName("x.ini"));
    EXPECT_TRUE(path.SetExtension("txt"));
    EXPECT_EQ("C:\\a\\x.txt", S(path.GetPath()));
    EXPECT_TRUE(path.SetFileTitle("y"));
    EXPECT_EQ("C:\\a\\y.txt", S(path.GetPath()));
    // An empty or null title drops the extension too: "C:\a\y.txt" becomes "C:\a\" and not
    // "C:\a\.txt".
    EXPECT_TRUE(path.SetFileTitle(""));
    EXPECT_EQ("C:\\a\\", S(path.GetPath()));
    EXPECT_TRUE(path.SetFileTitle(nullptr));
    EXPECT_EQ("C:\\a\\", S(path.GetPath()));
}

TEST_F(VqPathSetters, DirectoryAndFolder) {
    EXPECT_TRUE(path.SetDirectory("\\b\\c"));
    EXPECT_EQ("C:\\b\\c\\x.ini", S(path.GetPath()));
    // With a drive present, an empty directory means the root and not a path relative to the
    // drive.
    EXPECT_TRUE(path.SetDirectory(""));
    EXPECT_EQ("C:\\x.ini", S(path.GetPath()));

    // SetFolder replaces drive and directory together and keeps the file name, whereas
    // SetDirectory keeps the drive. An empty folder therefore also removes the server and share
    // set before and leaves just "x.ini". A missing trailing separator is added, and forward
    // slashes are kept.
    EXPECT_TRUE(path.SetFolder("D:\\other"));
    EXPECT_EQ("D:\\other\\x.ini", S(path.GetPath()));
    EXPECT_TRUE(path.SetFolder("\\\\srv\\share\\a"));
    EXPECT_EQ("\\\\srv\\share\\a\\x.ini", S(path.GetPath()));
    EXPECT_TRUE(path.SetFolder(""));
    EXPECT_EQ("x.ini", S(path.GetPath()));
    EXPECT_TRUE(path.SetFolder("E:/up/"));
    EXPECT_EQ("E:/up/x.ini", S(path.GetPath()));
}

TEST_F(VqPathSetters, RootedPathWithoutDriveStaysRooted) {
    // The directory here is a lone backslash. Losing it while rebuilding would turn the path into
    // the relative "x.txt".
    VqPath rooted("\\x.ini");
    EXPECT_TRUE(rooted.SetExtension("txt"));
    EXPECT_EQ("\\x.txt", S(rooted.GetPath()));
}

TEST_F(VqPathSetters, FolderFileNameAndQueries) {
    EXPECT_EQ("C:\\a\\", S(path.GetFolder()));
    EXPECT_EQ("x.ini", S(path.GetFileName()));
    EXPECT_TRUE(path.HasDirectory());
    EXPECT_TRUE(path.IsFullFilePath());

    VqPath noDirectory("C:file.txt");
    // GetFolder adds the root backslash as Compose does, while HasDirectory goes by the split
    // directory, which is empty for "C:file.txt".
    EXPECT_EQ("C:\\", S(noDirectory.GetFolder()));
    EXPECT_FALSE(noDirectory.HasDirectory());
    EXPECT_FALSE(noDirectory.IsFullFilePath());

    VqPath relative("a\\b.txt");
    EXPECT_EQ("a\\", S(relative.GetFolder()));
    EXPECT_FALSE(relative.IsFullFilePath());
    EXPECT_EQ("", S(VqPath("b.txt").GetFolder()));
}

struct CombineCase {
    const char* self;
    const char* other;
    bool ok;
    const char* expected;
};

// The side with a drive is the base, whichever side it is on; without any drive the object itself
// is. A file name in the base is dropped, so "C:\a\base.ini" with "inc.ini" gives "C:\a\inc.ini".
// A leading backslash on the other side does not restart at the root. Two drives cannot be
// combined.
const CombineCase kCombineCases[] = {
    {"C:\\a\\", "b\\c.ini", true, "C:\\a\\b\\c.ini"},
    {"b\\c.ini", "C:\\a\\", true, "C:\\a\\b\\c.ini"},
    {"C:\\a\\", "\\b\\c.ini", true, "C:\\a\\b\\c.ini"},
    {"\\\\srv\\share\\a\\", "c.ini", true, "\\\\srv\\share\\a\\c.ini"},
    {"a\\", "b\\c.ini", true, "a\\b\\c.ini"},
    {"C:\\a\\base.ini", "inc.ini", true, "C:\\a\\inc.ini"},
    {"C:\\a\\", "D:\\b\\c.ini", false, ""},
};

TEST(VqPathCombine, ResolvesAgainstTheSideWithADrive) {
    for (const CombineCase& c : kCombineCases) {
        SCOPED_TRACE(std::string(c.self) + " + " + c.other);
        // The old content shows that a refused Combine empties the result instead of leaving it as
        // it was.
        VqPath result("stale\\value.txt");
        EXPECT_EQ(c.ok, VqPath(c.self).Combine(VqPath(c.other), result));
        EXPECT_EQ(c.expected, S(result.GetPath()));
    }
}

TEST(VqPathCombine, ResultMayBeOneOfTheInputs) {
    VqPath base("C:\\a\\");
    // The same object is input and output, so both inputs must be read before the result is
    // written.
    EXPECT_TRUE(base.Combine(VqPath("b\\c.ini"), base));
    EXPECT_EQ("C:\\a\\b\\c.ini", S(base.GetPath()));
}

struct AppendCase {
    const char* path;
    const char* append;
    bool ok;
    const char* expected;
};

// The appended text goes between directory and file name and counts as a directory even without a
// trailing separator: "C:\a\x.ini" with "sub" gives "C:\a\sub\x.ini". Dot segments are resolved on
// the way, so "..\c" below "C:\a\b\" leads to "C:\a\c\". Text with a drive is refused and the path
// stays as it was.
const AppendCase kAppendCases[] = {
    {"C:\\a\\x.ini", "sub", true, "C:\\a\\sub\\x.ini"},
    {"C:\\a\\x.ini", "sub\\deeper\\", true, "C:\\a\\sub\\deeper\\x.ini"},
    {"C:\\a\\x.ini", "\\sub", true, "C:\\a\\sub\\x.ini"},
    {"C:\\a\\b\\x.ini", "..\\c", true, "C:\\a\\c\\x.ini"},
    {"\\\\srv\\share\\a\\", "b", true, "\\\\srv\\share\\a\\b\\"},
    {"C:\\a\\x.ini", "", true, "C:\\a\\x.ini"},
    {"x.ini", "sub", true, "sub\\x.ini"},
    {"C:\\a\\x.ini", "D:\\x", false, "C:\\a\\x.ini"},
};

TEST(VqPathAppend, AppendsRelativeDirectories) {
    for (const AppendCase& c : kAppendCases) {
        SCOPED_TRACE(std::string(c.path) + " + " + c.append);
        VqPath path(c.path);
        EXPECT_EQ(c.ok, path.Append(c.append));
        EXPECT_EQ(c.expected, S(path.GetPath()));
    }
}

TEST(VqPathAppend, RefusesPathsWithAFileOrDriveAndOverlongResults) {
    VqPath path("C:\\a\\x.ini");
    EXPECT_FALSE(path.AppendDirectory(VqPath("sub\\file.txt")));
    // This path has an extension but an empty title, so testing the title alone would let it
    // through.
    EXPECT_FALSE(path.AppendDirectory(VqPath("sub\\.ext")));
    EXPECT_FALSE(path.AppendDirectory(VqPath("E:\\sub\\")));
    EXPECT_EQ("C:\\a\\x.ini", S(path.GetPath()));

    // A directory of 300 characters exceeds MAX_PATH. Append refuses it, although plain assignment
    // accepts parts of this length.
    const std::string longDir(300, 'd');
    EXPECT_FALSE(path.Append(longDir.c_str()));
    EXPECT_EQ("C:\\a\\x.ini", S(path.GetPath()));
}

struct CanonicalCase {
    const char* path;
    bool ok;
    const char* expected;
};

// The result tells whether the path was changed, not whether it is valid: "C:\a\b\x" has nothing
// to resolve and gives false. In "C:\a\b\c\..\..\x.txt" the two double dots remove c and b,
// leaving "C:\a\x.txt".
const CanonicalCase kCanonicalCases[] = {
    {"C:\\a\\..\\b\\x", true, "C:\\b\\x"},
    {"C:\\a\\.\\b\\x.txt", true, "C:\\a\\b\\x.txt"},
    {"C:\\a\\b\\c\\..\\..\\x.txt", true, "C:\\a\\x.txt"},
    {"\\\\srv\\share\\a\\..\\b\\f.txt", true, "\\\\srv\\share\\b\\f.txt"},
    {"C:\\a\\b\\x", false, "C:\\a\\b\\x"},
    {"C:\\x.txt", false, "C:\\x.txt"},
    {"x.txt", false, "x.txt"},
};

TEST(VqPathCanonicalize, ResolvesDotSegmentsOfTheDirectory) {
    for (const CanonicalCase& c : kCanonicalCases) {
        SCOPED_TRACE(c.path);
        VqPath path(c.path);
        EXPECT_EQ(c.ok, path.Canonicalize());
        EXPECT_EQ(c.expected, S(path.GetPath()));
    }
    EXPECT_TRUE(VqPath("C:\\a\\b\\x").HasNoDotSegments());
    EXPECT_FALSE(VqPath("C:\\a\\..\\x").HasNoDotSegments());
    EXPECT_FALSE(VqPath(".\\x").HasNoDotSegments());
}

TEST(VqPathCanonicalize, RebuildJoinsThePartsAsTheyStand) {
    VqPath path("C:\\a\\x.ini");
    // Nothing was changed since the split, so joining the parts must give the same text back.
    path.Rebuild();
    EXPECT_EQ("C:\\a\\x.ini", S(path.GetPath()));
    EXPECT_EQ("\\a\\", S(path.GetDirectory()));
}

TEST(VqPathFunctions, DriveTests) {
    struct Case {
        const char* text;
        bool bare;
        int index;
    };
    // The two functions accept different texts: "A" and "AB" are no bare drives but have index 0,
    // while "C:\" is neither bare nor has an index. Case does not matter, so "C:" and "c:" both
    // give 2.
    const Case cases[] = {
        {"C:", true, 2},   {"c:", true, 2},   {"z:", true, 25},    {"A", false, 0}, {"AB", false, 0},
        {"1:", false, -1}, {"::", false, -1}, {"C:\\", false, -1}, {"", false, -1}, {"\\\\", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.bare, VqOSAL::IsBareDrive(c.text));
        EXPECT_EQ(c.index, VqOSAL::DriveLetterIndex(c.text));
    }
    EXPECT_FALSE(VqOSAL::IsBareDrive(nullptr));
    EXPECT_EQ(-1, VqOSAL::DriveLetterIndex(nullptr));
}

TEST(VqPathFunctions, RelativePathsAndTrailingBackslash) {
    EXPECT_TRUE(VqOSAL::IsRelativePath("a\\b.ini"));
    // Relative means without a drive here, so a path that starts at the root counts too. A server
    // and share or a URL host counts as a drive.
    EXPECT_TRUE(VqOSAL::IsRelativePath("\\rooted\\b.ini"));
    EXPECT_TRUE(VqOSAL::IsRelativePath(""));
    EXPECT_FALSE(VqOSAL::IsRelativePath("C:\\a\\b.ini"));
    EXPECT_FALSE(VqOSAL::IsRelativePath("C:"));
    EXPECT_FALSE(VqOSAL::IsRelativePath("\\\\srv\\share\\b.ini"));
    EXPECT_FALSE(VqOSAL::IsRelativePath("http://host/b.ini"));

    // A forward slash at the end is accepted as it is. Empty text stays empty, because adding a
    // backslash would turn it into the root.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"a", "a\\"}, {"a\\", "a\\"}, {"a/", "a/"}, {"", ""}};
    for (const auto& c : cases) {
        CVqString text(c.text);
        VqOSAL::AddTrailingBackslash(text);
        EXPECT_EQ(c.expected, S(text));
    }
}

TEST(VqPathFunctions, KnownFolderIdsOfCsidls) {
    // The comparison is by address, so the function has to return pointers to the SDK's own
    // constants and not to copies. Different numbers may share a folder, as 16 and 0 do.
    EXPECT_EQ(&FOLDERID_RoamingAppData, VqOSAL::GetKnownFolderId(26));
    EXPECT_EQ(&FOLDERID_ProgramData, VqOSAL::GetKnownFolderId(35));
    EXPECT_EQ(&FOLDERID_Desktop, VqOSAL::GetKnownFolderId(16));
    EXPECT_EQ(&FOLDERID_Desktop, VqOSAL::GetKnownFolderId(0));
    EXPECT_EQ(&FOLDERID_Startup, VqOSAL::GetKnownFolderId(29));
    EXPECT_EQ(&FOLDERID_CommonStartup, VqOSAL::GetKnownFolderId(30));
    EXPECT_EQ(&FOLDERID_Favorites, VqOSAL::GetKnownFolderId(31));
    EXPECT_EQ(&FOLDERID_NetworkFolder, VqOSAL::GetKnownFolderId(61));
    EXPECT_EQ(&FOLDERID_ProgramFiles, VqOSAL::GetKnownFolderId(38));
    EXPECT_EQ(nullptr, VqOSAL::GetKnownFolderId(15));
    EXPECT_EQ(nullptr, VqOSAL::GetKnownFolderId(-1));
    // Every CSIDL the special-folder kinds ask for has one.
    const int csidls[] = {26, 35, 46, 23, 22, 24, 45, 33, 0,  16, 17, 6,  20, 32, 28, 13, 39, 5,  40, 21, 38,
                          43, 37, 36, 18, 19, 47, 53, 58, 54, 55, 61, 49, 14, 42, 44, 56, 57, 41, 34, 48, 59};
    // Only the presence of an id is checked here, and the failing number is printed.
    for (int csidl : csidls)
        EXPECT_NE(nullptr, VqOSAL::GetKnownFolderId(csidl)) << csidl;
}

} // namespace
