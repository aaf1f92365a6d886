/*
 * Checks the helpers that build and edit Windows paths: finding a module's language DLL, joining
 * and splitting names, changing extensions, copying into fixed buffers and creating folders. Most
 * tests run a table or a short series of inputs and compare the whole resulting string, so a
 * doubled or lost backslash shows up. The tests share no state and can run in any order. Only the
 * folder test writes to disk, inside a temporary folder.
 */
#include "dspdll/services/DllPath.h"
#include "dspdll/services/LanguageDll.h"
#include "LanguageTestSupport.h"

#include <gtest/gtest.h>

#include <string>

// A last folder named x64 or Win64 is dropped before "Language" is added, and "_x64" is removed
// wherever it occurs in the file name: a_x64b_x64.dll with "fr" gives ab-fr.dll. Any other last
// folder, such as bin, stays.
TEST(LanguageDllPath, ModuleInX64FolderLooksInTheParentsLanguageFolder) {
    struct Case {
        const char* module;
        const char* code;
        const char* dll;
    } cases[] = {
        {"C:\\Host\\Plugins\\x64\\volume_x64.dll", "es", "C:\\Host\\Plugins\\Language\\volume-es.dll"},
        {"C:\\Host\\Plugins\\Win64\\volume_x64.dll", "de", "C:\\Host\\Plugins\\Language\\volume-de.dll"},
        {"C:\\Host\\Plugins\\volume_x64.dll", "en", "C:\\Host\\Plugins\\Language\\volume-en.dll"},
        {"C:\\Host\\bin\\a_x64b_x64.dll", "fr", "C:\\Host\\bin\\Language\\ab-fr.dll"},
        {"D:\\x64\\fx.dll", "it", "D:\\Language\\fx-it.dll"},
    };
    for (const Case& c : cases) {
        CVqString dll;
        ASSERT_TRUE(BuildLanguageDllPath(AdjustModuleFolder(c.module), c.code, dll)) << c.module;
        EXPECT_STREQ(c.dll, dll) << c.module;
    }
    // An empty module path must be refused, not turned into a relative path.
    CVqString dll;
    EXPECT_FALSE(BuildLanguageDllPath("", "es", dll));
}

TEST(LanguageDllPath, OwnModulePathIsTheTestProgram) {
    char path[MAX_PATH] = {};
    ASSERT_TRUE(GetModulePath(path, MAX_PATH, false));
    EXPECT_EQ(ProgramFolder() + "test_services.exe", std::string(path));
    // Too small for the path. The call must fail and leave an empty string, not a cut path that
    // might be used by mistake.
    char small[8] = {};
    EXPECT_FALSE(GetModulePath(small, sizeof small, false));
    EXPECT_STREQ("", small);
}

// Adding does nothing if a backslash is already there or the text is empty, since "" would
// otherwise become the root. Removing keeps a lone backslash for the same reason.
TEST(DllPathHelpers, Backslashes) {
    struct Case {
        const char* text;
        const char* added;
        const char* removed;
    } cases[] = {
        {"", "", ""},        {"\\", "\\", "\\"},         {"C:", "C:\\", "C:"},
        {"a\\", "a\\", "a"}, {"a\\b", "a\\b\\", "a\\b"},
    };
    for (const Case& c : cases) {
        CVqString text(c.text);
        AddBackslash(text);
        EXPECT_STREQ(c.added, text) << c.text;
        char buffer[16];
        CopyTextLimited(buffer, c.text, sizeof buffer);
        AddBackslash(buffer, sizeof buffer);
        EXPECT_STREQ(c.added, buffer) << c.text;
        // Reloaded because AddBackslash has just changed the buffer.
        CopyTextLimited(buffer, c.text, sizeof buffer);
        RemoveBackslash(buffer);
        EXPECT_STREQ(c.removed, buffer) << c.text;
    }
    // Three characters and the terminator fill the buffer, so there is no room for a backslash and
    // the text must stay as it is.
    char full[4] = "abc";
    AddBackslash(full, sizeof full);
    EXPECT_STREQ("abc", full);
}

