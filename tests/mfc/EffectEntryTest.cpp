// The effect-interface entries that reach GUI code: tokens for foreign windows, no exception crossing.
#include "MfcTestSupport.h"
#include "tests/support/SubstituteHost.h"
#include "source/audioeffects/effect/AudioEffect.h"

#include <cstring>

namespace {

// What an editor of this effect does when it fails.
enum class Failure { None, FrameworkException, OtherException };

class CFailingEditorEffect : public CAudioEffect {
public:
    explicit CFailingEditorEffect(IAudioEffectHost* host) : CAudioEffect(0, 3, nullptr) { SetHost(host); }
    using CAudioEffect::GetGUIWindowHandle;
    Failure failure = Failure::None;

protected:
    int OnShowGUI(AudioEffectGUIRequest*) override {
        if (failure == Failure::FrameworkException) AfxThrowResourceException();
        if (failure == Failure::OtherException) throw 42;
        return 1;
    }
};

class EffectEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSubstituteHost::SetCurrentThreadIndex(0);
        effect = new CFailingEditorEffect(&host);
    }
    void TearDown() override {
        if (effect) {
            EXPECT_EQ(0, effect->Release(false));
        }
        AfxGetThread()->OnIdle(0);
    }
    CSubstituteHost host;
    CFailingEditorEffect* effect = nullptr;
};

} // namespace

TEST_F(EffectEntryTest, NoExceptionOfTheEditorCrossesShowGUI) {
    struct Case {
        Failure failure;
        int answer;
    };
    for (const Case& c :
         {Case{Failure::None, 1}, Case{Failure::FrameworkException, -1}, Case{Failure::OtherException, -1}}) {
        effect->failure = c.failure;
        EXPECT_EQ(c.answer, effect->ShowGUI(nullptr)) << static_cast<int>(c.failure);
        EXPECT_EQ(AfxGetStaticModuleState(), AfxGetModuleState());
    }
}

TEST_F(EffectEntryTest, AForeignEditorWindowIsOnlyAToken) {
    // Another framework's window object: its bytes are never read, it is never called or deleted.
    alignas(CWnd) unsigned char foreign[sizeof(CWnd)];
    memset(foreign, 0xCD, sizeof foreign);
    CWnd* token = reinterpret_cast<CWnd*>(foreign);
    CWnd* slot = nullptr;
    effect->AttachGUIWindow(token, &slot, 0, true);
    EXPECT_EQ(token, effect->GetGUIWindow()) << "kept as given";
    EXPECT_EQ(nullptr, effect->GetGUIWindowHandle());
    EXPECT_FALSE(effect->IsGUIVisible(nullptr));
    EXPECT_EQ(0, effect->UpdateGUI(nullptr));
    EXPECT_EQ(0, effect->Release(false)) << "the release leaves the host's window alone";
    effect = nullptr;
    EXPECT_EQ(nullptr, slot);
    for (unsigned char byte : foreign)
        ASSERT_EQ(0xCD, byte);
}
