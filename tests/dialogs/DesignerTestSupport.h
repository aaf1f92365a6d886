// Fixtures of the dialog designer tests: the sample skin and its gallery dialog in a folder of their
// own, files written and read whole, and a shown skinned dialog that is its own designer.
#pragma once

#include "DialogTestSupport.h"
#include "foundation/VQIniFileReader.h"

#include <gtest/gtest.h>

#include <string>

namespace designertest {

// The folder (with its backslash) holding "sample.skin", its images and font, and "gallery.ini";
// written once per run.
const std::string& SkinFolder();
// A fresh empty folder (with its backslash) under the output folder.
std::string FreshFolder(const char* name);
bool WriteFileText(const std::string& path, const std::string& text);
std::string ReadFileText(const std::string& path);
// Files of a folder, without "." and "..".
std::vector<std::string> FolderFiles(const std::string& folder);
// The cached reader of path, parsed anew from disk.
CVQIniFileReader* FreshReader(const std::string& path);

// A shown skinned dialog that is its own designer; its controls and window go at the end.
class ShownDesigner : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(SkinFolder().empty());
        ASSERT_TRUE(dialog.CreateShown());
        dialog.SetDesignerWindow(&dialog);
    }
    void TearDown() override {
        dialog.DestroyAllControls(true);
        if (dialog.GetSafeHwnd()) dialog.DestroyWindow();
    }

    dialogtest::CTestDialog dialog;
};

} // namespace designertest
