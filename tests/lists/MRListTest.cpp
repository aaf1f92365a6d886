/*
 * Exercises a linked list whose cursors belong to thread indexes, so that one thread can walk it
 * while the main thread changes it. Elements removed under another cursor stay linked as retired
 * or parked until that cursor moves on or the main thread takes them. Lock and Unlock save and
 * restore a cursor around nested walks. Further tests cover lists with a single shared cursor,
 * failing allocations, the scratch memory of a thread, and a stress run with three walkers against
 * one changing thread.
 */
#include "source/audioeffects/lists/MRList.h"
#include "tests/support/FailingAllocations.h"
#include "tests/support/SubstituteHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <thread>
#include <vector>

namespace {
// Elements are compared by address, and they are static storage, so no list may delete them.
int items[8] = {0, 1, 2, 3, 4, 5, 6, 7};

// Gives each test an empty list in thread-aware mode, with the calling thread set to index 0,
// which the host treats as the main thread. Calls without an index argument use the index set
// here.
struct ThreadAwareList : ::testing::Test {
    CSubstituteHost host;
    CMRList<int> list{false, true, false};
    void SetUp() override {
        CSubstituteHost::SetCurrentThreadIndex(0);
        list.SetHost(&host);
    }
    void Fill(int n) {
        for (int i = 0; i < n; ++i)
            list.AddTail(&items[i]);
    }
    ~ThreadAwareList() override {
        // A test that stops early could leave the failure countdown armed, and it is global, so it
        // is disarmed before anything else runs.
        g_nothrowAllocsBeforeFailure = -1;
        list.RemoveAll(false);
    }
    // Walks with index 9, which leaves the cursor of index 0 where the test put it. That lets a
    // test compare the contents and still check its own cursor afterwards.
    std::vector<int*> Contents() {
        std::vector<int*> out;
        for (int* p = list.GetFirst(9); p; p = list.GetNext(9))
            out.push_back(p);
        return out;
    }
};
} // namespace

TEST_F(ThreadAwareList, EmptyListAnswersNothing) {
    EXPECT_EQ(nullptr, list.GetFirst());
    EXPECT_EQ(nullptr, list.GetLast());
    EXPECT_EQ(nullptr, list.GetNext());
    EXPECT_EQ(nullptr, list.GetPrev());
    EXPECT_EQ(nullptr, list.GetCurrent());
    list.AddTail(&items[3]);
    // The failed GetNext and GetPrev on the empty list must not move the cursor past the head,
    // otherwise the element added later would be skipped.
    EXPECT_EQ(&items[3], list.GetNext()) << "cursor stayed on the head";
}

TEST_F(ThreadAwareList, CursorStopsAtTheEnds) {
    Fill(3);
    EXPECT_EQ(&items[2], list.GetLast());
    // A step past the end answers null but does not move the cursor, so GetCurrent still gives
    // items[2] and GetPrev gives items[1].
    EXPECT_EQ(nullptr, list.GetNext());
    EXPECT_EQ(&items[2], list.GetCurrent());
    EXPECT_EQ(&items[1], list.GetPrev());
}

TEST_F(ThreadAwareList, RemovalLeavesTheCursorOnPredecessorOrNewFirst) {
    // Starts as 0 1 2 3. Removing 0 puts the cursor on 1, removing 2 puts it back on 1, and the
    // next step reaches 3, so a walk that removes as it goes misses nothing. Elements 1 and 3
    // remain.
    Fill(4);
    list.GetFirst();
    EXPECT_EQ(&items[0], list.RemoveCurrent(false));
    EXPECT_EQ(&items[1], list.GetCurrent()) << "after the first: its successor";
    EXPECT_EQ(&items[2], list.GetNext());
    EXPECT_EQ(&items[2], list.RemoveCurrent(false));
    EXPECT_EQ(&items[1], list.GetCurrent()) << "after a middle one: its predecessor";
    EXPECT_EQ(&items[3], list.GetNext());
    EXPECT_EQ(2, list.GetCount());
    list.RemoveAll(false);
    list.AddTail(&items[5]);
    // RemoveAll puts the cursor back on the head, so the first step reaches the new element.
    EXPECT_EQ(&items[5], list.GetNext());
    list.GetFirst();
    list.RemoveCurrent(false);
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(nullptr, list.GetCurrent());
}

