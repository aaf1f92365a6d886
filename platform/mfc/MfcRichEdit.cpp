/*
 * Wraps the system's rich-edit window by turning method calls into window messages, so the text,
 * selection and formats live in the control and not in the object. Loading the library registers
 * the window class, so Create loads it before it makes the window. The message methods need that
 * window to exist.
 */
#include "platform/mfc/MfcRichEdit.h"

namespace {

// A library loaded once per process; a failed load is tried again by the next caller.
BOOL LoadOnce(HMODULE volatile* slot, LPCSTR name) {
    // The slot changes once, from NULL to a module handle, so this plain read settles later calls
    // without another load.
    if (*slot != NULL) return TRUE;
    HMODULE loaded = ::LoadLibraryA(name);
    if (loaded == NULL) return FALSE;
    // Two threads may both load the library, but the exchange lets one handle into the slot. The
    // loser frees just its own reference; the winner's keeps the module loaded.
    if (::InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(slot), loaded, NULL) != NULL)
        ::FreeLibrary(loaded); // another thread was first
    return TRUE;
}

HMODULE volatile s_richEdit1 = NULL;
HMODULE volatile s_richEdit2 = NULL;

} // namespace

BOOL AfxInitRichEdit() {
    return LoadOnce(&s_richEdit1, "RICHED32.DLL");
}

BOOL AfxInitRichEdit2() {
    return LoadOnce(&s_richEdit2, "RICHED20.DLL");
}

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

CRichEditCtrl::~CRichEditCtrl() {
    // While this body runs, virtual calls made as the window goes down still dispatch to this
    // class; in the base destructor they no longer would.
    DestroyWindow();
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!AfxInitRichEdit2()) return FALSE;
    return CWnd::Create(RICHEDIT_CLASSA, NULL, dwStyle, rect, pParentWnd, nID);
}

void CRichEditCtrl::GetSel(CHARRANGE& cr) const {
    SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr));
}
void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
    CHARRANGE cr = {nStartChar, nEndChar};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
}
void CRichEditCtrl::ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo) {
    SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
}
CString CRichEditCtrl::GetSelText() const {
    CHARRANGE cr = {};
    GetSel(cr);
    CString text;
    // With cpMin 3 and cpMax 8, n is 5 and the buffer gets room for 11 characters; an empty
    // selection gives 0.
    int n = cr.cpMax > cr.cpMin ? static_cast<int>(cr.cpMax - cr.cpMin) : 0;
    // Line breaks may widen in the copy; two characters per selected one are plenty.
    LPSTR p = text.GetBuffer(2 * n + 1);
    // EM_GETSELTEXT takes no buffer size, so the room must be reserved beforehand. Its result is
    // the count copied, which becomes the string's length.
    int copied = static_cast<int>(SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(p)));
    text.ReleaseBuffer(copied > 0 ? copied : 0);
    return text;
}
long CRichEditCtrl::GetTextLength() const {
    return static_cast<long>(SendMessage(WM_GETTEXTLENGTH));
}
void CRichEditCtrl::LimitText(long nChars) {
    SendMessage(EM_EXLIMITTEXT, 0, nChars);
}
BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly) {
    return SendMessage(EM_SETREADONLY, bReadOnly) != 0;
}
DWORD CRichEditCtrl::GetEventMask() const {
    return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK));
}
DWORD CRichEditCtrl::SetEventMask(DWORD dwEventMask) {
    return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(dwEventMask)));
}
COLORREF CRichEditCtrl::SetBackgroundColor(BOOL bSysColor, COLORREF cr) {
    return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, bSysColor, static_cast<LPARAM>(cr)));
}
BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMATA& cf) {
    // The control tells the structure's version by cbSize; the caller still has to set dwMask to
    // pick the fields that apply.
    cf.cbSize = sizeof cf;
    return SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)) != 0;
}
DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMATA& cf) const {
    cf.cbSize = sizeof cf;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
}
BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMATA& cf) {
    cf.cbSize = sizeof cf;
    return SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)) != 0;
}
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMATA& cf) const {
    cf.cbSize = sizeof cf;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}
UINT CRichEditCtrl::SetOptions(WORD wOp, DWORD dwFlags) {
    return static_cast<UINT>(SendMessage(EM_SETOPTIONS, wOp, static_cast<LPARAM>(dwFlags)));
}
int CRichEditCtrl::GetLineCount() const {
    return static_cast<int>(SendMessage(EM_GETLINECOUNT));
}
BOOL CRichEditCtrl::LineScroll(int nLines, int nChars) {
    // The message wants the horizontal count in wParam and the lines in lParam, the reverse of the
    // parameter order here.
    return SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines) != 0;
}
void CRichEditCtrl::GetRect(LPRECT lpRect) const {
    SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(lpRect));
}
void CRichEditCtrl::SetRect(LPCRECT lpRect) {
    SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(lpRect));
}
long CRichEditCtrl::StreamIn(int nFormat, EDITSTREAM& es) {
    // The control calls the callback in es repeatedly before SendMessage returns, and reports a
    // failure in es.dwError.
    return static_cast<long>(
        SendMessage(EM_STREAMIN, static_cast<WPARAM>(nFormat), reinterpret_cast<LPARAM>(&es)));
}
long CRichEditCtrl::StreamOut(int nFormat, EDITSTREAM& es) {
    return static_cast<long>(
        SendMessage(EM_STREAMOUT, static_cast<WPARAM>(nFormat), reinterpret_cast<LPARAM>(&es)));
}
