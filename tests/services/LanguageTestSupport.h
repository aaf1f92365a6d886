// Fixtures of the language tests: a fresh host and language state, a temporary folder, INI files.
#pragma once

#include "tests/support/SubstituteHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A folder under the temporary folder, removed with what was written into it.
class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    // With a trailing backslash.
    const std::string& Path() const { return m_path; }
    // Writes a file (creating sub-folders) and answers its full path.
    std::string Write(const std::string& relative, const std::string& text);

private:
    std::string m_path;
    std::vector<std::string> m_files, m_folders;
};

// The language state is module-wide: every test starts from nothing with its own registered host.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<CSubstituteHost> host;
    CTempFolder temp;
};

// The test program's own folder with a trailing backslash.
std::string ProgramFolder();
