#include "GuiTestFolder.h"

#include "gui/core/VQIniReaderCache.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string Value(CVQIniFileReader* reader, const char* section, const char* key) {
    char value[64] = {};
    reader->GetString(section, key, "<none>", value, sizeof(value));
    return value;
}

// Whether the cache still holds this reader; leaves its pins as they were.
bool Cached(const CVQIniFileReader* reader) {
    return PinIniFileReader(reader, true) && PinIniFileReader(reader, false);
}

class IniReaderCache : public GuiTestFolder {
protected:
    void SetUp() override {
        GuiTestFolder::SetUp();
        DeleteCachedIniReaders();
    }
    void TearDown() override {
        DeleteCachedIniReaders();
        GuiTestFolder::TearDown();
    }

    // A file whose reader holds about fraction of the cache budget.
    std::string WriteSized(const std::string& name, double fraction) {
        const int probeKeys = 200;
        std::string probe = Write(name, KeysText("s", probeKeys, 100));
        CVQIniFileReader reader;
        reader.Open(probe.c_str());
        double perKey = static_cast<double>(reader.GetMemorySize(false)) / probeKeys;
        int keys = static_cast<int>(fraction * GetIniReaderCacheBudget() / perKey);
        return Write(name, KeysText("s", keys, 100));
    }
};

} // namespace

TEST_F(IniReaderCache, StartsWithTheMinimumBudgetAndRefusesSmallerOnes) {
    EXPECT_EQ(0x80000u, GetIniReaderCacheBudget());
    EXPECT_FALSE(SetIniReaderCacheBudget(0x7FFFF));
    EXPECT_EQ(0x80000u, GetIniReaderCacheBudget());
    EXPECT_TRUE(SetIniReaderCacheBudget(0x100000));
    EXPECT_TRUE(SetIniReaderCacheBudget(0x80000));
}

TEST_F(IniReaderCache, HitsCaseInsensitivelyAndCachesNoMissingFile) {
    std::string path = Write("Skin.ini", "[a]\r\nk=1\r\n");
    CVQIniFileReader* reader = GetIniFileReader(path.c_str());
    ASSERT_NE(nullptr, reader);
    EXPECT_EQ(reader, GetIniFileReader(Upper(path).c_str()));
    EXPECT_EQ("1", Value(reader, "a", "k"));

    EXPECT_EQ(nullptr, GetIniFileReader(nullptr));
    std::string later = Path("later.ini");
    EXPECT_EQ(nullptr, GetIniFileReader(later.c_str()));
    Write("later.ini", "[a]\r\nk=2\r\n");
    CVQIniFileReader* found = GetIniFileReader(later.c_str());
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("2", Value(found, "a", "k"));
}

TEST_F(IniReaderCache, ReloadParsesTheFileAgain) {
    std::string path = Write("a.ini", "[a]\r\nk=old\r\n");
    CVQIniFileReader* first = GetIniFileReader(path.c_str());
    ASSERT_NE(nullptr, first);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "[a]\r\nk=new\r\n";
    EXPECT_EQ(first, GetIniFileReader(path.c_str()));
    EXPECT_EQ("old", Value(first, "a", "k"));

    CVQIniFileReader* reloaded = GetIniFileReader(Upper(path).c_str(), true);
    ASSERT_NE(nullptr, reloaded);
    EXPECT_EQ("new", Value(reloaded, "a", "k"));
    EXPECT_EQ(reloaded, GetIniFileReader(path.c_str()));

    // A reload of a path whose reader is gone still reads the disk, not the text kept of the file.
    std::string other = Write("b.ini", "[b]\r\nk=b\r\n");
    ASSERT_NE(nullptr, GetIniFileReader(other.c_str()));
    DeleteCachedIniReaders();
    std::ofstream(other, std::ios::binary | std::ios::trunc) << "[b]\r\nk=changed\r\n";
    CVQIniFileReader* fresh = GetIniFileReader(other.c_str(), true);
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ("changed", Value(fresh, "b", "k"));
    EXPECT_EQ(fresh, GetIniFileReader(other.c_str()));
}

