#include "DesignerTestSupport.h"

#include "gui/core/VQIniReaderCache.h"
#include "tools/skin/FontGenerator.h"
#include "tools/skin/SampleGallery.h"
#include "tools/skin/SkinGenerator.h"

#include <cstdio>

namespace designertest {

const std::string& SkinFolder() {
    static std::string folder;
    if (folder.empty()) {
        std::string made = dialogtest::OutputFolder() + "\\designer-skin\\";
        ::CreateDirectoryA(made.c_str(), nullptr);
        std::string font;
        if (WriteSampleSkin(made) && WriteSampleGallery(made) &&
            skingen::GenerateBitmapFont(skingen::FontStyle(), 32, 126, made.substr(0, made.size() - 1), "font",
                                        skingen::eFontBmp, &font))
            folder = made;
    }
    return folder;
}

std::string FreshFolder(const char* name) {
    std::string folder = dialogtest::OutputFolder() + "\\" + name + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    for (const std::string& file : FolderFiles(folder)) ::DeleteFileA((folder + file).c_str());
    return folder;
}

bool WriteFileText(const std::string& path, const std::string& text) {
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = fwrite(text.data(), 1, text.size(), file) == text.size();
    return fclose(file) == 0 && ok;
}

std::string ReadFileText(const std::string& path) {
    std::string text;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return text;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    fclose(file);
    return text;
}

std::vector<std::string> FolderFiles(const std::string& folder) {
    std::vector<std::string> files;
    WIN32_FIND_DATAA found = {};
    HANDLE walk = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (walk == INVALID_HANDLE_VALUE) return files;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") files.push_back(name);
    } while (::FindNextFileA(walk, &found));
    ::FindClose(walk);
    return files;
}

CVQIniFileReader* FreshReader(const std::string& path) {
    return GetIniFileReader(path.c_str(), true);
}

} // namespace designertest
