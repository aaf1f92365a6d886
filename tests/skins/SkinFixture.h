// A temporary skin folder with the sample images, and skin files written into it.
#pragma once

#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class SkinFixture : public ::testing::Test {
public:
    static void SetUpTestSuite();
    const std::string& Folder() const { return s_folder; }
    // Writes the skin file (dropping any cached reader of its path) and loads it; null when loading fails.
    std::unique_ptr<CVQControlTemplateCacheEntry> Load(const std::string& name, const std::string& text);
    void WriteFile(const std::string& name, const std::string& text);

    // The record of a section, checked for its class.
    template <class T>
    static const T* Record(const CVQControlTemplateCacheEntry& entry, const char* section,
                           const char* className) {
        const ControlTemplateEntry found = entry.GetSection(entry.FindSection(section));
        EXPECT_EQ(className, found.className) << section;
        return found.className == className ? static_cast<const T*>(found.options) : nullptr;
    }

private:
    static std::string s_folder;
};
