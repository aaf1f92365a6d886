// Editor-window hooks with real windows (the suite runs under a display).
#include "source/audioeffects/effect/AudioEffect.h"
#include "source/audioeffects/effect/AudioEffectGUIRequest.h"
#include "tests/support/SubstituteHost.h"
#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

int g_editorsDeleted = 0;

// An editor that hides itself on IDOK (as a dialog's OK does) unless told to stay.
class CTestEditor : public CWnd {
public:
    explicit CTestEditor(bool hideOnOK = true) : m_bHideOnOK(hideOnOK) {}
    ~CTestEditor() override { ++g_editorsDeleted; }

    bool Make(int x, int y, int width, int height) {
        return CreateEx(0, AfxRegisterWndClass(0), "editor", WS_POPUP, x, y, width, height, nullptr,
                        nullptr) != FALSE;
    }

    int okCount = 0;
    std::vector<std::pair<UINT, LPARAM>> notices;
    std::vector<RECT> paintedRects;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
            ++okCount;
            if (m_bHideOnOK) ShowWindow(SW_HIDE);
            return 0;
        }
        if (message == 1396 || message == 1397) {
            notices.emplace_back(message, lParam);
            return 0;
        }
        if (message == WM_PAINT) {
            PAINTSTRUCT paint;
            ::BeginPaint(m_hWnd, &paint);
            paintedRects.push_back(paint.rcPaint);
            ::EndPaint(m_hWnd, &paint);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    bool m_bHideOnOK;
};

class CEditorEffect : public CAudioEffect {
public:
    explicit CEditorEffect(IAudioEffectHost* host) : CAudioEffect(0, 3, nullptr) { SetHost(host); }
    using CAudioEffect::GetHostWindow;
    using CAudioEffect::HostWindowRequest2;
};

RECT PlacementOf(HWND window) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    ::GetWindowPlacement(window, &placement);
    return placement.rcNormalPosition;
}

void ExpectRect(const RECT& expected, const RECT& actual, const char* what) {
    EXPECT_EQ(expected.left, actual.left) << what;
    EXPECT_EQ(expected.top, actual.top) << what;
    EXPECT_EQ(expected.right, actual.right) << what;
    EXPECT_EQ(expected.bottom, actual.bottom) << what;
}

void DrainMessages() {
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

struct Editor : ::testing::Test {
    CSubstituteHost host;
    CEditorEffect* effect = nullptr;
    CTestEditor* editor = nullptr;
    CWnd* slot = nullptr;

    void SetUp() override {
        CSubstituteHost::SetCurrentThreadIndex(0);
        g_editorsDeleted = 0;
        effect = new CEditorEffect(&host);
        editor = new CTestEditor();
        ASSERT_TRUE(editor->Make(100, 120, 400, 300));
    }
    void TearDown() override {
        if (effect) {
            effect->DetachGUIWindow(); // the test keeps the editor
            EXPECT_EQ(0, effect->Release(false));
        }
        delete editor;
        DrainMessages();
    }
    void Show() {
        editor->ShowWindow(SW_SHOWNA);
        DrainMessages();
    }
};

} // namespace

TEST_F(Editor, AttachWithoutPositionAsksTheHostToPlaceTheWindow) {
    EXPECT_EQ(nullptr, effect->AttachGUIWindow(editor, &slot, 0, true));
    EXPECT_EQ(editor, slot) << "the slot receives the window";
    EXPECT_EQ(editor, effect->GetGUIWindow());
    ASSERT_EQ(1u, host.windowCalls.size());
    const CSubstituteHost::WindowCall& call = host.windowCalls[0];
    EXPECT_EQ(1, call.code);
    EXPECT_EQ(nullptr, call.window);
    EXPECT_TRUE(call.hasRect);
    ExpectRect({100, 120, 500, 420}, call.rect, "the window's placement");
    EXPECT_EQ(2, call.n);
    EXPECT_TRUE(call.flag);
    EXPECT_EQ(editor, effect->AttachGUIWindow(editor, nullptr, 0, false)) << "the previous window";
    EXPECT_EQ(1u, host.windowCalls.size()) << "no placement without the position flag";
}

