// Helpers of the MFC stand-in tests: no message box can block, no loop can hang.
#pragma once

#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <string>

// Answers every message box at once and remembers the last one.
struct MessageBoxLog {
    static int calls;
    static HWND owner;
    static std::string text;
    static std::string caption;
    static UINT type;
    static int answer;
    static void Reset();
    static int WINAPI Hook(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);
};

// Posts WM_QUIT after a while, so a loop that never ends fails its test instead of hanging it.
class CHangGuard {
public:
    explicit CHangGuard(UINT milliseconds = 60000);
    ~CHangGuard();
    CHangGuard(const CHangGuard&) = delete;
    CHangGuard& operator=(const CHangGuard&) = delete;
    static bool Fired() { return s_fired; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR m_timer;
    static bool s_fired;
};

// Dispatches what is queued now (posted messages, pending paints), through the thread's pre-translation.
void PumpPending();
// Runs a message loop until done() or a WM_QUIT; returns done().
template <class Done> bool PumpUntil(Done done) {
    MSG msg;
    while (!done()) {
        if (::GetMessageA(&msg, NULL, 0, 0) <= 0) return done();
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return true;
}
// Takes a WM_QUIT left in the queue; TRUE when there was one.
bool DrainQuit();

// A hidden top-level window of a class from AfxRegisterWndClass.
HWND CreateTopLevel(CWnd& wnd, DWORD style = WS_OVERLAPPEDWINDOW);
// A child of a class from AfxRegisterWndClass.
BOOL CreateChild(CWnd& wnd, CWnd& parent, UINT nID, DWORD style = WS_VISIBLE);
