#include "GuiTestFolder.h"

#include "foundation/IniFileTextCache.h"

#include <fstream>

void GuiTestFolder::SetUp() {
    static int counter = 0;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    m_folder = std::string(temp) + "vqgui-" + std::to_string(GetCurrentProcessId()) + "-" +
               std::to_string(++counter) + "\\";
    ASSERT_TRUE(CreateDirectoryA(m_folder.c_str(), nullptr));
}

void GuiTestFolder::TearDown() {
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((m_folder + "*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((m_folder + found.cFileName).c_str());
        } while (FindNextFileA(h, &found));
        FindClose(h);
    }
    RemoveDirectoryA(m_folder.c_str());
}

std::string GuiTestFolder::Write(const std::string& name, const std::string& text) {
    std::string path = Path(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    if (IniFileTextCache* cache = IniFileTextCache::Get()) cache->Remove(path.c_str());
    return path;
}

std::string GuiTestFolder::KeysText(const char* section, int count, size_t valueLength) {
    std::string text = std::string("[") + section + "]\r\n";
    std::string value(valueLength, 'v');
    for (int i = 0; i < count; ++i)
        text += "key" + std::to_string(i) + "=" + value + "\r\n";
    return text;
}
