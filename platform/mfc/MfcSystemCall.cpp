// The system procedures of our windows that run on this thread, and the destructions that wait for them.
#include "platform/mfc/MfcSystemCall.h"

#include <algorithm>
#include <vector>

namespace {

struct SystemCall {
    HWND hWnd;
    int depth;
    // A WM_DESTROY or WM_NCDESTROY of the window is in the system's hands.
    bool inDestroy;
    bool destroyLater;
};

// Few at a time: the windows whose system code is on this thread's stack.
thread_local std::vector<SystemCall> t_calls;

std::vector<SystemCall>::iterator Find(HWND hWnd) {
    return std::find_if(t_calls.begin(), t_calls.end(), [hWnd](const SystemCall& c) { return c.hWnd == hWnd; });
}

} // namespace

CSystemCallScope::CSystemCallScope(HWND hWnd, UINT message) : m_hWnd(hWnd) {
    auto call = Find(hWnd);
    if (call == t_calls.end()) {
        t_calls.push_back(SystemCall{hWnd, 0, false, false});
        call = t_calls.end() - 1;
    }
    ++call->depth;
    if (message == WM_DESTROY || message == WM_NCDESTROY) call->inDestroy = true;
}

CSystemCallScope::~CSystemCallScope() {
    auto call = Find(m_hWnd);
    if (call == t_calls.end() || --call->depth > 0) return;
    const bool destroy = call->destroyLater && !call->inDestroy;
    t_calls.erase(call);
    if (destroy && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

bool AfxDeferDestroyInSystemCall(HWND hWnd) {
    auto call = Find(hWnd);
    if (call == t_calls.end()) return false;
    call->destroyLater = true;
    return true;
}
