// The system procedures of our windows that run on this thread, and the destructions that wait for them.
#include "platform/mfc/MfcSystemCall.h"

namespace {

struct SystemCall {
    HWND hWnd;
    int depth;
    // A WM_DESTROY or WM_NCDESTROY of the window is in the system's hands.
    bool inDestroy;
    bool destroyLater;
};

// The windows whose system code is on this thread's stack: few at a time. Plain data, so that no
// destructor pins the module to the thread; a window beyond the last place is not followed.
const int kMaxCalls = 32;
thread_local SystemCall t_calls[kMaxCalls];
thread_local int t_count = 0;

SystemCall* Find(HWND hWnd) {
    for (int i = 0; i < t_count; ++i)
        if (t_calls[i].hWnd == hWnd) return &t_calls[i];
    return nullptr;
}

} // namespace

CSystemCallScope::CSystemCallScope(HWND hWnd, UINT message) : m_hWnd(hWnd) {
    SystemCall* call = Find(hWnd);
    if (call == nullptr) {
        if (t_count == kMaxCalls) return;
        call = &t_calls[t_count++];
        *call = SystemCall{hWnd, 0, false, false};
    }
    ++call->depth;
    if (message == WM_DESTROY || message == WM_NCDESTROY) call->inDestroy = true;
}

CSystemCallScope::~CSystemCallScope() {
    SystemCall* call = Find(m_hWnd);
    if (call == nullptr || --call->depth > 0) return;
    const bool destroy = call->destroyLater && !call->inDestroy;
    *call = t_calls[--t_count];
    if (destroy && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

bool AfxIsInSystemCall(HWND hWnd) {
    return Find(hWnd) != nullptr;
}

bool AfxDeferDestroyInSystemCall(HWND hWnd) {
    SystemCall* call = Find(hWnd);
    if (call == nullptr) return false;
    call->destroyLater = true;
    return true;
}
