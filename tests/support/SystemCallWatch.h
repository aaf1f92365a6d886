// A window object whose system procedure runs under a count, with a hook that sees its window destroyed
// while that procedure runs.
#pragma once

#include "platform/WinCommon.h"

template <class T> class CWatched : public T {
public:
    using T::T;
    void Watch() {
        s_system = this->m_pfnSuper;
        this->m_pfnSuper = &Watched;
        s_window = this->m_hWnd;
        s_destroyedUnder = false;
        s_hook = ::SetWindowsHookExA(WH_CBT, &OnCbt, NULL, ::GetCurrentThreadId());
    }
    // True when the window was destroyed inside its system procedure; ends the watch.
    static bool EndWatch() {
        ::UnhookWindowsHookEx(s_hook);
        s_window = NULL;
        return s_destroyedUnder;
    }

private:
    static LRESULT CALLBACK Watched(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
        ++s_depth;
        const LRESULT result = ::CallWindowProcA(s_system, hWnd, message, wParam, lParam);
        --s_depth;
        return result;
    }
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_DESTROYWND && reinterpret_cast<HWND>(wParam) == s_window && s_depth > 0)
            s_destroyedUnder = true;
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }
    static inline WNDPROC s_system = NULL;
    static inline HWND s_window = NULL;
    static inline HHOOK s_hook = NULL;
    static inline int s_depth = 0;
    static inline bool s_destroyedUnder = false;
};
