#include "platform/mfc/MfcMsgMap.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, AfxMsgFn()}};
    static const AFX_MSGMAP map = {NULL, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                            UINT nID) {
    for (; lpEntry->nSig != AfxSig_end; ++lpEntry) {
        if (lpEntry->nMessage == nMsg && (lpEntry->nCode & 0xFFFF) == (nCode & 0xFFFF) &&
            lpEntry->nID <= nID && nID <= lpEntry->nLastID)
            return lpEntry;
    }
    return NULL;
}

static BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, const AFX_MSGMAP_ENTRY* e, void* pExtra) {
    AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(pExtra);
    switch (e->nSig) {
    case AfxSigCmd_v:
        (pTarget->*e->pfn.pfnCmd_v)();
        return TRUE;
    case AfxSigCmd_b:
        return (pTarget->*e->pfn.pfnCmd_b)();
    case AfxSigCmd_RANGE:
        (pTarget->*e->pfn.pfnCmd_w)(nID);
        return TRUE;
    case AfxSigCmd_EX:
        return (pTarget->*e->pfn.pfnCmd_bw)(nID);
    case AfxSigNotify_v:
        if (notify == NULL) return FALSE;
        (pTarget->*e->pfn.pfnNotify_v)(notify->pNMHDR, notify->pResult);
        return TRUE;
    case AfxSigNotify_b:
        if (notify == NULL) return FALSE;
        return (pTarget->*e->pfn.pfnNotify_b)(notify->pNMHDR, notify->pResult);
    case AfxSigNotify_RANGE:
        if (notify == NULL) return FALSE;
        (pTarget->*e->pfn.pfnNotify_w)(nID, notify->pNMHDR, notify->pResult);
        return TRUE;
    case AfxSigNotify_EX:
        if (notify == NULL) return FALSE;
        return (pTarget->*e->pfn.pfnNotify_bw)(nID, notify->pNMHDR, notify->pResult);
    default:
        return FALSE;
    }
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    UINT nMsg = 0;
    UINT code = static_cast<UINT>(nCode);
    if (code != CN_UPDATE_COMMAND_UI) {
        nMsg = HIWORD(code);
        code = LOWORD(code);
    }
    if (nMsg == 0) nMsg = WM_COMMAND;
    for (const AFX_MSGMAP* map = GetMessageMap(); map != NULL;
         map = map->pfnGetBaseMap != NULL ? map->pfnGetBaseMap() : NULL) {
        const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(map->lpEntries, nMsg, code, nID);
        if (e == NULL) continue;
        if (pHandlerInfo != NULL) {
            pHandlerInfo->pTarget = this;
            pHandlerInfo->pEntry = e;
            return TRUE;
        }
        return DispatchCmdMsg(this, nID, e, pExtra);
    }
    return FALSE;
}
