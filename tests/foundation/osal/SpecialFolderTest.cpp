/*
 * Checks how VqPath turns a special-folder kind into a path, using the running machine as the
 * reference. Small helpers convert the library's string, ask the file system whether a directory
 * exists and fetch the path of the running program. The tests build a VqPath from a kind, take its
 * text and compare it with what Windows reports or with another kind's text.
 */
#include "foundation/VqPath.h"

#include <gtest/gtest.h>

#include <string>

using VqOSAL::VqPath;

namespace {

// Returns a copy, so the text stays valid after the temporary VqPath it came from is gone.
std::string S(const CVqString& s) {
    return static_cast<const char*>(s);
}

bool IsDirectory(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so it must be ruled
    // out before the mask means anything.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string HostFilePath() {
    char buffer[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return buffer;
}

TEST(VqPathSpecialFolder, EveryKindResolvesToAnExistingFolderOrNothing) {
    for (int kind = 0; kind < VqPath::eSpecialFolderCount; ++kind) {
        // The plug-in folder is Program Files plus a fixed name and need not exist; the host file
        // path names a file, so it has no trailing backslash.
        if (kind == VqPath::ePlugInFolder || kind == VqPath::eHostFilePath) continue;
        SCOPED_TRACE(kind);
        const std::string text = S(VqPath(static_cast<VqPath::ESpecialFolder>(kind)).GetPath());
        // Empty text is accepted here as the answer for a kind with no folder on this machine.
        if (text.empty()) continue;
        EXPECT_EQ('\\', text.back());
        EXPECT_TRUE(IsDirectory(text)) << text;
    }
}

TEST(VqPathSpecialFolder, FoldersEveryWindowsHas) {
    const VqPath::ESpecialFolder kinds[] = {
        VqPath::eAppData,      VqPath::eCommonAppData,
        VqPath::eTemporary,    VqPath::eDesktopDirectory,
        VqPath::eFonts,        VqPath::eLocalAppData,
        VqPath::ePersonal,     VqPath::eProfile,
        VqPath::eProgramFiles, VqPath::eSystem,
        VqPath::eWindows,      VqPath::eHostFolder,
        VqPath::eMyDocuments,  VqPath::eProgramFilesCommon,
    };
    for (VqPath::ESpecialFolder kind : kinds) {
        SCOPED_TRACE(kind);
        VqPath path(kind);
        EXPECT_FALSE(path.GetDrive().IsEmpty()) << S(path.GetPath());
        EXPECT_TRUE(IsDirectory(S(path.GetPath()))) << S(path.GetPath());
    }
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    // GetWindowsDirectoryA leaves off the trailing backslash that VqPath adds, and letter case may
    // differ, so the comparison ignores it.
    EXPECT_EQ(0, lstrcmpiA((std::string(windows) + "\\").c_str(), VqPath(VqPath::eWindows).GetPath()));
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA already ends its result with a backslash, so nothing is appended here.
    EXPECT_EQ(temp, S(VqPath(VqPath::eTemporary).GetPath()));
}

TEST(VqPathSpecialFolder, HostProgramFolderAndFile) {
    const std::string file = HostFilePath();
    // The + 1 keeps the separator: "C:\a\b.exe" gives "C:\a\".
    const std::string folder = file.substr(0, file.find_last_of("\\/") + 1);
    EXPECT_EQ(folder, S(VqPath(VqPath::eHostFolder).GetPath()));
    VqPath hostFile(VqPath::eHostFilePath);
    EXPECT_EQ(file, S(hostFile.GetPath()));
    EXPECT_EQ(".exe", S(hostFile.GetExtension()));
}

TEST(VqPathSpecialFolder, PlugInFolderAndSubPaths) {
    const std::string programFiles = S(VqPath(VqPath::eProgramFiles).GetPath());
    EXPECT_EQ(programFiles + "VSTPlugins\\", S(VqPath(VqPath::ePlugInFolder).GetPath()));

    const std::string temp = S(VqPath(VqPath::eTemporary).GetPath());
    // The sub path is given without a closing backslash and gains one.
    EXPECT_EQ(temp + "sub\\dir\\", S(VqPath(VqPath::eTemporary, "sub\\dir").GetPath()));
    EXPECT_EQ(temp, S(VqPath(VqPath::eTemporary, "").GetPath()));
    // A sub path with a drive of its own is dropped, leaving the folder alone.
    EXPECT_EQ(temp, S(VqPath(VqPath::eTemporary, "D:\\elsewhere").GetPath()));
}

TEST(VqPathSpecialFolder, KindsOutsideTheTableAskForTheDesktop) {
    const std::string desktop = S(VqPath(VqPath::eDesktop).GetPath());
    // One value above the table and one below zero: both ends of the range need the check before a
    // kind is used as an index.
    EXPECT_EQ(desktop, S(VqPath(static_cast<VqPath::ESpecialFolder>(99)).GetPath()));
    EXPECT_EQ(desktop, S(VqPath(static_cast<VqPath::ESpecialFolder>(-1)).GetPath()));
}

} // namespace
