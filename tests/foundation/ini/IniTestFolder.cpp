#include "IniTestFolder.h"

#include "foundation/IniFileTextCache.h"

#include <fstream>
#include <iterator>

namespace {

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((folder + "*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            std::string path = folder + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path + "\\");
            } else {
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(h, &found));
        FindClose(h);
    }
    RemoveDirectoryA(folder.c_str());
}

} // namespace

void IniTestFolder::SetUp() {
    static int counter = 0;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    m_folder = std::string(temp) + "vqini-" + std::to_string(GetCurrentProcessId()) + "-" +
               std::to_string(++counter) + "\\";
    RemoveTree(m_folder);
    ASSERT_TRUE(CreateDirectoryA(m_folder.c_str(), nullptr));
}

void IniTestFolder::TearDown() {
    RemoveTree(m_folder);
}

void IniTestFolder::Write(const std::string& name, const std::string& bytes) {
    std::string path = Path(name);
    size_t slash = name.find_last_of('\\');
    if (slash != std::string::npos) CreateDirectoryA(Path(name.substr(0, slash)).c_str(), nullptr);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (IniFileTextCache* cache = IniFileTextCache::Get()) cache->Remove(path.c_str());
}

std::string IniTestFolder::Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> IniTestFolder::FileNames() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((m_folder + "*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(h, &found));
    FindClose(h);
    return names;
}

std::string IniTestFolder::Utf16(const std::string& ascii, bool littleEndian, bool withMark) {
    return Utf16(std::wstring(ascii.begin(), ascii.end()), littleEndian, withMark);
}

std::string IniTestFolder::Utf16(const std::wstring& text, bool littleEndian, bool withMark) {
    std::string bytes;
    if (withMark) bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (wchar_t c : text) {
        char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>((c >> 8) & 0xFF);
        bytes.push_back(littleEndian ? lo : hi);
        bytes.push_back(littleEndian ? hi : lo);
    }
    return bytes;
}