TEST_F(IniReaderCache, PinnedReaderOutlivesAReloadUntilItsLastPin) {
    std::string path = Write("t.ini", "[a]\r\nk=old\r\n");
    CVQIniFileReader* used = GetIniFileReader(path.c_str());
    ASSERT_NE(nullptr, used);
    ASSERT_TRUE(PinIniFileReader(used, true)); // a loaded template
    ASSERT_TRUE(PinIniFileReader(used, true)); // and the designer reading the same file

    std::ofstream(path, std::ios::binary | std::ios::trunc) << "[a]\r\nk=new\r\n";
    CVQIniFileReader* reloaded = GetIniFileReader(path.c_str(), true);
    ASSERT_NE(nullptr, reloaded);
    ASSERT_NE(used, reloaded);
    EXPECT_EQ("new", Value(reloaded, "a", "k"));
    EXPECT_EQ("old", Value(used, "a", "k"));
    EXPECT_EQ(reloaded, GetIniFileReader(path.c_str()));

    EXPECT_TRUE(PinIniFileReader(used, false));
    EXPECT_TRUE(Cached(used));
    EXPECT_EQ("old", Value(used, "a", "k"));
    EXPECT_TRUE(PinIniFileReader(used, false)); // the last user lets go: the old reader is freed
    EXPECT_FALSE(Cached(used));
    EXPECT_TRUE(Cached(reloaded));
}

TEST_F(IniReaderCache, EvictsLeastRecentlyUsedButKeepsPinnedReaders) {
    const struct {
        const char* name;
        bool pinFirst;
        bool touchFirst;
        bool firstSurvives, secondSurvives;
    } cases[] = {
        {"oldest goes", false, false, false, true},
        {"recently used stays", false, true, true, false},
        {"pinned oldest stays", true, false, true, false},
    };
    std::string paths[4];
    for (int i = 0; i < 4; ++i)
        paths[i] = WriteSized("r" + std::to_string(i) + ".ini", 0.36);
    for (const auto& c : cases) {
        DeleteCachedIniReaders();
        CVQIniFileReader* readers[4] = {};
        for (int i = 0; i < 3; ++i)
            readers[i] = GetIniFileReader(paths[i].c_str());
        ASSERT_GT(GetIniReaderCacheSize(), GetIniReaderCacheBudget()) << c.name;
        if (c.pinFirst) PinIniFileReader(readers[0], true);
        if (c.touchFirst) GetIniFileReader(paths[0].c_str());
        readers[3] = GetIniFileReader(paths[3].c_str());
        ASSERT_NE(nullptr, readers[3]);
        EXPECT_EQ(c.firstSurvives, Cached(readers[0])) << c.name;
        EXPECT_EQ(c.secondSurvives, Cached(readers[1])) << c.name;
        EXPECT_TRUE(Cached(readers[2])) << c.name;
        EXPECT_TRUE(Cached(readers[3])) << c.name;
        if (c.pinFirst) PinIniFileReader(readers[0], false);
    }
}

TEST_F(IniReaderCache, ASingleHugeEntryIsNeverEvicted) {
    std::string huge = WriteSized("huge.ini", 1.2);
    std::string small = Write("small.ini", "[a]\r\nk=1\r\n");
    CVQIniFileReader* hugeReader = GetIniFileReader(huge.c_str());
    ASSERT_NE(nullptr, hugeReader);
    EXPECT_FALSE(EvictIniReaders(0));
    ASSERT_NE(nullptr, GetIniFileReader(small.c_str()));
    EXPECT_TRUE(Cached(hugeReader));
    EXPECT_FALSE(EvictIniReaders(GetIniReaderCacheSize()));
    EXPECT_TRUE(EvictIniReaders(0));
    EXPECT_FALSE(Cached(hugeReader));
}

TEST_F(IniReaderCache, WithoutTheCacheEveryCallFailsSoftly) {
    std::string path = Write("a.ini", "[a]\r\nk=1\r\n");
    CVQIniFileReader* reader = GetIniFileReader(path.c_str());
    FreeIniReaderCache();
    EXPECT_EQ(nullptr, GetIniFileReader(path.c_str()));
    EXPECT_FALSE(PinIniFileReader(reader, true));
    EXPECT_EQ(0xFFFFFFFFu, GetIniReaderCacheSize());
    EXPECT_FALSE(EvictIniReaders(0));
    DeleteCachedIniReaders();
    ASSERT_TRUE(CreateIniReaderCache());
    EXPECT_FALSE(CreateIniReaderCache());
    EXPECT_EQ(0x80000u, GetIniReaderCacheBudget());
}