TEST_F(Editor, StoredPositionIsClampedIntoTheHostRectangle) {
    struct Case {
        int x, y;
        RECT expected;
        const char* what;
    } cases[] = {
        {50, 60, {50, 60, 450, 360}, "inside"},
        {900, -20, {624, 0, 1024, 300}, "past the right, above the top"},
        {-30, 600, {0, 468, 400, 768}, "left of the left, past the bottom"},
    };
    for (const Case& c : cases) {
        host.windowCalls.clear();
        effect->SetGUIPos(c.x, c.y);
        effect->AttachGUIWindow(editor, nullptr, 0, true);
        RECT moved = PlacementOf(editor->m_hWnd);
        EXPECT_EQ(c.x, moved.left) << c.what << ": without a host window the editor moves there";
        EXPECT_EQ(c.y, moved.top) << c.what;
        ASSERT_EQ(1u, host.windowCalls.size()) << c.what;
        EXPECT_EQ(0, host.windowCalls[0].n) << c.what;
        ExpectRect(c.expected, host.windowCalls[0].rect, c.what);
    }
}

TEST_F(Editor, HostThatPlacesWindowsItselfGetsNoPlacement) {
    host.guiOption = true;
    effect->SetGUIPos(700, 700);
    effect->AttachGUIWindow(editor, &slot, 0, true);
    EXPECT_TRUE(host.windowCalls.empty());
    EXPECT_EQ(100, PlacementOf(editor->m_hWnd).left) << "not moved";
    EXPECT_EQ(editor, slot);
}

TEST_F(Editor, VisibilityRepaintAndNotices) {
    effect->AttachGUIWindow(editor, nullptr, 3, false);
    EXPECT_FALSE(effect->IsGUIVisible(nullptr));
    EXPECT_EQ(AE_ERR_ARGUMENT, effect->RepaintGUI());
    effect->NotifyGUI1397();
    EXPECT_TRUE(editor->notices.empty()) << "hidden editors get no notices";

    Show();
    effect->SetCapabilities(0x8000);
    CEditorEffect* marked = new CEditorEffect(&host);
    EXPECT_TRUE(effect->IsGUIVisible(marked));
    EXPECT_TRUE(marked->TestCapabilities(0x8000)) << "the given effect is marked";

    editor->paintedRects.clear();
    EXPECT_EQ(AE_OK, effect->RepaintGUI());
    ASSERT_FALSE(editor->paintedRects.empty());
    const RECT& painted = editor->paintedRects.back();
    EXPECT_FALSE(::IsRectEmpty(&painted)) << "the whole client area is painted, not an empty region";

    effect->NotifyGUI1396(-1);
    effect->NotifyGUI1396(42);
    effect->NotifyGUI1397();
    ASSERT_EQ(2u, editor->notices.size());
    EXPECT_EQ(1396u, editor->notices[0].first);
    EXPECT_EQ(42, editor->notices[0].second);
    EXPECT_EQ(1397u, editor->notices[1].first);

    effect->AttachGUIWindow(editor, nullptr, 0, false);
    effect->NotifyGUI1396(5);
    EXPECT_EQ(2u, editor->notices.size()) << "attach value other than 3";

    editor->ShowWindow(SW_HIDE);
    EXPECT_FALSE(effect->IsGUIVisible(marked));
    EXPECT_FALSE(marked->TestCapabilities(0x8000));
    marked->Release(false);
}

TEST_F(Editor, CommandPostsToAVisibleEditorOnly) {
    effect->AttachGUIWindow(editor, nullptr, 0, false);
    Show();
    EXPECT_EQ(0, effect->Command(37, nullptr, nullptr, 0, 0.0));
    DrainMessages();
    EXPECT_EQ(0, editor->okCount) << "capability 0x8000 is clear";
    effect->SetCapabilities(0x8000);
    EXPECT_EQ(0, effect->Command(37, nullptr, nullptr, 0, 0.0));
    EXPECT_EQ(0, editor->okCount) << "posted, not sent";
    DrainMessages();
    EXPECT_EQ(1, editor->okCount);
    EXPECT_EQ(0, effect->Command(37, nullptr, nullptr, 99, 0.0));
}

