/*
 * Checks the array, map and list classes by running short sequences of changes and comparing the
 * full contents afterwards. Contents are turned into a string or a sorted container first, so one
 * comparison covers order, gaps and size together. Bad indexes and empty lists are tested through
 * ThrowsInvalidArg, which turns the framework's exception into a bool.
 */
#include "MfcTestSupport.h"

#include <map>
#include <set>
#include <string>

namespace {

// True when the call throws CInvalidArgException (which it frees).
template <class Call> bool ThrowsInvalidArg(Call call) {
    try {
        call();
    } catch (CInvalidArgException* e) {
        // Framework exceptions are thrown by pointer and freed through Delete. An exception of
        // another type is not caught here and fails the test.
        e->Delete();
        return true;
    }
    return false;
}

// Puts a semicolon after each string, so empty elements stay visible: two empty strings give ";;".
std::string Joined(const CStringArray& a) {
    std::string out;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        out += std::string(a[i]) + ";";
    return out;
}

} // namespace

TEST(CStringArray, AddInsertRemoveAndGrow) {
    CStringArray a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(0, a.Add("b"));
    EXPECT_EQ(1, a.Add(CString("d")));
    a.InsertAt(0, "a");
    // The array is a, b, d at this point, so both copies of c go in before d.
    a.InsertAt(2, "c", 2);
    EXPECT_EQ("a;b;c;c;d;", Joined(a));
    a.RemoveAt(2);
    EXPECT_EQ("a;b;c;d;", Joined(a));
    EXPECT_EQ(3, a.GetUpperBound());

    // The size goes from 4 to 7: index 6 takes g, and indexes 4 and 5 are the gap.
    a.SetAtGrow(6, "g");
    EXPECT_EQ(7, a.GetSize());
    EXPECT_TRUE(a[5].IsEmpty()) << "the gap holds empty strings";
    a[4] = "e";
    a.ElementAt(5) = "f";
    EXPECT_EQ("a;b;c;d;e;f;g;", Joined(a));

    CStringArray b;
    b.Copy(a);
    a.SetAt(0, "changed");
    EXPECT_STREQ("a", b[0]) << "a copy owns its strings";
    // Append returns the index of the first added element, which is the old size 7. Appending an
    // array to itself must add just the seven strings it had at the start, giving 14.
    EXPECT_EQ(7, b.Append(b));
    EXPECT_EQ(14, b.GetSize());
    b.SetSize(2);
    EXPECT_EQ("a;b;", Joined(b));
    b.RemoveAll();
    EXPECT_EQ(0, b.GetCount());
}

TEST(CStringArray, BadIndexesThrowInvalidArgument) {
    CStringArray a;
    a.Add("x");
    // The const reference selects the const overloads of GetAt and the index operator.
    const CStringArray& constA = a;
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)constA.GetAt(1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)constA[-1]; }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.SetAt(2, "y"); }));
    // The start index is valid, but a count of 2 runs past the single element.
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.RemoveAt(0, 2); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.InsertAt(-1, "y"); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.SetSize(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.SetAtGrow(-1, "y"); }));
    // The refused calls have left the size as it was.
    EXPECT_EQ(1, a.GetSize());
}

TEST(CDWordArray, InsertPastTheEndGrowsWithZeros) {
    CDWordArray a;
    // Index 3 in an empty array gives 0, 0, 0, 7.
    a.InsertAt(3, 7);
    ASSERT_EQ(4, a.GetSize());
    EXPECT_EQ(0u, a[0]);
    EXPECT_EQ(0u, a[2]);
    EXPECT_EQ(7u, a[3]);
    CDWordArray tail;
    tail.Add(1);
    tail.Add(2);
    // Inserting 1, 2 at index 1 moves the rest up and gives 0, 1, 2, 0, 0, 7.
    a.InsertAt(1, &tail);
    EXPECT_EQ(6, a.GetSize());
    EXPECT_EQ(1u, a.GetData()[1]);
    EXPECT_EQ(2u, a.GetData()[2]);

    CPtrArray p;
    int x = 0;
    p.Add(&x);
    // NULL is stored like another element and takes up an index.
    p.Add(NULL);
    EXPECT_EQ(&x, p[0]);
    EXPECT_EQ(nullptr, p.GetAt(1));
    EXPECT_EQ(nullptr, CPtrArray().GetData());
}

TEST(CTypedPtrArray, KeepsTheElementType) {
    struct Item {
        int value;
    };
    Item items[3] = {{1}, {2}, {3}};
    CTypedPtrArray<CPtrArray, Item*> a;
    a.Add(&items[0]);
    a.InsertAt(0, &items[2]);
    // The items' values are 3, 1 here. Index 2 is one past the end, so the array grows by one.
    a.SetAtGrow(2, &items[1]);
    EXPECT_EQ(3, a[0]->value);
    EXPECT_EQ(1, a.GetAt(1)->value);
    a[2] = &items[0];
    EXPECT_EQ(1, a.GetData()[2]->value);
    EXPECT_TRUE(a.IsKindOf(RUNTIME_CLASS(CPtrArray)));
}

