#include "platform/mfc/MfcModuleWindows.h"

#include "platform/mfc/MfcToolTip.h"

#include <algorithm>
#include <vector>

namespace {
SRWLOCK s_lock = SRWLOCK_INIT;
std::vector<CWnd*>* s_windows = NULL; // made with the first entry, freed with the last
} // namespace

void AfxAddModuleWindow(CWnd* pWnd) {
    if (pWnd == NULL) return;
    ::AcquireSRWLockExclusive(&s_lock);
    bool ok = true;
    try {
        if (s_windows == NULL) s_windows = new std::vector<CWnd*>;
        if (std::find(s_windows->begin(), s_windows->end(), pWnd) == s_windows->end())
            s_windows->push_back(pWnd);
    } catch (...) {
        ok = false;
    }
    ::ReleaseSRWLockExclusive(&s_lock);
    if (!ok) AfxThrowMemoryException();
}

void AfxRemoveModuleWindow(CWnd* pWnd) {
    ::AcquireSRWLockExclusive(&s_lock);
    if (s_windows != NULL) {
        s_windows->erase(std::remove(s_windows->begin(), s_windows->end(), pWnd), s_windows->end());
        if (s_windows->empty()) {
            delete s_windows;
            s_windows = NULL;
        }
    }
    ::ReleaseSRWLockExclusive(&s_lock);
}

void AfxDestroyModuleWindows() {
    ::AcquireSRWLockExclusive(&s_lock);
    std::vector<CWnd*>* windows = s_windows;
    s_windows = NULL;
    ::ReleaseSRWLockExclusive(&s_lock);
    if (windows != NULL) {
        // Last made, first gone. A window can only be destroyed on its own thread; another thread's
        // is left to the module detach's backstop (AfxReleaseOwnWindowProcedures).
        for (auto it = windows->rbegin(); it != windows->rend(); ++it) {
            HWND hWnd = (*it)->GetSafeHwnd();
            if (hWnd != NULL && ::GetWindowThreadProcessId(hWnd, NULL) == ::GetCurrentThreadId())
                (*it)->DestroyWindow();
        }
        delete windows;
    }
    AfxDestroyThreadToolTip();
}
