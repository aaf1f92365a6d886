#include "platform/WinCommon.h"
#include "foundation/VqStringList.h"
#include "foundation/VqStringMap.h"
#include "foundation/VqStringObjMap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Bytes(const CVqStringList& list) {
    return list.GetData() ? std::string(list.GetData(), static_cast<size_t>(list.GetStoredLength())) : "";
}

std::vector<std::string> KeysInOrder(const CVqStringList& list) {
    std::vector<std::string> keys;
    for (int64_t p = list.GetFirstPosition(); p >= 0; p = list.GetNextPosition(p))
        keys.push_back(list.GetKeyAtPosition(p));
    return keys;
}

std::vector<std::string> PairsInOrder(const CVqStringMap& map) {
    std::vector<std::string> pairs;
    for (int64_t p = map.GetFirstPosition(); p >= 0; p = map.GetNextPosition(p))
        pairs.push_back(std::string(map.GetKeyAtPosition(p)) + "=" + map.GetValueAtPosition(p));
    return pairs;
}

struct Counted {
    explicit Counted(int* counter) : destroyed(counter) {}
    ~Counted() { ++*destroyed; }
    int* destroyed;
};

} // namespace

TEST(VqStringHash, KnownValuesAndCollision) {
    EXPECT_EQ(0x61u, CVqStringList::Hash("a", 1));
    EXPECT_EQ(0xebd7c7c7u, CVqStringList::Hash("ab", 2));
    EXPECT_EQ(CVqStringList::Hash("bgrn", 4), CVqStringList::Hash("wkha", 4));
    EXPECT_EQ(0u, CVqStringList::Hash("", 0));
    // Bytes above 0x7f are sign-extended before the XOR.
    EXPECT_EQ(0xFFFFFFE9u, CVqStringList::Hash("\xE9", 1));
}

TEST(VqStringMap, BufferLayoutOfTwoEntries) {
    CVqStringMap map;
    map.SetHashOnly(true);
    ASSERT_TRUE(map.Add("a", "1"));
    ASSERT_TRUE(map.Add("b", nullptr));
    EXPECT_EQ(8, map.GetStoredLength());
    EXPECT_EQ(std::string("a\0001\000b\000\000\000", 8), Bytes(map));
    EXPECT_STREQ("1", map.Lookup("a"));
    EXPECT_STREQ("", map.Lookup("b"));
    EXPECT_EQ(1, map.GetValueLength("a"));
    EXPECT_EQ(0, map.GetValueLength("b"));
    EXPECT_EQ(-1, map.GetValueLength("c"));
}

TEST(VqStringMap, EqualHashesAreBothFoundAndFlagged) {
    CVqStringMap map;
    map.SetHashOnly(true);
    map.Add("bgrn", "first");
    map.Add("zz", "other");
    map.Add("wkha", "second");
    EXPECT_STREQ("first", map.Lookup("bgrn"));
    EXPECT_STREQ("second", map.Lookup("wkha"));
    EXPECT_EQ(nullptr, map.Lookup("bgrm"));

    int a = map.Find("bgrn");
    int b = map.Find("wkha");
    ASSERT_EQ(1, std::abs(a - b)); // adjacent in the hash order
    int lower = std::min(a, b), upper = std::max(a, b);
    EXPECT_EQ(1u, map.GetItemAt(lower)->sameHashAsNext & 1);
    EXPECT_EQ(0u, map.GetItemAt(lower)->sameHashAsPrevious & 1);
    EXPECT_EQ(1u, map.GetItemAt(upper)->sameHashAsPrevious & 1);
    EXPECT_EQ(0u, map.GetItemAt(upper)->sameHashAsNext & 1);
    EXPECT_EQ(0u, map.GetItemAt(map.Find("zz"))->sameHashAsNext & 1);
    EXPECT_EQ(0u, map.GetItemAt(map.Find("zz"))->sameHashAsPrevious & 1);

    ASSERT_TRUE(map.RemoveKey("bgrn"));
    EXPECT_EQ(nullptr, map.Lookup("bgrn"));
    EXPECT_STREQ("second", map.Lookup("wkha"));
    const CVqStringItem* left = map.GetItemAt(map.Find("wkha"));
    EXPECT_EQ(0u, left->sameHashAsNext & 1);
    EXPECT_EQ(0u, left->sameHashAsPrevious & 1);
}