// Exactly one backslash must end up between the parts, whether neither or one of them brings it.
// The extension may come with or without its dot, and null adds none.
TEST(DllPathHelpers, JoiningNames) {
    CVqString out;
    JoinPath("C:\\a", "\\b.ini", out);
    EXPECT_STREQ("C:\\a\\b.ini", out);
    JoinPath("C:\\a\\", "b.ini", out);
    EXPECT_STREQ("C:\\a\\b.ini", out);
    EXPECT_STREQ("x\\y", JoinPathGlobal("x", "y"));

    CVqString path("C:\\a");
    AppendFileName(path, "\\Warm", "ini");
    EXPECT_STREQ("C:\\a\\Warm.ini", path);
    path = "C:\\a\\";
    AppendFileName(path, "Warm", ".fxp");
    EXPECT_STREQ("C:\\a\\Warm.fxp", path);
    path = "C:\\a";
    AppendFileName(path, "Warm", nullptr);
    EXPECT_STREQ("C:\\a\\Warm", path);

    CVqString folder, file;
    SplitFolderAndFile("C:\\a\\b\\c.d.txt", folder, file);
    EXPECT_STREQ("C:\\a\\b\\", folder);
    EXPECT_STREQ("c.d.txt", file);
    // Without a backslash the folder must be emptied, not left at the value of the previous split.
    SplitFolderAndFile("plain", folder, file);
    EXPECT_STREQ("", folder);
    EXPECT_STREQ("plain", file);
}

TEST(DllPathHelpers, ChangeExtension) {
    struct Case {
        const char* path;
        const char* ext;
        bool replace, appendDifferent;
        const char* result;
    } cases[] = {
        {"C:\\a\\b.txt", "ini", true, false, "C:\\a\\b.ini"},
        {"C:\\a\\b.txt", ".ini", false, false, "C:\\a\\b.txt"},
        {"C:\\a\\b", "ini", false, false, "C:\\a\\b.ini"},
        {"C:\\a\\b.txt", "ini", true, true, "C:\\a\\b.txt.ini"},
        {"C:\\a\\b.txt", "ini", false, true, "C:\\a\\b.txt.ini"},
        {"C:\\a\\b.INI", "ini", false, true, "C:\\a\\b.INI"},
        {"C:\\a\\b.INI", ".ini", true, true, "C:\\a\\b.ini"},
        {"b.v1", "fxp", true, true, "b.v1.fxp"},
    };
    for (const Case& c : cases) {
        CVqString path(c.path);
        ChangeExtension(path, c.ext, c.replace, c.appendDifferent);
        EXPECT_STREQ(c.result, path) << c.path << " " << c.ext << c.replace << c.appendDifferent;
    }
}

TEST(DllPathHelpers, CopyTextLimited) {
    char buffer[4] = "xyz";
    EXPECT_STREQ("ab", CopyTextLimited(buffer, "ab", sizeof buffer));
    EXPECT_STREQ("abc", CopyTextLimited(buffer, "abcdef", sizeof buffer));
    EXPECT_STREQ("", CopyTextLimited(buffer, nullptr, sizeof buffer));
    // The buffer is already empty from the null copy, so a character is put back to prove that a
    // size of 1 writes the terminator.
    buffer[0] = 'q';
    CopyTextLimited(buffer, "abc", 1);
    EXPECT_STREQ("", buffer);
}

TEST(DllPathHelpers, CreateDirectoryPathMakesParents) {
    CTempFolder temp;
    std::string deep = temp.Path() + "one\\two\\three\\";
    ASSERT_TRUE(CreateDirectoryPath(deep.c_str()));
    EXPECT_TRUE(CreateDirectoryPath(deep.c_str())) << "an existing folder is success";
    DWORD attributes = GetFileAttributesA(deep.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
    std::string file = temp.Write("file.txt", "x");
    EXPECT_FALSE(CreateDirectoryPath((file + "\\sub").c_str())) << "a file in the way";
    EXPECT_FALSE(CreateDirectoryPath(""));
    // RemoveDirectoryA deletes only empty folders, so the deepest goes first.
    RemoveDirectoryA((temp.Path() + "one\\two\\three").c_str());
    RemoveDirectoryA((temp.Path() + "one\\two").c_str());
    RemoveDirectoryA((temp.Path() + "one").c_str());
}