TEST(CMapStringToPtr, SetLookupRemoveAndIterate) {
    CMapStringToPtr map;
    int values[5] = {};
    map.SetAt("one", &values[1]);
    map["two"] = &values[2];
    map.SetAt("three", &values[3]);
    map.SetAt("one", &values[0]);
    EXPECT_EQ(3, map.GetCount());

    void* found = nullptr;
    ASSERT_TRUE(map.Lookup("one", found));
    EXPECT_EQ(&values[0], found) << "SetAt replaces";
    EXPECT_FALSE(map.Lookup("ONE", found)) << "keys are case-sensitive";
    EXPECT_EQ(nullptr, map["four"]) << "operator[] adds a zero value";
    EXPECT_EQ(4, map.GetCount());

    EXPECT_TRUE(map.RemoveKey("four"));
    EXPECT_FALSE(map.RemoveKey("four"));

    std::map<std::string, void*> seen;
    // A hash map has no useful order, so the entries are gathered in a sorted std::map.
    // GetNextAssoc moves pos on to the next entry before it returns, so removing the entry just
    // returned does not lose the place.
    POSITION pos = map.GetStartPosition();
    while (pos != NULL) {
        CString key;
        void* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(seen.emplace(static_cast<LPCSTR>(key), value).second) << "each entry once";
        map.RemoveKey(key); // removing the entry just returned is allowed
    }
    EXPECT_EQ((std::map<std::string, void*>{{"one", &values[0]}, {"three", &values[3]}, {"two", &values[2]}}),
              seen);
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(nullptr, map.GetStartPosition());

    map.SetAt(NULL, &values[4]);
    EXPECT_TRUE(map.Lookup("", found)) << "a NULL key is the empty string";
}

TEST(CMapPtrToPtr, HoldsManyEntriesInAnySizedTable) {
    // A single bucket forces all 2000 entries into one chain, while 1021 buckets leave about two
    // in each; the results must be the same.
    for (UINT tableSize : {1u, 17u, 1021u}) {
        CMapPtrToPtr map;
        map.InitHashTable(tableSize);
        EXPECT_EQ(tableSize, map.GetHashTableSize());
        // Just the addresses serve as keys; the bytes are never read. The value stored for key 0
        // is a null pointer, so the result of Lookup, not the value, tells whether an entry
        // exists.
        static char keys[2000];
        for (int i = 0; i < 2000; ++i)
            map.SetAt(&keys[i], reinterpret_cast<void*>(static_cast<INT_PTR>(i)));
        EXPECT_EQ(2000, map.GetCount());
        // Mismatches are counted, so a broken map gives one failure per table size and not
        // thousands.
        int wrong = 0;
        for (int i = 0; i < 2000; ++i) {
            void* value = nullptr;
            if (!map.Lookup(&keys[i], value) || value != reinterpret_cast<void*>(static_cast<INT_PTR>(i)))
                ++wrong;
        }
        EXPECT_EQ(0, wrong) << tableSize;
        std::set<void*> visited;
        for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
            void* key = nullptr;
            void* value = nullptr;
            map.GetNextAssoc(pos, key, value);
            visited.insert(key);
        }
        // The set drops repeats, so 2000 distinct keys show that the walk missed none.
        EXPECT_EQ(2000u, visited.size());
    }
}

TEST(CPtrList, OrderPositionsAndSearch) {
    int v[6] = {};
    CPtrList list;
    list.AddTail(&v[2]);
    POSITION head = list.AddHead(&v[1]);
    POSITION tail = list.AddTail(&v[4]);
    list.InsertAfter(head, &v[5]);
    list.InsertBefore(tail, &v[3]);
    // By index into v the list is 1, 5, 2, 3, 4 here, and replacing 5 with 0 gives 1, 0, 2, 3, 4.
    // The loops below turn each pointer back into that index as one digit.
    list.SetAt(list.Find(&v[5]), &v[0]);
    EXPECT_EQ(5, list.GetCount());

    std::string order;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        order += static_cast<char>('0' + (static_cast<int*>(list.GetNext(pos)) - v));
    EXPECT_EQ("10234", order);
    std::string backwards;
    for (POSITION pos = list.GetTailPosition(); pos != NULL;)
        backwards += static_cast<char>('0' + (static_cast<int*>(list.GetPrev(pos)) - v));
    EXPECT_EQ("43201", backwards);

    EXPECT_EQ(list.FindIndex(2), list.Find(&v[2]));
    EXPECT_EQ(nullptr, list.FindIndex(5));
    EXPECT_EQ(nullptr, list.Find(&v[1], list.GetHeadPosition())) << "searches after the start";
    EXPECT_EQ(&v[1], list.GetHead());
    EXPECT_EQ(&v[4], list.GetTail());

    list.RemoveAt(list.Find(&v[2]));
    EXPECT_EQ(&v[1], list.RemoveHead());
    EXPECT_EQ(&v[4], list.RemoveTail());
    EXPECT_EQ(2, list.GetCount());
    // Items 0 and 3 are left. The append has to stop after these two, as following its own growing
    // tail would never end.
    list.AddTail(&list);
    EXPECT_EQ(4, list.GetCount()) << "appending itself doubles it";
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveHead(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)list.GetTail(); }));
    POSITION none = NULL;
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetNext(none); }));
}
