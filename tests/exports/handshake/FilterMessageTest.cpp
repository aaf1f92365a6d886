#include "dspdll/DspDllMain.h"
#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

namespace {

// A window that translates its own key messages.
class CKeyWindow : public CWnd {
public:
    int keys = 0;
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN) {
            ++keys;
            return TRUE;
        }
        return CWnd::PreTranslateMessage(msg);
    }
};

} // namespace

TEST(FilterDspDllMsg, RunsTheHostsMessageThroughThePreTranslation) {
    CKeyWindow window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "keys", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, window.GetSafeHwnd(), nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, child);

    MSG key = {};
    key.hwnd = child; // walks up from the child to its parent
    key.message = WM_KEYDOWN;
    key.wParam = VK_SPACE;
    EXPECT_EQ(1, FilterDspDllMsg(&key));
    EXPECT_EQ(1, window.keys);

    MSG other = key;
    other.message = WM_MOUSEMOVE;
    EXPECT_EQ(0, FilterDspDllMsg(&other));
    EXPECT_EQ(1, window.keys);
    window.DestroyWindow();
}
