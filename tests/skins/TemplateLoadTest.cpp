/*
 * Checks that a cache entry refuses a second Load, keeps its reader, and holds that reader pinned
 * until the entry is destroyed.
 */
#include "FixtureSkin.h"
#include "SkinFixture.h"

#include "gui/core/VQIniReaderCache.h"

#include <memory>
#include <string>

namespace {

TEST_F(SkinFixture, ASecondLoadIsRefusedAndTheFirstReaderStaysPinned) {
    const std::string text = std::string(kFixtureGeneral) + kFixtureButtons;
    std::unique_ptr<CVQControlTemplateCacheEntry> entry = Load("first.skin", text);
    ASSERT_NE(nullptr, entry);
    WriteFile("second.skin", text);
    CVQIniFileReader* first = entry->GetIniReader();
    EXPECT_FALSE(entry->Load(Folder().c_str(), "second.skin"));
    EXPECT_EQ(first, entry->GetIniReader());
    // Eviction frees unpinned readers only: the entry's reader is still cached.
    const std::string second = Folder() + "second.skin";
    ASSERT_NE(nullptr, GetIniFileReader(second.c_str()));
    EvictIniReaders(0);
    // The pin's result tells whether the reader is still cached. The next line takes this extra
    // pin back, so only the entry's own remains.
    EXPECT_TRUE(PinIniFileReader(entry->GetIniReader(), true));
    EXPECT_TRUE(PinIniFileReader(entry->GetIniReader(), false));
    // The entry's end lets its reader go.
    entry.reset();
    ASSERT_NE(nullptr, GetIniFileReader(second.c_str()));
    EvictIniReaders(0);
    // The reader may be freed by now, so the test passes first on as a bare pointer and does not
    // dereference it.
    EXPECT_FALSE(PinIniFileReader(first, true));
}

} // namespace
