/*
 * Gives the tests their common ground: a message-box hook that records the call and answers at
 * once, a timer that breaks a stuck loop, message pumps and window makers. A global gtest
 * environment installs the hook before the first test runs.
 */
#include "MfcTestSupport.h"

int MessageBoxLog::calls = 0;
HWND MessageBoxLog::owner = NULL;
std::string MessageBoxLog::text;
std::string MessageBoxLog::caption;
UINT MessageBoxLog::type = 0;
int MessageBoxLog::answer = IDOK;

void MessageBoxLog::Reset() {
    calls = 0;
    owner = NULL;
    text.clear();
    caption.clear();
    type = 0;
    answer = IDOK;
}

int WINAPI MessageBoxLog::Hook(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    ++calls;
    owner = hWndOwner;
    text = lpszText != NULL ? lpszText : "";
    caption = lpszCaption != NULL ? lpszCaption : "";
    type = nType;
    return answer;
}

namespace {
// No test of this program may meet a real message box.
class CNoMessageBoxes : public ::testing::Environment {
public:
    void SetUp() override { AfxSetMessageBoxHook(MessageBoxLog::Hook); }
};
::testing::Environment* const g_noMessageBoxes = ::testing::AddGlobalTestEnvironment(new CNoMessageBoxes);
} // namespace

bool CHangGuard::s_fired = false;

// A timer without a window: OnTimer runs when this thread dispatches WM_TIMER, so the guard covers
// loops that still pump messages.
CHangGuard::CHangGuard(UINT milliseconds) : m_timer(::SetTimer(NULL, 0, milliseconds, OnTimer)) {
    s_fired = false;
}

CHangGuard::~CHangGuard() {
    ::KillTimer(NULL, m_timer);
}

void CALLBACK CHangGuard::OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(NULL, id);
    s_fired = true;
    ::PostQuitMessage(0);
}

void PumpPending() {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        // The quit message is posted again and pumping stops, so that an enclosing loop or
        // DrainQuit still finds it.
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

bool DrainQuit() {
    MSG msg;
    // The filter takes out WM_QUIT alone and leaves other messages queued.
    return ::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

HWND CreateTopLevel(CWnd& wnd, DWORD style) {
    // A window class accepts a system colour index plus one in place of a brush handle.
    LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    wnd.CreateEx(0, cls, "stand-in test", style, 40, 40, 300, 200, NULL, NULL);
    return wnd.m_hWnd;
}

BOOL CreateChild(CWnd& wnd, CWnd& parent, UINT nID, DWORD style) {
    LPCSTR cls = AfxRegisterWndClass(0);
    return wnd.Create(cls, "child", style, CRect(0, 0, 50, 30), &parent, nID);
}
