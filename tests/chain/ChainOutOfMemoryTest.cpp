// Member edits that run out of memory half-way: each either happens whole or leaves the chain as it was.
#include "ChainTestSupport.h"
#include "tests/support/FailingAllocations.h"

#include <new>

namespace {

bool Destroyed(const void* probe) {
    std::lock_guard<std::mutex> guard(ProbeLog::mutex);
    return ProbeLog::destroyed.count(probe) != 0;
}

// Runs an edit with the n-th nothrow allocation failing, for n = 0, 1, ... until one goes through.
// The edit answers whether it reported success; check looks at the chain afterwards.
template <class Edit, class Check> void SweepFailures(const char* name, Edit edit, Check check) {
    int failures = 0;
    for (int n = 0; n < 32; ++n) {
        ChainFixture f;
        CProbeMember* one = f.Probe(1);
        CProbeMember* two = f.Probe(2);
        ASSERT_EQ(0, f.chain->AppendEffect(one));
        ASSERT_EQ(0, f.chain->AppendEffect(two));
        CProbeMember* three = f.Probe(3);
        g_nothrowAllocsBeforeFailure = n;
        const bool succeeded = edit(f, one, three);
        const bool hit = g_nothrowAllocsBeforeFailure.load() < 0;
        g_nothrowAllocsBeforeFailure = -1;
        check(f, one, three, succeeded);
        if (!succeeded) ++failures;
        if (!hit) break; // the edit needed fewer allocations than n: every failure point is covered
    }
    EXPECT_GT(failures, 0) << name << ": no allocation failure reached the edit";
}

} // namespace

TEST(ChainOutOfMemory, EditsHappenWholeOrNotAtAll) {
    SweepFailures(
        "AppendEffect",
        [](ChainFixture& f, CProbeMember*, CProbeMember* three) { return f.chain->AppendEffect(three) == 0; },
        [](ChainFixture& f, CProbeMember*, CProbeMember* three, bool succeeded) {
            EXPECT_EQ(succeeded ? std::vector<int>({1, 2, 3}) : std::vector<int>({1, 2}), f.Tags());
            EXPECT_EQ(!succeeded, Destroyed(three)) << "a refused member is released";
        });
    SweepFailures(
        "InsertEffect after an anchor",
        [](ChainFixture& f, CProbeMember* one, CProbeMember* three) {
            return f.chain->InsertEffect(three, one, true, nullptr, false) == 0;
        },
        [](ChainFixture& f, CProbeMember*, CProbeMember* three, bool succeeded) {
            EXPECT_EQ(succeeded ? std::vector<int>({1, 3, 2}) : std::vector<int>({1, 2}), f.Tags());
            EXPECT_EQ(!succeeded, Destroyed(three));
        });
    SweepFailures(
        "RemoveEffect",
        [](ChainFixture& f, CProbeMember* one, CProbeMember*) {
            return f.chain->RemoveEffect(one, true) == 0;
        },
        [](ChainFixture& f, CProbeMember* one, CProbeMember* three, bool succeeded) {
            three->Release(false); // not used here
            EXPECT_EQ(succeeded ? std::vector<int>({2}) : std::vector<int>({1, 2}), f.Tags());
            if (!succeeded) {
                EXPECT_EQ(1, one->GetRefCount()) << "a member that stays keeps the chain's reference";
                EXPECT_NE(EFFECT_CLOSED, one->GetState());
            }
        });
    SweepFailures(
        "ReplaceEffect",
        [](ChainFixture& f, CProbeMember* one, CProbeMember* three) {
            if (f.chain->ReplaceEffect(one, three, true, true) == three) return true;
            three->Release(false); // not taken: still the caller's
            return false;
        },
        [](ChainFixture& f, CProbeMember* one, CProbeMember* three, bool succeeded) {
            EXPECT_EQ(succeeded ? std::vector<int>({3, 2}) : std::vector<int>({1, 2}), f.Tags());
            if (!succeeded) {
                EXPECT_EQ(1, one->GetRefCount());
                EXPECT_NE(EFFECT_CLOSED, one->GetState());
                EXPECT_TRUE(Destroyed(three));
            } else {
                EXPECT_FALSE(Destroyed(three));
            }
        });
}
