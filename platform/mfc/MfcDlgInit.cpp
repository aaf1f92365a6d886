// CWnd: dialog-init data, the strings a dialog resource gives its list and combo boxes.
#include "platform/mfc/MfcWnd.h"

#include <cstring>

namespace {

// How far the data may be read when only its pointer is known.
const size_t kUnboundedInitData = 0x100000;
// Message codes of the records: the 16-bit forms the resource compiler writes, and the 32-bit ones.
const WORD kWin16ListAddString = 0x0401;
const WORD kWin16ComboAddString = 0x0403;

UINT RecordMessage(WORD nMsg) {
    switch (nMsg) {
    case kWin16ListAddString:
    case LB_ADDSTRING:
        return LB_ADDSTRING;
    case kWin16ComboAddString:
    case CB_ADDSTRING:
        return CB_ADDSTRING;
    default:
        return 0;
    }
}

} // namespace

BOOL CWnd::ExecuteDlgInit(LPCSTR lpszResourceName) {
    if (lpszResourceName == NULL) return TRUE;
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_DLGINIT);
    HRSRC resource = ::FindResourceA(hInst, lpszResourceName, RT_DLGINIT);
    if (resource == NULL) return TRUE;
    HGLOBAL loaded = ::LoadResource(hInst, resource);
    const BYTE* data = loaded != NULL ? static_cast<const BYTE*>(::LockResource(loaded)) : NULL;
    if (data == NULL) return FALSE;
    return ExecuteDlgInitData(data, ::SizeofResource(hInst, resource));
}

BOOL CWnd::ExecuteDlgInit(LPVOID lpResource) {
    return lpResource == NULL || ExecuteDlgInitData(static_cast<const BYTE*>(lpResource), kUnboundedInitData);
}

// Records: WORD control id (0 ends), WORD message, DWORD length, then that many bytes of text.
BOOL CWnd::ExecuteDlgInitData(const BYTE* pData, size_t cbLimit) {
    BOOL ok = TRUE;
    for (size_t pos = 0;;) {
        WORD id = 0, msg = 0;
        DWORD length = 0;
        if (pos + 2 > cbLimit) return FALSE;
        memcpy(&id, pData + pos, 2);
        if (id == 0) return ok;
        if (pos + 8 > cbLimit) return FALSE;
        memcpy(&msg, pData + pos + 2, 2);
        memcpy(&length, pData + pos + 4, 4);
        pos += 8;
        if (length > cbLimit - pos) return FALSE;
        const char* text = reinterpret_cast<const char*>(pData + pos);
        UINT message = RecordMessage(msg);
        // A record must hold its terminated text; an unknown message is skipped and reported.
        if (message == 0 || length == 0 || memchr(text, 0, length) == NULL)
            ok = FALSE;
        else if (HWND control = ::GetDlgItem(m_hWnd, id); control == NULL)
            ok = FALSE;
        else if (::SendMessageA(control, message, 0, reinterpret_cast<LPARAM>(text)) < 0)
            ok = FALSE;
        pos += length;
    }
}
