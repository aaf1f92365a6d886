#include "gui/skins/VQControlTemplateList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A template file that records what it was given and counts the live ones.
struct FakeTemplate {
    static int s_alive;
    static bool s_loadSucceeds;

    FakeTemplate() { ++s_alive; }
    ~FakeTemplate() { --s_alive; }
    void SetSearchFolders(const std::vector<VqOSAL::VqPath>& folders) { searchFolders = folders.size(); }
    bool Load(const char* folderText, const char* fileText) {
        folder = folderText;
        file = fileText;
        return s_loadSucceeds;
    }

    std::string folder, file;
    size_t searchFolders = 0;
};

int FakeTemplate::s_alive = 0;
bool FakeTemplate::s_loadSucceeds = true;

class ControlTemplateList : public ::testing::Test {
protected:
    void SetUp() override {
        FakeTemplate::s_alive = 0;
        FakeTemplate::s_loadSucceeds = true;
    }
    CVQControlTemplateList<FakeTemplate> list;
};

} // namespace

TEST_F(ControlTemplateList, RequestsInAnyCaseShareOneTemplate) {
    std::vector<VqOSAL::VqPath> folders = {VqOSAL::VqPath("C:\\one\\"), VqOSAL::VqPath("C:\\two\\")};
    auto first = list.Get("C:\\Skins\\", "a.ini", true, &folders);
    ASSERT_TRUE(first);
    EXPECT_EQ("C:\\Skins\\", first->folder);
    EXPECT_EQ(2u, first->searchFolders);
    auto second = list.Get("c:\\skins\\", "A.INI", true);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(3, first.GetRefCount()); // the list and both callers
    EXPECT_FALSE(list.Get("C:\\Skins\\", "b.ini", false));
    EXPECT_FALSE(list.Get("C:\\Other\\", "a.ini", false));
    EXPECT_FALSE(list.Get("C:\\Skins\\", nullptr, true));
    EXPECT_EQ(1u, list.GetCount());
    EXPECT_EQ(1, FakeTemplate::s_alive);
}

TEST_F(ControlTemplateList, PurgeDestroysOnlyUnreferencedTemplates) {
    auto kept = list.Get("", "kept.ini", true);
    list.Get("", "dropped.ini", true);
    auto later = list.Get("", "later.ini", true);
    ASSERT_EQ(3, FakeTemplate::s_alive);
    list.PurgeUnused();
    EXPECT_EQ(2u, list.GetCount());
    EXPECT_EQ(2, FakeTemplate::s_alive);
    EXPECT_TRUE(list.Get("", "kept.ini", false));
    EXPECT_FALSE(list.Get("", "dropped.ini", false));

    kept.Release();
    later.Release();
    list.PurgeUnused();
    EXPECT_EQ(0u, list.GetCount());
    EXPECT_EQ(0, FakeTemplate::s_alive);
}

TEST_F(ControlTemplateList, AFailedLoadIsDestroyedAndNotListed) {
    FakeTemplate::s_loadSucceeds = false;
    EXPECT_FALSE(list.Get("", "bad.ini", true));
    EXPECT_EQ(0u, list.GetCount());
    EXPECT_EQ(0, FakeTemplate::s_alive);
    FakeTemplate::s_loadSucceeds = true;
    EXPECT_TRUE(list.Get("", "bad.ini", true)); // a later request tries again
}
