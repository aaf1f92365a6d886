#include "MfcApp.h"

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    (void)pMsg;
    return FALSE;
}

BOOL AfxPreTranslateMessage(MSG* pMsg) {
    if (pMsg == NULL) return FALSE;
    CWinThread* thread = AfxGetThread();
    return thread != NULL ? thread->PreTranslateMessage(pMsg) : FALSE;
}
