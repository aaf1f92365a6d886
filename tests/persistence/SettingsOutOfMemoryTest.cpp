// Registrations when memory runs out: an addition either takes or reports failure and adds nothing.
#include "tests/support/SettingsTestSupport.h"
#include "tests/support/FailingAllocations.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <new>

namespace {

struct EffectDeleter {
    void operator()(CSettingsEffect* e) const { e->Release(true); }
};
using EffectPtr = std::unique_ptr<CSettingsEffect, EffectDeleter>;

// Fails the n-th nothrow allocation of the calls made inside run, for every n until one run needs no
// failure; check sees each result.
template <class Run, class Check> void EveryFailurePoint(Run run, Check check) {
    for (int n = 0; n < 64; ++n) {
        g_nothrowAllocsBeforeFailure = n;
        const int result = run();
        const bool failedOne = g_nothrowAllocsBeforeFailure.load() < 0;
        g_nothrowAllocsBeforeFailure = -1;
        check(result, n);
        if (!failedOne) return;
    }
    ADD_FAILURE() << "more than 64 allocations";
}

} // namespace

TEST(SettingsOutOfMemory, BufferRegistrationTakesOrFails) {
    EffectPtr e(new CSettingsEffect());
    ASSERT_EQ(0, e->AddFloatParameterBuffer(1, "first", 4, nullptr, 0, 0));
    int id = 10;
    EveryFailurePoint([&] { return e->AddFloatParameterBuffer(id, "more", 4, nullptr, 0, 0); },
                      [&](int result, int n) {
                          EXPECT_EQ(result == 0, e->GetParameterBufferSize(id) != -1) << "failure at " << n;
                          ++id;
                      });
}

TEST(SettingsOutOfMemory, PresetAdditionTakesOrFails) {
    EffectPtr e(new CSettingsEffect());
    e->AddParameter(0, "gain", -50.0f, 12.0f, 0.0f);
    const float values[1] = {1.0f};
    const int ids[1] = {0};
    ASSERT_EQ(0, e->AddPreset("first", values, ids, 1, 0, 0, nullptr));
    for (bool insert : {false, true}) {
        EveryFailurePoint(
            [&] {
                const int before = e->GetPresetCount(0);
                const int result = insert ? e->AddPresetEx(0, "inserted", values, ids, 1, 0, 0)
                                          : e->AddPreset("appended", values, ids, 1, 0, 0, "Sub\\");
                return result == 0 ? e->GetPresetCount(0) - before : -1 - (e->GetPresetCount(0) - before);
            },
            [&](int outcome, int n) {
                // 1: added and reported; -1: refused and nothing added.
                EXPECT_TRUE(outcome == 1 || outcome == -1)
                    << (insert ? "insert" : "append") << ", failure at " << n << ": outcome " << outcome;
            });
    }
}
