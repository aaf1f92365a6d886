/*
 * Checks a listener list that keeps pointers in insertion order, each at most once, also while
 * several threads use it. A derived class reads the protected entries and turns them into ids,
 * which the tests compare with the expected sequence.
 */
#include "foundation/ListenerAccu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

struct Listener {
    int id;
};

// Exposes the entries for checks.
class TestList : public CListenerAccu<Listener> {
public:
    // Copies the ids while holding the list's own lock, so that no other thread can change the
    // entries during the walk. CSingleLock releases it on return.
    std::vector<int> Ids() const {
        CSingleLock lock(&m_listLock, TRUE);
        std::vector<int> ids;
        for (Listener* l : m_listeners)
            ids.push_back(l->id);
        return ids;
    }
    int Firing() const { return m_firing; }
};

typedef std::vector<int> Ids;

class ListenerAccuTest : public ::testing::Test {
protected:
    Listener a{1}, b{2}, c{3};
    TestList list;
};

TEST_F(ListenerAccuTest, AddKeepsOrderAndIgnoresDuplicatesAndNull) {
    EXPECT_EQ(0, list.Firing());
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    list.Add(nullptr);
    list.Add(&c);
    EXPECT_EQ((Ids{1, 2, 3}), list.Ids());
}

TEST_F(ListenerAccuTest, RemoveAndClear) {
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    list.Remove(&b);
    EXPECT_EQ((Ids{1, 3}), list.Ids());
    Listener stranger{9};
    list.Remove(&stranger);
    list.Remove(nullptr);
    EXPECT_EQ((Ids{1, 3}), list.Ids());
    list.Add(&b);
    EXPECT_EQ((Ids{1, 3, 2}), list.Ids());
    list.Clear();
    EXPECT_EQ(Ids{}, list.Ids());
}

TEST_F(ListenerAccuTest, AssignmentCopiesEntriesInOrder) {
    list.Add(&c);
    list.Add(&a);
    TestList other;
    other.Add(&b);
    other = list;
    EXPECT_EQ((Ids{3, 1}), other.Ids());
    CListenerAccu<Listener>& self = list;
    // Self-assignment must keep the entries; clearing the target before copying would also empty
    // the source.
    self = list;
    EXPECT_EQ((Ids{3, 1}), list.Ids());

    TestList copy(list);
    list.Clear();
    EXPECT_EQ((Ids{3, 1}), copy.Ids());
}

TEST_F(ListenerAccuTest, TwoThreadsAssigningTwoListsToEachOtherDoNotDeadlock) {
    TestList first, second;
    first.Add(&a);
    second.Add(&b);
    second.Add(&c);
    // The threads use the lists in opposite roles. If each locked its target and then its source,
    // both could hold one lock and wait for the other for good, and the joins would hang. Many
    // rounds make such an overlap likely.
    const int rounds = 20000;
    std::thread forward([&] {
        for (int i = 0; i < rounds; ++i)
            first = second;
    });
    std::thread backward([&] {
        for (int i = 0; i < rounds; ++i)
            second = first;
    });
    forward.join();
    backward.join();
    // Each assignment copies a whole list: both end with one of the two original contents.
    EXPECT_EQ(first.Ids(), second.Ids());
    const Ids end = first.Ids();
    EXPECT_TRUE(end == (Ids{1}) || end == (Ids{2, 3}));
}

TEST_F(ListenerAccuTest, ConcurrentAddsKeepEveryListenerOnce) {
    std::vector<Listener> listeners(200);
    for (int i = 0; i < 200; ++i)
        listeners[i].id = i;
    // Three threads offer the same 200 pointers, so 600 calls must leave 200 entries. This needs
    // the duplicate check and the insertion to happen under one lock.
    auto addAll = [&] {
        for (Listener& l : listeners)
            list.Add(&l);
    };
    std::thread t1(addAll), t2(addAll), t3(addAll);
    t1.join();
    t2.join();
    t3.join();
    Ids ids = list.Ids();
    ASSERT_EQ(200u, ids.size());
    // The order of entries depends on how the threads were scheduled, so it is sorted away before
    // comparing.
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(i, ids[i]);
}

} // namespace