TEST(VqStringMap, CaseInsensitiveKeysAreOneKey) {
    CVqStringMap folded(true);
    folded.SetHashOnly(true);
    folded.Add("MixedKey", "v");
    EXPECT_STREQ("v", folded.Lookup("mixedkey"));
    EXPECT_STREQ("v", folded.Lookup("MIXEDKEY"));
    EXPECT_EQ(CVqStringList::Hash("mixedkey", 8), folded.GetItemAt(0)->hash);
    EXPECT_STREQ("MixedKey", folded.GetKeyAt(0)); // stored as first written
    EXPECT_TRUE(folded.RemoveKey("MIXEDkey"));
    EXPECT_EQ(0, folded.GetCount());

    CVqStringMap exact;
    exact.Add("MixedKey", "v");
    EXPECT_EQ(nullptr, exact.Lookup("mixedkey"));
    EXPECT_STREQ("v", exact.Lookup("MixedKey"));
}

TEST(VqStringMap, ReplacingValuesKeepsOtherEntriesReadable) {
    CVqStringMap map;
    map.SetHashOnly(true);
    map.Add("one", "1");
    map.Add("two", "22");
    map.Add("three", "333");
    ASSERT_TRUE(map.SetValue("two", "a much longer value than before"));
    EXPECT_EQ((std::vector<std::string>{"one=1", "two=a much longer value than before", "three=333"}),
              PairsInOrder(map));
    ASSERT_TRUE(map.SetValue("one", ""));
    ASSERT_TRUE(map.SetValueAt(map.Find("three"), "x"));
    EXPECT_EQ((std::vector<std::string>{"one=", "two=a much longer value than before", "three=x"}),
              PairsInOrder(map));
    EXPECT_STREQ("x", map.Lookup("three"));
    EXPECT_STREQ("a much longer value than before", map.Lookup("two"));
    EXPECT_EQ(static_cast<int64_t>(strlen("one") + 1 + 1 + 4 + 31 + 1 + 6 + 2 + 1), map.GetStoredLength());
    EXPECT_FALSE(map.SetValue("missing", "v"));
    // A value taken from the map itself.
    ASSERT_TRUE(map.SetValue("one", map.Lookup("two")));
    EXPECT_STREQ("a much longer value than before", map.Lookup("one"));
}

TEST(VqStringMap, RemovingTheOnlyEntryEmptiesTheStorage) {
    CVqStringMap map;
    map.Add("k", "v");
    ASSERT_TRUE(map.RemoveKey("k"));
    EXPECT_EQ(0, map.GetStoredLength());
    EXPECT_EQ(nullptr, map.GetData());
    EXPECT_EQ(-1, map.GetFirstPosition());
    map.Add("again", "v");
    EXPECT_EQ(std::string("again\0v\0\0", 9), Bytes(map));
}

TEST(VqStringContainers, EmptyKeyIsRefusedByEveryOperation) {
    CVqStringMap map;
    CVqStringList list;
    CVqStringObjMap<int> objects;
    EXPECT_FALSE(map.Add("", "v"));
    EXPECT_FALSE(map.Add(nullptr, "v"));
    EXPECT_FALSE(map.AddKey(""));
    EXPECT_FALSE(map.InsertKeyBefore("", "x"));
    EXPECT_FALSE(list.AddKey(""));
    EXPECT_FALSE(list.AddKey(nullptr));
    int value = 1;
    EXPECT_FALSE(objects.Add("", &value));
    map.Add("x", "1");
    EXPECT_EQ(-1, map.Find(""));
    EXPECT_EQ(-1, map.Find(nullptr));
    EXPECT_EQ(nullptr, map.Lookup(""));
    EXPECT_EQ(0, map.GetValueLength(""));
    EXPECT_FALSE(map.RemoveKey(""));
    EXPECT_FALSE(map.SetValue("", "v"));
    EXPECT_EQ(-1, objects.GetOrAdd(""));
    EXPECT_EQ(1, map.GetCount());
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(0, objects.GetCount());
}

