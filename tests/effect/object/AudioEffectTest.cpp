#include "source/audioeffects/effect/AudioEffect.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_destroyed{0};

class CTestEffect : public CAudioEffect {
public:
    CTestEffect() : CAudioEffect(0, 3, nullptr) {}
    ~CTestEffect() override { ++g_destroyed; }
    using CAudioEffect::m_nDelay;
    using CAudioEffect::m_nDelayBytes;
    using CAudioEffect::m_nExtraDelay;
    using CAudioEffect::m_nLastRunDelay;
    using CAudioEffect::m_nLayoutValue;
    using CAudioEffect::m_nQueryResult;
    using CAudioEffect::m_nRefCount;
    using CAudioEffect::m_nReservedDelay;
    using CAudioEffect::m_nSecondDelay;
    using CAudioEffect::m_nSecondDelayBytes;
    void AddRef() { InterlockedIncrement(&m_nRefCount); }
};

} // namespace

TEST(EffectObject, ConstructionDefaults) {
    CTestEffect* e = new CTestEffect();
    EXPECT_EQ(1, e->GetRefCount());
    EXPECT_EQ(EFFECT_OPENED, e->GetState());
    EXPECT_EQ(EFFECT_DEFAULT, e->GetStateFlags());
    EXPECT_EQ(3 | 0x1800, e->GetCapabilities()) << "the given capabilities with 0x1800";
    EXPECT_EQ(3, e->GetEffectID(false));
    for (int layout : {4, 5, 11}) {
        int value = -1;
        e->GetProperty(layout, &value);
        EXPECT_EQ(0, value) << "layout property " << layout;
    }
    for (int delay :
         {e->m_nDelay, e->m_nDelayBytes, e->m_nExtraDelay, e->m_nReservedDelay, e->m_nLastRunDelay,
          e->m_nSecondDelay, e->m_nSecondDelayBytes, e->m_nLayoutValue, e->m_nQueryResult})
        EXPECT_EQ(-4, delay);
    EXPECT_EQ(0, e->GetPosition(0));
    EXPECT_EQ(0, e->GetPosition(1));
    EXPECT_EQ(-1, e->GetPosition(2)) << "start position";
    EXPECT_EQ(-1, e->GetPosition(7)) << "last block";
    int x = 0, y = 0;
    e->GetGUIPos(&x, &y);
    EXPECT_EQ(AE_POSITION_UNSET, x);
    EXPECT_EQ(AE_POSITION_UNSET, y);
    const AudioEffectFormat* f = e->GetFormat();
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(0x10u, f->flags);
    EXPECT_EQ(-1, f->blockBytes);
    EXPECT_EQ(-1, f->maxBlockBytes);
    EXPECT_EQ(44100, f->sampleRate);
    EXPECT_EQ(0, f->channels);
    EXPECT_EQ(-1, f->mode);
    EXPECT_EQ(1u, f->ownerWord);
    EXPECT_EQ(nullptr, e->GetHost());
    e->Release(false);
}

TEST(EffectObject, StateAndFlagArithmetic) {
    CTestEffect* e = new CTestEffect();
    EXPECT_EQ(0, e->SetState(11));
    EXPECT_EQ(2, e->SetState(0x102));
    int result = e->SetStateFlags(0x1FF);
    EXPECT_EQ(EFFECT_DEFAULT | 0x100, e->GetStateFlags());
    EXPECT_EQ(EFFECT_OPENED | EFFECT_DEFAULT | 0x100, result);
    EXPECT_EQ(EFFECT_OPENED | EFFECT_DEFAULT, e->ClearStateFlags(0x1FF));
    EXPECT_TRUE(e->CheckState(EFFECT_OPENED, 1, false, "test"));
    EXPECT_FALSE(e->CheckState(EFFECT_CALC, 1, false, "test"));
    EXPECT_TRUE(e->CheckState(EFFECT_CALC, 1, true, "test"));
    EXPECT_TRUE(e->TestStateFlags(EFFECT_DEFAULT | 0xFF, 1, false, "test"));
    EXPECT_FALSE(e->TestStateFlags(0xFF, 1, false, "test")) << "the low byte is never a flag";

    e->SetStateFlags(EFFECT_CHANGED | EFFECT_WAS_RESETED);
    EXPECT_TRUE(e->TestChangedFlag(false, false));
    EXPECT_TRUE(e->TestChangedFlag(true, false));
    EXPECT_FALSE(e->TestChangedFlag(true, false));
    EXPECT_TRUE(e->TestWasReseted(true));
    EXPECT_FALSE(e->TestWasReseted(false));
    e->SetStateFlags(EFFECT_BUSY);
    EXPECT_FALSE(e->IsReady());
    e->Release(false);
}

