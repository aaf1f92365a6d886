// A fresh temporary folder per test, and the INI texts the tests write into it.
#pragma once

#include "platform/WinCommon.h"

#include <gtest/gtest.h>

#include <string>

class GuiTestFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return m_folder + name; }
    const std::string& Folder() const { return m_folder; }
    // Writes the file and drops any cached text of its path.
    std::string Write(const std::string& name, const std::string& text);
    // An INI text of one section with count keys whose values have valueLength characters.
    static std::string KeysText(const char* section, int count, size_t valueLength);

private:
    std::string m_folder;
};
