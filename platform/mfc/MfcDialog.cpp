#include "platform/mfc/MfcDialog.h"

#include <vector>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

// The template of a dialog resource; NULL when the resource module has none.
LPCDLGTEMPLATEA LoadDialogTemplate(LPCSTR lpszTemplateName, HINSTANCE* phInst) {
    HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    *phInst = hInst;
    HRSRC resource = ::FindResourceA(hInst, lpszTemplateName, RT_DIALOG);
    if (resource == NULL) return NULL;
    HGLOBAL loaded = ::LoadResource(hInst, resource);
    return loaded != NULL ? static_cast<LPCDLGTEMPLATEA>(::LockResource(loaded)) : NULL;
}

// The template held by a global handle, copied into copy (locked and unlocked here); NULL when the
// handle cannot be locked or the copy not made.
LPCDLGTEMPLATEA CopyGlobalTemplate(HGLOBAL hTemplate, std::vector<BYTE>& copy) {
    const BYTE* locked = static_cast<const BYTE*>(::GlobalLock(hTemplate));
    if (locked == NULL) return NULL;
    try {
        copy.assign(locked, locked + ::GlobalSize(hTemplate));
    } catch (...) {
        copy.clear();
    }
    ::GlobalUnlock(hTemplate);
    return copy.size() >= sizeof(DLGTEMPLATE) ? reinterpret_cast<LPCDLGTEMPLATEA>(copy.data()) : NULL;
}

} // namespace

CDialog::CDialog()
    : m_lpszTemplateName(NULL), m_nIDHelp(0), m_lpDialogTemplate(NULL), m_hDialogTemplate(NULL),
      m_pParentWnd(NULL), m_lpDialogInit(NULL) {}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd) : CDialog() {
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = LOWORD(reinterpret_cast<ULONG_PTR>(lpszTemplateName));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog() {
    m_lpszTemplateName = MAKEINTRESOURCEA(nIDTemplate);
    m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit) {
    if (lpDialogTemplate == NULL) return FALSE;
    m_lpDialogInit = lpDialogInit;
    m_lpDialogTemplate = lpDialogTemplate;
    m_hDialogTemplate = NULL;
    m_lpszTemplateName = NULL;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
    if (hDialogTemplate == NULL) return FALSE;
    m_hDialogTemplate = hDialogTemplate;
    m_lpDialogTemplate = NULL;
    m_lpszTemplateName = NULL;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    CDialog* dialog = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hWnd));
    if (dialog == NULL) return TRUE;
    try {
        BOOL initData = dialog->m_lpDialogInit != NULL ? dialog->ExecuteDlgInit(dialog->m_lpDialogInit)
                                                       : dialog->ExecuteDlgInit(dialog->m_lpszTemplateName);
        if (initData) return dialog->OnInitDialog();
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    // A dialog that failed to start ends at once.
    dialog->EndDialog(-1);
    return FALSE;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATEA lpDialogTemplate, HWND hWndParent, HINSTANCE hInst) {
    if (lpDialogTemplate == NULL || m_hWnd != NULL || !AfxHookWindowCreate(this)) return FALSE;
    HWND hWnd = ::CreateDialogIndirectParamA(hInst, lpDialogTemplate, hWndParent, AfxDlgProc,
                                             reinterpret_cast<LPARAM>(this));
    if (!AfxUnhookWindowCreate()) {
        PostNcDestroy();
        return FALSE;
    }
    return hWnd != NULL;
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = LOWORD(reinterpret_cast<ULONG_PTR>(lpszTemplateName));
    HINSTANCE hInst = NULL;
    LPCDLGTEMPLATEA lpTemplate = LoadDialogTemplate(lpszTemplateName, &hInst);
    if (pParentWnd == NULL) pParentWnd = AfxGetMainWnd();
    return CreateDlgIndirect(lpTemplate, AfxGetSafeHwnd(pParentWnd), hInst);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit) {
    m_lpDialogInit = lpDialogInit;
    m_lpszTemplateName = NULL;
    if (pParentWnd == NULL) pParentWnd = AfxGetMainWnd();
    return CreateDlgIndirect(lpDialogTemplate, AfxGetSafeHwnd(pParentWnd), AfxGetResourceHandle());
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
    if (hDialogTemplate == NULL) return FALSE;
    LPCDLGTEMPLATEA lpTemplate = static_cast<LPCDLGTEMPLATEA>(::GlobalLock(hDialogTemplate));
    BOOL result = CreateIndirect(lpTemplate, pParentWnd);
    ::GlobalUnlock(hDialogTemplate);
    return result;
}

INT_PTR CDialog::DoModal() {
    HINSTANCE hInst = AfxGetResourceHandle();
    LPCDLGTEMPLATEA lpTemplate = m_lpDialogTemplate;
    // The dialog may free its template handle once it is made (in OnInitDialog) and a new one may get
    // the freed value: the run copies the template and unlocks the handle before the dialog exists.
    std::vector<BYTE> copy;
    if (m_lpszTemplateName != NULL) {
        lpTemplate = LoadDialogTemplate(m_lpszTemplateName, &hInst);
    } else if (m_hDialogTemplate != NULL) {
        lpTemplate = CopyGlobalTemplate(m_hDialogTemplate, copy);
    }
    if (lpTemplate == NULL || m_hWnd != NULL) return -1;

    // The owner (and the top of its chain) stay disabled for the run, so nothing re-enters behind it.
    HWND hWndTop = NULL;
    HWND hWndParent = CWnd::GetSafeOwner_(AfxGetSafeHwnd(m_pParentWnd), &hWndTop);
    bool enableParent = false;
    if (hWndParent != NULL && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        enableParent = true;
    }

    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    try {
        if (CreateDlgIndirect(lpTemplate, hWndParent, hInst) && (m_nFlags & WF_CONTINUEMODAL)) {
            DWORD flags = MLF_SHOWONIDLE;
            if (GetStyle() & DS_NOIDLEMSG) flags |= MLF_NOIDLEMSG;
            RunModalLoop(flags);
        }
    } catch (CException* e) {
        e->Delete();
        m_nModalResult = -1;
    } catch (...) {
        m_nModalResult = -1;
    }
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);

    // Hide first, so that enabling the owner does not flash the activation.
    if (m_hWnd != NULL)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (enableParent) ::EnableWindow(hWndParent, TRUE);
    if (hWndTop != NULL) ::EnableWindow(hWndTop, TRUE);
    if (hWndParent != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndParent);
    if (m_hWnd != NULL) DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
    if (m_hWnd != NULL) ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog() {
    return TRUE;
}
void CDialog::OnOK() {
    EndDialog(IDOK);
}
void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    return PreTranslateInput(pMsg);
}

void CDialog::NextDlgCtrl() const {
    SendMessage(WM_NEXTDLGCTL, 0, 0);
}
void CDialog::PrevDlgCtrl() const {
    SendMessage(WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), 1);
}

void CDialog::SetDefID(UINT nID) {
    SendMessage(DM_SETDEFID, nID);
}
DWORD CDialog::GetDefID() const {
    return static_cast<DWORD>(SendMessage(DM_GETDEFID));
}
void CDialog::MapDialogRect(LPRECT lpRect) const {
    ::MapDialogRect(m_hWnd, lpRect);
}