TEST(EffectObject, ReleaseRules) {
    g_destroyed = 0;
    CTestEffect* e = new CTestEffect();
    e->AddRef();
    EXPECT_EQ(1, e->Release(false)) << "two references: one left";
    e->SetState(EFFECT_CALC);
    EXPECT_EQ(-1, e->Release(false)) << "wrong state: refused";
    EXPECT_EQ(1, e->GetRefCount());
    EXPECT_EQ(0, g_destroyed.load());
    e->SetState(EFFECT_OPENED);
    EXPECT_EQ(0, e->Release(false));
    EXPECT_EQ(1, g_destroyed.load());

    // Deferred release keeps the closed object for the host until a forced release.
    CTestEffect* d = new CTestEffect();
    d->SetStateFlags(EFFECT_RELEASE_DEFERRED);
    EXPECT_EQ(0, d->Release(false));
    EXPECT_EQ(EFFECT_CLOSED, d->GetState());
    EXPECT_EQ(0, d->GetRefCount());
    EXPECT_EQ(1, g_destroyed.load());
    EXPECT_EQ(0, d->Release(false));
    EXPECT_EQ(1, g_destroyed.load());
    EXPECT_EQ(0, d->Release(true));
    EXPECT_EQ(2, g_destroyed.load());
}

TEST(EffectObject, ResetIDArrayReplacesTheArray) {
    CTestEffect* e = new CTestEffect();
    int* a = e->ResetIDArray();
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(-1, a[0]);
    int* b = e->ResetIDArray();
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(-1, b[0]);
    e->Release(false);
}

TEST(EffectObject, ReservedEntriesAnswerTheirConstants) {
    CTestEffect* e = new CTestEffect();
    EXPECT_EQ(0, e->Reserved133());
    EXPECT_EQ(-1, e->Reserved159());
    EXPECT_EQ(0.0, e->Reserved164());
    EXPECT_EQ(-1, e->Reserved167());
    EXPECT_FALSE(e->Reserved168());
    EXPECT_EQ(-21, e->Reserved242());
    EXPECT_EQ(-21, e->Reserved245());
    EXPECT_EQ(0, e->Reserved246());
    e->Release(false);
}

// Many threads releasing one shared object: exactly one of them destroys it.
TEST(EffectObject, ConcurrentReleasesDestroyOnce) {
    for (int round = 0; round < 200; ++round) {
        g_destroyed = 0;
        CTestEffect* e = new CTestEffect();
        const int threads = 4;
        for (int i = 1; i < threads; ++i)
            e->AddRef();
        std::atomic<bool> go{false};
        std::vector<std::thread> pool;
        for (int i = 0; i < threads; ++i)
            pool.emplace_back([&] {
                while (!go)
                    std::this_thread::yield();
                e->Release(false);
            });
        go = true;
        for (auto& t : pool)
            t.join();
        ASSERT_EQ(1, g_destroyed.load()) << "round " << round;
    }
}

TEST(EffectObject, StateFlagsChangedFromTwoThreadsKeepEveryBit) {
    CTestEffect* e = new CTestEffect();
    std::thread a([&] {
        for (int i = 0; i < 20000; ++i) {
            e->SetStateFlags(EFFECT_SUSPENDED);
            e->ClearStateFlags(EFFECT_SUSPENDED);
        }
    });
    std::thread b([&] {
        for (int i = 0; i < 20000; ++i) {
            e->SetStateFlags(EFFECT_CHANGED);
            e->ClearStateFlags(EFFECT_CHANGED);
        }
    });
    a.join();
    b.join();
    EXPECT_EQ(EFFECT_DEFAULT, e->GetStateFlags());
    e->Release(false);
}
