// Message 1402 to the editor window when a parameter value changes (the suite runs under a display).
#include "tests/support/ProbeEffect.h"
#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kParameterChanged = 1402;
constexpr int kEditorVisible = 0x8000;
constexpr int kGUIMessage = 0x2000;

// The effect takes the address of host, so host must be declared first: members are built in this
// order and destroyed in reverse.
struct ParameterMessage : ::testing::Test {
    CSubstituteHost host;
    CProbeEffect effect{&host};
    CWnd editor;

    void SetUp() override {
        CSubstituteHost::SetCurrentThreadIndex(0);
        ASSERT_TRUE(
            editor.CreateEx(0, AfxRegisterWndClass(0), "editor", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
        ASSERT_EQ(AE_OK, effect.AddParameter(7, "a", 0.0f, 10.0f, 1.0f, 0, nullptr, nullptr));
        ASSERT_EQ(AE_OK,
                  effect.AddParameter(9, "hooks while bypassed", 0.0f, 10.0f, 1.0f, 0x04, nullptr, nullptr));
        effect.AttachGUIWindow(&editor, nullptr, 0, false);
        effect.SetCapabilities(kEditorVisible);
        Posted(); // nothing from the set-up
    }
    void TearDown() override {
        // Detaching comes before DestroyWindow, so the effect is not left attached to a window
        // that is being destroyed.
        effect.DetachGUIWindow(); // the test owns the window
        editor.DestroyWindow();
    }
    // The lParams of the messages 1402 waiting for the window (wParam checked to be 0).
    std::vector<LPARAM> Posted() {
        std::vector<LPARAM> ids;
        MSG msg;
        // Both filter bounds are 1402, so other messages stay queued, and PM_REMOVE lets the next
        // call see just what was posted in between. PeekMessage reads the calling thread's queue,
        // which works because SetUp created the window on this thread.
        while (::PeekMessage(&msg, editor.GetSafeHwnd(), kParameterChanged, kParameterChanged, PM_REMOVE)) {
            EXPECT_EQ(0u, msg.wParam);
            ids.push_back(msg.lParam);
        }
        return ids;
    }
};

} // namespace

// The first row meets all conditions; the next five each break one of them. The last is bypassed
// as well, but uses index 1, whose parameter has flag 0x04, and so it still posts.
TEST_F(ParameterMessage, PostedOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* what;
        int index;
        bool notify, bypassed, capability;
        int kind, flags;
        bool posted;
    } cases[] = {
        {"all conditions", 0, true, false, true, -1, kGUIMessage, true},
        {"without notify", 0, false, false, true, -1, kGUIMessage, false},
        {"kind 0", 0, true, false, true, 0, kGUIMessage, false},
        {"without flag 0x2000", 0, true, false, true, -1, 0x02, false},
        {"editor not visible", 0, true, false, false, -1, kGUIMessage, false},
        {"bypassed", 0, true, true, true, -1, kGUIMessage, false},
        {"bypassed, hooks flag", 1, true, true, true, -1, kGUIMessage, true},
    };
    float value = 2.0f;
    for (const Case& c : cases) {
        effect.SetActive(!c.bypassed, false, false);
        if (c.capability)
            effect.SetCapabilities(kEditorVisible);
        else
            effect.ClearCapabilities(kEditorVisible);
        // Drops whatever the switches above may have queued, so the check sees the value change
        // alone.
        Posted();
        // An equal value would post nothing and hide the condition under test. The rows use 3 to
        // 9, inside the range 0 to 10, so clamping cannot make two of them equal.
        value += 1.0f;
        effect.SetParameterValue(c.index, value, c.notify, true, c.kind, c.flags);
        // The message carries the id, not the index: index 0 gives 7, index 1 gives 9.
        const std::vector<LPARAM> expected =
            c.posted ? std::vector<LPARAM>{effect.GetParameterID(c.index)} : std::vector<LPARAM>{};
        EXPECT_EQ(expected, Posted()) << c.what;
    }
}

TEST_F(ParameterMessage, ByIDAndEqualValues) {
    effect.SetParameterValueByID(9, 4.0f, true, true, -1, kGUIMessage);
    EXPECT_EQ(std::vector<LPARAM>{9}, Posted()) << "the by-id form posts the id";
    effect.SetParameterValueByID(9, 4.0f, true, true, -1, kGUIMessage);
    EXPECT_TRUE(Posted().empty()) << "an equal value changes nothing";
    // Index 0 still holds its default 1. The 20 is clamped to 10, which differs from 1, so id 7 is
    // posted.
    effect.SetParameterValue(0, 20.0f, true, true, -1, kGUIMessage);
    EXPECT_EQ(std::vector<LPARAM>{7}, Posted()) << "a clamped value is still a change";
}

TEST_F(ParameterMessage, NothingWithoutAWindow) {
    effect.DetachGUIWindow();
    effect.SetParameterValue(0, 5.0f, true, true, -1, kGUIMessage);
    EXPECT_TRUE(Posted().empty());

    // An attached object whose window is gone.
    CWnd gone;
    // No window was ever created for this object, so its handle is null although the pointer
    // passed is not.
    effect.AttachGUIWindow(&gone, nullptr, 0, false);
    effect.SetParameterValue(0, 6.0f, true, true, -1, kGUIMessage);
    EXPECT_TRUE(Posted().empty());
    // The local object dies before the effect does, so it is detached here and not left to
    // TearDown.
    effect.DetachGUIWindow();
}