TEST_F(ThreadAwareList, EachThreadIndexHasItsOwnCursorAndLargeIndexesShareOne) {
    Fill(4);
    list.GetFirst(0);
    list.GetFirst(1);
    list.GetNext(1);
    list.GetNext(1);
    EXPECT_EQ(&items[0], list.GetCurrent(0));
    EXPECT_EQ(&items[2], list.GetCurrent(1));
    // Indexes 32, 40 and 33 all use one cursor: it is set to items[0] through 32, stepped through
    // 40 and read through 33.
    list.GetFirst(32);
    list.GetNext(40);
    EXPECT_EQ(&items[1], list.GetCurrent(33));
}

TEST_F(ThreadAwareList, NestedWalksRestoreEightLevels) {
    Fill(5);
    list.GetFirst();
    // The cursor is on items[0], 1, 2 and 3 at the first four Locks and on items[4] from the fifth
    // on, because GetNext stops at the end. Only eight positions are kept, but each Lock still
    // needs its Unlock.
    for (int level = 0; level < 9; ++level) {
        list.Lock();
        list.GetNext();
    }
    // Ninth level was not saved: its Unlock leaves the cursor where the walk put it.
    list.Unlock();
    EXPECT_EQ(nullptr, list.GetNext());
    EXPECT_EQ(&items[4], list.GetCurrent());
    // The eight saved positions come back in reverse order, ending with items[0] from the
    // outermost Lock.
    for (int level = 0; level < 8; ++level)
        list.Unlock();
    EXPECT_EQ(&items[0], list.GetCurrent());
}

TEST_F(ThreadAwareList, NegativeThreadIndexSavesAndRestoresTheSharedCursor) {
    Fill(3);
    CSubstituteHost::SetCurrentThreadIndex(-1);
    list.GetFirst();
    list.Lock();
    list.GetNext();
    list.GetNext();
    list.Unlock();
    EXPECT_EQ(&items[0], list.GetCurrent());
    CSubstituteHost::SetCurrentThreadIndex(0);
}

// Lock saved items[1], which is then removed. Going back to it would put the cursor on an element
// outside the list, so Unlock keeps the position that RemoveCurrent chose.
TEST_F(ThreadAwareList, UnlockDoesNotRestoreARemovedElement) {
    Fill(3);
    list.GetFirst();
    list.GetNext(); // on items[1]
    list.Lock();
    list.RemoveCurrent(false); // cursor to items[0]
    list.Unlock();
    EXPECT_EQ(&items[0], list.GetCurrent());
}

// Removing with true parks the element: it leaves the list but keeps its link to items[2], so the
// cursor of index 5 can still step on from it.
TEST_F(ThreadAwareList, ParkedElementKeepsItsNeighboursForOtherWalkers) {
    Fill(3);
    list.GetFirst(5);
    list.GetNext(5); // thread 5 stands on items[1]
    list.GetFirst(0);
    list.GetNext(0);
    EXPECT_EQ(&items[1], list.RemoveCurrent(true));
    EXPECT_EQ(1, list.GetParkedCount());
    EXPECT_EQ(&items[2], list.GetNext(5)) << "thread 5 steps on from the parked element";

    // The parked entry is taken on the main thread only.
    CSubstituteHost::SetCurrentThreadIndex(3);
    // Off the main thread the count is -1, which differs from 0 for an empty parking list, and the
    // entry stays in place for the main thread.
    EXPECT_EQ(-1, list.GetParkedCount());
    EXPECT_EQ(nullptr, list.GetFirstParked());
    EXPECT_EQ(nullptr, list.TakeParked());
    CSubstituteHost::SetCurrentThreadIndex(0);
    EXPECT_EQ(&items[1], list.GetFirstParked());
    EXPECT_EQ(&items[1], list.TakeParked());
    EXPECT_EQ(0, list.GetParkedCount());
}

TEST_F(ThreadAwareList, ElementUnderAnotherCursorIsNotFreedUntilItMovesOn) {
    Fill(3);
    list.GetFirst(7);
    list.GetNext(7); // thread 7 stands on items[1]
    list.GetFirst(0);
    list.GetNext(0);
    // Removing without parking cannot free the element yet, since index 7 still stands on it; it
    // is counted as retired instead.
    list.RemoveCurrent(false);
    EXPECT_EQ(1, list.GetRetiredCount());
    EXPECT_EQ(&items[2], list.GetNext(7));
    // Moving the cursor of index 7 away is not enough by itself; the retired entry goes at the
    // next change made by the main thread.
    list.AddTail(&items[6]); // a change on the main thread frees what no cursor holds
    EXPECT_EQ(0, list.GetRetiredCount());

    // A parked element under a walker is kept when taken; its successor stays reachable.
    list.GetFirst(7); // items[0]
    list.GetFirst(0);
    list.RemoveCurrent(true);
    list.GetFirstParked();
    EXPECT_EQ(&items[0], list.TakeParked());
    // The list was 0, 2, 6 before this removal, so the walker standing on the taken items[0] steps
    // to items[2].
    EXPECT_EQ(&items[2], list.GetNext(7));
}

