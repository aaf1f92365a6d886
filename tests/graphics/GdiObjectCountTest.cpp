/*
 * Creates five brushes and five regions and checks that CountGdiObjects rises by ten and returns
 * to its starting value, which need not be zero, once they are deleted.
 */
#include "tests/support/GdiObjectCount.h"

#include "platform/WinCommon.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GdiObjectCount, FollowsObjectsMadeAndDeleted) {
    const int before = CountGdiObjects();
    std::vector<HGDIOBJ> made;
    for (int i = 0; i < 5; ++i) {
        made.push_back(::CreateSolidBrush(RGB(i, 0, 0)));
        made.push_back(::CreateRectRgn(0, 0, i + 1, i + 1));
    }
    EXPECT_EQ(before + 10, CountGdiObjects());
    for (HGDIOBJ object : made)
        ::DeleteObject(object);
    EXPECT_EQ(before, CountGdiObjects());
}

} // namespace