TEST(VqStringList, KeyGivenWithALengthIsNotReadBeyondIt) {
    // The key's last character is the last byte before a page that must not be touched.
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const size_t page = system.dwPageSize;
    char* pages =
        static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(nullptr, pages);
    DWORD old = 0;
    ASSERT_TRUE(VirtualProtect(pages + page, page, PAGE_NOACCESS, &old));
    char* key = pages + page - 3;
    memcpy(key, "KEY", 3);
    for (bool caseInsensitive : {false, true}) {
        CVqStringMap map(caseInsensitive);
        ASSERT_TRUE(map.Add("key", "v"));
        EXPECT_EQ(caseInsensitive ? 0 : -1, map.Find(key, 3)) << caseInsensitive;
    }
    VirtualFree(pages, 0, MEM_RELEASE);
}

TEST(VqStringList, GrowthKeepsEveryEntryAndItsOrder) {
    CVqStringList list(true);
    list.SetHashOnly(true);
    std::vector<std::string> keys;
    for (int i = 0; i < 5000; ++i) {
        keys.push_back("key" + std::to_string(i * 7919 % 10007));
        ASSERT_TRUE(list.AddKey(keys.back().c_str()));
    }
    EXPECT_EQ(keys, KeysInOrder(list));
    for (const std::string& k : keys)
        ASSERT_GE(list.Find(k.c_str()), 0) << k;
    for (size_t i = 0; i < keys.size(); i += 2)
        ASSERT_TRUE(list.RemoveKey(keys[i].c_str()));
    std::vector<std::string> rest;
    for (size_t i = 1; i < keys.size(); i += 2)
        rest.push_back(keys[i]);
    EXPECT_EQ(rest, KeysInOrder(list));
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(i % 2 == 1, list.Find(keys[i].c_str()) >= 0) << keys[i];
    for (int i = 1; i < list.GetCount(); ++i)
        ASSERT_LE(list.GetItemAt(i - 1)->hash, list.GetItemAt(i)->hash);
}

TEST(VqStringList, InsertBeforeAndRemoveByIndex) {
    CVqStringList list(true);
    list.AddKey("a");
    list.AddKey("b");
    ASSERT_TRUE(list.InsertKeyBefore("c", "B"));
    ASSERT_TRUE(list.InsertKeyBefore("d", "missing"));
    ASSERT_TRUE(list.InsertKeyBefore("e", ""));
    EXPECT_EQ((std::vector<std::string>{"a", "c", "b", "d", "e"}), KeysInOrder(list));
    EXPECT_EQ(std::string("a\0c\0b\0d\0e\0\0", 11), Bytes(list));
    ASSERT_TRUE(list.RemoveAt(list.Find("c")));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "d", "e"}), KeysInOrder(list));
    EXPECT_FALSE(list.RemoveAt(99));
    EXPECT_FALSE(list.RemoveAt(-1));

    CVqStringMap map;
    map.Add("x", "1");
    ASSERT_TRUE(map.InsertKeyBefore("w", "x"));
    EXPECT_EQ((std::vector<std::string>{"w=", "x=1"}), PairsInOrder(map));
}

