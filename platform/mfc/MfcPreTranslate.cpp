// Message pre-translation of the thread: from the message's window up through its parents.
#include "platform/mfc/MfcWnd.h"

namespace {
// Pre-translation runs at the top of a message loop: temporaries made before it may go when it ends.
class IdleTempMaps {
public:
    IdleTempMaps() { AfxLockTempMaps(); }
    ~IdleTempMaps() { AfxUnlockTempMaps(TRUE); }
    IdleTempMaps(const IdleTempMaps&) = delete;
    IdleTempMaps& operator=(const IdleTempMaps&) = delete;
};

BOOL WalkFromMessageWindow(CWnd* pMainWnd, MSG* pMsg) {
    if (pMsg->hwnd == NULL) return FALSE;
    HWND hWndMain = pMainWnd != NULL ? pMainWnd->m_hWnd : NULL;
    if (CWnd::WalkPreTranslateTree(hWndMain, pMsg)) return TRUE;
    // A modeless window outside the main window still gets the main window's translation.
    if (hWndMain != NULL) {
        CWnd* wnd = CWnd::FromHandle(pMsg->hwnd);
        if (wnd->GetTopLevelParent() != pMainWnd) return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}
} // namespace

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    if (pMsg == NULL) return FALSE;
    IdleTempMaps idle;
    return WalkFromMessageWindow(GetMainWnd(), pMsg);
}

BOOL AfxPreTranslateMessage(MSG* pMsg) {
    if (pMsg == NULL) return FALSE;
    if (CWinThread* thread = AfxGetThread()) return thread->PreTranslateMessage(pMsg);
    IdleTempMaps idle;
    return WalkFromMessageWindow(NULL, pMsg);
}
