#include <gtest/gtest.h>
#include <windows.h>

TEST(Smoke, StringTableIsLinked) {
    char text[32] = {};
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), 401, text, sizeof text), 0);
    EXPECT_STREQ("3,22", text);
}