// The new element takes the exact place of the old one, under the cursor as well: 0 1 2 becomes 5
// 1 2 and then 5 6 2, with 0 and 1 parked.
TEST_F(ThreadAwareList, ReplaceCurrentParksTheOldElement) {
    Fill(3);
    list.GetFirst();
    EXPECT_EQ(&items[0], list.ReplaceCurrent(&items[5], true));
    EXPECT_EQ(&items[5], list.GetCurrent());
    EXPECT_EQ(&items[5], list.GetFirst());
    list.GetNext();
    EXPECT_EQ(&items[1], list.ReplaceCurrent(&items[6], true));
    EXPECT_EQ(&items[6], list.GetCurrent());
    EXPECT_EQ(&items[2], list.GetNext());
    EXPECT_EQ(2, list.GetParkedCount());
    while (list.GetFirstParked() || list.GetParkedCount() > 0)
        list.TakeParked();
}

// Each change must allocate before it touches the links, so that a failure leaves contents, count,
// cursor and parking list as they were.
TEST_F(ThreadAwareList, OutOfMemoryLeavesTheListUnchanged) {
    struct Case {
        const char* name;
        // Number of allocations that succeed before one fails. ReplaceCurrent with parking needs
        // two, so 0 fails the new element and 1 fails the parked entry after the element was
        // already made.
        int allocsBeforeFailure;
        bool (*change)(CMRList<int>&); // answers whether the change reported success
    } cases[] = {
        {"AddHead", 0, [](CMRList<int>& l) { return l.AddHeadData(&items[7]); }},
        {"AddTail", 0, [](CMRList<int>& l) { return l.AddTailData(&items[7]); }},
        {"InsertAfterCurrent", 0, [](CMRList<int>& l) { return l.InsertAfterCurrentData(&items[7]); }},
        {"RemoveCurrent parked", 0, [](CMRList<int>& l) { return l.RemoveCurrent(true) != nullptr; }},
        {"ReplaceCurrent, new element", 0,
         [](CMRList<int>& l) { return l.ReplaceCurrent(&items[7], true) != nullptr; }},
        {"ReplaceCurrent, parked entry", 1,
         [](CMRList<int>& l) { return l.ReplaceCurrent(&items[7], true) != nullptr; }},
    };
    Fill(3);
    const std::vector<int*> before = Contents();
    for (const Case& c : cases) {
        list.GetFirst();
        list.GetNext(); // on items[1]
        g_nothrowAllocsBeforeFailure = c.allocsBeforeFailure;
        EXPECT_FALSE(c.change(list)) << c.name;
        // Disarmed before the checks, because Contents allocates as well.
        g_nothrowAllocsBeforeFailure = -1;
        EXPECT_EQ(before, Contents()) << c.name;
        EXPECT_EQ(3, list.GetCount()) << c.name;
        EXPECT_EQ(&items[1], list.GetCurrent()) << c.name;
        EXPECT_EQ(0, list.GetParkedCount()) << c.name;
    }
    EXPECT_TRUE(list.AddTailData(&items[7])) << "memory back: the list works as before";
    EXPECT_EQ(&items[7], list.GetLast());
}

TEST(SharedCursorList, NotThreadAwareListsShareOneCursor) {
    CMRList<int> list(true, false, true);
    list.AddTail(&items[0]);
    list.AddTail(&items[1]);
    list.GetFirst(0);
    // Index 3 steps on from where index 0 stood, because this list ignores the index when it picks
    // a cursor.
    EXPECT_EQ(&items[1], list.GetNext(3));
    list.Lock();
    list.GetFirst();
    list.Unlock();
    EXPECT_EQ(&items[1], list.GetCurrent());
    list.RemoveAll(false);
}

