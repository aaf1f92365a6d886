/*
 * Exercises opening, seeking and reading through VqFile, and module loading through CVQDLL,
 * against the real Windows file system and loader. The fixture gives the tests a folder below the
 * temp directory and records the file names they ask for, so that TearDown can delete the files
 * and then the folder. Effects on disk and in the loader are checked with direct Win32 calls
 * rather than through the classes under test. Files must be closed by the end of a test body, or
 * the clean-up cannot delete them.
 */
#include "foundation/VQDLL.h"
#include "foundation/VqFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using VqOSAL::VqFile;
using VqOSAL::VqPath;

namespace {

class VqFileTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test programs that run at the same time apart. The
    // trailing backslash lets Name append a file name directly.
    void SetUp() override {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        m_folder = std::string(temp) + "vqfile_test_" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(m_folder.c_str(), nullptr);
    }
    // DeleteFileA refuses read-only files, so the attribute is reset first, and RemoveDirectoryA
    // only removes an empty folder, so it comes last. A name that was never created, was already
    // deleted or was recorded twice just makes these calls fail, which is ignored.
    void TearDown() override {
        for (const std::string& name : m_created) {
            SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(name.c_str());
        }
        RemoveDirectoryA(m_folder.c_str());
    }

    // Records the name without creating the file, so that a file created by the code under test is
    // cleaned up too.
    std::string Name(const char* file) {
        std::string name = m_folder + file;
        m_created.push_back(name);
        return name;
    }
    // CREATE_ALWAYS empties a file left from an earlier call, so a loop can reuse one name and
    // start from the same content each time. The handle shares nothing and must be closed before
    // the test opens the file itself.
    std::string Existing(const char* file, const std::string& content) {
        std::string name = Name(file);
        HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        DWORD written = 0;
        WriteFile(h, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
        CloseHandle(h);
        return name;
    }
    static bool Exists(const std::string& name) {
        return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    // Joins the two 32-bit halves of the size. A missing file gives -1, which cannot be confused
    // with the 0 of an empty one.
    static LONGLONG SizeOf(const std::string& name) {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data)) return -1;
        return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }

    std::string m_folder;
    std::vector<std::string> m_created;
};

