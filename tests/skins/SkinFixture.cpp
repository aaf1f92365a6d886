#include "SkinFixture.h"

#include "gui/core/VQIniReaderCache.h"
#include "tools/skin/SkinGenerator.h"

#include <cstdio>

std::string SkinFixture::s_folder;

void SkinFixture::SetUpTestSuite() {
    if (!s_folder.empty()) return;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    s_folder = std::string(temp) + "vqskins" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(s_folder.c_str(), nullptr);
    ASSERT_TRUE(WriteSampleSkin(s_folder));
}

void SkinFixture::WriteFile(const std::string& name, const std::string& text) {
    FILE* out = std::fopen((s_folder + name).c_str(), "wb");
    ASSERT_NE(nullptr, out);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    GetIniFileReader((s_folder + name).c_str(), true);
}

std::unique_ptr<CVQControlTemplateCacheEntry> SkinFixture::Load(const std::string& name,
                                                                const std::string& text) {
    WriteFile(name, text);
    std::unique_ptr<CVQControlTemplateCacheEntry> entry(new CVQControlTemplateCacheEntry);
    if (!entry->Load(s_folder.c_str(), name.c_str())) return nullptr;
    return entry;
}
