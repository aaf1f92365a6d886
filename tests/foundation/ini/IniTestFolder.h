// A fresh temporary folder per test, with helpers to write and read files in it.
#pragma once

#include "platform/WinCommon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class IniTestFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return m_folder + name; }
    const std::string& Folder() const { return m_folder; }
    // Writes bytes and drops any cached text of the path.
    void Write(const std::string& name, const std::string& bytes);
    std::string Read(const std::string& name) const;
    std::vector<std::string> FileNames() const;

    // UTF-16 bytes of an ASCII text, with or without a byte-order mark.
    static std::string Utf16(const std::string& ascii, bool littleEndian, bool withMark = true);
    static std::string Utf16(const std::wstring& text, bool littleEndian, bool withMark = true);

private:
    std::string m_folder;
};