TEST_F(VqFileTest, OpenModesOnAMissingFile) {
    struct Case {
        unsigned mode;
        int result;
        bool creates;
    };
    // Modes without read or write access fail whatever creation flags they carry. Read access
    // alone does not create the file, even with eModeCreateAlways, while write access creates it
    // unless eModeOpenExisting is set.
    const Case cases[] = {
        {0, VqFile::eFailed, false},
        {VqFile::eModeOpenExisting | VqFile::eModeCreateAlways, VqFile::eFailed, false},
        {VqFile::eModeRead, VqFile::eNotFound, false},
        {VqFile::eModeRead | VqFile::eModeCreateAlways, VqFile::eNotFound, false},
        {VqFile::eModeWrite | VqFile::eModeOpenExisting, VqFile::eNotFound, false},
        {VqFile::eModeReadWrite | VqFile::eModeOpenExisting, VqFile::eNotFound, false},
        {VqFile::eModeWrite, VqFile::eOk, true},
        {VqFile::eModeReadWrite, VqFile::eOk, true},
        {VqFile::eModeWrite | VqFile::eModeCreateAlways, VqFile::eOk, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each case gets its own number in the name, since a file created by one case would no
        // longer be missing for the next.
        const std::string name = Name(("missing" + std::to_string(n++) + ".bin").c_str());
        {
            VqFile file(VqPath(name.c_str()));
            EXPECT_EQ(c.result, file.Open(c.mode));
            EXPECT_EQ(c.result == VqFile::eOk, file.IsOpen());
        }
        EXPECT_EQ(c.creates, Exists(name));
    }
}

TEST_F(VqFileTest, OpenModesOnAnExistingFile) {
    struct Case {
        unsigned mode;
        LONGLONG sizeAfter;
    };
    // Only eModeCreateAlways without eModeOpenExisting empties the file. With both flags
    // eModeOpenExisting wins, and the 5 bytes of "hello" remain.
    const Case cases[] = {
        {VqFile::eModeRead, 5},
        {VqFile::eModeWrite, 5},
        {VqFile::eModeReadWrite | VqFile::eModeOpenExisting, 5},
        {VqFile::eModeWrite | VqFile::eModeCreateAlways, 0},
        {VqFile::eModeWrite | VqFile::eModeCreateAlways | VqFile::eModeOpenExisting, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string name = Existing("existing.bin", "hello");
        {
            VqFile file(VqPath(name.c_str()));
            EXPECT_EQ(VqFile::eOk, file.Open(c.mode));
        }
        EXPECT_EQ(c.sizeAfter, SizeOf(name));
    }
}

TEST_F(VqFileTest, ErrorCodesOfFailedOpens) {
    // Writing is refused for a folder; and for a read-only file unless the process may ignore the attribute.
    VqFile folder{VqPath(m_folder.c_str())};
    EXPECT_EQ(VqFile::eReadOnly, folder.Open(VqFile::eModeWrite));

    const std::string readOnly = Existing("readonly.bin", "data");
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    // A direct open finds out whether this process is bound by the read-only attribute. Where it
    // is not, the two write checks below are skipped, as they would fail for reasons outside
    // VqFile.
    HANDLE probe = CreateFileA(readOnly.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool attributeHonoured = probe == INVALID_HANDLE_VALUE;
    if (!attributeHonoured) CloseHandle(probe);
    VqFile locked{VqPath(readOnly.c_str())};
    if (attributeHonoured) {
        EXPECT_EQ(VqFile::eReadOnly, locked.Open(VqFile::eModeWrite));
        EXPECT_EQ(VqFile::eReadOnly, locked.Open(VqFile::eModeReadWrite));
    }
    EXPECT_EQ(VqFile::eOk, locked.Open(VqFile::eModeRead));

    VqFile noFolder{VqPath((m_folder + "no\\such\\folder\\f.bin").c_str())};
    // Write mode creates a missing file but not its missing parent folders, so this is eNotFound
    // in both modes.
    EXPECT_EQ(VqFile::eNotFound, noFolder.Open(VqFile::eModeWrite));
    EXPECT_EQ(VqFile::eNotFound, noFolder.Open(VqFile::eModeRead));

    // Any other failure: a file held without sharing, a name Windows does not accept.
    const std::string held = Existing("held.bin", "x");
    // Share mode 0 makes every further open fail until this handle is closed. That refusal must
    // come out as eFailed and not as eReadOnly.
    HANDLE exclusive =
        CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, exclusive);
    VqFile shared{VqPath(held.c_str())};
    EXPECT_EQ(VqFile::eFailed, shared.Open(VqFile::eModeRead));
    EXPECT_FALSE(shared.IsOpen());
    CloseHandle(exclusive);

    VqFile badName{VqPath((m_folder + "bad<name>.bin").c_str())};
    EXPECT_EQ(VqFile::eFailed, badName.Open(VqFile::eModeWrite));
}

TEST_F(VqFileTest, SeekAndRead) {
    const std::string name = Existing("content.bin", "0123456789");
    VqFile file{VqPath(name.c_str())};
    char buffer[16] = {};
    // The start value 99 shows that a failed Read sets the count to 0 instead of leaving it
    // untouched.
    unsigned long got = 99;
    EXPECT_EQ(VqFile::eNotOpen, file.Seek(0, VqFile::eSeekBegin));
    EXPECT_EQ(VqFile::eFailed, file.Read(buffer, 4, &got));
    EXPECT_EQ(0ul, got);

    ASSERT_EQ(VqFile::eOk, file.Open(VqFile::eModeRead));
    // Each step starts where the previous read stopped. Reading "23" ends at 4, and 1 further is
    // 5, giving "56"; 3 before the end of 10 is 7, giving "78" and ending at 9; 4 back from there
    // is 5, giving "56" again.
    const struct {
        long long distance;
        int origin;
        const char* expected;
    } steps[] = {
        {2, VqFile::eSeekBegin, "23"},
        {1, VqFile::eSeekCurrent, "56"},
        {-3, VqFile::eSeekEnd, "78"},
        {-4, 7, "56"}, // other origins count as current
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.expected);
        EXPECT_EQ(VqFile::eOk, file.Seek(step.distance, step.origin));
        ASSERT_EQ(VqFile::eOk, file.Read(buffer, 2, &got));
        EXPECT_EQ(2ul, got);
        EXPECT_EQ(std::string(step.expected), std::string(buffer, 2));
    }
    EXPECT_EQ(VqFile::eFailed, file.Seek(-100, VqFile::eSeekBegin));

    EXPECT_EQ(VqFile::eOk, file.Seek(0, VqFile::eSeekEnd));
    // Reading at the end of the file succeeds with 0 bytes, so a caller recognises the end by the
    // count and not by the result code.
    EXPECT_EQ(VqFile::eOk, file.Read(buffer, 4, &got));
    EXPECT_EQ(0ul, got);
    EXPECT_EQ(VqFile::eFailed, file.Read(nullptr, 4, &got));
}

TEST_F(VqFileTest, ReopenStartsAgainAndDestructionClosesTheHandle) {
    const std::string name = Existing("reopen.bin", "abcdef");
    {
        VqFile file{VqPath(name.c_str())};
        char buffer[4] = {};
        unsigned long got = 0;
        ASSERT_EQ(VqFile::eOk, file.Open(VqFile::eModeRead));
        ASSERT_EQ(VqFile::eOk, file.Seek(4, VqFile::eSeekBegin));
        // Opening again without closing must put the position back to 0; had the seek to 4
        // survived, the read would give "ef" instead of "ab".
        ASSERT_EQ(VqFile::eOk, file.Open(VqFile::eModeRead));
        ASSERT_EQ(VqFile::eOk, file.Read(buffer, 2, &got));
        EXPECT_EQ("ab", std::string(buffer, got));
        EXPECT_EQ(name, std::string(file.GetPath().GetPath()));
        // Other readers and writers may share the file.
        HANDLE other = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(INVALID_HANDLE_VALUE, other);
        CloseHandle(other);
        // While the file is open it cannot be deleted (it is not shared for deletion).
        EXPECT_FALSE(DeleteFileA(name.c_str()));
    }
    // The same call failed inside the block, so its success here proves that the destructor
    // released the handle.
    EXPECT_TRUE(DeleteFileA(name.c_str()));
}

TEST(CVQDLL, LoadsAndFreesModules) {
    {
        CVQDLL user("USER32.DLL");
        EXPECT_NE(nullptr, user.GetHandle());
        EXPECT_NE(nullptr, user.GetProcAddress("SetMenuInfo"));
        EXPECT_EQ(nullptr, user.GetProcAddress("NoSuchFunction"));
        EXPECT_EQ(nullptr, user.GetProcAddress(nullptr));
        EXPECT_STREQ("USER32.DLL", user.GetName());
    }
    // A missing, empty or null module name leaves an object without a handle, and lookups on it
    // answer null.
    for (const char* missing : {"no_such_module_4711.dll", "", static_cast<const char*>(nullptr)}) {
        CVQDLL none(missing);
        EXPECT_EQ(nullptr, none.GetHandle());
        EXPECT_EQ(nullptr, none.GetProcAddress("DllMain"));
    }

    // The module must not be loaded beforehand. Otherwise finding it inside the block would not
    // prove that the constructor loaded it, and its absence afterwards could not be expected of
    // the destructor.
    ASSERT_EQ(nullptr, GetModuleHandleA("riched20.dll"));
    {
        CVQDLL rich("riched20.dll");
        ASSERT_NE(nullptr, rich.GetHandle());
        EXPECT_EQ(rich.GetHandle(), GetModuleHandleA("riched20.dll"));
    }
    EXPECT_EQ(nullptr, GetModuleHandleA("riched20.dll"));
}

} // namespace