TEST_F(Editor, PositionsAndTakingTheWindowOver) {
    EXPECT_EQ(AE_ERR_ARGUMENT, effect->SetGUIPosition(AE_POSITION_UNSET, 0)) << "no window";
    EXPECT_EQ(AE_OK, effect->SetGUIPosition(10, 20));
    int x = 0, y = 0;
    effect->GetGUIPos(&x, &y);
    EXPECT_EQ(10, x);
    EXPECT_EQ(20, y);
    effect->AttachGUIWindow(editor, &slot, 3, false);
    EXPECT_EQ(AE_OK, effect->SetGUIPosition(AE_POSITION_UNSET, AE_POSITION_UNSET));
    effect->GetGUIPos(&x, &y);
    EXPECT_EQ(100, x) << "the editor's placement";
    EXPECT_EQ(120, y);

    CEditorEffect* other = new CEditorEffect(&host);
    EXPECT_EQ(AE_ERR_ARGUMENT, other->TakeGUIWindow(nullptr));
    EXPECT_EQ(AE_OK, other->TakeGUIWindow(effect));
    EXPECT_EQ(editor, other->GetGUIWindow());
    EXPECT_EQ(nullptr, effect->GetGUIWindow());
    EXPECT_EQ(nullptr, slot) << "the old owner's slot is cleared";
    effect->GetGUIPos(&x, &y);
    EXPECT_EQ(AE_POSITION_UNSET, x);
    other->DetachGUIWindow();
    EXPECT_EQ(nullptr, other->GetGUIWindow());
    other->Release(false);
}

TEST_F(Editor, HostWindowIsFetchedOnceAndRenewed) {
    CTestEditor hostFrame;
    ASSERT_TRUE(hostFrame.Make(0, 0, 50, 50));
    host.hostWindow = hostFrame.m_hWnd;
    HWND handle = nullptr;
    EXPECT_EQ(nullptr, effect->GetHostWindow(false, &handle));
    EXPECT_EQ(nullptr, handle);
    CWnd* window = effect->GetHostWindow(true, &handle);
    EXPECT_EQ(hostFrame.m_hWnd, handle);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(hostFrame.m_hWnd, window->GetSafeHwnd());
    effect->GetHostWindow(true, nullptr);
    ASSERT_EQ(1u, host.windowCalls.size()) << "cached";
    EXPECT_EQ(0, host.windowCalls[0].code);
    effect->HostWindowRequest2();
    ASSERT_EQ(2u, host.windowCalls.size());
    EXPECT_EQ(2, host.windowCalls[1].code);
    EXPECT_EQ(hostFrame.m_hWnd, host.windowCalls[1].window);
    hostFrame.DestroyWindow();
}

TEST_F(Editor, UpdateClosesAVisibleEditor) {
    effect->AttachGUIWindow(editor, &slot, 0, false);
    EXPECT_EQ(0, effect->UpdateGUI(nullptr)) << "hidden: nothing to close";
    Show();
    effect->SetCapabilities(0x8000);
    EXPECT_EQ(1, effect->UpdateGUI(nullptr));
    EXPECT_EQ(1, editor->okCount);
    EXPECT_FALSE(effect->TestCapabilities(0x8000));
    int x = 0, y = 0;
    effect->GetGUIPos(&x, &y);
    EXPECT_EQ(100, x) << "position stored";
    EXPECT_EQ(120, y);
}

TEST_F(Editor, ShowOnTheBaseEffect) {
    EXPECT_EQ(-1, effect->ShowGUI(nullptr));
    EXPECT_FALSE(effect->TestSwitchBits(0x400));
    EXPECT_TRUE(effect->TestCapabilities(0x4));
}

TEST_F(Editor, LastReleaseHidesDestroysAndDeletesTheEditor) {
    effect->AttachGUIWindow(editor, &slot, 0, false);
    Show();
    HWND handle = editor->m_hWnd;
    EXPECT_EQ(0, effect->Release(false));
    effect = nullptr;
    EXPECT_FALSE(::IsWindow(handle)) << "destroyed";
    EXPECT_EQ(1, g_editorsDeleted) << "the window object is deleted";
    EXPECT_EQ(nullptr, slot);
    editor = nullptr;
}

TEST_F(Editor, LastReleaseLeavesAnEditorThatStaysOpen) {
    CTestEditor* stubborn = new CTestEditor(false);
    ASSERT_TRUE(stubborn->Make(10, 10, 100, 100));
    stubborn->ShowWindow(SW_SHOWNA);
    effect->AttachGUIWindow(stubborn, &slot, 0, false);
    EXPECT_EQ(0, effect->Release(false));
    effect = nullptr;
    EXPECT_TRUE(::IsWindow(stubborn->m_hWnd)) << "a visible window is not destroyed";
    EXPECT_EQ(2, stubborn->okCount) << "the update and the release each asked it to close";
    EXPECT_EQ(nullptr, slot);
    EXPECT_EQ(0, g_editorsDeleted);
    delete stubborn;
}