TEST(VqStringList, IndexNumbersFollowHashOrderOnlyInHashOnlyMode) {
    const char* keys[] = {"zzzz", "b", "a"}; // hashes not in insertion order
    CVqStringList ordered;
    CVqStringList hashed;
    hashed.SetHashOnly(true);
    for (const char* k : keys) {
        ordered.AddKey(k);
        hashed.AddKey(k);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(keys[i], ordered.GetKeyAt(i));
    EXPECT_EQ(2, ordered.Find("a"));
    for (int i = 1; i < 3; ++i)
        EXPECT_LT(hashed.GetItemAt(i - 1)->hash, hashed.GetItemAt(i)->hash);
    EXPECT_STREQ("a", hashed.GetKeyAt(0)); // 0x61 is the smallest of the three
    EXPECT_EQ(0, hashed.Find("a"));
}

TEST(VqStringMap, ImportTakesAPreparedBuffer) {
    CVqStringMap map(true);
    map.SetHashOnly(true);
    map.Add("old", "gone");
    const char text[] = "a\0001\000B\000two\000c\000\000\000";
    char* buffer = map.PrepareImport(sizeof text - 1);
    memcpy(buffer, text, sizeof text - 1);
    ASSERT_TRUE(map.Import());
    EXPECT_EQ(3, map.GetCount());
    EXPECT_EQ(nullptr, map.Lookup("old"));
    EXPECT_STREQ("two", map.Lookup("b"));
    EXPECT_STREQ("", map.Lookup("C"));
    EXPECT_EQ((std::vector<std::string>{"a=1", "B=two", "c="}), PairsInOrder(map));
    EXPECT_EQ(static_cast<int64_t>(sizeof text - 1), map.GetStoredLength());
    map.Add("d", "4");
    EXPECT_STREQ("4", map.Lookup("d"));

    CVqStringList list;
    const char keys[] = "x\000y"; // not closed: the container closes it
    memcpy(list.PrepareImport(3), keys, 3);
    ASSERT_TRUE(list.Import());
    EXPECT_EQ((std::vector<std::string>{"x", "y"}), KeysInOrder(list));
    EXPECT_FALSE(list.Import()); // nothing prepared
}

TEST(VqStringObjMap, OwnershipOfObjects) {
    int destroyed = 0;
    {
        CVqStringObjMap<Counted> map(true);
        map.SetHashOnly(true);
        Counted* first = new Counted(&destroyed);
        ASSERT_TRUE(map.Add("First", first));
        map.Add("second", new Counted(&destroyed));
        map.Add("third", new Counted(&destroyed));
        EXPECT_EQ(first, map.Lookup("FIRST"));
        EXPECT_EQ(static_cast<int64_t>(6 + 9 + 7 + 9 + 6 + 9 + 1), map.GetStoredLength());
        EXPECT_FALSE(map.AddKey("plain"));
        EXPECT_FALSE(map.InsertKeyBefore("plain", "first"));

        ASSERT_TRUE(map.RemoveKey("second"));
        EXPECT_EQ(1, destroyed);
        int index = map.Find("first");
        Counted* detached = map.GetObjectAt(index);
        ASSERT_TRUE(map.RemoveAt(index));
        EXPECT_EQ(1, destroyed); // removal by index leaves the object to the caller
        delete detached;
        EXPECT_EQ(2, destroyed);

        bool added = false;
        int slot = map.GetOrAdd("fourth", &added);
        EXPECT_TRUE(added);
        EXPECT_EQ(nullptr, map.Lookup("fourth"));
        ASSERT_TRUE(map.SetObjectAt(slot, new Counted(&destroyed)));
        EXPECT_NE(nullptr, map.Lookup("fourth"));
        EXPECT_EQ(slot, map.GetOrAdd("FOURTH", &added));
        EXPECT_FALSE(added);
        std::vector<std::string> names;
        for (int64_t p = map.GetFirstPosition(); p >= 0; p = map.GetNextPosition(p)) {
            names.push_back(map.GetKeyAtPosition(p));
            EXPECT_NE(nullptr, map.GetObjectAtPosition(p));
        }
        EXPECT_EQ((std::vector<std::string>{"third", "fourth"}), names);
        map.GetOrAdd("unset"); // a placeholder is never destroyed
    }
    EXPECT_EQ(4, destroyed);

    destroyed = 0;
    CVqStringObjMap<Counted> cleared;
    cleared.Add("a", new Counted(&destroyed));
    cleared.Clear();
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ(0, cleared.GetCount());
}
