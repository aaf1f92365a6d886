/*
 * Gives the language tests a fresh start and real files to read. LanguageTest clears the
 * module-wide language and host state before and after a test, and CTempFolder supplies a folder
 * of its own. A global environment attaches the module before the first test and detaches it after
 * the last.
 */
#include "LanguageTestSupport.h"

#include "dspdll/services/HostModule.h"
#include "dspdll/services/LanguageDll.h"
#include "platform/mfc/MfcApp.h"

#include <cstdio>

namespace {
int g_folderCount = 0;
} // namespace

CTempFolder::CTempFolder() {
    char base[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, base);
    char name[64];
    std::snprintf(name, sizeof name, "lang_test_%lu_%d\\", GetCurrentProcessId(), ++g_folderCount);
    m_path = std::string(base) + name;
    CreateDirectoryA(m_path.c_str(), nullptr);
}

// RemoveDirectory takes only empty folders, so the files go first, then the sub-folders from the
// last created to the first, then the folder itself.
CTempFolder::~CTempFolder() {
    for (const std::string& file : m_files)
        DeleteFileA(file.c_str());
    for (auto it = m_folders.rbegin(); it != m_folders.rend(); ++it)
        RemoveDirectoryA(it->c_str());
    RemoveDirectoryA(m_path.c_str());
}

std::string CTempFolder::Write(const std::string& relative, const std::string& text) {
    // For presets\a.ini the backslash at 7 creates presets. If the folder exists already, the call
    // fails and the folder is not recorded twice.
    for (size_t slash = relative.find('\\'); slash != std::string::npos;
         slash = relative.find('\\', slash + 1)) {
        std::string folder = m_path + relative.substr(0, slash);
        if (CreateDirectoryA(folder.c_str(), nullptr)) m_folders.push_back(folder);
    }
    std::string path = m_path + relative;
    // Binary mode keeps the \r\n of the INI texts unchanged.
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        m_files.push_back(path);
    }
    return path;
}

void LanguageTest::SetUp() {
    ResetLanguageForTests();
    ResetHostModuleForTests();
    host = std::make_unique<CSubstituteHost>();
    RegisterHost(host.get());
    FetchHostServices(host.get());
}

void LanguageTest::TearDown() {
    // The host object still lives here; the fixture destroys it only afterwards.
    ResetLanguageForTests();
    ResetHostModuleForTests();
}

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    // Without a backslash, find_last_of gives npos, npos + 1 wraps to 0, and the answer is empty.
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

namespace {

// A test program gets no DllMain: it attaches the module itself, which runs CDllWinMain::InitInstance.
class CModuleEnvironment : public ::testing::Environment {
public:
    void SetUp() override { AfxInitModuleForTests(GetModuleHandleA(nullptr)); }
    void TearDown() override { AfxTermModuleForTests(); }
};

::testing::Environment* const g_moduleEnvironment =
    ::testing::AddGlobalTestEnvironment(new CModuleEnvironment);

} // namespace