// Lock can fail here for lack of memory, yet callers still call Unlock once per Lock. The list
// must therefore remember how many levels were not saved and let that many Unlocks pass without
// restoring.
TEST(SharedCursorList, UnsavedCursorKeepsLockAndUnlockPaired) {
    CMRList<int> list(true, false, true);
    for (int i = 0; i < 4; ++i)
        list.AddTail(&items[i]);
    list.GetFirst();
    EXPECT_TRUE(list.Lock()); // saves items[0]
    list.GetNext();
    g_nothrowAllocsBeforeFailure = 0;
    EXPECT_FALSE(list.Lock()) << "out of memory: nothing saved";
    g_nothrowAllocsBeforeFailure = -1;
    list.GetNext();
    // Memory is available again, but saving now would make the next Unlock restore a position
    // while the level below it has none.
    EXPECT_FALSE(list.Lock()) << "a deeper save is skipped while one is missing";
    list.GetNext();
    list.Unlock();
    list.Unlock();
    EXPECT_EQ(&items[3], list.GetCurrent()) << "the unsaved levels restore nothing";
    list.Unlock();
    EXPECT_EQ(&items[0], list.GetCurrent()) << "the outer level gets its own cursor back";
    // Once the missing levels are unwound, Lock saves again.
    EXPECT_TRUE(list.Lock());
    list.GetNext();
    list.Unlock();
    EXPECT_EQ(&items[0], list.GetCurrent());
    list.RemoveAll(false);
}

TEST(ScratchMemory, RowsAreReusedAndGrow) {
    void* blocks[31] = {};
    // The refused requests reach 32 in the fifth argument, in the third, and in the sum of the
    // third and fourth (30 + 2), while the array holds 31 pointers.
    EXPECT_FALSE(GetThreadScratchBuffers(blocks, 16, 0, 0, 32, false));
    EXPECT_FALSE(GetThreadScratchBuffers(blocks, 16, 32, 0, 1, false));
    EXPECT_FALSE(GetThreadScratchBuffers(blocks, 16, 30, 2, 1, false));
    ASSERT_TRUE(GetThreadScratchBuffers(blocks, 64, 4, 0, 2, true));
    void* first = blocks[0];
    EXPECT_EQ(0, static_cast<unsigned char*>(first)[63]);
    ASSERT_TRUE(GetThreadScratchBuffers(blocks, 32, 4, 0, 1, false));
    EXPECT_EQ(first, blocks[0]) << "a smaller request reuses the block";
    // Growing may move the block, so the pointer is read again from blocks[0] rather than from
    // `first`.
    ASSERT_TRUE(GetThreadScratchBuffers(blocks, 1 << 16, 4, 0, 1, true));
    static_cast<unsigned char*>(blocks[0])[(1 << 16) - 1] = 1; // the grown block has room
    EXPECT_EQ(nullptr, AllocBlock(0, true));
    FreeBlock(nullptr, 4);
}

// An audio thread walks while the main thread inserts and removes with parking.
TEST(ThreadAwareListStress, WalkersNeverSeeFreedElements) {
    CSubstituteHost host;
    CMRList<int> list(false, true, false);
    list.SetHost(&host);
    CSubstituteHost::SetCurrentThreadIndex(0);
    static int values[64];
    for (int i = 0; i < 64; ++i)
        values[i] = i;
    for (int i = 0; i < 8; ++i)
        list.AddTail(&values[i]);
    std::atomic<bool> stop{false};
    std::atomic<long> seen{0};
    std::vector<std::thread> walkers;
    // Walkers use indexes 1 to 3, each with its own cursor; index 0 stays with the thread that
    // changes the list.
    for (int w = 1; w <= 3; ++w)
        walkers.emplace_back([&, w] {
            CSubstituteHost::SetCurrentThreadIndex(w);
            while (!stop) {
                for (int* p = list.GetFirst(); p; p = list.GetNext()) {
                    // A failed ASSERT returns from this walker's function only; the other threads
                    // run on and are still joined.
                    ASSERT_GE(*p, 0);
                    ASSERT_LT(*p, 64);
                    ++seen;
                }
            }
        });
    // Each round adds one element at the tail and removes the first, so the list keeps its 8
    // elements. The index 8 + round % 56 runs from 8 to 63. Even rounds park, odd rounds retire,
    // and parked entries are drained every 64 rounds.
    for (int round = 0; round < 20000; ++round) {
        list.AddTail(&values[8 + round % 56]);
        list.GetFirst();
        list.RemoveCurrent(round % 2 == 0);
        if (round % 64 == 0)
            while (list.GetFirstParked())
                list.TakeParked();
    }
    stop = true;
    for (auto& t : walkers)
        t.join();
    while (list.GetFirstParked())
        list.TakeParked();
    // Without this check the test would also pass if no walker ever visited an element.
    EXPECT_GT(seen.load(), 0);
    list.RemoveAll(false);
}
