#include "source/audioeffects/effect/AudioEffect.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Notes when one watched array goes back to the heap.
static std::atomic<void*> g_watchedArray{nullptr};
static std::atomic<bool> g_watchedArrayFreed{false};

void operator delete[](void* p) noexcept {
    if (p && p == g_watchedArray.load()) g_watchedArrayFreed = true;
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    ::operator delete[](p);
}

namespace {

class CPlainEffect : public CAudioEffect {
public:
    CPlainEffect() : CAudioEffect(0, 3, nullptr) {}
};

void Watch(void* p) {
    g_watchedArray = p;
    g_watchedArrayFreed = false;
}

} // namespace

// Arrays the effect handed out and still owns go with the effect when the host releases it.
TEST(EffectOwnedArrays, AreFreedWithTheEffect) {
    struct Case {
        const char* what;
        int* (*handOut)(CAudioEffect*);
    } cases[] = {
        {"settings snapshot",
         [](CAudioEffect* e) {
             int count = 0;
             return e->GetIDList(&count);
         }},
        {"id array", [](CAudioEffect* e) { return e->ResetIDArray(); }},
    };
    for (const Case& c : cases) {
        CPlainEffect* e = new CPlainEffect();
        int* array = c.handOut(e);
        ASSERT_NE(nullptr, array) << c.what;
        Watch(array);
        EXPECT_EQ(0, e->Release(false)) << c.what;
        EXPECT_TRUE(g_watchedArrayFreed.load()) << c.what;
        Watch(nullptr);
    }
}
